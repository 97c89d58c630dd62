// Putting slides in step with a layout: moving one to another layout, and resetting some to their own.
#include <tuple>

#include "drawingml/color/theme_reference.h"
#include "drawingml/lines.h"
#include "model/inherited_emphasis.h"
#include "model/lookup.h"
#include "model/text/paragraph_list.h"
#include "model/text/run_list.h"
#include "operations/structure/handlers.h"
#include "operations/structure/inherited_values.h"
#include "operations/structure/new_slide.h"
#include "operations/structure/rehome.h"
#include "support/utf.h"
#include "theme/color_maps.h"
#include "theme/fonts.h"
#include "theme/format_schemes.h"
#include "theme/placeholder_look.h"
#include "theme/restyle.h"
#include "theme/styled_parts.h"

namespace korvelin {
namespace {

// A fresh placeholder that still is the old element: it has its text, and all that is not a matter of looks.
Element rebuilt(const Element& old, const Element& fresh) {
  Element element = old;
  element.transform = fresh.transform;
  element.content = fresh.content;
  auto& text = *element.as<TextElement>();
  const auto& old_text = *old.as<TextElement>();
  static_cast<RichText&>(text) = old_text;
  text.link = old_text.link;
  text.lock_aspect = old_text.lock_aspect;
  return element;
}

// A rebuilt placeholder's body is the one that it inherits, which the file then leaves to its layout and master.
void take_body(TextElement& text, const ResolvedPlaceholder& place) {
  text.body = place.body();
  text.body_was_set.holds = true;
}

// What a rebuilt placeholder keeps of the paint that it was given. Without a fill of its own it shows the new slot's.
void keep_paint(TextElement& text, const TextElement& old) {
  const auto lines = [](auto& of) {
    return std::tie(of.line, of.line_alpha, of.line_gradient, of.line_theme, of.effects);
  };
  const auto fills = [](auto& of) {
    return std::tie(of.fill, of.fill_theme, of.fill_alpha, of.gradient, of.picture_fill);
  };
  lines(text) = lines(old);
  if (old.fill || old.gradient || old.picture_fill) fills(text) = fills(old);
}

// A file states each part of a shape that does not show what the style of its number gives under the slide's theme as
// the shape's own, and a width or a dash of its outline that is not the line style's, so that its reader leaves none of
// them to the style. The shape holds them so too, whatever the styles of the theme that it was read under gave.
void hold_to_styles(Element& element, const theme::StyledParts& styles) {
  auto* figure = element.as<Figure>();
  if (!figure) return;
  const auto release = [](auto& held, bool shown) {
    if (!shown) held = {};
  };
  const theme::StyledParts::Shown shown = styles.shown(element);
  release(figure->style_refs.fill, shown.fill);
  release(figure->style_refs.line, styles.shows_line(element));
  release(figure->style_refs.effects, shown.effects);
  LineStyleRef& style = figure->line_style;
  if (figure->line && style.index != 0) {
    const ThemeLineStyle* given = theme::numbered_line_style(styles.formats(), style.index);
    release(style.width, given && figure->line->width == drawingml::line_width_or_default(given->width));
    release(style.dash, given && figure->line->dash == given->dash);
  }
}

bool same_formats(const Theme& a, const Theme& b) {
  if (&a == &b) return true;
  const auto formats = theme::format_scheme(a);
  return formats && formats == theme::format_scheme(b);
}

// Carries the elements of one slide from one layout to another.
class LayoutChange {
 public:
  LayoutChange(const Deck& deck, const Slide& slide, std::string old_id, const Layout& layout)
      : deck_(deck),
        values_(deck),
        old_id_(std::move(old_id)),
        old_layout_(find_by_id(deck.layouts, old_id_)),
        layout_(layout),
        slots_(&layout),
        old_theme_(theme_of(deck, master_of(deck, old_layout_))),
        theme_(theme_of(deck, find_by_id(deck.masters, layout.master_id))),
        follower_(*old_theme_, *theme_, theme::effective_color_map(deck, layout.id, slide.color_map)),
        rethemes_(old_theme_ != theme_ || theme::effective_color_map(deck, layout.id, slide.color_map) !=
                                              theme::effective_color_map(deck, old_id_, slide.color_map)) {
    if (!same_formats(*old_theme_, *theme_)) styles_.emplace(*theme_, follower_.mapping());
  }

  bool changes_theme() const { return old_theme_ != theme_; }

  // Gives the element what it shows on the new layout. False for an empty placeholder that the layout has no place for.
  bool carry(Shared<Element>& element) {
    std::optional<Element> carried = carry_look(*element);
    if (!carried) return false;
    if (styles_) hold_to_styles(*carried, *styles_);
    replace_if_changed(element, *std::move(carried));
    return true;
  }

  // Empty elements for the slots that nothing was carried into.
  std::vector<Element> unfilled_placeholders() {
    std::vector<Element> elements;
    for (const PlaceholderSlot slot : slots_.free_slots()) {
      if (auto element = colored_element(values_.of(layout_.id, slot))) elements.push_back(std::move(*element));
    }
    return elements;
  }

 private:
  std::optional<Element> carry_look(Element element) {
    // Where the style does not tell whether the text's colour is its own, the colour that it showed on its old layout
    // does.
    const auto* shown = element.as<TextElement>();
    const std::string shown_color = shown ? shown->style.color : std::string();
    if (rethemes_) follower_(element);
    auto* text = element.as<TextElement>();
    if (!text) return element;
    if (!text->placeholder) {
      carry_free_text(*text);
    } else if (!is_content_kind(*text->placeholder)) {
      carry_footer(element.transform, *text);
    } else if (const auto slot = slots_.match_layout_placeholder(*text->placeholder, text->placeholder_idx)) {
      return moved_into(element, shown_color, values_.of(layout_.id, *slot));
    } else if (text->text.empty()) {
      return std::nullopt;
    } else {
      detach(*text, shown_color);
    }
    return element;
  }

  const Inherited& before(const TextElement& text) { return values_.of(old_id_, slot_of(text, 0)); }
  const Inherited& after(const TextElement& text) { return values_.of(layout_.id, slot_of(text, 0)); }

  // A text box in the colour that its layout gives text outside placeholders takes the new layout's, unless the colour
  // is its own; one that takes the theme's font, as the file's default text style names it, takes the new master's.
  void carry_free_text(TextElement& text) const {
    TextStyle& style = text.style;
    const bool text_colored = style.plain_color.holds || (style.color_theme && style.color_theme->scheme == "tx1");
    if (old_layout_) {
      const std::string shown = style.color;
      if (!keeps_own_color(style)) follow(style.color, free_text_color(*old_layout_), free_text_color(layout_));
      // Text that shows the text colour of its new page holds the reference that the page's mapping gives it.
      const ColorMapping& mapping = follower_.mapping();
      if ((text_colored || style.color != shown) && style.color == theme::text_ink(deck_, layout_, mapping)) {
        theme::hold_text_color(style, mapping);
      }
    }
    theme::follow_named_theme_font(text.style, old_theme_->fonts, theme_->fonts);
  }

  // As the file gave it, else the text colour of the master as the layout maps it.
  std::string free_text_color(const Layout& layout) const {
    if (layout.text_color) return *layout.text_color;
    return theme::mapped_text_color(deck_, layout, theme::layout_map_in_force(deck_, layout),
                                    theme::free_text_look(deck_).color);
  }

  void carry_footer(Transform& frame, TextElement& text) {
    if (!keeps_own_color(text.style)) follow(text.style.color, before(text).color, after(text).color);
    const auto new_frame = after(text).frame();
    text.inherited = text.inherited && new_frame;
    if (text.inherited) frame = *new_frame;
  }

  // A colour of the text's own stays. Whether other text kept the colour that its old layout gave is told by the
  // colour that it showed there, before the new theme gave its references theirs.
  void detach(TextElement& text, std::string_view shown_color) {
    const Inherited& was = before(text);
    const std::string old_color = was.color;
    // An index that the layout gives a placeholder of another kind would make the text inherit from that one, so the
    // file names none, which reads as 0.
    if (text.placeholder_idx && (find_row(layout_.placeholders, &Placeholder::idx, *text.placeholder_idx) ||
                                 contains(layout_.other_placeholder_indexes, *text.placeholder_idx))) {
      text.placeholder_idx = 0;
    }
    const std::string shown = text.style.color;
    if (shown_color == old_color && !keeps_own_color(text.style)) text.style.color = after(text).color;
    // The theme colour that the old layout gave describes the old colour only.
    if (text.style.color != shown) text.style.color_theme.reset();
    keep_typeface(text.style);
    // The bold, italics and capitals that only the old layout gave go with it.
    const Inherited& now = after(text);
    const auto emphasis = [](auto& style) { return std::tie(style.bold, style.italic, style.caps); };
    emphasis(text.style) = emphasis(now.look);
    // So does an outline that only the old layout gave; the text shows the one that its file then inherits.
    if (!text.style.own.outline)
      std::tie(text.style.outline, text.style.outline_color) = std::tie(now.look.outline, now.look.outline_color);
    follow_level_emphasis(text, was, now, text.style);
    text.inherited = false;
    hold_where_no_slot(text);
  }

  // Where its file can tell no slot of the new layout for the text, its runs state what a text of no slot does not
  // show.
  void hold_where_no_slot(TextElement& text) {
    const Inherited& place = after(text);
    if (!place.finds_no_slot) return;
    hold_what_no_slot_gives(text.style, theme::slotless_text_look(*theme_, follower_.mapping(), *text.placeholder),
                            place);
  }

  // The text keeps its typeface, which its file then names as its own where the new theme gives its theme font another.
  void keep_typeface(TextStyle& style) const {
    const std::optional<ThemeFontSlot> slot = style.font_theme.slot;
    if (slot && theme::theme_font(theme_->fonts, ThemeFontCode{.slot = *slot}) != style.font_family)
      style.font_theme = {.own = true};
  }

  // A colour of its own, or one that the shape's style gives, stays as the file states it: by the theme colour that it
  // names where that gives the same colour on the new page, else as a value. Text in the text colour shows the new
  // page's, as a file that names tx1 does there.
  void keep_own_color(TextStyle& style, const TextStyle& old) const {
    const ColorMapping& mapping = follower_.mapping();
    style.style_font_color = old.style_font_color;
    if (old.plain_color.holds) {
      if (auto ink = theme::text_ink(deck_, layout_, mapping)) style.color = *std::move(ink);
      theme::hold_text_color(style, mapping);
      return;
    }
    style.plain_color.holds = false;
    std::optional<ThemeColorRef> named = old.color_theme.to_optional();
    if (named) named = remapped(*named, mapping);
    if (named && drawingml::resolve_theme_color(*named, theme_->colors) == style.color) {
      style.color_theme = *std::move(named);
    } else {
      style.color_theme.reset();
    }
  }

  // The fill, outline and effects that it was given stay, and so do those of its text; the rest of its look follows.
  Element moved_into(const Element& old, std::string_view shown_color, const Inherited& place) {
    const auto& old_text = *old.as<TextElement>();
    const bool takes_frame = old_text.inherited && place.element;
    Element element = takes_frame ? rebuilt(old, *place.element) : old;
    auto& text = *element.as<TextElement>();
    if (takes_frame) {
      keep_paint(text, old_text);
    } else {
      text.inherited = false;
    }
    // The file ties it to the slot by the slot's index, which one of another kind may have under its own.
    if (text.placeholder_idx.value_or(0) != place.slot.idx) text.placeholder_idx = place.slot.idx;
    take_body(text, place);
    // The size is the slot's, as the rest of the look is; the file leaves it to the slot.
    text.style = place.look;
    text.style.own = {};
    text.style.color = old_text.style.color;
    text.style.font_family = old_text.style.font_family;
    text.style.font_theme = old_text.style.font_theme;
    std::tie(text.style.gradient, text.style.effects) = std::tie(old_text.style.gradient, old_text.style.effects);
    // An outline that it inherited is the one that its new slot gives.
    if (old_text.style.own.outline) {
      std::tie(text.style.outline, text.style.outline_color) =
          std::tie(old_text.style.outline, old_text.style.outline_color);
      text.style.own.outline = true;
    }
    // The size is the new slot's, which the text then inherits; a colour of its own stays its own.
    if (old_text.style.own.color || old_text.style.style_font_color.holds || shown_color != before(old_text).color) {
      keep_own_color(text.style, old_text.style);
      text.style.own.color = old_text.style.own.color;
    } else {
      text.style.color = place.color;
      // The look's theme colour describes its own colour only.
      if (text.style.color != place.look.color) text.style.color_theme.reset();
    }
    follow_font(text.style, before(old_text).look, place.look);
    keep_font(text, place.look.font_family);
    follow_level_emphasis(text, before(old_text), place, text.style);

    const PlaceholderSlot by_kind{any_placeholder_idx, place.slot.kind};
    const Inherited& old_kind = values_.of(old_id_, by_kind);
    const Inherited& new_kind = values_.of(layout_.id, by_kind);
    text.align = old_text.align;
    text.anchor = old_text.anchor;
    follow(text.align, old_kind.align(), new_kind.align());
    follow(text.anchor, old_kind.anchor(), new_kind.anchor());
    refit_paragraphs(text);
    // A slot among others of its kind that no index tells apart.
    hold_where_no_slot(text);
    return element;
  }

  const Deck& deck_;
  InheritedValues values_;
  std::string old_id_;
  const Layout* old_layout_;
  const Layout& layout_;
  SlotMatcher slots_;
  Shared<Theme> old_theme_;
  Shared<Theme> theme_;
  // Colours that follow the theme take those of the new theme and mapping, as the file will show them.
  theme::ThemeFollower follower_;
  bool rethemes_;                             // The layouts draw in other themes, or map colours differently.
  std::optional<theme::StyledParts> styles_;  // The new theme's, where its format scheme is another.
};

// A slide's own background keeps the colours that it showed under the theme of its old layout.
void keep_background_colors(Slide& slide) {
  slide.background_theme.reset();
  if (!slide.background_gradient) return;
  for (GradientStop& stop : slide.background_gradient.edit().stops) stop.color_theme.reset();
}

// Links, fields and list levels are content rather than format, and stay.
void strip_formats(RichText& rich) {
  for (TextRun& run : rich.runs) run.format() = {.link = run.link, .field = run.field};
  for (ParagraphFormat& format : rich.paragraphs) format = {{.level = format.level}};
  rich.runs = normalize_runs(rich.text, std::move(rich.runs));
  rich.paragraphs = normalize_paragraphs(rich.text, std::move(rich.paragraphs));
}

// The layout's date, footer or number, whose index the file names, else the usual slot of the kind.
PlaceholderSlot footer_slot(const Layout* layout, PlaceholderKind kind) {
  const PlaceholderSlot usual = *find_row(footer_slots, &PlaceholderSlot::kind, kind);
  const Placeholder* own = layout ? find_placeholder(layout->placeholders, usual) : nullptr;
  return own ? PlaceholderSlot{own->idx, kind} : usual;
}

void reset_slide(Document& document, InheritedValues& values, Slide& slide) {
  const Layout* layout = find_by_id(document.deck().layouts, slide.layout_id);
  SlotMatcher slots(layout);
  for (Shared<Element>& element : slide.elements) {
    const auto* text = element->as<TextElement>();
    if (!text || !text->placeholder) continue;
    const auto slot = is_content_kind(*text->placeholder)
                          ? slots.match_layout_placeholder(*text->placeholder, text->placeholder_idx)
                          : footer_slot(layout, *text->placeholder);
    if (!slot) continue;
    // In the colour that the package gave the placeholder, as the file shows it.
    const Inherited& place = values.of(slide.layout_id, *slot);
    if (const auto fresh = colored_element(place)) {
      Element reset = rebuilt(*element, *fresh);
      auto& text = *reset.as<TextElement>();
      strip_formats(text);
      // Runs that state nothing show the emphasis that their levels give, which the style holds for the first alone.
      follow_level_emphasis(text, place, place, text.style);
      // And the colour of a level that has one of its own.
      theme::show_level_colors(document.deck(), slide, text, {0, utf16_length(text.text)});
      take_body(text, place);
      replace_if_changed(element, std::move(reset));
    }
  }
  for (const PlaceholderSlot slot : slots.free_slots()) {
    if (auto fresh = colored_element(values.of(slide.layout_id, slot)))
      append_placeholder(document, slide, std::move(*fresh));
  }
}

}  // namespace

Result<Answer> slide_apply_layout(Document& document, const Params& params) {
  const Deck& deck = document.deck();
  const std::size_t index = TRY(find_slide(document, params["slideId"]));
  const Layout& layout = *deck.layouts[TRY(find_layout(deck, params["layoutId"]))];
  return edit_slide(document, index, [&](Slide& slide) {
    LayoutChange change(deck, slide, std::exchange(slide.layout_id, layout.id), layout);
    const std::size_t count = slide.elements.size();
    for (Shared<Element>& element : std::exchange(slide.elements, {})) {
      if (change.carry(element)) slide.elements.push_back(element);
    }
    if (slide.elements.size() < count) retain_animations(slide);
    for (Element& element : change.unfilled_placeholders()) append_placeholder(document, slide, std::move(element));
    if (change.changes_theme()) keep_background_colors(slide);
  });
}

Result<Answer> slide_reset(Document& document, const Params& params) {
  auto indexes = TRY(read_slide_ids(document, params["slideIds"], "slideIds must be a non-empty list of names"));
  InheritedValues values(document.deck());
  return edit_slides(document, std::move(indexes),
                     [&](Slide& slide, std::size_t) { reset_slide(document, values, slide); });
}

}  // namespace korvelin
