// Strokes and their arrowheads.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>

#include "model/geometry.h"
#include "model/mark.h"
#include "support/names.h"

namespace korvelin {

// 1584 points, the widest line that the file format allows.
inline constexpr Emu max_line_width = 20116800;

// The preset dashes of a line, named as the file names them.
enum class LineDash {
  solid,
  dot,
  dash,
  long_dash,
  dash_dot,
  long_dash_dot,
  long_dash_dot_dot,
  system_dash,
  system_dot,
  system_dash_dot,
  system_dash_dot_dot
};
constexpr auto names(Tag<LineDash>) {
  using enum LineDash;
  return name_rows<LineDash>({
      {solid, "solid"},
      {dot, "dot"},
      {dash, "dash"},
      {long_dash, "lgDash"},
      {dash_dot, "dashDot"},
      {long_dash_dot, "lgDashDot"},
      {long_dash_dot_dot, "lgDashDotDot"},
      {system_dash, "sysDash"},
      {system_dot, "sysDot"},
      {system_dash_dot, "sysDashDot"},
      {system_dash_dot_dot, "sysDashDotDot"},
  });
}

// Table borders keep every preset dash; the outline of a shape can have these eight, which requests list in this order.
inline constexpr std::array outline_dashes{LineDash::solid,         LineDash::system_dot,       LineDash::system_dash,
                                           LineDash::dash,          LineDash::dash_dot,         LineDash::long_dash,
                                           LineDash::long_dash_dot, LineDash::long_dash_dot_dot};
inline constexpr auto outline_dash_names = [] {
  std::array<std::string_view, outline_dashes.size()> names;
  for (std::size_t index = 0; index < names.size(); ++index) names[index] = name_of(outline_dashes[index]);
  return names;
}();

struct ShapeLine {
  std::optional<std::string> color;  // Absent: the line keeps its width and dash but is not drawn.
  Emu width = 0;                     // 0 is as thin as a line can be drawn, not the default width.
  LineDash dash = LineDash::solid;
  bool operator==(const ShapeLine&) const = default;
};

// The theme's line style that an outline takes its width or its dash from, where it states none of its own. A theme of
// other formats gives its own style of that number. A mark, as the theme font of a text is. No JSON form.
struct LineStyleRef : Mark<LineStyleRef, 3> {
  std::int64_t index = 0;  // Counts from 1; 0 for none.
  bool width = false;
  bool dash = false;
};

// Three quarters of a point, in the colour of text.
inline ShapeLine default_line() { return {.color = "dk1", .width = 9525}; }

// The arrowheads that a line can end in, named as the file names them.
enum class LineEndKind { triangle, stealth, diamond, oval, arrow };
constexpr auto names(Tag<LineEndKind>) {
  using enum LineEndKind;
  return name_rows<LineEndKind>(
      {{triangle, "triangle"}, {stealth, "stealth"}, {diamond, "diamond"}, {oval, "oval"}, {arrow, "arrow"}});
}

// The width or the length of an arrowhead, against the width of its line.
enum class LineEndSize { small, medium, large };
constexpr auto names(Tag<LineEndSize>) {
  using enum LineEndSize;
  return name_rows<LineEndSize>({{small, "sm"}, {medium, "med"}, {large, "lg"}});
}

struct LineEnd {
  LineEndKind kind = LineEndKind::triangle;
  LineEndSize width = LineEndSize::medium;
  LineEndSize length = LineEndSize::medium;
  bool operator==(const LineEnd&) const = default;
};

}  // namespace korvelin
