/*
 * Builds the `a:effectLst` of a shape from its effects, one helper for each of the more complex
 * kinds. Colours are written so that they follow the theme where the model holds a reference to
 * it, and percentages and angles are converted to DrawingML's stored units on the way. Reflections
 * are matched to a small table of placements, since a direction alone does not say which axis to
 * mirror or where to align.
 */
#include "pptx/write/markup/effects.h"

#include "drawingml/paint_markup.h"
#include "drawingml/units.h"
#include "pptx/write/markup/paint.h"
#include "support/names.h"

namespace korvelin::pptx {
namespace {

using drawingml::downward_degrees;
using drawingml::hundred_percent;
using drawingml::stored_direction;
using drawingml::stored_percent;
using drawingml::with_end_tag;
using xml::element;
using xml::when;

// A row holds what goes together for one direction: the scale attribute to negate and the corner
// or edge from which the mirrored picture is placed.
struct ReflectionPlacement {
  std::int64_t direction;
  const char* mirrored_axis;
  std::string_view align;
};

// The last one also stands for any other direction.
constexpr ReflectionPlacement reflection_placements[] = {
    {downward_degrees, "sy", "bl"}, {0, "sx", "tr"}, {270, "sy", "tl"}, {180, "sx", "tl"}};

// A gradient wins over a plain colour when the overlay has both.
xml::Element fill_overlay_markup(const FillOverlay& overlay) {
  xml::Element fill;
  if (overlay.gradient) {
    fill = gradient_fill_markup(*overlay.gradient);
  } else if (overlay.color) {
    fill =
        element(a::solidFill, with_end_tag(followed_color_markup(*overlay.color, overlay.color_theme, overlay.alpha)));
  }
  return with_end_tag(element(a::fillOverlay, {{"blend", overlay.blend}}, std::move(fill)));
}

// An absent scale counts as 100 percent, and 100 percent gives no value, so the attribute is left
// out in both cases.
xml::Value scale_value(std::optional<std::int64_t> percent) {
  const std::int64_t scale = percent ? stored_percent(*percent) : hundred_percent;
  return when(scale != hundred_percent, scale);
}

xml::Element shadow_markup(const ShapeShadow& shadow) {
  const std::int32_t direction = stored_direction(static_cast<double>(shadow.direction));
  xml::Element color = with_end_tag(followed_color_markup(shadow.color, shadow.color_theme, shadow.alpha));
  // Preset number 3 is written as "shdw3". A preset shadow takes no blur or scale, so those are
  // dropped here.
  if (shadow.kind == ShadowKind::preset && shadow.preset) {
    return element(a::prstShdw,
                   {{"prst", "shdw" + std::to_string(*shadow.preset)}, {"dist", shadow.distance}, {"dir", direction}},
                   std::move(color));
  }
  // A preset shadow must name its preset; without one it is written as an outer shadow.
  const bool is_inner = shadow.kind == ShadowKind::inner;
  xml::Element markup =
      element(is_inner ? a::innerShdw : a::outerShdw,
              {{"blurRad", shadow.blur}, {"dist", shadow.distance}, {"dir", direction}}, std::move(color));
  if (!is_inner) {
    // Only an outer shadow has these attributes; the schema does not allow them on `a:innerShdw`.
    markup.set("sx", scale_value(shadow.scale_x)).set("sy", scale_value(shadow.scale_y)).set("rotWithShape", false);
  }
  return markup;
}

xml::Element reflection_markup(const ShapeReflection& reflection) {
  constexpr int end_opacity = 300;
  // No direction means downward.
  const auto* known =
      find_row(reflection_placements, &ReflectionPlacement::direction, reflection.direction.value_or(downward_degrees));
  const ReflectionPlacement& placement = known ? *known : *std::rbegin(reflection_placements);
  // The direction comes from the chosen row and not from the reflection, so that it agrees with
  // the axis and alignment. A direction of 45 finds no row and is written as 180, mirrored by "sx"
  // and aligned to "tl".
  const std::int32_t direction = stored_direction(static_cast<double>(placement.direction));
  return element(a::reflection, {{"blurRad", reflection.blur},
                                 {"stA", stored_percent(reflection.alpha)},
                                 {"endA", end_opacity},
                                 {"endPos", stored_percent(reflection.size)},
                                 {"dist", reflection.distance},
                                 {"dir", direction},
                                 {"fadeDir", when(placement.direction != downward_degrees, direction)},
                                 {placement.mirrored_axis, -hundred_percent},
                                 {"algn", placement.align},
                                 {"rotWithShape", false}});
}

}  // namespace

xml::Element effect_list_markup(const SharedOptional<ShapeEffects>& effects) {
  // No effects at all lets the shape inherit its effects, while a set but empty `ShapeEffects`
  // gives an empty list, which turns inherited ones off.
  if (!effects) return {};
  // The schema fixes the order of the children: fill overlay, glow, shadow, reflection, soft edge.
  // A new effect must be added at its place in that order.
  xml::Element list(a::effectLst);
  if (effects->fill_overlay) list.add(fill_overlay_markup(*effects->fill_overlay));
  if (const auto& glow = effects->glow) {
    list.add(element(a::glow, {{"rad", glow->radius}},
                     with_end_tag(followed_color_markup(glow->color, glow->color_theme, glow->alpha))));
  }
  if (effects->shadow) list.add(shadow_markup(*effects->shadow));
  if (effects->reflection) list.add(reflection_markup(*effects->reflection));
  if (effects->soft_edges) list.add(element(a::softEdge, {{"rad", effects->soft_edges->radius}}));
  return with_end_tag(std::move(list));
}

}  // namespace korvelin::pptx
