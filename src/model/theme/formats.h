// A theme's format scheme: the fill, line and effect styles that shape styles select by position.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "model/geometry.h"
#include "model/paint/color.h"
#include "model/paint/effects.h"
#include "model/paint/fill.h"
#include "model/paint/line.h"
#include "support/names.h"

namespace korvelin {

struct StyleColor {
  // "#RRGGBB" or a scheme colour's name. Absent: the placeholder colour, which the user of the style supplies.
  std::optional<std::string> color;
  std::vector<ColorOp> ops;
  std::optional<std::int64_t> alpha;
  bool operator==(const StyleColor&) const = default;
};

struct ThemeStop {
  double position = 0;  // Percent.
  StyleColor color;
  bool operator==(const ThemeStop&) const = default;
};

// `other` is a fill that the model does not carry; it counts as a solid fill in the placeholder colour.
enum class ThemeFillKind : std::uint8_t { solid, gradient, none, other };
constexpr auto names(Tag<ThemeFillKind>) {
  using enum ThemeFillKind;
  return name_rows<ThemeFillKind>({{solid, "solid"}, {gradient, "gradient"}, {none, "none"}, {other, "other"}});
}

// Only the members of its kind are set: `color` for a solid fill, the rest for a gradient.
struct ThemeFillStyle {
  ThemeFillKind kind = ThemeFillKind::solid;
  StyleColor color;
  double angle = 0;
  bool scaled = false;
  std::optional<GradientPath> path;
  std::vector<ThemeStop> stops;
  bool operator==(const ThemeFillStyle&) const = default;
};

struct ThemeLineStyle {
  Emu width = 0;
  LineDash dash = LineDash::solid;
  std::optional<StyleColor> color;  // Absent: the line has no solid fill.
  bool operator==(const ThemeLineStyle&) const = default;
};

struct ThemeShadow {
  std::string kind = "outer";  // Anything but "inner" is an outer shadow.
  Emu blur = 0;
  Emu distance = 0;
  double direction = 0;  // Degrees.
  StyleColor color;
  bool operator==(const ThemeShadow&) const = default;
};

struct ThemeGlow {
  Emu radius = 0;
  StyleColor color;
  bool operator==(const ThemeGlow&) const = default;
};

struct ThemeEffectStyle {
  std::optional<ThemeShadow> shadow;
  std::optional<ThemeGlow> glow;
  std::optional<ShapeSoftEdges> soft_edges;
  std::optional<ShapeReflection> reflection;
  bool operator==(const ThemeEffectStyle&) const = default;
};

// A style reference counts from 1.
struct ThemeFormats {
  std::vector<ThemeFillStyle> fills;
  std::vector<ThemeLineStyle> lines;
  std::vector<ThemeEffectStyle> effects;
  bool operator==(const ThemeFormats&) const = default;
};

}  // namespace korvelin
