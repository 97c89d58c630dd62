/*
 * Ties scheme colours to theme slots through a colour map: a reference records the slot and the
 * transforms, and resolving it applies those transforms to whatever a theme holds in that slot.
 */
#include "drawingml/color/theme_reference.h"

#include "model/paint/color_text.h"

namespace korvelin::drawingml {

ColorMapping color_mapping_of(const ColorMap& map) {
  ColorMapping mapping;
  for (const SchemeAlias& alias : scheme_aliases) mapping.*alias.slot = map.map_slot(alias.name);
  return mapping;
}

std::optional<ThemeColorRef> theme_color_ref(const Color& color, const ColorMap& map) {
  if (color.base != ColorBase::scheme) return std::nullopt;
  ThemeColorRef reference{.slot = std::string(map.map_slot(color.text)), .ops = color.modifiers};
  if (!is_theme_slot(reference.slot)) return std::nullopt;
  // Several names can map to one slot, so the alias is kept beside it.
  if (is_scheme_alias(color.text)) reference.scheme = color.text;
  return reference;
}

std::optional<std::string> resolve_theme_color(const ThemeColorRef& reference, const ThemeColors& colors) {
  const std::string* base = colors.get(reference.slot);
  if (!base) return std::nullopt;
  ColorResult color = apply_color_modifiers(*base, reference.ops);
  return color ? std::optional(std::move(*color)) : std::nullopt;
}

}  // namespace korvelin::drawingml
