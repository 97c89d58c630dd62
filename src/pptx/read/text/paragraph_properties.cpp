/*
 * Turns the children and attributes of a paragraph's properties, or of a list level's, into a
 * ParagraphFormat, with one helper for each kind of value. The helpers return an empty optional
 * for what is absent or not accepted, so that it counts as unstated. Measures come in two
 * spellings, with a percent sign or as a plain scaled number, and both end up as the same
 * proportion. Margin and indent are handled last, because they are compared with standards
 * computed from the format filled so far.
 */
#include "pptx/read/text/paragraph_properties.h"

#include <algorithm>
#include <cmath>

#include "drawingml/color/color.h"
#include "drawingml/units.h"
#include "model/text/paragraph_list.h"
#include "model/theme/theme.h"
#include "pptx/read/attributes.h"
#include "pptx/vocabulary/text_layout.h"
#include "support/result.h"
#include "support/text.h"
#include "xml/names.h"

namespace korvelin::pptx {
namespace {

// Both bounds are themselves allowed. A size outside them is dropped, not clamped.
constexpr double min_bullet_proportion = 0.25;
constexpr double max_bullet_proportion = 4;
constexpr double min_bullet_points = 1;
constexpr double max_bullet_points = 4000;

// The first usable child wins, and a:buChar without char or a:buAutoNum without type is passed
// over. A default ParagraphBullet means "no bullet" as a stated choice; an empty result means that
// nothing is said.
std::optional<ParagraphBullet> read_bullet(xml::Node properties) {
  for (const xml::Node child : properties.children()) {
    if (child.is(a::buNone)) return ParagraphBullet{};
    if (child.is(a::buChar) && child.attribute("char")) {
      // The typeface sits in a sibling of a:buChar, so it is looked up from the parent.
      return ParagraphBullet::of_character(*child.string("char"),
                                           unless_empty(text_attribute(properties.child(a::buFont), "typeface")));
    }
    if (child.is(a::buAutoNum) && child.attribute("type")) {
      return ParagraphBullet::numbered(*child.string("type"), child.attribute<std::uint32_t>("startAt"));
    }
  }
  return std::nullopt;
}

// The model holds a plain colour or a theme slot, and no transforms.
std::optional<std::string> read_bullet_color(xml::Node properties) {
  drawingml::Color color = TRY_OPTIONAL(drawingml::read_first_color(properties.child(a::buClr)));
  const bool is_slot = color.base == drawingml::ColorBase::scheme && is_theme_slot(color.text);
  // A colour with modifiers is dropped whole, as keeping only its base would show a different
  // colour.
  if (!color.modifiers.empty() || !(is_slot || color.base == drawingml::ColorBase::rgb)) return std::nullopt;
  return std::move(color.text);
}

// A val on a:buSzPct settles the matter: if it is unusable, a:buSzPts is not tried.
std::optional<BulletSize> read_bullet_size(xml::Node properties) {
  if (const auto text = properties.child(a::buSzPct).attribute("val")) {
    const auto percent = strip_suffix(*text, "%");
    const double number = TRY_OPTIONAL(parse_finite(trim(percent.value_or(*text))));
    // "150%" gives 150 / 100 = 1.5. "20%" gives 0.2, which is below the minimum and leaves the
    // size unstated.
    const double proportion = number / (percent ? 100 : drawingml::hundred_percent);
    if (proportion < min_bullet_proportion || proportion > max_bullet_proportion) return std::nullopt;
    return BulletSize{MeasureUnit::proportion, proportion};
  }
  // The value is in hundredths of a point: "1200" gives 12.
  const double points = TRY_OPTIONAL(parse_finite(trim(text_attribute(properties.child(a::buSzPts), "val")))) / 100;
  if (points < min_bullet_points || points > max_bullet_points) return std::nullopt;
  return BulletSize{MeasureUnit::points, points};
}

std::optional<TextSpacing> read_text_spacing(xml::Node spacing) {
  if (!spacing) return std::nullopt;
  // Points take precedence over a percentage. An absent or negative value fails the comparison and
  // falls through to a:spcPct.
  if (const auto hundredths = number_attribute(spacing.child(a::spcPts), "val"); hundredths >= 0.0) {
    return TextSpacing{MeasureUnit::points, std::round(*hundredths) / 100};
  }
  const auto text = text_attribute(spacing.child(a::spcPct), "val");
  const auto percent = strip_suffix(text, "%");
  const double number = TRY_OPTIONAL(parse_finite(percent.value_or(text)));
  if (number < 0) return std::nullopt;
  // Rounds to whole percents: "33.3%" becomes 33, then 0.33.
  return TextSpacing{MeasureUnit::proportion,
                     std::round(percent ? number : number / drawingml::units_per_percent) / 100};
}

std::vector<TabStop> read_tab_stops(xml::Node list) {
  std::vector<TabStop> stops;
  for (const xml::Node tab : list.children(a::tab)) {
    // A stop whose position can't be read is kept at 0, and one with an unknown alignment becomes
    // a left tab.
    stops.push_back({parse_integer<Emu>(trim(text_attribute(tab, "pos"))).value_or(0),
                     from_stored_name<TabAlign>(tab.attribute("algn")).value_or(TabAlign::left)});
  }
  return stops;
}

}  // namespace

ParagraphFormat read_paragraph_properties(xml::Node properties) {
  ParagraphFormat format;
  if (!properties) return format;
  format.level = std::min(properties.attribute<std::uint8_t>("lvl").value_or(0), deepest_paragraph_level);
  format.rtl = properties.is_true("rtl");
  format.bullet = read_bullet(properties);
  format.bullet_color = read_bullet_color(properties);
  format.bullet_size = read_bullet_size(properties);
  format.tabs = read_tab_stops(properties.child(a::tabLst));
  // Zero is refused for line spacing only; before and after a paragraph it is a valid, stated
  // distance.
  if (const auto spacing = read_text_spacing(properties.child(a::lnSpc)); spacing && spacing->value > 0)
    format.line_spacing = spacing;
  format.space_before = read_text_spacing(properties.child(a::spcBef));
  format.space_after = read_text_spacing(properties.child(a::spcAft));
  // An absent attribute can pass this test too, but then only stores an empty value. List levels
  // need the stated numbers even where they are standard, so read_level_paragraphs reads both
  // attributes again.
  if (const auto margin = properties.integer("marL"); margin != standard_margin_left(format))
    format.margin_left = margin;
  if (const auto indent = properties.integer("indent"); indent != standard_indent(format)) format.indent = indent;
  return format;
}

std::optional<ParagraphAlign> read_paragraph_align(xml::Node properties) {
  return from_stored_name<ParagraphAlign>(properties.attribute("algn"));
}

}  // namespace korvelin::pptx
