/*
 * Resolves a colour against a theme by sending its scheme name through a colour map to a slot,
 * then applying its transforms. The map's entries are searched by bisection, so they must stay
 * sorted by name; `set` keeps them so.
 */
#include "drawingml/color/color_map.h"

#include <algorithm>

namespace korvelin::drawingml {
namespace {

ColorResult base_text(const ThemeColors& theme, const Color& color, const ColorMap& map) {
  // An RGB base needs neither map nor theme.
  if (color.base == ColorBase::rgb) return color.text;
  if (color.base == ColorBase::unsupported) return fail(LossCode(LossKind::color_family, color.text));
  const std::string* slot = theme.get(map.map_slot(color.text));
  // Reports the name as the colour gave it, not the slot it was mapped to.
  if (!slot) return fail(LossCode(LossKind::color_scheme_family, color.text));
  return *slot;
}

auto find_entry(auto& entries, std::string_view name) {
  return std::ranges::lower_bound(entries, name, {}, [](const auto& entry) { return std::string_view(entry.first); });
}

}  // namespace

// A name without an entry stands for itself: with only `tx1` mapped to `dk1`, `accent1` stays
// `accent1`. The view points into the map or into `name`, so it must not outlive either.
std::string_view ColorMap::map_slot(std::string_view name) const {
  const auto entry = find_entry(entries, name);
  return entry != entries.end() && entry->first == name ? std::string_view(entry->second) : name;
}

void ColorMap::set(std::string_view name, std::string_view slot) {
  const auto entry = find_entry(entries, name);
  if (entry != entries.end() && entry->first == name) {
    entry->second = slot;
  } else {
    // `entry` is the first one not less than `name`, so inserting there preserves the order.
    entries.emplace(entry, name, slot);
  }
}

ColorMap read_color_map(xml::Node element) {
  ColorMap map;
  map.entries.reserve(map.entries.size() + element.attributes().size());
  // A repeated local name overwrites the earlier entry.
  for (const xml::SourceAttribute& attribute : element.attributes()) map.set(attribute.name.local, attribute.value);
  return map;
}

ColorResult resolve_scheme_color(const ThemeColors& theme, const Color& color, const ColorMap& map) {
  const std::string base = TRY(base_text(theme, color, map));
  return apply_color_modifiers(base, color.modifiers);
}

ColorResult resolve_color_direct_slot(const ThemeColors& theme, const Color& color, const ColorMap& map) {
  const bool is_bare_slot = color.base == ColorBase::scheme && color.modifiers.empty();
  // A bare scheme colour gives the theme's text untouched, without a pass through
  // `apply_color_modifiers`.
  return is_bare_slot ? base_text(theme, color, map) : resolve_scheme_color(theme, color, map);
}

}  // namespace korvelin::drawingml
