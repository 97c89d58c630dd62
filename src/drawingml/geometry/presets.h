// The preset geometries of DrawingML, and the shape presets that the editing operations accept.
#pragma once

#include <optional>
#include <span>
#include <string_view>
#include <vector>

#include "drawingml/geometry/geometry.h"

namespace korvelin::drawingml {

// What the model has in place of a preset when an element's paths are its geometry.
inline constexpr std::string_view custom_preset = "custGeom";

// Null when the name is not one of DrawingML's shape types.
const Geometry* find_preset_geometry(std::string_view preset);

// Empty for an unknown preset.
std::vector<ShapePath> preset_geometry_path(std::string_view preset, std::span<const ShapeAdjust> adjust, BoxSize box);
std::optional<TextRect> preset_text_rect(std::string_view preset, std::span<const ShapeAdjust> adjust, BoxSize box);

// Whether the outline, in percent of the box, changes with the box's aspect ratio.
bool preset_depends_on_aspect(std::string_view preset);

// A host draws a preset in its square, unadjusted form by itself; other forms it takes from the evaluated outline.
bool preset_needs_evaluation(std::string_view preset, std::span<const ShapeAdjust> adjust, BoxSize box);

struct ShapePreset {
  // The DrawingML shape type that a file stores for the preset.
  std::string_view shape_type;
  // A line or connector, which takes neither a fill nor text.
  bool stroke_only = false;
  // Drawn by hand: its paths are its geometry, and `shape_type` only stands in when it has none.
  bool hand_drawn = false;
};

std::optional<ShapePreset> find_shape_preset(std::string_view name);

}  // namespace korvelin::drawingml
