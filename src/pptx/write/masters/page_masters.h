// The notes master and the handout master.
#pragma once

#include <string>

#include "pptx/write/save_context.h"

namespace korvelin::pptx {

// The name of the notes master part, which is created, with a theme of its own, when the package has none.
WriteResult<std::string> ensure_notes_master_part(SaveContext& context);

// Brings the placeholders, headers and footers of both masters in line with the deck.
WriteResult<> write_page_masters(SaveContext& context);

}  // namespace korvelin::pptx
