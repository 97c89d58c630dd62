#include "drawingml/color/color_map.h"

namespace korvelin::drawingml {
namespace {

ColorResult base_text(const ThemeColors& theme, const Color& color, const ColorMap& map) {
  if (color.base == ColorBase::rgb) return color.text;
  if (color.base == ColorBase::unsupported) return fail(LossCode(LossKind::color_family, color.text));
  const std::string* slot = theme.get(map.map_slot(color.text));
  if (!slot) return fail(LossCode(LossKind::color_scheme_family, color.text));
  return *slot;
}

}  // namespace

std::string_view ColorMap::map_slot(std::string_view name) const {
  const auto entry = entries.find(name);
  return entry != entries.end() ? std::string_view(entry->second) : name;
}

ColorMap read_color_map(xml::Node element) {
  ColorMap map;
  for (const xml::SourceAttribute& attribute : element.attributes()) {
    map.entries.insert_or_assign(std::string(attribute.name.local), attribute.value);
  }
  return map;
}

ColorResult resolve_scheme_color(const ThemeColors& theme, const Color& color, const ColorMap& map) {
  const std::string base = TRY(base_text(theme, color, map));
  return apply_color_modifiers(base, color.modifiers);
}

ColorResult resolve_color_direct_slot(const ThemeColors& theme, const Color& color, const ColorMap& map) {
  const bool is_bare_slot = color.base == ColorBase::scheme && color.modifiers.empty();
  return is_bare_slot ? base_text(theme, color, map) : resolve_scheme_color(theme, color, map);
}

}  // namespace korvelin::drawingml
