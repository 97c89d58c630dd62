// Reads a p:sp or a p:cxnSp: a drawn shape, a text box or a placeholder.
#pragma once

#include <optional>

#include "pptx/read/shapes/shape_source.h"

namespace korvelin::pptx {

std::optional<Element> read_shape(const ShapeSource& source);

// The geometry, flips, outline and fill of a drawn shape. None, and nothing reported, when it has no geometry.
std::optional<ShapeElement> read_drawing(const PartContext& context, const drawingml::ShapeLook& look,
                                         const drawingml::DmlTransform& frame);

// Takes the text with its alignment and its body settings. A drawn shape keeps no paragraph formats.
void set_shape_text(ShapeElement& shape, RichText text, xml::Node text_body);

}  // namespace korvelin::pptx
