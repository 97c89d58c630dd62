// Finds the parts of masters and layouts, whose ids in a deck that was read from a package are their file names.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "pptx/write/save_context.h"

namespace korvelin::pptx {

// The parts of one kind that a part of the output is related to, in order.
WriteResult<std::vector<std::string>> related_parts(const SaveContext& context, std::string_view part,
                                                    const PartKind& kind);

// By id.
struct MasterParts {
  NameMap masters;
  NameMap layouts;
};

WriteResult<MasterParts> find_master_parts(const SaveContext& context);

}  // namespace korvelin::pptx
