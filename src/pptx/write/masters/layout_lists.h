// The lists by which masters name their layouts.
#pragma once

#include <cstdint>
#include <span>
#include <string>

#include "pptx/write/save_context.h"

namespace korvelin::pptx {

// The entries of masters and layouts share one range of ids, which begins here.
inline constexpr std::uint32_t first_list_id = 2147483648;

// Rebuilds the `p:sldLayoutIdLst` of each changed master from its layouts in deck order.
WriteResult<> rewrite_layout_id_lists(SaveContext& context, const NameMap& master_parts,
                                      std::span<const std::string> changed_master_parts);

}  // namespace korvelin::pptx
