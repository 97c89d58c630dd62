// Strokes and their arrowheads.
#pragma once

#include <optional>
#include <string>

#include "model/geometry.h"

namespace korvelin {

// 1584 points, the widest line that the file format allows.
inline constexpr Emu max_line_width = 20116800;

struct ShapeLine {
  std::optional<std::string> color;  // Absent: the line keeps its width and dash but is not drawn.
  Emu width = 0;
  std::string dash = "solid";
  bool operator==(const ShapeLine&) const = default;
};

// Three quarters of a point, in the colour of text.
inline ShapeLine default_line() { return {.color = "dk1", .width = 9525}; }

struct LineEnd {
  std::string kind;            // triangle, stealth, diamond, oval or arrow.
  std::string width = "med";   // sm, med or lg.
  std::string length = "med";  // sm, med or lg.
  bool operator==(const LineEnd&) const = default;
};

}  // namespace korvelin
