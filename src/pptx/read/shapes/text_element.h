// Reads the shapes that are text first: text boxes, and placeholders with what they inherit.
#pragma once

#include <optional>

#include "pptx/read/shapes/shape_source.h"

namespace korvelin::pptx {

// Without `is_drawn`, for a shape that has a fill but no outline to draw it in: only its text shows.
Element read_text_box(const ShapeSource& source, const drawingml::DmlTransform& frame, bool is_drawn = true);

// `mark` is the shape's p:ph.
std::optional<Element> read_placeholder_shape(const ShapeSource& source, xml::Node mark);

}  // namespace korvelin::pptx
