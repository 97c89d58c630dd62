/*
 * Compiles guides, paths and a text rectangle into slot numbers, then evaluates them for a given
 * box and given adjust values. The adding methods run first and turn each name or literal into an
 * index into one array of initial values. The const methods copy that array, fill in the built-in
 * guides, the adjust values and the other guides in that order, and read coordinates from the
 * copy. Paths go through a PathWriter, which scales them to percent, while the text rectangle is
 * scaled here.
 */
#include "drawingml/geometry/geometry.h"

#include <algorithm>
#include <cmath>
#include <map>

#include "drawingml/geometry/path_writer.h"

namespace korvelin::drawingml {
namespace {

// Each path of another size evaluates every guide again, so a file could ask for quadratic work.
constexpr std::size_t max_guide_evaluations = 1 << 24;

void draw(PathWriter& writer, PathVerb verb, const std::array<double, 6>& operands) {
  if (verb == PathVerb::close) return writer.close();
  if (verb == PathVerb::arc) return writer.draw_arc({operands[0], operands[1], operands[2], operands[3]});
  // All three points are built whatever the verb, and only those it takes are passed on: a
  // quadratic has 4 operands, so 2 points.
  const std::array<Point, 3> points{
      {{operands[0], operands[1]}, {operands[2], operands[3]}, {operands[4], operands[5]}}};
  writer.draw(static_cast<char>(verb), std::span(points).first(operand_count(verb) / 2));
}

}  // namespace

std::size_t operand_count(PathVerb verb) {
  switch (verb) {
    case PathVerb::move:
    case PathVerb::line:
      return 2;
    case PathVerb::quadratic:
    case PathVerb::arc:
      return 4;
    case PathVerb::cubic:
      return 6;
    case PathVerb::close:
      break;
  }
  return 0;
}

Geometry::Geometry() {
  // Must run before any other slot is made, so that each built-in guide's slot equals its position
  // in the table.
  for (const BuiltinGuide& guide : builtin_guides()) slot_of(guide.name);
}

void Geometry::add_adjust(std::string_view name, std::string_view formula) {
  adjusts_.push_back(compile(name, formula));
}

void Geometry::add_guide(std::string_view name, std::string_view formula) { guides_.push_back(compile(name, formula)); }

void Geometry::set_text_rect(std::span<const std::string_view, 4> edges) {
  text_rect_ = {slot_of(edges[0]), slot_of(edges[1]), slot_of(edges[2]), slot_of(edges[3])};
}

void Geometry::start_path(const PathHeader& header) { paths_.push_back({header, {}}); }

void Geometry::add_command(PathVerb verb, std::span<const std::string_view> operands) {
  // Needs an earlier start_path, and at most six operands, the size of the array. Operands that
  // the verb doesn't take stay at slot 0, which is evaluated but not drawn.
  Command& command = paths_.back().commands.emplace_back(Command{verb, {}});
  std::ranges::transform(operands, command.operands.begin(), [&](std::string_view text) { return slot_of(text); });
}

std::vector<ShapePath> Geometry::paths(BoxSize box, std::span<const ShapeAdjust> adjust) const {
  std::vector<ShapePath> result;
  std::vector<double> values;
  Point evaluated_size;
  std::size_t evaluations = 0;
  for (const auto& [header, commands] : paths_) {
    const Point size{header.width > 0 ? header.width : static_cast<double>(box.width),
                     header.height > 0 ? header.height : static_cast<double>(box.height)};
    // Guides depend on the path's size, so consecutive paths of equal size share one evaluation.
    // In a box of 200 by 100, a path with width 50 and no height is evaluated at 50 by 100.
    if (values.empty() || size.x != evaluated_size.x || size.y != evaluated_size.y) {
      evaluations += initial_values_.size() + adjusts_.size() + guides_.size();
      // Going over the limit drops the paths already written too, so a caller gets either all of
      // the outline or none of it.
      if (evaluations > max_guide_evaluations) return {};
      values = evaluate_guides(size.x, size.y, adjust);
      evaluated_size = size;
    }
    PathWriter writer(size);
    for (const Command& command : commands) {
      std::array<double, 6> operands;
      std::ranges::transform(command.operands, operands.begin(), [&](Slot slot) { return values[slot]; });
      draw(writer, command.verb, operands);
    }
    if (std::string text = std::move(writer).text(); !text.empty()) {
      result.push_back({.d = std::move(text), .fill = header.fill, .stroke = header.stroke});
    }
  }
  return result;
}

std::optional<TextRect> Geometry::text_rect(BoxSize box, std::span<const ShapeAdjust> adjust) const {
  if (!text_rect_) return std::nullopt;
  const std::array extents{static_cast<double>(box.width), static_cast<double>(box.height)};
  if (extents[0] == 0 || extents[1] == 0) return std::nullopt;
  const std::vector<double> values = evaluate_guides(extents[0], extents[1], adjust);
  TextRect rect;
  for (std::size_t edge = 0; edge < rect.size(); ++edge) {
    // Edges alternate between horizontal and vertical, so even indexes divide by the width and odd
    // ones by the height: 150 in a box 200 wide becomes 75.
    rect[edge] = values[(*text_rect_)[edge]] / extents[edge % 2] * 100;
    if (!std::isfinite(rect[edge])) return std::nullopt;
  }
  if (rect == TextRect{0, 0, 100, 100}) return std::nullopt;
  return rect;
}

Geometry::Slot Geometry::slot_of(std::string_view operand) {
  // The new slot is the array's current length, so the value must be appended right after a
  // successful insertion. A name first met as an operand starts at its literal value, 0 if it is
  // no number, until a guide of that name writes to the slot.
  const auto [entry, is_new] = slots_.try_emplace(operand, static_cast<Slot>(initial_values_.size()));
  if (is_new) initial_values_.push_back(literal_value(operand));
  return entry->second;
}

Geometry::Guide Geometry::compile(std::string_view name, std::string_view formula) {
  const auto [apply, operands] = parse_formula(formula);
  // A missing operand counts as 0 even when some guide has the empty name.
  const auto operand_slot = [&](std::string_view text) { return slot_of(text.empty() ? " " : text); };
  return {
      name, slot_of(name), apply, {operand_slot(operands[0]), operand_slot(operands[1]), operand_slot(operands[2])}};
}

std::vector<double> Geometry::evaluate_guides(double width, double height, std::span<const ShapeAdjust> adjust) const {
  std::vector<double> values = initial_values_;
  // Overwrites the leading slots, whose initial values came only from reading the built-in names
  // as numbers.
  std::ranges::transform(builtin_guides(), values.begin(),
                         [&](const BuiltinGuide& guide) { return guide.value(width, height); });
  const auto evaluate = [&](const Guide& guide) {
    values[guide.slot] = guide.apply(values[guide.operands[0]], values[guide.operands[1]], values[guide.operands[2]]);
  };
  // Given values go in before the geometry's own adjust formulas, which may refer to them; the
  // loop below then skips every name that was given.
  apply_adjust(adjust, values);
  for (const Guide& guide : adjusts_) {
    if (std::ranges::find(adjust, guide.name, &ShapeAdjust::name) == adjust.end()) evaluate(guide);
  }
  // Guides run in the order they were added. One that refers to a later guide reads that slot's
  // earlier value, and a repeated name overwrites its slot.
  std::ranges::for_each(guides_, evaluate);
  return values;
}

// An adjust value may have a name that the geometry never uses, and later adjust values may refer to it.
void Geometry::apply_adjust(std::span<const ShapeAdjust> adjust, std::vector<double>& values) const {
  std::map<std::string_view, double> unslotted;
  const auto value_of = [&](std::string_view operand) {
    if (operand.empty()) return 0.0;
    // A slot wins over an unslotted name, and both win over the literal reading. The geometry's
    // own adjust formulas have not run yet, so a reference to one that was not given reads its
    // initial value.
    if (const auto slot = slots_.find(operand); slot != slots_.end()) return values[slot->second];
    const auto other = unslotted.find(operand);
    return other != unslotted.end() ? other->second : literal_value(operand);
  };
  for (const ShapeAdjust& given : adjust) {
    const auto [apply, operands] = parse_formula(given.formula);
    const double value = apply(value_of(operands[0]), value_of(operands[1]), value_of(operands[2]));
    // The value is complete before it is stored, so a formula naming itself reads the earlier
    // value. A name given twice keeps the last one.
    const auto slot = slots_.find(given.name);
    (slot != slots_.end() ? values[slot->second] : unslotted[given.name]) = value;
  }
}

}  // namespace korvelin::drawingml
