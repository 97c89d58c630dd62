/*
 * Resolves the colours, gradients and effects of a format scheme's styles for one style reference.
 * The method color serves the other two: it takes the style's own colour or the one that the
 * reference lends, adds the style's transforms and resolves the result against the theme. A
 * gradient or a set of effects is given up as a whole when one of its colours does not resolve, so
 * a caller never gets a half-painted one.
 */
#include "theme/style_paint.h"

#include <algorithm>
#include <cmath>

#include "drawingml/color/color_transform.h"
#include "drawingml/color/theme_reference.h"
#include "drawingml/units.h"
#include "model/paint/color_text.h"
#include "support/saturating.h"

namespace korvelin::theme {
namespace {

using drawingml::units_per_degree;
using drawingml::units_per_percent;

// A file stores angles and positions in whole units, which is what a file read again shows.
double as_stored(double value, std::int64_t units) {
  // At 60000 units to a degree, 0.00001 degrees is 0.6 units, which rounds to 1 and comes back as
  // 1/60000.
  return static_cast<double>(round_to<std::int64_t>(value * static_cast<double>(units))) / static_cast<double>(units);
}

}  // namespace

std::optional<Painted> StylePainter::color(const StyleColor& style, const ThemeStyleRef& reference) const {
  ThemeColorRef source;
  if (!style.color) {
    if (!reference.color) return std::nullopt;
    if (!reference.color_theme) {
      // A lent colour without a theme reference is a fixed value, so the result carries no
      // reference either.
      return Painted{drawingml::apply_color_modifiers(*reference.color, style.ops).value_or(*reference.color), {}};
    }
    source = *reference.color_theme;
  } else if (!is_theme_slot(map_slot(mapping_, *style.color))) {
    return Painted{drawingml::apply_color_modifiers(*style.color, style.ops).value_or(*style.color), {}};
  } else {
    source = remapped({.slot = *style.color}, mapping_);
  }
  // The lent colour's transforms come first, so the style's act on the colour as it was lent.
  source.ops.insert(source.ops.end(), style.ops.begin(), style.ops.end());
  // Has to run before source is moved from. The colour may still be empty, which callers check
  // apart from the optional around it.
  auto color = drawingml::resolve_theme_color(source, colors_);
  return Painted{std::move(color), std::move(source)};
}

std::optional<BackgroundGradient> StylePainter::gradient(const ThemeFillStyle& style,
                                                         const ThemeStyleRef& reference) const {
  if (style.kind != ThemeFillKind::gradient) return std::nullopt;
  BackgroundGradient gradient;
  gradient.path = style.path;
  if (!style.path) {
    gradient.angle = as_stored(style.angle, units_per_degree);
    gradient.scaled = style.scaled;
  }
  for (const ThemeStop& stop : style.stops) {
    auto painted = color(stop.color, reference);
    if (!painted || !painted->color) return std::nullopt;
    gradient.stops.push_back({as_stored(stop.position, units_per_percent), std::move(*painted->color),
                              stop.color.alpha.and_then(drawingml::translucency), std::move(painted->theme)});
  }
  // Stops at the same position keep their order, which decides the side that each colour lies on
  // at a hard edge.
  std::ranges::stable_sort(gradient.stops, {}, &GradientStop::position);
  return gradient;
}

std::optional<ShapeEffects> StylePainter::effects(const ThemeEffectStyle& style, const ThemeStyleRef& reference) const {
  ShapeEffects effects;
  if (const auto& glow = style.glow) {
    auto painted = color(glow->color, reference);
    if (!painted || !painted->color) return std::nullopt;
    effects.glow = ShapeGlow{std::move(*painted->color), glow->color.alpha.value_or(100), glow->radius};
  }
  if (const auto& shadow = style.shadow) {
    auto painted = color(shadow->color, reference);
    if (!painted || !painted->color) return std::nullopt;
    // The direction is rounded before it is wrapped, so that 359.6 degrees is wrapped as 360.
    effects.shadow = ShapeShadow{.kind = shadow->kind == "inner" ? ShadowKind::inner : ShadowKind::outer,
                                 .color = std::move(*painted->color),
                                 .alpha = shadow->color.alpha.value_or(100),
                                 .blur = shadow->blur,
                                 .distance = shadow->distance,
                                 .direction = round_to<std::int64_t>(drawingml::wrap_degrees(
                                     std::round(as_stored(shadow->direction, units_per_degree))))};
  }
  if (style.reflection) {
    // The file states the reflection below the shape.
    effects.reflection = style.reflection;
    effects.reflection->direction.reset();
  }
  effects.soft_edges = style.soft_edges;
  if (effects.empty()) return std::nullopt;
  return effects;
}

}  // namespace korvelin::theme
