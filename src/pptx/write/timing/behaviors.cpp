/*
 * Turns effect steps into PresentationML behaviour elements and appends them, in call order, to
 * one markup buffer. The timed steps follow one path: a time node takes the next id from the
 * shared counter, the common part joins it to the target and the property names, and the element
 * around them carries the values. The direction of play matters to the filters and keyframes,
 * which are turned round for an exit; the other steps are written alike for both.
 */
#include "pptx/write/timing/behaviors.h"

#include <algorithm>
#include <utility>

#include "drawingml/paint_markup.h"
#include "drawingml/units.h"
#include "support/number_text.h"
#include "support/text.h"

namespace korvelin::pptx {
namespace {

using drawingml::units_per_degree;
using drawingml::units_per_percent;
using drawingml::with_end_tag;
using xml::element;

// Joins letters and numbers with single spaces, so a move to (0, 0) and a close give "M 0 0 Z".
std::string path_text(const std::vector<PathCommand>& commands) {
  std::vector<std::string> tokens;
  const auto add = [&](const char* letter, std::initializer_list<double> numbers) {
    tokens.emplace_back(letter);
    // Negative zero also equals 0, so it is written without a sign.
    for (const double number : numbers) tokens.push_back(number == 0 ? "0" : decimal_text(number));
  };
  for (const PathCommand& command : commands) {
    switch (command.op) {
      case PathOp::move:
        add("M", {command.x, command.y});
        break;
      case PathOp::line:
        add("L", {command.x, command.y});
        break;
      case PathOp::curve:
        // Both control points come before the end point, as in SVG path data; another order would
        // bend the curve differently.
        add("C", {command.x1, command.y1, command.x2, command.y2, command.x, command.y});
        break;
      case PathOp::close:
        add("Z", {});
        break;
    }
  }
  return join(tokens, " ");
}

}  // namespace

xml::Element start_after(xml::Value delay) { return element(p::stCondLst, element(p::cond, {{"delay", delay}})); }

xml::Element shape_target(std::uint32_t shape_id) { return element(p::tgtEl, element(p::spTgt, {{"spid", shape_id}})); }

xml::Element slide_event(std::string_view event) {
  return element(p::cond, {{"evt", event}, {"delay", 0}}, element(p::tgtEl, element(p::sldTgt)));
}

// The id is taken at the call, so nodes must be created in the order in which they are appended,
// or the ids stop following document order.
xml::Element Behaviors::time_node(xml::Value duration, xml::Value fill) {
  return element(p::cTn, {{"id", ids_.next()}, {"dur", duration}, {"fill", fill}});
}

// The schema fixes the order: time node, target, then attribute names. Filters and scaling pass no
// names, since they act on the shape as a whole.
xml::Element Behaviors::common(xml::Element node, std::initializer_list<std::string_view> properties,
                               xml::Value additive) const {
  xml::Element shape = with_end_tag(element(p::spTgt, {{"spid", setting_.shape_id}}));
  // With a range, only the text of those paragraphs is the target; without one, it is the whole
  // shape.
  if (const auto& range = setting_.paragraphs) {
    shape.add(element(p::txEl, element(p::pRg, {{"st", range->start}, {"end", range->end}})));
  }
  xml::Markup names;
  for (const std::string_view property : properties) names += xml::text_element(p::attrName, property);
  return element(p::cBhvr, {{"additive", additive}}, std::move(node), element(p::tgtEl, std::move(shape)),
                 xml::wrap(p::attrNameLst, std::move(names)));
}

Behaviors& Behaviors::set(xml::Element node, std::string_view property, std::string_view value) {
  markup_ += element(p::set, common(std::move(node), {property}), element(p::to, xml::val_element(p::strVal, value)));
  return *this;
}

// One millisecond is enough because "hold" keeps the state after the node has ended.
Behaviors& Behaviors::set_visibility(std::string_view state, std::uint64_t delay) {
  return set(time_node(1, "hold").add(start_after(delay)), "style.visibility", state);
}

// There is no "hold" here, so the value lapses when the duration is over.
Behaviors& Behaviors::set_during(std::string_view property, std::string_view value) {
  return set(time_node(whole(), {}).add(start_after(0)), property, value);
}

// An indefinite node does not end by itself, so it needs no "hold" to keep the value.
Behaviors& Behaviors::set_for_good(std::string_view property, std::string_view value) {
  return set(time_node("indefinite", {}), property, value);
}

Behaviors& Behaviors::filter(std::string_view name) {
  markup_ += element(p::animEffect, {{"transition", is_exit() ? "out" : "in"}, {"filter", name}},
                     common(with_end_tag(time_node(whole(), {})), {}, "repl"));
  return *this;
}

// For an exit the order and the times are both mirrored: frames at 0, 70 and 100 with values a, b
// and c become c at 0, b at 30 and a at 100.
Behaviors& Behaviors::keyframes(std::string_view mode, std::string_view type, std::string_view property,
                                std::vector<Keyframe> frames) {
  // Goes together with the subtraction from 100 below; either one alone would leave the times
  // descending.
  if (is_exit()) std::ranges::reverse(frames);
  xml::Element list(p::tavLst);
  for (const auto& [percent, value] : frames) {
    // An exit starts from where the shape is by then, which the names without "#" stand for.
    const xml::Element formula = xml::val_element(p::strVal, is_exit() ? replace_all(value, "#", "") : value);
    const int time = is_exit() ? 100 - percent : percent;
    list.add(element(p::tav, {{"tm", time * units_per_percent}}, element(p::val, formula)));
  }
  markup_ += element(p::anim, {{"calcmode", mode}, {"valueType", type}}, common(time_node(whole(), "hold"), {property}),
                     std::move(list));
  return *this;
}

Behaviors& Behaviors::animate(std::string_view property, std::vector<Keyframe> frames) {
  return keyframes("lin", "num", property, std::move(frames));
}

// Names with "ppt_" rest at the shape's own value, others such as the rotation at "0". From
// "#ppt_x-0.2", an entrance runs to "#ppt_x", while an exit runs from "ppt_x" to "ppt_x-0.2".
Behaviors& Behaviors::arrive(std::string_view property, std::string from) {
  return animate(property, {{0, std::move(from)}, {100, property.starts_with("ppt_") ? concat({"#", property}) : "0"}});
}

Behaviors& Behaviors::step(std::string_view property, std::vector<Keyframe> frames) {
  return keyframes("discrete", "str", property, std::move(frames));
}

// One factor serves both axes and keeps the proportions: 150 makes the shape half as large again.
Behaviors& Behaviors::scale_by(int percent) {
  const auto factor = percent * units_per_percent;
  markup_ +=
      element(p::animScale, common(time_node(whole(), "hold"), {}), element(p::by, {{"x", factor}, {"y", factor}}));
  return *this;
}

Behaviors& Behaviors::rotate_by(int degrees) {
  markup_ += element(p::animRot, {{"by", degrees * units_per_degree}}, common(time_node(whole(), "hold"), {"r"}));
  return *this;
}

Behaviors& Behaviors::color_to(std::string_view property, std::string_view scheme_color) {
  markup_ += element(p::animClr, {{"clrSpc", "rgb"}, {"dir", "cw"}}, common(time_node(whole(), "hold"), {property}),
                     element(p::to, xml::val_element(a::schemeClr, scheme_color)));
  return *this;
}

Behaviors& Behaviors::shift_colors(int degrees, int saturation_percent, int lightness_percent) {
  const xml::Element shift = element(p::hsl, {{"h", degrees * units_per_degree},
                                              {"s", saturation_percent * units_per_percent},
                                              {"l", lightness_percent * units_per_percent}});
  // Each property needs an element of its own with its own time node, so one shift uses three ids.
  for (const std::string_view property : {"style.color", "fillcolor", "stroke.color"}) {
    markup_ += element(p::animClr, {{"clrSpc", "hsl"}, {"dir", "cw"}}, common(time_node(whole(), "hold"), {property}),
                       element(p::by, shift));
  }
  return *this;
}

Behaviors& Behaviors::follow(const MotionPath& path) {
  xml::Element motion = element(p::animMotion,
                                {{"origin", "layout"},
                                 {"path", path_text(path.commands)},
                                 {"pathEditMode", path.edit_mode},
                                 {"rAng", path.angle.transform(drawingml::stored_angle)},
                                 {"ptsTypes", path.point_types}},
                                common(time_node(setting_.duration, "hold"), {"ppt_x", "ppt_y"}));
  // The centre is added after the common part, which the schema wants first.
  if (path.center) {
    motion.add(element(p::rCtr, {{"x", drawingml::stored_fraction(path.center->x)},
                                 {"y", drawingml::stored_fraction(path.center->y)}}));
  }
  markup_ += std::move(motion);
  return *this;
}

}  // namespace korvelin::pptx
