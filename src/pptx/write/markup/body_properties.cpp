/*
 * Turns a text body's layout settings into an `a:bodyPr` that states as little as possible. The
 * body, the defaults and the body it inherits from are each expanded into the same array of
 * attributes, and comparing these entry by entry decides what is written. Autofit is a child
 * element and is settled separately.
 */
#include "pptx/write/markup/body_properties.h"

#include "pptx/vocabulary/text_layout.h"
#include "support/saturating.h"

namespace korvelin::pptx {
namespace {

using xml::when;

constexpr BodyProperties defaults;

xml::Value unless_default(auto value, auto default_value) { return when(value != default_value, value); }

}  // namespace

// `body_properties_markup` compares these arrays by index, so an attribute must have the same
// position for every body. Insets beyond the 32-bit range are clamped to its ends.
BodyAttributes body_attributes(const BodyProperties& body) {
  return {{
      {"lIns", saturating_cast<std::int32_t>(body.insets.left)},
      {"tIns", saturating_cast<std::int32_t>(body.insets.top)},
      {"rIns", saturating_cast<std::int32_t>(body.insets.right)},
      {"bIns", saturating_cast<std::int32_t>(body.insets.bottom)},
      {"numCol", body.columns.count},
      {"spcCol", body.columns.spacing},
      {"vert", name_of(body.vertical)},
      {"wrap", body.wrap ? "square" : "none"},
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

xml::Element body_properties_markup(const TextBody* body, std::initializer_list<xml::Attribute> leading,
                                    const BodyProperties& behind) {
  // A null body is treated as an empty one, with every setting at its filled-in value.
  const BodyProperties filled = body ? body->filled() : TextBody{}.filled();
  xml::Element autofit = autofit_markup(filled);
  // Leaving autofit out would let the inherited one take effect, so a body that does not fit its
  // text has to say so when `behind` does.
  if (!autofit && behind.autofit != TextAutofit::none) autofit = xml::element(a::noAutofit);
  xml::Element properties = xml::element(a::bodyPr, leading, std::move(autofit));
  const BodyAttributes stated = body_attributes(filled), implied = body_attributes(defaults);
  const BodyAttributes inherited = body_attributes(behind);
  for (std::size_t i = 0; i < stated.size(); ++i) {
    const xml::Value& value = stated[i].value;
    // With "square" over an inherited "none", `wrap` is stated even if "square" is the default. A
    // value is left out only when it equals both the default and the inherited one.
    properties.set(stated[i].name, when(value != implied[i].value || value != inherited[i].value, value));
  }
  return properties;
}

}  // namespace korvelin::pptx
