/*
 * Writes colour transforms, gradient stops and whole gradient fills as markup. Model values are
 * brought into their stored form here, and transform values are clamped to the range that their
 * element accepts. A caller builds the stops one at a time and hands them over together to be
 * wrapped in the fill.
 */
#include "drawingml/paint_markup.h"

#include <algorithm>
#include <limits>

#include "drawingml/units.h"
#include "support/names.h"

namespace korvelin::drawingml {
namespace {

using xml::element;

// For these transforms the modifier's value is not written at all.
constexpr auto transforms_without_value = name_table("comp", "inv", "gray", "gamma", "invGamma");

struct ValueBounds {
  std::string_view transform;
  std::int64_t lowest;
  // The default lets a row such as alphaMod state only its lower bound.
  std::int64_t highest = std::numeric_limits<std::int32_t>::max();
};

// Every other transform takes any value of 32 bits.
constexpr ValueBounds transform_bounds[] = {
    {"tint", 0, hundred_percent},
    {"shade", 0, hundred_percent},
    {"alpha", 0, hundred_percent},
    {"alphaOff", -hundred_percent, hundred_percent},
    {"alphaMod", 0},
    {"hueMod", 0},
    {"hue", 0, 360 * units_per_degree - 1},
};

xml::Element color_modifier_markup(const ColorOp& modifier) {
  const xml::Name name{xml::Ns::a, modifier.op};
  if (contains(transforms_without_value, modifier.op)) return element(name);
  const auto* bounds = find_row(transform_bounds, &ValueBounds::transform, modifier.op);
  // A tint of 120000 is written as 100000, and one of -5 as 0. A transform without a row keeps its
  // value unchanged.
  return xml::val_element(name, bounds ? std::clamp(modifier.value, bounds->lowest, bounds->highest) : modifier.value);
}

}  // namespace

xml::Markup color_modifiers_markup(std::span<const ColorOp> modifiers, std::optional<std::int64_t> alpha) {
  xml::Markup children;
  // Transforms apply in sequence, so the order given is kept, and the separate alpha goes last.
  for (const ColorOp& modifier : modifiers) children += color_modifier_markup(modifier);
  if (alpha) children += xml::val_element(a::alpha, stored_percent(*alpha));
  return children;
}

xml::Element gradient_stop_markup(double position, xml::Element color) {
  return element(a::gs, {{"pos", stored_percent(position)}}, std::move(color));
}

xml::Element gradient_markup(xml::Markup stops, double angle, bool scaled, const std::optional<GradientPath>& path) {
  // Serves as the default: a given path replaces it, so the fill carries either a direction or a
  // path, not both. The angle and `scaled` are then lost.
  xml::Element shading = element(a::lin, {{"ang", stored_direction(angle)}, {"scaled", scaled}});
  if (path) {
    shading = element(a::path, {{"path", path->kind}},
                      element(a::fillToRect, {{"l", stored_percent(path->left)},
                                              {"t", stored_percent(path->top)},
                                              {"r", stored_percent(path->right)},
                                              {"b", stored_percent(path->bottom)}}));
  }
  return element(a::gradFill, {{"rotWithShape", true}}, with_end_tag(element(a::gsLst, std::move(stops))),
                 std::move(shading));
}

xml::Element with_end_tag(xml::Element element) {
  // An element that already has children is returned as it came.
  if (element.children().empty()) element.add(xml::Element::text(""));
  return element;
}

}  // namespace korvelin::drawingml
