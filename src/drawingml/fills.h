// Reads the fill of a shape into the model's fill members, reporting what they cannot hold.
#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "drawingml/context.h"
#include "drawingml/paint.h"
#include "model/paint/fill.h"

namespace korvelin::drawingml {

// Where a shape states its look. Either element may be absent.
struct ShapeLook {
  xml::Node properties;   // p:spPr and its like
  xml::Node style;        // p:style
  std::string_view name;  // The detail of the loss records.
};

struct FillResult {
  std::optional<std::int64_t> alpha;
  std::optional<std::string> color;
  std::optional<BackgroundGradient> gradient;
  std::optional<PictureFill> picture_fill;
  std::optional<PatternFill> pattern_fill;
};

FillResult read_fill(const Context& context, const ShapeLook& look);
// For what has no pattern member: a pattern is reported as "fill-pattFill" instead.
FillResult read_fill_without_pattern(const Context& context, const ShapeLook& look);

// The fill's colour before resolution and without its alpha, from which the theme reference is derived.
std::optional<Color> shape_fill_color(const ThemePart& theme, const ShapeLook& look);

// `prefix` is the first word of the loss codes "…-gradFill" and "…-gradient-path".
std::optional<BackgroundGradient> read_gradient_fill(const Context& context, const DmlGradientFill& gradient,
                                                     std::string_view prefix, std::string_view name);

// The alpha of a whole fill, which each of its colours states as the same alphaMod; none when they differ.
std::optional<std::int64_t> shared_fill_alpha(std::span<const Color> colors);
std::optional<std::int64_t> gradient_fill_alpha(const DmlGradientFill& gradient);
// The alpha of a whole picture fill: an alphaModFix of the blip after the picture's own.
std::optional<std::int64_t> picture_fill_alpha(const DmlPictureFill& blip);

// Fails with one of the words "without-media", "linked", "outside-package", "tile" and "duotone".
Result<PictureFill, std::string_view> picture_fill_from_blip(const Context& context, const DmlPictureFill& blip);
// Whether the blip has effects that a `PictureFill` cannot hold.
bool has_unmodelled_effects(const DmlPictureFill& blip);

// The sides as fractions; none when all of them are 0.
std::optional<Crop> to_crop(const DmlRect& rect);
GradientPath to_gradient_path(std::string_view kind, const DmlRect& focus);

}  // namespace korvelin::drawingml
