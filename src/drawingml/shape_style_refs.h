// Which parts of a shape's look come from the theme's style lists through its shape style.
#pragma once

#include "drawingml/context.h"
#include "drawingml/fills.h"
#include "model/element/element.h"

namespace korvelin::drawingml {

// A part counts where the shape's own properties state none of it and its style selects a style of the theme's lists.
ShapeStyleRefs read_shape_style_refs(const Context& context, const ShapeLook& look);

}  // namespace korvelin::drawingml
