// GUIDs for the model's ids, the same from one save to the next.
#pragma once

#include <string>
#include <string_view>

namespace korvelin::pptx {

// A text that is a braced GUID stays as it is; any other is hashed into one.
std::string stable_guid(std::string_view text);

}  // namespace korvelin::pptx
