// The geometry that a shape's properties name or hold: `a:prstGeom` and `a:custGeom`.
#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "drawingml/geometry/geometry.h"
#include "xml/node.h"

namespace korvelin::drawingml {

std::optional<std::string_view> preset_geometry_name(xml::Node shape_properties);
std::vector<ShapeAdjust> read_preset_adjustments(xml::Node shape_properties);

bool has_custom_geometry(xml::Node shape_properties);
// Empty when there is no custom geometry or it draws nothing.
std::vector<ShapePath> custom_geometry_path(xml::Node shape_properties, BoxSize box);

}  // namespace korvelin::drawingml
