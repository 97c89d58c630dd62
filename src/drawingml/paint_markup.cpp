#include "drawingml/paint_markup.h"

#include "drawingml/units.h"

namespace korvelin::drawingml {

using xml::element;

xml::Markup color_modifiers_markup(std::span<const ColorOp> modifiers, std::optional<std::int64_t> alpha) {
  xml::Markup children;
  for (const auto& [name, value] : modifiers) children += xml::val_element({xml::Ns::a, name}, value);
  if (alpha) children += xml::val_element(a::alpha, stored_percent(*alpha));
  return children;
}

xml::Element gradient_stop_markup(double position, xml::Element color) {
  return element(a::gs, {{"pos", stored_percent(position)}}, std::move(color));
}

xml::Element gradient_markup(xml::Markup stops, double angle, bool scaled, const std::optional<GradientPath>& path) {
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
  if (element.children().empty()) element.add(xml::Element::text(""));
  return element;
}

}  // namespace korvelin::drawingml
