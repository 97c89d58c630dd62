// GUIDs for the model's ids, the same from one save to the next.
#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace korvelin::pptx {

// A text that is a braced GUID stays as it is; any other is hashed into one.
std::string stable_guid(std::string_view text);

// The GUIDs of a list's ids, no two alike. An id made in a session, such as "sec4", comes again in every session of the
// deck, so the GUID made of it may be that of one kept from an earlier save: it then takes the next that none has.
std::vector<std::string> distinct_guids(std::span<const std::string_view> ids);

}  // namespace korvelin::pptx
