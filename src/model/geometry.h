// Lengths, boxes, points and outlines.
#pragma once

#include <array>
#include <cstdint>
#include <string>

namespace korvelin {

// English metric units: 914400 to the inch.
using Emu = std::int64_t;
inline constexpr Emu emu_per_point = 12700;

// A box in slide coordinates, also for a member of a group. It turns about its centre.
struct Transform {
  Emu x = 0;
  Emu y = 0;
  Emu width = 0;
  Emu height = 0;
  double rotation = 0;  // Degrees, clockwise.
  bool operator==(const Transform&) const = default;
};

// A share of a box at each of its sides; 1 is the whole width or height.
struct Crop {
  double left = 0;
  double top = 0;
  double right = 0;
  double bottom = 0;
  bool operator==(const Crop&) const = default;
};

struct PageSize {
  Emu width = 0;
  Emu height = 0;
  bool operator==(const PageSize&) const = default;
};

struct SlidePoint {
  Emu x = 0;
  Emu y = 0;
  bool operator==(const SlidePoint&) const = default;
};

// The space in which the points of an ink drawing lie.
struct PathSpace {
  Emu width = 0;
  Emu height = 0;
  bool operator==(const PathSpace&) const = default;
};

// The left, top, right and bottom edges of the area that holds a shape's text, in percent of its box.
using TextRect = std::array<double, 4>;

// One outline, as M, L, Q, C and Z commands in a 100 by 100 frame laid over the element's box.
struct ShapePath {
  std::string d;
  bool fill = true;
  bool stroke = true;
  bool operator==(const ShapePath&) const = default;
};

// An adjust guide of a preset geometry, such as {"adj", "val 50000"}.
struct ShapeAdjust {
  std::string name;
  std::string formula;
  bool operator==(const ShapeAdjust&) const = default;
};

}  // namespace korvelin
