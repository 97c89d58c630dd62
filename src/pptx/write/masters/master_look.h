// Keeps a master's placeholders looking in the file as they do in the deck once a built-in theme has been applied.
#pragma once

#include <string_view>

#include "pptx/write/save_context.h"

namespace korvelin::pptx {

// States each size, alignment and title colour that the part's text styles would not give. A theme may have replaced
// those styles, and one that brings none still has a title colour.
WriteResult<> state_master_look(SaveContext& context, std::string_view part, const Master& master);

}  // namespace korvelin::pptx
