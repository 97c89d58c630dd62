// Writes a duplicated slide as a copy of its original's part, which is then patched as the original's own would be, so
// that the copy keeps all that the model does not hold: names, kinds, style references, extensions, timing.
#pragma once

#include <string_view>

#include "pptx/write/save_context.h"

namespace korvelin::pptx {

struct InheritedFormats;
class LayoutDocuments;

// False, with nothing written, unless the slide was duplicated from a slide of the source whose part can be copied.
WriteResult<bool> write_copied_slide_part(SaveContext& context, const InheritedFormats& inherited,
                                          LayoutDocuments& layouts, std::string_view part, const Slide& slide);

}  // namespace korvelin::pptx
