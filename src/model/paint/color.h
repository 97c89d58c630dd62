// Theme colour references and the colour mapping.
//
// The model stores a colour as text: "#RRGGBB" or the name of a theme slot. A colour that came from the theme is
// stored resolved, with a ThemeColorRef beside it so that it can follow a change of theme. Opacities are whole
// percent, and absent for an opaque colour.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace korvelin {

// A DrawingML colour transform, such as {"lumMod", 75000}.
struct ColorOp {
  std::string op;
  std::int64_t value = 0;
  bool operator==(const ColorOp&) const = default;
};

struct ThemeColorRef {
  std::string slot;  // One of the twelve slots, after the colour mapping.
  std::vector<ColorOp> ops;
  std::optional<std::string> scheme;  // bg1, tx1, bg2 or tx2, when the source named the colour so.
  bool operator==(const ThemeColorRef&) const = default;
};

// The theme slots that the four scheme aliases stand for.
struct ColorMapping {
  std::string bg1 = "lt1";
  std::string tx1 = "dk1";
  std::string bg2 = "lt2";
  std::string tx2 = "dk2";
  bool operator==(const ColorMapping&) const = default;
};

}  // namespace korvelin
