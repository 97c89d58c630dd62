#include "pptx/write/markup/body_properties.h"

#include "pptx/vocabulary/text_layout.h"

namespace korvelin::pptx {
namespace {

using xml::when;

constexpr BodyProperties defaults;

xml::Value unless_default(auto value, auto default_value) { return when(value != default_value, value); }

}  // namespace

std::array<xml::Attribute, 8> body_attributes(const BodyProperties& body) {
  return {{
      {"lIns", unless_default(body.insets.left, defaults.insets.left)},
      {"tIns", unless_default(body.insets.top, defaults.insets.top)},
      {"rIns", unless_default(body.insets.right, defaults.insets.right)},
      {"bIns", unless_default(body.insets.bottom, defaults.insets.bottom)},
      {"numCol", unless_default(body.columns.count, defaults.columns.count)},
      {"spcCol", unless_default(body.columns.spacing, defaults.columns.spacing)},
      {"vert", when(body.vertical != defaults.vertical, name_of(body.vertical))},
      {"wrap", when(!body.wrap, "none")},
  }};
}

xml::Element autofit_markup(const BodyProperties& body) {
  if (body.autofit == TextAutofit::none) return {};
  if (body.autofit == TextAutofit::resize) return xml::element(a::spAutoFit);
  return xml::element(a::normAutofit, {{"fontScale", unless_default(body.font_scale, defaults.font_scale)},
                                       {"lnSpcReduction",
                                        unless_default(body.line_spacing_reduction, defaults.line_spacing_reduction)}});
}

xml::Value anchor_value(std::optional<TextAnchor> anchor) {
  return anchor ? xml::Value(stored_name(*anchor)) : xml::Value();
}

xml::Element body_properties_markup(const std::optional<TextBody>& body,
                                    std::initializer_list<xml::Attribute> leading) {
  const BodyProperties filled = body.value_or(TextBody{}).filled();
  xml::Element properties = xml::element(a::bodyPr, leading, autofit_markup(filled));
  for (const auto& [name, value] : body_attributes(filled)) properties.set(name, value);
  return properties;
}

}  // namespace korvelin::pptx
