// The notes slide that holds a slide's speaker notes.
#pragma once

#include <string_view>

#include "pptx/write/slide/site.h"

namespace korvelin::pptx {

// Rewrites only the text of a notes slide that exists; creates one when the slide has notes and none yet.
WriteResult<> write_notes_slide(SlideSite& site, std::string_view source_notes);

}  // namespace korvelin::pptx
