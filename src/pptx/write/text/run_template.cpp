#include "pptx/write/text/run_template.h"

#include <algorithm>
#include <utility>

#include "drawingml/color/color.h"
#include "drawingml/color/theme_reference.h"
#include "model/lookup.h"
#include "pptx/read/text/run_summary.h"
#include "theme/color_maps.h"
#include "theme/fonts.h"

namespace korvelin::pptx {
namespace {

xml::Node last_paragraph_end(xml::Node text_body) {
  xml::Node last;
  for (const xml::Node paragraph : text_body.children(a::p)) last = paragraph;
  return last.child(a::endParaRPr);
}

bool names_language(const RichText& rich) {
  return std::ranges::any_of(rich.runs, [](const TextRun& run) { return run.lang.has_value(); });
}

xml::Element with_fonts(const xml::Document& document, xml::Node properties, xml::Node fonts_from) {
  xml::Markup fonts;
  for (const xml::Node font : font_children(fonts_from)) fonts += xml::Element::copy_of(font);
  xml::Editor editor(document);
  for (const xml::Node own : font_children(properties)) editor.replace(own, std::exchange(fonts, {}));
  editor.insert_child(properties, std::move(fonts));
  return editor.copy(properties);
}

// The family that text naming no typeface of its own shows under the saved deck's theme, where that is known: that of
// the theme font that its first run names, else of the one that its source style records, else what a placeholder
// inherits from its layout and master.
std::optional<std::string_view> followed_family(const SlideSite& site, const TextChange& change,
                                                std::optional<std::string_view> typeface) {
  const ThemeFonts& now = theme_of(site.context.deck, site.slide)->fonts;
  if (const auto code = typeface.and_then(theme::theme_font_code)) return theme::theme_font(now, *code);
  const FontReference& source = change.source_style->font_theme;
  if (source.script_code) return theme::theme_font(now, *source.script_code);
  if (source.slot) return theme::theme_font(now, ThemeFontCode{.slot = *source.slot});
  return change.placeholder_font;
}

// Text whose family is the one that its layout and master give it where nothing names a typeface, and which neither
// names one of its own nor follows a theme font, inherits it: naming it would keep it under another theme.
bool inherits_typeface(const SlideSite& site, const TextChange& change) {
  const TextStyle& style = *change.style;
  if (style.font_theme.own || style.font_family != change.placeholder_font) return false;
  return !theme::followed_font(style.font_theme, style.font_family, theme_of(site.context.deck, site.slide)->fonts);
}

std::string typeface_under(const ThemeFonts& fonts, const TextStyle& style) {
  const auto code = theme::followed_font(style.font_theme, style.font_family, fonts);
  return code ? std::string(theme::stored_code(*code)) : style.font_family;
}

}  // namespace

std::string style_typeface(const SlideSite& site, const TextStyle& style) {
  return typeface_under(theme_of(site.context.deck, site.slide)->fonts, style);
}

std::string source_style_typeface(const SlideSite& site, const TextStyle& style) {
  const Deck& source = site.context.source_deck;
  const Slide* slide = find_by_id(source.slides, site.slide.id);
  return slide ? typeface_under(theme_of(source, *slide)->fonts, style) : style_typeface(site, style);
}

std::optional<std::string> page_text_color(const SlideSite& site) {
  const Deck& deck = site.context.deck;
  const ColorMapping mapping = theme::effective_color_map(deck, site.slide.layout_id, site.slide.color_map);
  return drawingml::resolve_theme_color({mapping.tx1}, theme_of(deck, site.slide)->colors);
}

bool shows_page_text_color(const SlideSite& site, const TextStyle& style) {
  if (!style.plain_color.holds || style.color_theme || style.gradient) return false;
  const Deck& deck = site.context.deck;
  // Where the page maps its text to another colour, text that names tx1 follows that colour by its reference, which
  // the style does not have.
  return theme::effective_color_map(deck, site.slide.layout_id, site.slide.color_map).tx1 == "dk1" &&
         page_text_color(site) == style.color;
}

SourceRunTemplate::SourceRunTemplate(const ElementSite& site, xml::Node text_body, const TextChange& change,
                                     const std::vector<bool>& sized)
    : document_(site.editor.document()), first_run_(text_body.find(a::r).child(a::rPr)) {
  const xml::Node last_end = last_paragraph_end(text_body);
  last_end_ = xml::Element::copy_of(last_end);
  if (first_run_ || last_end) base_.properties = xml::Element::from(first_run_ ? first_run_ : last_end);
  drop_disputed_properties(site.slide, text_body, first_run_ ? change.style : nullptr, change.released.inherits_color);
  base_.style = change.style;
  base_.plain_ink = change.style && shows_page_text_color(site.slide, *change.style);
  base_.look_theme = change.look_theme;
  // The model leaves the default language unset, so the first run's must neither spread nor outlast its removal.
  if (base_.properties.attribute("lang") && (names_language(change.model) || names_language(change.source))) {
    base_.properties.set("lang", "en-US");
  }
  drop_inherited_toggles(change.inherited.paragraphs);

  regenerate_ =
      regenerate_ || first_run_.child(a::ln) || first_run_.child(a::effectLst) || first_run_.child(a::gradFill);
  // A paragraph end's decorations are no run's, so they must not reach the text typed before it either. A text of
  // fields alone has them from its first field, as its style does, though not that field's colour or size.
  if (const TextStyle* style = change.style;
      style && (first_run_ || last_end || look_properties(text_body) || change.changes_decorations())) {
    apply_own_decorations(base_, *style);
    regenerate_ = regenerate_ || style->outline || style->effects || style->gradient;
  }
  if (change.released.size) base_.properties.set("sz", std::nullopt);
  if (change.released.color || change.released.stated_color) {
    base_.properties.remove_child(a::solidFill);
    base_.fill_alpha.reset();  // It went with the fill.
  }
  if (change.released.stated_color) base_.properties.set_child(style_color_fill(base_));
  regenerate_ = regenerate_ || change.released.changes_runs();
  if (change.released.font) {
    base_.font = style_typeface(site.slide, *change.style);
  } else if (change.changes_font() || change.released.own_font) {
    change_font(site, change, last_end);
  }
  if (change.released.stated_size) base_.size = change.style->font_size;
  // Runs of several sizes leave the style the size that the text inherits, which a run that states none shows as it
  // is: written as a value, it would be the run's own, and stay when the text comes to inherit another.
  if (change.released.inherits_size && !change.released.stated_size) base_.size.reset();
  // A size that the template states would reach the runs that state none. While it is the source's, a run states it
  // only where the source did: elsewhere the source's runs showed the size that their paragraph inherits through its
  // level, which may be another.
  if (base_.size && change.source_style && *base_.size == change.source_style->font_size &&
      !change.released.stated_size) {
    sized_ = sized;
    unsized_ = base_;
    unsized_.size.reset();
  }
}

xml::Element SourceRunTemplate::plain_properties(const std::optional<CharacterFonts>& fonts,
                                                 std::size_t position) const {
  const bool sized = position >= sized_.size() || sized_[position];
  // A first run that states no size is no model for a character that did.
  if (regenerate_ || (sized && !sized_.empty())) {
    return run_properties_markup(a::rPr, {}, sized ? base_ : unsized_, {}, first_run_ ? fonts : std::nullopt);
  }
  return fonts && first_run_ ? with_fonts(document_, first_run_, fonts->properties) : xml::Element::copy_of(first_run_);
}

// A style stands for the size, font and colour on which the source's runs agree. Where they do not, or without a
// style, the model's runs state them, and the first run's must not spread to the others.
void SourceRunTemplate::drop_disputed_properties(const SlideSite& site, xml::Node text_body, const TextStyle* style,
                                                 bool inherits_color) {
  const MixedRuns mixed = style ? runs_mixed_flags(text_body) : MixedRuns{true, true, true};
  if (mixed.size) base_.properties.set("sz", std::nullopt);
  if (mixed.font) base_.properties.remove_child(a::latin);
  // Every run states for itself that it is not painted.
  base_.properties.remove_child(a::noFill);
  if (mixed.color) {
    base_.properties.remove_alternatives(a::solidFill);
  } else if (auto color = drawingml::read_first_color(first_run_.child(a::solidFill))) {
    base_.fill_alpha = color->take_alpha();
  }
  // Copied as it stands, the first run would give its disputed size or colour to all of the text, though it may be an
  // empty run that shows neither. The fonts are each character's own anyway.
  regenerate_ = (mixed.size && first_run_.attribute("sz")) || (mixed.color && first_run_.child(a::solidFill));
  if (!style) return;
  if (mixed.size) base_.size = style->font_size;
  if (mixed.font) base_.font = style_typeface(site, *style);
  // A colour that the text inherits is no run's own: stated, it would stay when the text comes to inherit another.
  if (mixed.color && !style->gradient && !inherits_color) base_.color = style->color;
}

// The first run's "off" must not reach the runs that leave a property unset in order to inherit its "on".
void SourceRunTemplate::drop_inherited_toggles(std::span<const RunFormat> paragraphs) {
  for (const RunFormat& inherited : paragraphs) {
    if (inherited.bold == true) base_.properties.set("b", std::nullopt);
    if (inherited.italic == true) base_.properties.set("i", std::nullopt);
    if (inherited.underline == true) base_.properties.set("u", std::nullopt);
    if (inherited.cap.value_or(TextCap::none) != TextCap::none) base_.properties.set("cap", std::nullopt);
  }
}

// Text that names no typeface of its own follows the theme, so a new theme's font in the same place needs no markup.
void SourceRunTemplate::change_font(const ElementSite& site, const TextChange& change, xml::Node last_end) {
  const std::string& family = change.style->font_family;
  const auto typeface = first_run_.child(a::latin).attribute("typeface");
  const bool is_named = typeface && !typeface->starts_with('+') && base_.properties.child(a::latin);
  if (!change.changes_theme_font() && !change.released.own_font &&
      (is_named ? typeface == family : family == followed_family(site.slide, change, typeface))) {
    return;
  }
  regenerate_ = true;
  const bool inherits = inherits_typeface(site.slide, change);
  if (inherits) {
    base_.font.reset();
    base_.properties.remove_child(a::latin);
  } else {
    base_.font = style_typeface(site.slide, *change.style);
  }
  // The paragraph end names what the runs now name, which is the theme font's code where the text follows one.
  if (const xml::Node end_font = last_end.child(a::latin); is_named && end_font.attribute("typeface") == typeface) {
    xml::Editor editor(document_);
    if (inherits) {
      editor.remove(end_font);
    } else {
      editor.set_attribute(end_font, "typeface", *base_.font);
    }
    last_end_ = editor.copy(last_end);
  }
}

}  // namespace korvelin::pptx
