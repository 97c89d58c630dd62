// The unchanging objects in which a search answers.
#pragma once

#include <cstddef>
#include <string_view>
#include <vector>

#include "vba/runtime/regexp/regexp.h"

namespace korvelin::vba {

// `groups` holds a String for each capture group, or Empty where it took no part.
Fallible<Variant> match_new(Text value, std::size_t first_index, std::vector<Variant> groups);
Fallible<Variant> match_collection_new(std::vector<Variant> matches);

// The failure for a member that an object does not have, or not with those arguments.
RunFailure unknown_member_failure(std::string_view reason, std::string_view name);

}  // namespace korvelin::vba
