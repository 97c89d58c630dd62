// Flattens a slide's timing tree into its list of animations. Effects are recognised by their presets.
#pragma once

#include <vector>

#include "model/animation.h"
#include "pptx/read/element_index.h"
#include "pptx/read/part_context.h"
#include "xml/node.h"

namespace korvelin::pptx {

// The main sequence first, then the sequences that a click on a shape starts.
std::vector<Animation> read_timing(const PartContext& context, xml::Node timing, ElementIndex& elements);

}  // namespace korvelin::pptx
