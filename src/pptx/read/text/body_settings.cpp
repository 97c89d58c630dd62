/*
 * Reads an a:bodyPr into optional settings, fills their gaps from another set, and finally lays
 * them over a base to form the model's text body. An empty member means "not stated", so a column
 * count or wrap value that is not accepted stays empty and can still be inherited. Since inherit
 * never replaces a value that is set, sources must be applied from the nearest to the farthest.
 */
#include "pptx/read/text/body_settings.h"

#include "pptx/read/attributes.h"
#include "pptx/vocabulary/text_layout.h"
#include "xml/names.h"

namespace korvelin::pptx {
namespace {

constexpr std::uint8_t max_columns = 16;

// The first fitting element decides. No such element gives an empty result, which can still
// inherit, whereas a:noAutofit is a stated choice that blocks inheritance.
std::optional<BodySettings::Fitting> read_fitting(xml::Node properties) {
  for (const xml::Node child : properties.children()) {
    if (child.is(a::noAutofit)) return BodySettings::Fitting{TextAutofit::none};
    if (child.is(a::spAutoFit)) return BodySettings::Fitting{TextAutofit::resize};
    if (child.is(a::normAutofit)) {
      return BodySettings::Fitting{TextAutofit::shrink, parse_thousandths(text_attribute(child, "fontScale")),
                                   parse_thousandths(text_attribute(child, "lnSpcReduction"))};
    }
  }
  return std::nullopt;
}

}  // namespace

void BodySettings::inherit(const BodySettings& from) {
  const auto complete = [&](auto... members) {
    ((this->*members = this->*members ? this->*members : from.*members), ...);
  };
  // A member that is missing from this list is never inherited, so a new setting has to be added
  // here as well.
  complete(&BodySettings::left_inset, &BodySettings::top_inset, &BodySettings::right_inset, &BodySettings::bottom_inset,
           &BodySettings::column_count, &BodySettings::column_spacing, &BodySettings::wrap, &BodySettings::vertical,
           &BodySettings::fitting, &BodySettings::anchor);
}

std::optional<TextBody> BodySettings::to_text_body(const BodyProperties& base) const {
  const BodyProperties usual;
  // When fitting is stated without a factor, the factor comes from `usual` below, not from `base`:
  // a bare a:normAutofit over a base with a reduced font scale goes back to the default scale.
  const Fitting fit = fitting.value_or(Fitting{base.autofit, base.font_scale, base.line_spacing_reduction});
  return TextBody::non_default({
      .insets = {left_inset.value_or(base.insets.left), top_inset.value_or(base.insets.top),
                 right_inset.value_or(base.insets.right), bottom_inset.value_or(base.insets.bottom)},
      .columns = {column_count.value_or(base.columns.count), column_spacing.value_or(base.columns.spacing)},
      .vertical = vertical.value_or(base.vertical),
      .autofit = fit.autofit,
      .wrap = wrap.value_or(base.wrap),
      .font_scale = fit.font_scale.value_or(usual.font_scale),
      .line_spacing_reduction = fit.line_spacing_reduction.value_or(usual.line_spacing_reduction),
  });
}

BodySettings read_body_settings(xml::Node text_body) {
  const xml::Node properties = text_body.child(a::bodyPr);
  BodySettings settings{
      .left_inset = properties.integer("lIns"),
      .top_inset = properties.integer("tIns"),
      .right_inset = properties.integer("rIns"),
      .bottom_inset = properties.integer("bIns"),
      .column_spacing = properties.integer("spcCol"),
      .vertical = from_name<TextVertical>(text_attribute(properties, "vert")),
      .fitting = read_fitting(properties),
      .anchor = from_stored_name<TextAnchor>(properties.attribute("anchor")),
  };
  // An absent numCol fails the first comparison, as an empty optional is less than any number. 0
  // and 17 are left unstated too, not clamped.
  if (const auto count = properties.attribute<std::uint8_t>("numCol"); count >= 1 && count <= max_columns)
    settings.column_count = count;
  // Any other value stays unstated; storing the bare comparison would turn it into a stated "no
  // wrapping".
  if (const auto wrap = properties.attribute("wrap"); wrap == "square" || wrap == "none")
    settings.wrap = wrap == "square";
  return settings;
}

}  // namespace korvelin::pptx
