/*
 * Holds the small lookups that the chart readers share: colours against the chart's theme, charges
 * against its allowance, and values wrapped in child elements. The lookups return nothing or false
 * when the element is absent, so callers can chain them without testing each step.
 */
#include "pptx/read/chart/chart_context.h"

#include "drawingml/color/theme_reference.h"
#include "pptx/read/attributes.h"
#include "xml/names.h"

namespace korvelin::pptx {

std::optional<std::string> ChartContext::resolve(const std::optional<drawingml::Color>& color) const {
  if (!color) return std::nullopt;
  return TRY_OPTIONAL(drawingml::resolve_scheme_color(theme, *color, color_map));
}

std::optional<ThemeColorRef> ChartContext::theme_ref(const std::optional<drawingml::Color>& color) const {
  // Under a theme override there is no reference, so the resolved colour stands alone.
  if (!color || !follows_deck_theme) return std::nullopt;
  return drawingml::theme_color_ref(*color, color_map);
}

std::optional<std::string> ChartContext::fill_color(xml::Node element) const {
  return resolve(solid_fill_color(element.child(c::spPr)));
}

bool ChartContext::reserve(std::size_t count, std::size_t size) {
  // A refusal is sticky: once oversized is set, the short circuit takes nothing more from the
  // allowance, and even a tiny later request fails.
  oversized = oversized || !allowance.take(count, size);
  return !oversized;
}

std::optional<std::string_view> child_value(xml::Node parent, xml::Name child) {
  return parent.child(child).attribute("val");
}

std::optional<std::int64_t> child_integer(xml::Node parent, xml::Name child) {
  return parent.child(child).integer("val");
}

std::optional<double> child_number(xml::Node parent, xml::Name child) {
  return number_attribute(parent.child(child), "val");
}

bool child_flag(xml::Node parent, xml::Name child) {
  const xml::Node element = parent.child(child);
  // An absent child is false, unlike a child that is present without its attribute.
  return element && !is_false(element, "val");
}

std::optional<drawingml::Color> solid_fill_color(xml::Node parent) {
  return drawingml::read_first_color(parent.child_named("solidFill"));
}

xml::Node line_of(xml::Node element) { return element.child(c::spPr).child_named("ln"); }

bool line_hidden(xml::Node element) { return static_cast<bool>(line_of(element).child_named("noFill")); }

}  // namespace korvelin::pptx
