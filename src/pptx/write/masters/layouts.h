// The slide layouts: patched, rebuilt, copied, created and detached as the deck has them.
#pragma once

#include "pptx/write/save_context.h"

namespace korvelin::pptx {

// Also patches the placeholders of masters, and fills `context.layout_parts` and `context.master_parts`.
WriteResult<> write_layouts(SaveContext& context);

}  // namespace korvelin::pptx
