/*
 * Brings a paragraph's properties in line with the model by comparing an old format with a new one
 * and rewriting what differs, so that markup the model did not change stays as it was. Attributes
 * and children are handled apart, and an empty value or element takes the old one away. The level
 * properties of a list style go through the same code for children, compared with a default
 * format.
 */
#include "pptx/write/markup/paragraph_properties.h"

#include <algorithm>

#include "drawingml/units.h"
#include "pptx/vocabulary/text_layout.h"
#include "pptx/write/markup/paint.h"

namespace korvelin::pptx {
namespace {

using xml::element;
using xml::when;

// 4032 points are 51206400 EMU, the schema's limit for `marL` and, in both directions, for
// `indent`.
constexpr Emu widest_margin = 4032 * emu_per_point;

constexpr auto numbering_schemes = name_table(
    "alphaLcParenBoth", "alphaUcParenBoth", "alphaLcParenR", "alphaUcParenR", "alphaLcPeriod", "alphaUcPeriod",
    "arabicParenBoth", "arabicParenR", "arabicPeriod", "arabicPlain", "romanLcParenBoth", "romanUcParenBoth",
    "romanLcParenR", "romanUcParenR", "romanLcPeriod", "romanUcPeriod", "circleNumDbPlain", "circleNumWdBlackPlain",
    "circleNumWdWhitePlain", "arabicDbPeriod", "arabicDbPlain", "ea1ChsPeriod", "ea1ChsPlain", "ea1ChtPeriod",
    "ea1ChtPlain", "ea1JpnChsDbPeriod", "ea1JpnKorPlain", "ea1JpnKorPeriod", "arabic1Minus", "arabic2Minus",
    "hebrew2Minus", "thaiAlphaPeriod", "thaiAlphaParenR", "thaiAlphaParenBoth", "thaiNumPeriod", "thaiNumParenR",
    "thaiNumParenBoth", "hindiAlphaPeriod", "hindiNumPeriod", "hindiNumParenR", "hindiAlpha1Period");

std::string_view stored_scheme(std::string_view scheme) {
  // A scheme outside the table would not be valid in `a:buAutoNum`, so it is replaced by plain
  // numbers with a period.
  return contains(numbering_schemes, scheme) ? scheme : "arabicPeriod";
}

constexpr std::pair<xml::Name, std::optional<TextSpacing> ParagraphProperties::*> spacings[] = {
    {a::lnSpc, &ParagraphProperties::line_spacing},
    {a::spcBef, &ParagraphProperties::space_before},
    {a::spcAft, &ParagraphProperties::space_after},
};

xml::Element measure_markup(const auto& measure, xml::Name proportion, xml::Name points) {
  if (!measure) return {};
  // The unit picks both the element and the scale: 12 points are stored as 1200, and a proportion
  // of 1.5 as 150000.
  return measure->unit == MeasureUnit::points
             ? xml::val_element(points, drawingml::stored_points(measure->value))
             : xml::val_element(proportion, drawingml::stored_fraction(measure->value));
}

xml::Markup bullet_markup(const ParagraphBullet& bullet) {
  switch (bullet.kind) {
    case BulletKind::character:
      return {bullet.font ? element(a::buFont, {{"typeface", bullet.font}}) : xml::Element(),
              element(a::buChar, {{"char", bullet.character}})};
    case BulletKind::number:
      return {element(a::buFont, {{"typeface", stored_name(ThemeFontSlot::major)}}),
              element(a::buAutoNum, {{"type", stored_scheme(bullet.scheme)}, {"startAt", bullet.start_at}})};
    case BulletKind::none:
      break;
  }
  // A bullet of kind `none` is stated, and so overrides an inherited one. A format with no bullet
  // at all does not come here and writes nothing.
  return element(a::buNone);
}

xml::Element tabs_markup(const std::vector<TabStop>& tabs) {
  xml::Markup stops;
  for (const TabStop& tab : tabs) {
    // A position beyond 32 bits is held at the limit instead of wrapping round.
    stops += element(a::tab, {{"pos", saturating_cast<std::int32_t>(tab.position)}, {"algn", stored_name(tab.align)}});
  }
  return xml::wrap(a::tabLst, std::move(stops));
}

void change_attributes(xml::Element& properties, const ParagraphFormat& old_format, const ParagraphFormat& format) {
  if (format.rtl != old_format.rtl) properties.restate("rtl", when(format.rtl));
  // Level 0 is the default and is left out.
  if (format.level != old_format.level) properties.restate("lvl", when(format.level != 0, format.level));
  // The standard indentation follows from the level and the bullet, so it is stated anew when either changes.
  if (format.level == old_format.level && format.bullet == old_format.bullet &&
      format.margin_left == old_format.margin_left && format.indent == old_format.indent) {
    return;
  }
  // A paragraph that only moves to another level takes that level's indents from its list styles, as the reader
  // takes a stated standard indent for none; stating the standard ones here would override the master's.
  const bool only_level_changed = format.bullet == old_format.bullet && !format.margin_left && !format.indent &&
                                  !old_format.margin_left && !old_format.indent;
  if (only_level_changed) {
    properties.restate("marL", {}).restate("indent", {});
    return;
  }
  // A margin cannot be negative, but an indent can, for a hanging first line.
  const Emu margin = std::clamp<Emu>(format.margin_left.value_or(standard_margin_left(format)), 0, widest_margin);
  const Emu indent = std::clamp(format.indent.value_or(standard_indent(format)), -widest_margin, widest_margin);
  // Two zeros that are just the standard values are not stated, but a zero given in the format is.
  // The two attributes are stated or removed together.
  const bool is_stated = margin != 0 || indent != 0 || format.margin_left || format.indent;
  properties.restate("marL", when(is_stated, margin)).restate("indent", when(is_stated, indent));
}

void change_children(xml::Element& properties, const ParagraphFormat& old_format, const ParagraphFormat& format) {
  for (const auto& [name, member] : spacings) {
    if (format.*member == old_format.*member) continue;
    // The old child goes first, so a spacing that is now unset leaves nothing behind.
    properties.remove_child(name).set_child(xml::wrap(name, measure_markup(format.*member, a::spcPct, a::spcPts)));
  }
  if (format.bullet_color != old_format.bullet_color || format.bullet_size != old_format.bullet_size) {
    // One name stands for its whole choice, so a size in points goes as well as one in per cent.
    // Both colour and size are removed even if one changed, and are then written again from the
    // new format.
    properties.remove_alternatives(a::buClr).remove_alternatives(a::buSzPct);
    if (format.bullet_color) properties.set_child(element(a::buClr, color_markup(*format.bullet_color)));
    properties.set_child(measure_markup(format.bullet_size, a::buSzPct, a::buSzPts));
  }
  if (format.bullet != old_format.bullet) {
    properties.remove_alternatives(a::buFont).remove_alternatives(a::buNone);
    // Without a bullet the loop has nothing to add, and the paragraph inherits its bullet again.
    for (const xml::Element& piece : format.bullet ? bullet_markup(*format.bullet) : xml::Markup()) {
      properties.set_child(piece);
    }
  }
  if (format.tabs != old_format.tabs) properties.remove_child(a::tabLst).set_child(tabs_markup(format.tabs));
}

}  // namespace

StatedAlign alignment_of_line(const LineAlignments& alignments, std::size_t line) {
  return alignments.empty() ? std::nullopt : alignments[std::min(line, alignments.size() - 1)];
}

xml::Value algn_value(StatedAlign align) { return align ? xml::Value(stored_name(*align)) : xml::Value(); }

xml::Element level_properties_markup(xml::Element properties, const ParagraphProperties& level) {
  // An unset margin or indent removes the old attribute, whereas an unset alignment leaves it in
  // place.
  properties.restate("marL", level.margin_left).restate("indent", level.indent);
  if (level.align) properties.restate("algn", algn_value(level.align));
  change_children(properties, {}, ParagraphFormat{level});
  return properties;
}

xml::Element paragraph_properties_markup(xml::Element properties, const ParagraphFormat& old_format,
                                         const ParagraphFormat& format, std::optional<StatedAlign> align) {
  if (!properties) properties = element(a::pPr);
  // `align` has two layers: with the outer one empty `algn` is left alone, and with just the inner
  // one empty it is removed.
  if (align) properties.restate("algn", algn_value(*align));
  change_attributes(properties, old_format, format);
  change_children(properties, old_format, format);
  // Properties left with no attribute and no child are dropped.
  return properties.has_attributes() || !properties.children().empty() ? properties : xml::Element();
}

}  // namespace korvelin::pptx
