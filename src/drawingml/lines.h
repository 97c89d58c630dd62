// Reads the outline of a shape into the model's line members, reporting what they cannot hold.
#pragma once

#include <optional>
#include <string_view>

#include "drawingml/fills.h"
#include "model/paint/line.h"

namespace korvelin::drawingml {

struct LineResult {
  std::optional<std::int64_t> alpha;
  std::optional<ShapeLine> line;  // Absent: no outline at all.
  std::optional<ShapeGradient> gradient;
  LineStyleRef style;  // What of the line its reference to the theme's line styles gives.
};

LineResult read_line(const Context& context, const ShapeLook& look);

// The line's colour before resolution and without its alpha, from which the theme reference is derived.
std::optional<Color> shape_line_color(const ThemePart& theme, const ShapeLook& look);

// The first fill child as a linear gradient: a path is reported as `prefix` and "-gradient-path", and dropped.
std::optional<ShapeGradient> read_line_gradient(const Context& context, xml::Node parent, std::string_view prefix,
                                                std::string_view name);

// Whether a table border can hold the line: one opaque colour or none, a single stroke and a preset dash.
bool line_is_modelled(xml::Node line);
// The dash of a line that the model holds as it is: solid when the line states none.
LineDash line_dash(const DmlLine& line);

// The width that a line states, else that of the default line. A width of 0 is a width that the line states, the
// thinnest that can be drawn; one below 0 is none.
Emu line_width_or_default(std::optional<std::int64_t> width);

}  // namespace korvelin::drawingml
