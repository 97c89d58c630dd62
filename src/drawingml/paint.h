// Fills, lines and style references as the markup gives them: in its own units, with colours unresolved.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

#include "drawingml/color/color.h"
#include "xml/node.h"

// The views in these records point into the parsed part.
namespace korvelin::drawingml {

enum class FillKind { color, none, other };

struct FillColor {
  FillKind kind = FillKind::none;
  Color color;            // Of a solid fill.
  std::string_view name;  // Of any other: its element's name, or "solidFill-empty".

  bool operator==(const FillColor&) const = default;
};

struct DmlLine {
  std::optional<std::int64_t> width;
  std::optional<FillColor> fill;
  std::optional<std::string_view> dash;

  bool operator==(const DmlLine&) const = default;
};

// The attributes l, t, r and b, in thousandths of a percent.
struct DmlRect {
  std::int64_t left = 0;
  std::int64_t top = 0;
  std::int64_t right = 0;
  std::int64_t bottom = 0;

  bool operator==(const DmlRect&) const = default;
};

struct DmlGradientStop {
  std::int64_t position = 0;
  Color color;
};

struct DmlGradientFill {
  std::vector<DmlGradientStop> stops;  // In document order; never empty.
  std::optional<std::string_view> path;
  DmlRect fill_to_rect;
  std::int64_t angle = 0;
  bool scaled = false;
};

struct DmlPatternFill {
  std::string_view preset;
  Color foreground;
  Color background;
};

struct DmlTile {
  std::string_view flip;
  std::string_view align;
  std::int64_t tx = 0;
  std::int64_t ty = 0;
  std::int64_t sx = 0;
  std::int64_t sy = 0;
};

struct DmlLuminance {
  std::int64_t bright = 0;
  std::int64_t contrast = 0;
};

struct DmlColorChange {
  Color from;
  Color to;
  bool use_alpha = true;
};

struct DmlPictureFill {
  std::optional<std::int64_t> alpha;       // Thousandths of a percent.
  std::optional<std::int64_t> fill_alpha;  // Of every further alphaModFix, which the whole fill has.
  std::optional<DmlLuminance> lum;
  std::optional<std::array<Color, 2>> duotone;
  std::optional<DmlColorChange> color_change;
  bool grayscale = false;
  std::vector<std::string_view> dropped;  // The blip's effects that have no member here.
  std::optional<std::string_view> embed;
  std::optional<std::string_view> link;
  std::optional<DmlTile> tile;
  DmlRect stretch;  // Zero when tiled.
  DmlRect src_rect;
};

struct StyleRef {
  std::optional<Color> color;
  std::int64_t idx = 0;
};

// The first child that is one of the six fill elements.
xml::Node first_fill_child(xml::Node parent);

// The `read_` forms take the element itself; the `find_` forms take its parent and see only the first fill child.
std::optional<FillColor> read_fill_element(xml::Node element);
std::optional<FillColor> find_fill(xml::Node parent);
std::optional<DmlGradientFill> parse_grad_fill(xml::Node element);
std::optional<DmlGradientFill> find_gradient_fill(xml::Node parent);
std::optional<DmlPatternFill> read_pattern_fill(xml::Node element);
std::optional<DmlPictureFill> read_picture_fill(xml::Node element);
std::optional<DmlPictureFill> find_picture_fill(xml::Node parent);

DmlLine read_line_element(xml::Node line);
DmlRect read_rect(xml::Node element);
// None when there is no such element.
std::optional<StyleRef> read_style_ref(xml::Node element);

}  // namespace korvelin::drawingml
