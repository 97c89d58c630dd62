/*
 * Writes the model's style lists back as markup, one element for each entry and in the same order,
 * so that the indexes by which shapes select styles still hold. Fills, lines and effects are built
 * separately but share one colour writer, which restores the placeholder where the model has no
 * base colour.
 */
#include "drawingml/color/color.h"
#include "drawingml/color/color_transform.h"
#include "drawingml/paint_markup.h"
#include "drawingml/theme/format_scheme.h"
#include "drawingml/units.h"

namespace korvelin::drawingml {
namespace {

using xml::element;

// The leading "#" decides the element: "#FF8000" becomes an RGB colour with the value FF8000, and
// "accent1" becomes a scheme colour. System and preset colours that were read as hex thus come
// back as RGB.
xml::Element style_color_xml(const StyleColor& color) {
  const std::string name = color.color.value_or(std::string(placeholder_color_name));
  return with_end_tag(element(name.starts_with('#') ? a::srgbClr : a::schemeClr, {{"val", without_number_signs(name)}},
                              color_modifiers_markup(color.ops, color.alpha)));
}

xml::Element fill_style_xml(const ThemeFillStyle& style) {
  switch (style.kind) {
    case ThemeFillKind::solid:
      return element(a::solidFill, style_color_xml(style.color));
    case ThemeFillKind::none:
      return element(a::noFill);
    case ThemeFillKind::other:
      // The original fill is not held in the model. A plain placeholder fill keeps the entry's
      // position and paints the colour of the reference that selects it.
      return element(a::solidFill, xml::val_element(a::schemeClr, placeholder_color_name));
    case ThemeFillKind::gradient:
      break;
  }
  xml::Markup stops;
  for (const ThemeStop& stop : style.stops) stops += gradient_stop_markup(stop.position, style_color_xml(stop.color));
  return gradient_markup(std::move(stops), style.angle, style.scaled, style.path);
}

// A line without a colour is written with an explicit empty fill, and its width and dash are kept.
xml::Element line_style_xml(const ThemeLineStyle& style) {
  return element(a::ln, {{"w", style.width}},
                 style.color ? element(a::solidFill, style_color_xml(*style.color)) : element(a::noFill),
                 xml::val_element(a::prstDash, name_of(style.dash)));
}

xml::Element shadow_xml(const ThemeShadow& shadow) {
  const bool is_inner = shadow.kind == "inner";
  // The schema gives an inner shadow no rotWithShape.
  return element(is_inner ? a::innerShdw : a::outerShdw,
                 {{"blurRad", shadow.blur},
                  {"dist", shadow.distance},
                  {"dir", stored_direction(shadow.direction)},
                  {"rotWithShape", xml::when(!is_inner, false)}},
                 style_color_xml(shadow.color));
}

// The direction, vertical scale and alignment are constants, as the reader does not take them from
// the markup. The negative scale flips the copy upside down.
xml::Element reflection_xml(const ShapeReflection& reflection) {
  return element(a::reflection, {{"blurRad", reflection.blur},
                                 {"stA", stored_percent(reflection.alpha)},
                                 {"endPos", stored_percent(reflection.size)},
                                 {"dist", reflection.distance},
                                 {"dir", stored_direction(downward_degrees)},
                                 {"sy", -hundred_percent},
                                 {"algn", "bl"},
                                 {"rotWithShape", false}});
}

// The schema fixes the order of effects in the list: glow, shadow, reflection, soft edge. The list
// is written even when it is empty, so an entry without effects still holds its position.
xml::Element effect_style_xml(const ThemeEffectStyle& style) {
  xml::Element list(a::effectLst);
  if (style.glow) list.add(element(a::glow, {{"rad", style.glow->radius}}, style_color_xml(style.glow->color)));
  if (style.shadow) list.add(shadow_xml(*style.shadow));
  if (style.reflection) list.add(reflection_xml(*style.reflection));
  if (style.soft_edges) list.add(element(a::softEdge, {{"rad", style.soft_edges->radius}}));
  return element(a::effectStyle, with_end_tag(std::move(list)));
}

}  // namespace

StyleListMarkup format_scheme_xml(const ThemeFormats& formats) {
  StyleListMarkup lists;
  for (const ThemeFillStyle& style : formats.fills) lists.fills += fill_style_xml(style);
  for (const ThemeLineStyle& style : formats.lines) lists.lines += line_style_xml(style);
  for (const ThemeEffectStyle& style : formats.effects) lists.effects += effect_style_xml(style);
  return lists;
}

}  // namespace korvelin::drawingml
