/*
 * Builds the properties of a run or end mark by copying a template's element and laying over it
 * what the run states. Attributes go on first, then fill, highlight, fonts and link, and an
 * element that ends up empty is returned as nothing. The template is prepared beforehand: its
 * decorations come from a text style, and it points to that style for the colour to name when
 * neither run nor template states one.
 */
#include "pptx/write/markup/run_properties.h"

#include <algorithm>

#include "drawingml/units.h"
#include "pptx/vocabulary/text_layout.h"
#include "pptx/write/markup/effects.h"
#include "pptx/write/markup/paint.h"
#include "support/names.h"
#include "theme/fonts.h"

namespace korvelin::pptx {
namespace {

using drawingml::stored_points;
using xml::element;

// A template's explicit "off" survives; an "on" that the model no longer sets does not.
void restate_toggle(xml::Element& properties, const char* name, xml::Value value) {
  // With b="0" in the template and no bold in the run, the attribute stays. With b="1" it is
  // restated without a value and so goes.
  constexpr auto off_values = name_table("0", "none", "false", "noStrike");
  if (value.text() || !contains(off_values, properties.attribute(name))) properties.restate(name, std::move(value));
}

xml::Value line_toggle(std::optional<bool> on, std::string_view on_value, std::string_view off_value) {
  return xml::when(on.has_value(), on == true ? on_value : off_value);
}

void set_attributes(xml::Element& properties, const RunFormat& run, const RunPropertiesTemplate& base) {
  if (run.lang) properties.set("lang", run.lang);
  properties.restate("baseline",
                     run.baseline.transform([](double percent) { return drawingml::stored_percent(percent); }));
  properties.restate("spc", run.spacing.transform(stored_points));
  restate_toggle(properties, "b", run.bold);
  restate_toggle(properties, "i", run.italic);
  restate_toggle(properties, "u", line_toggle(run.underline, run.underline_style.value_or("sng"), "none"));
  restate_toggle(properties, "strike", line_toggle(run.strike, run.strike_style.value_or("sngStrike"), "noStrike"));
  // With no size in either, the `sz` among the template's attributes stays, as it does for a
  // template from `style_run_properties`.
  if (const auto size = run.size ? run.size : base.size) properties.restate("sz", stored_points(*size));
  restate_toggle(properties, "cap", run.cap.transform(name_of<TextCap>));
}

// The colour that a run shows where it states none of its own: its style's, named as the style names it, or else the
// text colour of the theme.
xml::Element shown_color_markup(const RunPropertiesTemplate& base, Alpha alpha) {
  // The order matters: the style's theme colour wins even over `plain_ink`, which in turn shuts
  // out the colour of the look. The style's literal colour comes last, when no theme colour names
  // it.
  const TextStyle* style = base.style;
  if (style && style->color_theme) return scheme_color_markup(*style->color_theme, alpha);
  if (style && base.look_theme && !base.plain_ink) return scheme_color_markup(*base.look_theme, alpha);
  if (!style || base.plain_ink) return scheme_color_markup({"dk1", {}, "tx1"}, alpha);
  return text_color_markup(style->color, alpha);
}

xml::Element fill_markup(const RunFormat& run, const RunPropertiesTemplate& base) {
  if (run.fill_none == true) return element(a::noFill);
  const std::optional<std::string>& color = run.color ? run.color : base.color;
  if (!color) {
    // No fill is needed when run and template agree on the alpha, also when neither has one. A run
    // without alpha over a template with one differs, and gets the shown colour without alpha. A
    // gradient in the template stands whatever the alpha.
    if (run.color_alpha == base.fill_alpha || base.properties.child(a::gradFill)) return {};
    return element(a::solidFill, shown_color_markup(base, run.color_alpha));
  }
  // The template's colour is that of the style, which the run takes rather than fixes.
  if (!run.color && base.style && *color == base.style->color) {
    return element(a::solidFill, shown_color_markup(base, run.color_alpha));
  }
  return element(a::solidFill, run.color_theme ? scheme_color_markup(*run.color_theme, run.color_alpha)
                                               : text_color_markup(*color, run.color_alpha));
}

xml::Element typeface_markup(xml::Name script, const std::optional<std::string>& typeface) {
  return typeface ? element(script, {{"typeface", typeface}}) : xml::Element();
}

void set_fonts(xml::Element& properties, const RunFormat& run, const RunPropertiesTemplate& base,
               const std::optional<CharacterFonts>& fonts) {
  // Each later line overrides the one before: the script code wins over the theme font, that over
  // the run's own name, and that over the template's.
  std::optional<std::string> latin = run.font ? run.font : base.font;
  if (run.font_theme) latin = stored_name(*run.font_theme);
  if (run.font_script.code) latin = std::string(theme::stored_code(*run.font_script.code));
  // These go even when the run names no such font, so that the template's do not show in it.
  properties.remove_child(a::ea).remove_child(a::cs);
  properties.set_child(typeface_markup(a::latin, latin));
  properties.set_child(typeface_markup(a::ea, run.east_asian_font));
  properties.set_child(typeface_markup(a::cs, run.complex_font));
  if (!fonts) return;

  const std::pair<xml::Name, bool> scripts[] = {
      {a::latin, fonts->keep_latin}, {a::ea, fonts->keep_ea}, {a::cs, fonts->keep_cs}, {a::sym, true}};
  // Comes after the model's fonts, so that a kept source element replaces what they put there.
  // Removing first clears a script that the source did not state. The `a:sym` is taken from the
  // source, as nothing above sets it from the run.
  for (const auto& [script, is_kept] : scripts) {
    if (is_kept) properties.remove_child(script).set_child(xml::Element::copy_of(fonts->properties.child(script)));
  }
}

xml::Element text_outline_markup(const TextStyle& style) {
  const SharedOptional<ShapeLine>& outline = style.outline;
  if (!outline) return {};
  const auto& reference = style.outline_color.theme;
  return element(a::ln, {{"w", outline->width}}, solid_fill_markup(outline->color, reference ? &*reference : nullptr),
                 xml::val_element(a::prstDash, xml::when(outline->dash != LineDash::solid, name_of(outline->dash))));
}

}  // namespace

xml::Element style_color_fill(const RunPropertiesTemplate& base) {
  return element(a::solidFill, shown_color_markup(base, {}));
}

bool CharacterFonts::operator==(const CharacterFonts& other) const {
  if (keep_latin != other.keep_latin || keep_ea != other.keep_ea || keep_cs != other.keep_cs ||
      click_sound != other.click_sound) {
    return false;
  }
  // The first test spares comparing markup for neighbours with the same source properties, as
  // `write_pieces` asks this character by character. Order counts: the same font elements in
  // another sequence are unequal.
  return properties == other.properties ||
         std::ranges::equal(font_children(properties), font_children(other.properties), {}, &xml::Node::source,
                            &xml::Node::source);
}

std::vector<xml::Node> font_children(xml::Node properties) {
  std::vector<xml::Node> fonts;
  for (const xml::Node child : properties.children()) {
    if (contains(std::array{a::latin, a::ea, a::cs, a::sym}, child.name())) fonts.push_back(child);
  }
  return fonts;
}

xml::Element run_properties_markup(xml::Name name, const RunFormat& run, const RunPropertiesTemplate& base,
                                   const HyperlinkIds& links, const std::optional<CharacterFonts>& fonts) {
  xml::Element properties = base.properties;
  // Renaming lets one `a:rPr` template serve end marks too. Highlight and link belong to the run
  // alone, so the template's must not reach a run without them.
  properties.rename(name).remove_child(a::highlight).remove_child(a::hlinkClick);
  set_attributes(properties, run, base);
  properties.set_child(fill_markup(run, base));
  if (run.highlight) properties.set_child(element(a::highlight, text_color_markup(*run.highlight)));
  set_fonts(properties, run, base, fonts);
  // An end mark holds the link of an empty paragraph too, for the text typed into it.
  xml::Element click = hyperlink_click_markup(run.link, links);
  if (click && fonts && fonts->click_sound) click.set_child(xml::Element::copy_of(fonts->click_sound));
  properties.set_child(std::move(click));
  return properties.has_attributes() || !properties.children().empty() ? properties : xml::Element();
}

void apply_style_decorations(RunPropertiesTemplate& base, const TextStyle& style) {
  xml::Element& properties = base.properties;
  properties.remove_child(a::ln).set_child(text_outline_markup(style));
  properties.remove_child(a::effectLst).set_child(effect_list_markup(style.effects));
  // `fill_markup` leaves a gradient in the template alone, so one that the style lacks must give
  // way to its plain colour here. A template without a gradient keeps its fill.
  if (style.gradient) {
    properties.set_child(gradient_fill_markup(*style.gradient));
  } else if (properties.child(a::gradFill)) {
    properties.set_child(style_color_fill(base));
  }
}

void apply_own_decorations(RunPropertiesTemplate& base, const TextStyle& style) {
  apply_style_decorations(base, style);
  if (!style.own.outline) base.properties.remove_child(a::ln);
}

RunPropertiesTemplate style_run_properties(const TextStyle& style, std::string_view typeface, bool plain_ink) {
  // The template points to `style`, which must outlive it. Both members are set before the fill is
  // made, as `style_color_fill` picks the colour from them.
  RunPropertiesTemplate base{.style = &style, .plain_ink = plain_ink};
  base.properties = element(a::rPr, {{"lang", "en-US"}, {"sz", stored_points(style.font_size)}, {"dirty", false}},
                            style_color_fill(base), element(a::latin, {{"typeface", typeface}}));
  apply_style_decorations(base, style);
  return base;
}

}  // namespace korvelin::pptx
