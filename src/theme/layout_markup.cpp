// The text styles of the built-in themes as markup, and as a master holds them.
#include <algorithm>
#include <cstddef>
#include <cstdint>

#include "drawingml/list_levels.h"
#include "theme/catalog.h"
#include "theme/layout_catalog.h"
#include "theme/layouts/designs.h"

namespace korvelin::theme {
namespace {

using xml::element;

// The element names of the list levels. Their number also sets how many body and other levels the
// markup and the stored styles get, which keeps the two in step.
constexpr auto& levels = drawingml::list_level_elements;
// A quarter of an inch, or 18 points.
constexpr Emu bullet_hang = 228600;

Emu level_margin(std::size_t level) { return standard_margin_left({.level = static_cast<std::uint8_t>(level)}); }

xml::Element scheme_fill(std::string_view color) {
  return element(a::solidFill, xml::val_element(a::schemeClr, color));
}

// `font` is "+mj" or "+mn", the theme's major or minor font.
xml::Element run_defaults(double points, const std::string& font) {
  // `sz` is in hundredths of a point, so 10.5 points become 1050; the cast drops anything finer,
  // and `stored_size` drops the same. `kern` is in that unit too: kerning starts at 12 points.
  return element(a::defRPr, {{"sz", static_cast<int>(points * 100)}, {"kern", 1200}}, scheme_fill("tx1"),
                 element(a::latin, {{"typeface", font + "-lt"}}), element(a::ea, {{"typeface", font + "-ea"}}),
                 element(a::cs, {{"typeface", font + "-cs"}}));
}

// The markup counts in thousandths of a percent: 90 becomes 90000.
xml::Element line_spacing(int percent) { return element(a::lnSpc, xml::val_element(a::spcPct, percent * 1000)); }

// Both the markup and the stored styles take their spacing from these two, so that a new deck's
// master equals the one read back from its file.
constexpr int title_line_percent = 90;
constexpr int body_line_percent = 100;

// Each of the first four levels is two points smaller than the one above.
double body_size(const Design& design, std::size_t level) {
  // A body size of 20 gives 20, 18, 16 and 14, and every deeper level stays at 14.
  return design.body_size - 2 * static_cast<double>(std::min<std::size_t>(level, 3));
}

// The markup multiplies this by 100, while the stored style keeps it in points.
int body_space_before(std::size_t level) { return level == 0 ? 10 : 5; }  // Points.

// The children of a level have a fixed order in the schema: line spacing, space before, bullet
// colour, bullet font, bullet, then run defaults. `body_level` keeps to it as well.
xml::Element title_level(const Design& design) {
  return element(a::lvl1pPr, {{"algn", design.heading == Heading::centered ? "ctr" : "l"}},
                 line_spacing(title_line_percent), element(a::buNone), run_defaults(design.title_size, "+mj"));
}

xml::Element body_level(const Design& design, std::size_t level) {
  // The negative indent takes back the hang that the margin adds, so the bullet stands at the
  // level's standard margin and the text a hang further in. A standard margin of 457200 gives a
  // `marL` of 685800, with the bullet at 457200.
  return element(
      levels[level], {{"marL", bullet_hang + level_margin(level)}, {"indent", -bullet_hang}, {"algn", "l"}},
      line_spacing(body_line_percent), element(a::spcBef, xml::val_element(a::spcPts, body_space_before(level) * 100)),
      element(a::buClr, xml::val_element(a::schemeClr, "accent1")), element(a::buFont, {{"typeface", "Arial"}}),
      element(a::buChar, {{"char", "•"}}), run_defaults(body_size(design, level), "+mn"));
}

// Takes no design: these levels are the same for every theme, which lets `default_text_style_xml`
// use them without a theme id.
xml::Element other_level(std::size_t level) {
  return element(levels[level], {{"marL", level_margin(level)}, {"algn", "l"}}, run_defaults(default_font_size, "+mn"));
}

// The levels as a master holds them once it is read back from the markup above: sizes in whole hundredths of a point,
// and the theme's fonts in place of the references to them, which each level keeps beside its font.
double stored_size(double points) { return static_cast<int>(points * 100) / 100.0; }

// The model holds a proportion as a factor: 90 becomes 0.9.
TextSpacing line_proportion(int percent) { return {MeasureUnit::proportion, percent / 100.0}; }

// The counterpart of `title_level`. The two must change together, as must `body_level` with
// `body_style` and `other_level` with `other_style`, or a master would differ once saved and read
// again.
LevelStyle title_style(const Design& design, const ThemeFonts& fonts) {
  LevelStyle style;
  // An empty bullet that is set stands for the markup's `buNone`. `other_style` leaves its bullet
  // unset, because its markup says nothing of bullets.
  style.bullet = ParagraphBullet{};
  style.line_spacing = line_proportion(title_line_percent);
  style.align = design.heading == Heading::centered ? ParagraphAlign::center : ParagraphAlign::left;
  style.size = stored_size(design.title_size);
  // The font is resolved to a name here, and the slot beside it records that the name came from
  // the theme.
  style.font = fonts.major;
  style.font_theme.slot = ThemeFontSlot::major;
  return style;
}

LevelStyle body_style(const Design& design, std::size_t level, const ThemeFonts& fonts) {
  LevelStyle style;
  style.level = static_cast<std::uint8_t>(level);
  style.bullet = ParagraphBullet::of_character("•", "Arial");
  style.line_spacing = line_proportion(body_line_percent);
  style.space_before = TextSpacing{MeasureUnit::points, static_cast<double>(body_space_before(level))};
  style.align = ParagraphAlign::left;
  style.margin_left = bullet_hang + level_margin(level);
  style.indent = -bullet_hang;
  style.bullet_color = "accent1";
  style.size = stored_size(body_size(design, level));
  style.font = fonts.minor;
  style.font_theme.slot = ThemeFontSlot::minor;
  return style;
}

// Line spacing, space before and indent stay unset, since `other_level` writes none of them.
LevelStyle other_style(std::size_t level, const ThemeFonts& fonts) {
  LevelStyle style;
  style.level = static_cast<std::uint8_t>(level);
  style.align = ParagraphAlign::left;
  style.margin_left = level_margin(level);
  style.size = stored_size(default_font_size);
  style.font = fonts.minor;
  style.font_theme.slot = ThemeFontSlot::minor;
  return style;
}

}  // namespace

xml::Element design_text_styles_xml(std::string_view theme_id) {
  const Design* design = find_design(theme_id);
  if (!design) return {};
  xml::Markup body;
  xml::Markup other;
  for (std::size_t level = 0; level < levels.size(); ++level) {
    body += body_level(*design, level);
    other += other_level(level);
  }
  // The schema wants the title, body and other styles in this order.
  return element(p::txStyles, element(p::titleStyle, title_level(*design)), element(p::bodyStyle, std::move(body)),
                 element(p::otherStyle, std::move(other)));
}

xml::Element default_text_style_xml() {
  xml::Markup levels_markup;
  for (std::size_t level = 0; level < levels.size(); ++level) levels_markup += other_level(level);
  return element(p::defaultTextStyle, std::move(levels_markup));
}

std::optional<MasterTextStyles> design_text_styles(std::string_view theme_id, const ThemeFonts& fonts) {
  const Design* design = find_design(theme_id);
  if (!design) return std::nullopt;
  // Titles have one level only; the body and other styles get one for each list level.
  MasterTextStyles styles{.title = {title_style(*design, fonts)}};
  for (std::size_t level = 0; level < levels.size(); ++level) {
    styles.body.push_back(body_style(*design, level, fonts));
    styles.other.push_back(other_style(level, fonts));
  }
  return styles;
}

namespace {

// False both for a theme without a design and for a design marked as bringing neither. The two
// catalog functions below ask this first, whereas the design functions answer for any theme that
// has a design.
bool brings_text_styles(std::string_view theme_id) {
  const Design* design = find_design(theme_id);
  return design && design->markup != SetMarkup::neither;
}

}  // namespace

xml::Element catalog_text_styles_xml(std::string_view theme_id) {
  return brings_text_styles(theme_id) ? design_text_styles_xml(theme_id) : xml::Element();
}

std::optional<MasterTextStyles> catalog_text_styles(std::string_view theme_id, const ThemeFonts& fonts) {
  return brings_text_styles(theme_id) ? design_text_styles(theme_id, fonts) : std::nullopt;
}

}  // namespace korvelin::theme
