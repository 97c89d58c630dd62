// A DrawingML colour as the markup gives it: a base and the transforms to apply to it.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "model/paint/color.h"
#include "xml/node.h"

namespace korvelin::drawingml {

// In a theme's style lists this scheme name stands for the colour of the reference that selects the style.
inline constexpr std::string_view placeholder_color_name = "phClr";

enum class ColorBase { rgb, scheme, unsupported };

struct Color {
  ColorBase base = ColorBase::unsupported;
  // "#" and the digits as written, the scheme name, or the name of the element that gave no colour. Not validated.
  std::string text;
  std::vector<ColorOp> modifiers;

  static Color from_hex(std::string_view digits);
  static Color scheme(std::string_view name);

  bool is_placeholder() const { return base == ColorBase::scheme && text == placeholder_color_name; }
  // Makes the placeholder colour the reference's colour, whose transforms come first. Other colours stay.
  void substitute_placeholder(const std::optional<Color>& reference);

  // Removes the alpha transforms and gives the first one in whole percent, unclamped.
  std::optional<std::int64_t> strip_alpha();
  // The same, clamped to 0..100; an opaque colour has no alpha.
  std::optional<std::int64_t> take_alpha();
  // Removes every transform of that name and gives the first one in whole percent, unclamped.
  std::optional<std::int64_t> strip_modifier(std::string_view op);

  bool operator==(const Color&) const = default;
};

bool is_color_element(xml::Node element);
Color read_color(xml::Node element);
// The first colour among the children of a container such as `a:solidFill`.
std::optional<Color> read_first_color(xml::Node container);

}  // namespace korvelin::drawingml
