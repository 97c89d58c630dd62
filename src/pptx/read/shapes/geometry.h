// Reads the outline of a shape, evaluated at the shape's size.
#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "model/geometry.h"
#include "xml/node.h"

namespace korvelin::pptx {

struct ShapeGeometry {
  std::string preset;            // "custGeom" for a custom geometry
  std::vector<ShapePath> paths;  // empty where the preset's name says it all
};

std::optional<ShapeGeometry> read_shape_geometry(xml::Node properties, std::span<const ShapeAdjust> adjust,
                                                 const Transform& frame);

// For text boxes and pictures, whose plain rectangle is no geometry: then the preset is empty.
ShapeGeometry read_outline_geometry(xml::Node properties, const Transform& frame);

// None where the preset's name says it all.
std::optional<TextRect> text_rect_of(std::string_view preset, std::span<const ShapeAdjust> adjust,
                                     const Transform& frame);

}  // namespace korvelin::pptx
