// A shape geometry (guides, paths and a text rectangle), parsed once and evaluated for boxes of any size.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "drawingml/geometry/formula.h"
#include "model/geometry.h"

namespace korvelin::drawingml {

struct BoxSize {
  std::int64_t width = 0;
  std::int64_t height = 0;
};

// The values are the letters of the path text; an arc is written as curves.
enum class PathVerb : char { move = 'M', line = 'L', cubic = 'C', quadratic = 'Q', arc = 'A', close = 'Z' };

struct PathCommandName {
  PathVerb verb;
  std::string_view element;
};

inline constexpr PathCommandName path_commands[] = {
    {PathVerb::move, "moveTo"},         {PathVerb::line, "lnTo"}, {PathVerb::cubic, "cubicBezTo"},
    {PathVerb::quadratic, "quadBezTo"}, {PathVerb::arc, "arcTo"}, {PathVerb::close, "close"},
};

// How many operands a command takes: two for each point, or an arc's radii, start and sweep.
std::size_t operand_count(PathVerb verb);

struct PathHeader {
  // The path's own coordinate space; the box's extent stands in for one that is not positive.
  double width = 0;
  double height = 0;
  bool fill = true;
  bool stroke = true;
};

// Every guide name and literal gets a slot in one array of values, so that evaluating looks no name up. The geometry
// refers to the texts it is given, which must outlive it.
class Geometry {
 public:
  Geometry();

  // Adjust values come before the other guides.
  void add_adjust(std::string_view name, std::string_view formula);
  void add_guide(std::string_view name, std::string_view formula);
  void set_text_rect(std::span<const std::string_view, 4> edges);
  void start_path(const PathHeader& header);
  // Adds to the last path. There must be `operand_count(verb)` operands.
  void add_command(PathVerb verb, std::span<const std::string_view> operands);

  // `adjust` replaces the adjust values of the same names. Paths that draw nothing are left out.
  std::vector<ShapePath> paths(BoxSize box, std::span<const ShapeAdjust> adjust = {}) const;
  // None when there is no rectangle, when it is the whole box, or when the box has no area.
  std::optional<TextRect> text_rect(BoxSize box, std::span<const ShapeAdjust> adjust = {}) const;

 private:
  using Slot = std::uint32_t;

  struct Guide {
    std::string_view name;
    Slot slot;
    GuideOperator apply;
    std::array<Slot, 3> operands;
  };
  struct Command {
    PathVerb verb;
    std::array<Slot, 6> operands;
  };
  struct Path {
    PathHeader header;
    std::vector<Command> commands;
  };

  Slot slot_of(std::string_view operand);
  Guide compile(std::string_view name, std::string_view formula);
  std::vector<double> evaluate_guides(double width, double height, std::span<const ShapeAdjust> adjust) const;
  void apply_adjust(std::span<const ShapeAdjust> adjust, std::vector<double>& values) const;

  std::unordered_map<std::string_view, Slot> slots_;
  std::vector<double> initial_values_;
  std::vector<Guide> adjusts_;
  std::vector<Guide> guides_;
  std::optional<std::array<Slot, 4>> text_rect_;
  std::vector<Path> paths_;
};

}  // namespace korvelin::drawingml
