// Strokes and their arrowheads.
#pragma once

#include <optional>
#include <string>

#include "model/geometry.h"
#include "support/names.h"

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

// The arrowheads that a line can end in, named as the file names them.
enum class LineEndKind { triangle, stealth, diamond, oval, arrow };
constexpr auto names(Tag<LineEndKind>) { return name_table("triangle", "stealth", "diamond", "oval", "arrow"); }

// The width or the length of an arrowhead, against the width of its line.
enum class LineEndSize { small, medium, large };
constexpr auto names(Tag<LineEndSize>) { return name_table("sm", "med", "lg"); }

struct LineEnd {
  LineEndKind kind = LineEndKind::triangle;
  LineEndSize width = LineEndSize::medium;
  LineEndSize length = LineEndSize::medium;
  bool operator==(const LineEnd&) const = default;
};

}  // namespace korvelin
