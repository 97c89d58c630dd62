// The five parts of a SmartArt diagram built from drawing shapes: always a horizontal list, one box for each shape.
#pragma once

#include <string_view>

#include "pptx/write/save_context.h"

namespace korvelin::pptx {

// Adds the parts, related to the slide, and gives the `dgm:relIds` that names them.
WriteResult<xml::Element> add_diagram_parts(SaveContext& context, std::string_view slide_part, const Elements& shapes);

}  // namespace korvelin::pptx
