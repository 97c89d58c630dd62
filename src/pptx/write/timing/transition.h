// A slide's `p:transition`. Losses are recorded under the slide's id.
#pragma once

#include "pptx/write/save_context.h"

namespace korvelin::pptx {

// Adds the slide's transition, when it has one to write, to the root of a new slide part.
void add_transition(SaveContext& context, xml::Element& root, const Slide& slide);

// Brings the transition of an existing slide part in line with the slide's.
void patch_transition(SaveContext& context, xml::Editor& editor, const Slide& slide);

}  // namespace korvelin::pptx
