// A slide's `p:timing`: its animations and the playback of its media. Losses are recorded under the slide's id.
#pragma once

#include "pptx/write/save_context.h"

namespace korvelin::pptx {

// For a new slide part; nothing when the slide has neither animations nor media.
xml::Element timing_markup(SaveContext& context, const Slide& slide, const WrittenShapeIds& written);

// Rebuilds the timing of an existing slide part when what changed in the slide calls for it.
void patch_timing(SaveContext& context, xml::Editor& editor, const Slide& source, const Slide& slide,
                  const WrittenShapeIds& written);

}  // namespace korvelin::pptx
