// Colour maps, and the resolution of a colour to "#RRGGBB" against a theme's colours.
#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "drawingml/color/color.h"
#include "drawingml/color/color_transform.h"
#include "model/theme/theme.h"
#include "xml/node.h"

namespace korvelin::drawingml {

// From scheme colour name to theme slot; neither side is validated. A new map is the default one.
struct ColorMap {
  // Sorted by name, one entry a name. A flat list, as every master, layout and slide copies or reads one.
  std::vector<std::pair<std::string, std::string>> entries{
      {"bg1", "lt1"}, {"bg2", "lt2"}, {"tx1", "dk1"}, {"tx2", "dk2"}};

  // The name itself when the map has no entry for it.
  std::string_view map_slot(std::string_view name) const;
  void set(std::string_view name, std::string_view slot);

  bool operator==(const ColorMap&) const = default;
};

// The attributes of a `p:clrMap` or `a:overrideClrMapping`, over the default map.
ColorMap read_color_map(xml::Node element);

// Fails with "color-scheme-" and a name that maps to no slot, with "color-" and the name of an unsupported element, or
// as `apply_color_modifiers` does.
ColorResult resolve_scheme_color(const ThemeColors& theme, const Color& color, const ColorMap& map);
// The same, except that a scheme colour without transforms gives the slot's text exactly as the theme holds it.
ColorResult resolve_color_direct_slot(const ThemeColors& theme, const Color& color, const ColorMap& map);

using ColorResolver = ColorResult (*)(const ThemeColors&, const Color&, const ColorMap&);

}  // namespace korvelin::drawingml
