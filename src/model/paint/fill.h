// Gradient, pattern and picture fills, and the recolouring of pictures.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "model/geometry.h"
#include "model/paint/color.h"
#include "support/names.h"

namespace korvelin {

struct GradientStop {
  double position = 0;  // Percent.
  std::string color;
  std::optional<std::int64_t> alpha;
  std::optional<ThemeColorRef> color_theme;
  bool operator==(const GradientStop&) const = default;
};

// A linear gradient.
struct ShapeGradient {
  double angle = 0;  // Degrees.
  bool scaled = false;
  std::vector<GradientStop> stops;
  bool operator==(const ShapeGradient&) const = default;
};

// The shade of a path gradient, and its focus rectangle as insets in percent of the box.
struct GradientPath {
  std::string kind;  // circle, rect or shape.
  double left = 0;
  double top = 0;
  double right = 0;
  double bottom = 0;
  bool operator==(const GradientPath&) const = default;
};

// The gradient of any area. With a path, the angle and the scaling flag are kept but not drawn.
struct BackgroundGradient : ShapeGradient {
  std::optional<GradientPath> path;
  bool operator==(const BackgroundGradient&) const = default;
};

struct PatternFill {
  std::string preset;
  std::string foreground;
  std::string background;
  std::optional<std::int64_t> foreground_alpha;
  std::optional<std::int64_t> background_alpha;
  std::optional<ThemeColorRef> foreground_theme;
  std::optional<ThemeColorRef> background_theme;
  bool operator==(const PatternFill&) const = default;
};

// Whether every other tile is mirrored: across the vertical axis (x), the horizontal one (y) or both.
enum class TileFlip { none, horizontal, vertical, both };
constexpr auto names(Tag<TileFlip>) {
  using enum TileFlip;
  return name_rows<TileFlip>({{none, "none"}, {horizontal, "x"}, {vertical, "y"}, {both, "xy"}});
}

// The point of the area that the first tile is laid against.
enum class TileAlign { top_left, top, top_right, left, center, right, bottom_left, bottom, bottom_right };
constexpr auto names(Tag<TileAlign>) {
  using enum TileAlign;
  return name_rows<TileAlign>({
      {top_left, "tl"},
      {top, "t"},
      {top_right, "tr"},
      {left, "l"},
      {center, "ctr"},
      {right, "r"},
      {bottom_left, "bl"},
      {bottom, "b"},
      {bottom_right, "br"},
  });
}

struct PictureTile {
  Emu x = 0;
  Emu y = 0;
  double scale_x = 100;  // Percent of the picture's own size.
  double scale_y = 100;
  TileFlip flip = TileFlip::none;
  TileAlign align = TileAlign::top_left;
  bool operator==(const PictureTile&) const = default;
};

using Duotone = std::array<std::string, 2>;
// The theme references of a duotone's dark and light colours; none for a colour of its own.
using DuotoneTheme = std::array<std::optional<ThemeColorRef>, 2>;

struct PictureFill {
  std::string media_id;
  std::optional<Crop> crop;
  std::optional<Crop> stretch;  // Not drawn when there is a tile.
  std::optional<PictureTile> tile;
  std::optional<std::int64_t> alpha;
  std::optional<Duotone> duotone;
  std::optional<DuotoneTheme> duotone_theme;
  bool operator==(const PictureFill&) const = default;
};

struct ColorChange {
  std::string from;
  std::string to;
  std::optional<std::int64_t> to_alpha;
  bool ignore_alpha = false;
  bool operator==(const ColorChange&) const = default;
};

struct PictureRecolor {
  bool grayscale = false;
  std::optional<Duotone> duotone;
  std::optional<DuotoneTheme> duotone_theme;
  std::optional<double> brightness;  // Percent.
  std::optional<double> contrast;    // Percent.
  std::optional<ColorChange> color_change;
  bool operator==(const PictureRecolor&) const = default;
};

}  // namespace korvelin
