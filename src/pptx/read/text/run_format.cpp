#include "pptx/read/text/run_format.h"

#include <algorithm>

#include "drawingml/units.h"
#include "drawingml/value_sets.h"
#include "model/text/paragraph_list.h"
#include "model/text/run_list.h"
#include "pptx/read/attributes.h"
#include "pptx/read/hyperlinks.h"
#include "pptx/read/text/text_style.h"
#include "pptx/vocabulary/text_layout.h"
#include "theme/fonts.h"
#include "xml/names.h"

namespace korvelin::pptx {
namespace {

using drawingml::DmlRunProperties;

constexpr std::string_view usual_language = "en-US";

std::optional<TextCap> stated_cap(const DmlRunProperties& stated) {
  return stated.cap ? from_name<TextCap>(*stated.cap) : std::nullopt;
}

std::optional<std::string_view> stated_underline_style(const DmlRunProperties& stated) {
  return stated.underline == true && contains(drawingml::underline_styles, stated.underline_style)
             ? stated.underline_style
             : std::nullopt;
}

// A run says that it is off only where something above it would switch it on.
std::optional<bool> toggle(std::optional<bool> stated, std::optional<bool> base, std::optional<bool> style) {
  if (stated.value_or(base == true)) return true;
  return base == true || style == true ? std::optional(false) : std::nullopt;
}

std::optional<TextCap> capitals(const RunContext& context, const DmlRunProperties& stated) {
  const TextCap inherited = context.base.cap.value_or(TextCap::none);
  const TextCap cap = stated_cap(stated).value_or(inherited);
  const bool says_something =
      cap != TextCap::none || inherited != TextCap::none || (context.style && context.style->caps == true);
  return says_something ? std::optional(cap) : std::nullopt;
}

void read_fonts(const RunContext& context, xml::Node element, const DmlRunProperties& stated, RunFormat& format) {
  if (!context.style || context.own.size || stated.size != context.style->font_size) format.size = stated.size;
  format.east_asian_font = unless_empty(text_attribute(element.child(a::ea), "typeface"));
  format.complex_font = unless_empty(text_attribute(element.child(a::cs), "typeface"));
  if (!stated.latin) return;
  const std::string_view font = context.part.resolve_font(*stated.latin);
  const auto slot = from_stored_name<ThemeFontSlot>(stated.latin);
  // A run that names the theme's font, where the style has a typeface of that name, or the other way round, looks the
  // same until the theme changes.
  if (context.style && font == context.style->font_family && slot == context.style->font_theme.slot) return;
  format.font = font;
  format.font_theme = slot;
  if (const auto code = theme::theme_font_code(*stated.latin); code && code->script != FontScript::latin)
    format.font_script.code = code;
}

// A run takes the colour of its text where it names that colour as the text does: by the same theme colour, as the
// text colour of the page where the text has that, or by a fixed value where the text's fixed colour is the one that
// its runs state. A fixed colour that only equals a colour that the text inherits is the run's own, and stays what it
// is under another theme; so is the theme colour that a field of a text of fields alone names, which follows its own
// reference there, but for tx1 on plain text, which gives the text the text colour that its style holds as its own.
bool names_style_color(const RunContext& context, const drawingml::Color& color, const RunFormat& format,
                       bool stated_by_field) {
  const TextStyle& style = *context.style;
  if (format.color != style.color) return false;
  const bool names_text_color = style.plain_color.holds && color == drawingml::Color::scheme("tx1");
  if (stated_by_field) return names_text_color;
  // Beside runs that state no colour, one that names the theme colour that the text inherits, or tx1 on plain text,
  // names it as its own, and goes on naming it when a new theme gives the text another. Where every run states a
  // colour, those that name that one give the text its colour, as a file states it beside runs of their own colours;
  // and one that adds only a transparency to it shows the inherited colour, which its file can state only by the
  // reference that gives it.
  const bool inherited_alike = !context.own.color || !context.own.uncolored_run || format.color_alpha.has_value();
  if (style.color_theme) return format.color_theme == *style.color_theme && inherited_alike;
  if (style.plain_color.holds) return names_text_color && inherited_alike;
  return !context.own.color && !format.color_theme;
}

// A run that states no paint of its own shows the colour of its level, unless its text has a gradient.
bool takes_level_color(const RunContext& context, xml::Node element, const DmlRunProperties& stated) {
  return context.level_color && !stated.color && !stated.fill_none && !element.child(a::gradFill) &&
         !(context.style && context.style->gradient);
}

void read_colors(const RunContext& context, xml::Node element, const DmlRunProperties& stated, RunFormat& format) {
  format.fill_none = only_if_true(stated.fill_none);
  if (const auto highlight = drawingml::read_first_color(element.child(a::highlight)))
    format.highlight = context.part.evaluate_or_none(*highlight);
  const bool from_level = takes_level_color(context, element, stated);
  if (!stated.color && !from_level) return;
  drawingml::Color color = from_level ? *context.level_color : *stated.color;
  format.color_alpha = color.take_alpha();
  format.color = context.part.evaluate_or_none(color);
  format.color_theme = context.part.theme_ref(color, format.color);
  // Under a gradient the style's colour is that of its first stop, which a run's own solid fill does not inherit. At a
  // level of another colour, the text's colour that a run states is its own.
  const bool inherits = context.style && !(context.style->gradient && element.child(a::solidFill)) &&
                        (from_level || !context.level_color);
  const bool stated_by_field = !from_level && context.own.field_color && element.parent().is(a::fld);
  if (inherits && names_style_color(context, color, format, stated_by_field)) {
    format.color.reset();
    format.color_theme.reset();
  }
}

void read_lines(const RunContext& context, xml::Node element, const DmlRunProperties& stated, RunFormat& format) {
  format.underline = toggle(stated.underline, context.base.underline, std::nullopt);
  format.underline_style = stated.underline ? stated_underline_style(stated) : context.base.underline_style;
  const auto strike = element.attribute("strike");
  format.strike = only_if_true(strike && strike != "noStrike" && !is_false(element, "strike"));
  if (strike == "dblStrike") format.strike_style = strike;
  drop_default_line_styles(format);
}

// What one list style states for a level.
ParagraphBase stated_base(const DmlRunProperties& stated) {
  ParagraphBase base;
  base.bold = stated.bold;
  base.italic = stated.italic;
  base.underline = stated.underline;
  base.underline_style = stated_underline_style(stated);
  base.cap = stated_cap(stated);
  return base;
}

// What one of the model's level styles states.
ParagraphBase stated_base(const LevelStyle& style) {
  ParagraphBase base;
  base.bold = style.bold;
  base.italic = style.italic;
  base.underline = style.underline;
  if (style.underline_style) base.underline_style = *style.underline_style;
  if (style.caps) base.cap = *style.caps ? TextCap::all : style.small_caps ? TextCap::small : TextCap::none;
  return base;
}

// Each that `base` leaves unstated it takes from `stated`; an underline and its style go together.
void take_unstated(ParagraphBase& base, const ParagraphBase& stated) {
  if (!base.bold) base.bold = stated.bold;
  if (!base.italic) base.italic = stated.italic;
  if (!base.cap) base.cap = stated.cap;
  if (base.underline) return;
  base.underline = stated.underline;
  base.underline_style = stated.underline_style;
}

std::uint8_t paragraph_level(xml::Node paragraph) {
  return static_cast<std::uint8_t>(
      std::min<std::uint64_t>(unsigned_attribute(paragraph.child(a::pPr), "lvl").value_or(0), deepest_paragraph_level));
}

}  // namespace

std::optional<drawingml::Color> level_color(const LevelSources& sources, xml::Node paragraph) {
  if (!sources.colors || sources.colors->deeper.empty()) return std::nullopt;
  const std::uint8_t level = paragraph_level(paragraph);
  // A list nearer to the text that states a colour for the level is not followed here: the text keeps its own.
  const auto states = [&](const ListStyle* list) { return list->level(level).color.has_value(); };
  if (std::ranges::any_of(sources.lists, states)) return std::nullopt;
  const auto found = std::ranges::find(sources.colors->deeper, level, &LevelColor::level);
  return found == sources.colors->deeper.end() ? std::nullopt : file_color(found->stated, found->color);
}

ParagraphBase::ParagraphBase(const LevelSources& sources, xml::Node paragraph) {
  const std::uint8_t level = paragraph_level(paragraph);
  for (const ListStyle* style : sources.lists) take_unstated(*this, stated_base(style->level(level)));
  for (const std::vector<LevelStyle>* levels : sources.levels) {
    const auto style = std::ranges::find(*levels, level, &LevelStyle::level);
    if (style != levels->end()) take_unstated(*this, stated_base(*style));
  }
}

RunFormat ParagraphBase::to_format() const {
  RunFormat format{.bold = bold, .italic = italic, .underline = underline, .cap = cap};
  format.underline_style = underline_style;
  return format;
}

RunFormat read_run_format(const RunContext& context, xml::Node element, const DmlRunProperties& stated) {
  RunFormat format;
  format.bold = toggle(stated.bold, context.base.bold, context.style ? context.style->bold : std::nullopt);
  format.italic = toggle(stated.italic, context.base.italic, context.style ? context.style->italic : std::nullopt);
  format.cap = capitals(context, stated);
  // What the run shows of these without stating it, its level gives it.
  format.given = {.bold = !stated.bold && format.bold,
                  .italic = !stated.italic && format.italic,
                  .cap = !stated_cap(stated) && format.cap};
  read_fonts(context, element, stated, format);
  read_colors(context, element, stated, format);
  read_lines(context, element, stated, format);
  if (const auto baseline = element.percentage("baseline").value_or(0))
    format.baseline = drawingml::to_percent(baseline);
  if (const auto hundredths = element.integer("spc").value_or(0))
    format.spacing = static_cast<double>(hundredths) / 100;
  if (const auto language = element.attribute("lang"); language != usual_language) format.lang = language;
  format.link = read_hyperlink(context.part, element.child(a::hlinkClick));
  return format;
}

}  // namespace korvelin::pptx
