// A slide's `p:transition`. Losses are recorded under the slide's id.
#pragma once

#include "pptx/write/save_context.h"

namespace korvelin::pptx {

// For a new slide part; nothing when the slide has no transition to write.
xml::Element transition_markup(SaveContext& context, const Slide& slide);

// Brings the transition of an existing slide part in line with the slide's.
void patch_transition(SaveContext& context, xml::Editor& editor, const Slide& slide);

}  // namespace korvelin::pptx
