// Between DrawingML's scheme colours and the model's references to theme colours.
#pragma once

#include <optional>
#include <string>

#include "drawingml/color/color.h"
#include "drawingml/color/color_map.h"
#include "model/paint/color.h"
#include "model/theme/theme.h"

namespace korvelin::drawingml {

ColorMapping color_mapping_of(const ColorMap& map);

// None unless the colour is a scheme colour that the map takes to one of the twelve slots.
std::optional<ThemeColorRef> theme_color_ref(const Color& color, const ColorMap& map);

// None for an unknown slot, and for an operation that cannot be applied.
std::optional<std::string> resolve_theme_color(const ThemeColorRef& reference, const ThemeColors& colors);

}  // namespace korvelin::drawingml
