// The order of texts under the two compare modes.
#pragma once

#include <compare>
#include <cstddef>
#include <string_view>

#include "vba/runtime/settings.h"

namespace korvelin::vba {

// Binary goes by code units. Text goes by letters whatever their case, then by accents, then by apostrophes and
// hyphens.
std::strong_ordering compare_texts(std::u16string_view left, std::u16string_view right, CompareMode mode);

// The same for texts that compare equal in the mode.
std::size_t hash_text(std::u16string_view text, CompareMode mode);

}  // namespace korvelin::vba
