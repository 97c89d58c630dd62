/*
 * Turns shape properties into a preset name and, where the name is not enough, paths computed for
 * the frame's width and height. The text rectangle goes by the same evaluation test as the paths,
 * with the same adjustments and size.
 */
#include "pptx/read/shapes/geometry.h"

#include "drawingml/geometry/presets.h"
#include "drawingml/geometry/shape_geometry.h"
#include "support/result.h"

namespace korvelin::pptx {

std::optional<ShapeGeometry> read_shape_geometry(xml::Node properties, std::span<const ShapeAdjust> adjust,
                                                 const Transform& frame) {
  if (drawingml::has_custom_geometry(properties)) {
    auto paths = drawingml::custom_geometry_path(properties, {frame.width, frame.height});
    // A custom geometry that yields no paths ends here; no preset is tried in its place.
    if (paths.empty()) return std::nullopt;
    return ShapeGeometry{std::string(drawingml::custom_preset), std::move(paths)};
  }
  const std::string_view preset = TRY_OPTIONAL(drawingml::preset_geometry_name(properties));
  ShapeGeometry geometry{std::string(preset), {}};
  if (drawingml::preset_needs_evaluation(preset, adjust, {frame.width, frame.height}))
    geometry.paths = drawingml::preset_geometry_path(preset, adjust, {frame.width, frame.height});
  return geometry;
}

ShapeGeometry read_outline_geometry(xml::Node properties, const Transform& frame) {
  auto geometry = read_shape_geometry(properties, drawingml::read_preset_adjustments(properties), frame);
  // A "rect" without paths is dropped, while a "rect" whose adjustments called for paths and an
  // "ellipse" without any are both kept.
  if (!geometry || (geometry->preset == "rect" && geometry->paths.empty())) return {};
  return std::move(*geometry);
}

std::optional<TextRect> text_rect_of(std::string_view preset, std::span<const ShapeAdjust> adjust,
                                     const Transform& frame) {
  if (preset.empty() || preset == drawingml::custom_preset ||
      !drawingml::preset_needs_evaluation(preset, adjust, {frame.width, frame.height}))
    return std::nullopt;
  return drawingml::preset_text_rect(preset, adjust, {frame.width, frame.height});
}

}  // namespace korvelin::pptx
