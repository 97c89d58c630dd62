#include "theme/restyle.h"

#include <algorithm>
#include <concepts>
#include <string>
#include <tuple>
#include <utility>

#include "drawingml/color/theme_reference.h"
#include "drawingml/lines.h"
#include "model/element/traversal.h"
#include "model/inheritance.h"
#include "model/inherited_emphasis.h"
#include "model/lookup.h"
#include "model/paint/color_text.h"
#include "model/text/run_list.h"
#include "theme/catalog.h"
#include "theme/color_maps.h"
#include "theme/fonts.h"
#include "theme/format_schemes.h"
#include "theme/layout_catalog.h"
#include "theme/page_looks.h"
#include "theme/placeholder_look.h"
#include "theme/styled_parts.h"
#include "theme/table_styles.h"

namespace korvelin::theme {
namespace {

using drawingml::resolve_theme_color;

struct InheritedLook {
  std::string font;
  std::string color;
  std::optional<ThemeColorRef> color_theme;  // Where the layout states the colour by a theme slot.
  std::optional<ThemeFontSlot> font_slot;    // The theme font that names the font, where one does.
  bool plain = false;                        // A placeholder's colour is the plain text colour, tx1.
};

InheritedLook inherited_look(const Deck& deck, const std::string& layout_id, const TextElement& text) {
  if (text.placeholder) {
    const ResolvedPlaceholder place(deck, layout_id, {text.placeholder_idx.value_or(0), *text.placeholder});
    const InheritedFont font = inherited_font(place);
    return {font.family, placeholder_color(place), placeholder_color_reference(place), font.slot,
            inherits_plain_color(place)};
  }
  TextStyle look = free_text_look(deck);
  const Layout* layout = find_by_id(deck.layouts, layout_id);
  return {.font = std::move(look.font_family),
          .color = layout && layout->text_color ? std::string(*layout->text_color) : std::move(look.color),
          .font_slot = deck.default_text.font_theme.slot};
}

// Text in no placeholder in the text colour of its master shows, on a layout that maps text to another colour of the
// theme, that colour, as text that states none does in a file. Whether it does is settled under the old theme, since
// the master of a built-in theme keeps the text colour of its design under new colours.
void take_layout_text_colors(InheritedLook& was, InheritedLook& now, const Deck& before, const Deck& after,
                             const std::string& layout_id) {
  const Layout* old_layout = find_by_id(before.layouts, layout_id);
  const Layout* new_layout = find_by_id(after.layouts, layout_id);
  if (!old_layout || !new_layout) return;
  const std::string look = free_text_look(before).color;
  const ColorMapping old_mapping = layout_map_in_force(before, *old_layout);
  std::string mapped = mapped_text_color(before, *old_layout, old_mapping, look);
  if (mapped == look) {
    // A layout that the new theme gives a mapping of its own, as the ground of a title look brings one, shows text in
    // its master's text colour in the colour that the mapping gives the text, as the file then does.
    const ColorMapping mapping = layout_map_in_force(after, *new_layout);
    if (mapping != old_mapping) now.color = mapped_text_color(after, *new_layout, mapping, now.color);
    return;
  }
  // A colour that the file gave the layout's text is what it showed.
  if (!old_layout->text_color) was.color = std::move(mapped);
  if (auto ink = text_ink(after, *new_layout, layout_map_in_force(after, *new_layout))) now.color = *std::move(ink);
}

// The text colour that a built-in design gives free text is a look that no file states: its file leaves such text to
// its default text style or tx1, and a text box that shows the look states it as a fixed colour. So free text inherits
// only what the file gives it, as it does in the file read again, and text in the look keeps that as its own. A colour
// carried over from the layout before is already what that layout's file gave.
void take_stated_free_text_color(InheritedLook& was, const Deck& before, const std::string& layout_id) {
  const Layout* layout = find_by_id(before.layouts, layout_id);
  if (!layout || layout->text_color) return;
  const std::string look = free_text_look(before).color;
  std::string stated = stated_free_text_color(before);
  if (stated == look || was.color != look) return;
  was.color = mapped_text_color(before, *layout, layout_map_in_force(before, *layout), std::move(stated));
}

// Restyles the elements of one page, given the deck before and after its masters and layouts took the new theme. The
// text of a slide's or a layout's own shapes inherits through `layout_id`; that of a master's, through none. `was` is
// the mapping of the page before, `mapping` after.
class PageRestyler {
 public:
  PageRestyler(const Deck& before, const Deck& after, std::string layout_id, const Theme& old_theme,
               const ColorMapping& was, const Theme& new_theme, ColorMapping mapping, bool own_shapes = false)
      : own_shapes_(own_shapes),
        before_(before),
        after_(after),
        layout_id_(std::move(layout_id)),
        old_(old_theme),
        new_(new_theme),
        old_text_slot_(was.tx1),
        was_(was),
        follower_(old_, new_, std::move(mapping)) {}

  PageRestyler(const Deck& before, const Deck& after, const Slide& slide)
      : PageRestyler(before, after, slide.layout_id, *theme_of(before, slide),
                     effective_color_map(before, slide.layout_id, slide.color_map), *theme_of(after, slide),
                     effective_color_map(after, slide.layout_id, slide.color_map)) {}

  void operator()(Element& element) const {
    const Styles* styles = styles_for(element);
    // Whether a part shows what the old theme's style gives is settled before anything follows the new theme.
    const StyledParts::Shown styled = styles ? styles->was.shown(element) : StyledParts::Shown{};
    if (auto* text = element.as<TextElement>()) restyle(*text);
    follower_.follow_parts(element);
    if (!styles) return;
    follow_line_style(element, *styles);
    styles->now.paint(element, styled);
  }

  const ThemeFollower& follower() const { return follower_; }

 private:
  void restyle(TextElement& text) const {
    if (text.placeholder && !own_shapes_) {
      follow_emphasis(text);
      // An outline that the text inherits is what the new theme's text styles give it.
      if (!text.style.own.outline)
        take_inherited_outline(ResolvedPlaceholder(after_, layout_id_, slot_of(text, 0)), text.style);
    }
    InheritedLook was = inherited_look(before_, layout_id_, text);
    InheritedLook now = inherited_look(after_, layout_id_, text);
    if (!text.placeholder) {
      take_layout_text_colors(was, now, before_, after_, layout_id_);
      take_stated_free_text_color(was, before_, layout_id_);
      if (!now.color_theme) now.color_theme = mapped_text_reference(now.color);
    }
    TextStyle& style = text.style;
    const bool inherits_color = shows_inherited_color(style, was);
    if (!style.gradient) follow_color(style, was, now, !text.placeholder);
    if (!own_shapes_ && text.placeholder && !style.gradient) follow_level_colors(text, inherits_color);
    if (own_shapes_) {
      follow_font(style);
      return;
    }
    // A typeface that a slide's text names itself stays, even where it has the old theme font's name.
    if (style.font_theme.own) return;
    if (style.font_theme.script_code) {
      follow_script_font(style);
      return;
    }
    // A theme font that the text names over the one that it inherits is its own.
    if (style.font_theme.slot != was.font_slot && follow_font_slot(style, old_, new_)) return;
    if (style.font_family == was.font) {
      // It goes on inheriting, so it follows the theme font that it inherits now, or none.
      style.font_family = now.font;
      style.font_theme = {.slot = now.font_slot};
    } else {
      follow_old_theme_font(style);
    }
  }

  // Text in one of the old theme's fonts takes that font of the new theme, and holds the slot, for its file to name
  // it. Where both fonts are of one family, the name cannot tell which the text follows, so the slot that it holds
  // does; the name decides only where it holds none that gives its family.
  void follow_old_theme_font(TextStyle& style) const {
    if (follow_font_slot(style, old_, new_)) return;
    for (const ThemeFontSlot slot : {ThemeFontSlot::major, ThemeFontSlot::minor}) {
      if (style.font_family != theme_font(old_.fonts, ThemeFontCode{.slot = slot})) continue;
      style.font_family = theme_font(new_.fonts, ThemeFontCode{.slot = slot});
      style.font_theme = {.slot = slot};
      return;
    }
  }

  // The bold, italics and capitals that a slide's placeholder took from the old master's text styles give way to those
  // of the new ones, in its style and its runs alike, as the file then shows them; what it states of its own stays.
  void follow_emphasis(TextElement& text) const {
    const PlaceholderSlot slot{text.placeholder_idx.value_or(0), *text.placeholder};
    const ResolvedPlaceholder was(before_, layout_id_, slot);
    const ResolvedPlaceholder now(after_, layout_id_, slot);
    const auto flags = [](const ResolvedPlaceholder& place) {
      return std::tuple(place.top_level_flag(&LevelStyle::bold), place.top_level_flag(&LevelStyle::italic),
                        place.top_level_flag(&LevelStyle::caps));
    };
    if (flags(was) == flags(now) && !inherits_other_emphasis(text, was, now)) return;
    const TextStyle old_look = placeholder_text_look(was);
    const TextStyle new_look = placeholder_text_look(now);
    for (const auto flag : {&TextStyle::bold, &TextStyle::italic, &TextStyle::caps}) {
      if (text.style.*flag == old_look.*flag) text.style.*flag = new_look.*flag;
    }
    follow_level_emphasis(text, was, now, text.style);
  }

  // A colour that the text inherits takes what it inherits now, and plain text the text colour of the new mapping. The
  // own shapes of masters and layouts all come from the file, which says which colours are plain: one of their own
  // stays, whatever its value.
  // Text in the colour that it inherits takes what it inherits under the new theme, which its reference alone does not
  // tell where the text styles that it came from give way to the theme's. Where the theme keeps its design and changes
  // only colours or fonts, the text styles stay, and free text that follows a theme colour, or plain text, which the
  // file leaves to tx1, takes the new value of that colour rather than the look that the design gives free text, which
  // no file states; so does free text that shows that look, which its file gives by tx1.
  void follow_color(TextStyle& style, const InheritedLook& was, const InheritedLook& now, bool free_text) const {
    // A placeholder's colour of its own stays what it is, or goes on following the theme colour that it names.
    const bool inherits = shows_inherited_color(style, was) && (free_text || !style.own.color);
    if (follower_.follow(style.color, style.color_theme)) {
      // Text of the own shapes of masters and layouts, which keep their markup, and free text, which its file leaves
      // to tx1, that names tx1 alone is plain text where the new mapping makes that the dark colour, as their files
      // then read, and follows tx1 as plain text does.
      if ((own_shapes_ || free_text) && names_text_color(style)) hold_text_color(style, follower_.mapping());
      // Text that inherits takes the reference that gives its colour now as well, even where the colour is the same.
      const bool other = style.color != now.color || style.color_theme.to_optional() != now.color_theme;
      if (inherits && !(same_design() && free_text) && other) {
        style.color = now.color;
        style.color_theme = now.color_theme;
        take_plainness(style, now, free_text);
      }
    } else if (inherits && !(same_design() && follow_plain_color(style, free_text))) {
      style.color = now.color;
      if (now.color_theme) style.color_theme = now.color_theme;
      take_plainness(style, now, free_text);
    } else if (!inherits) {
      follow_plain_color(style);
    }
  }

  // Text that takes the colour that it inherits now is no longer plain text where that is not the text colour tx1, as
  // its file then reads: a colour by a theme reference is not, nor a placeholder's that its slot states as a value.
  static void take_plainness(TextStyle& style, const InheritedLook& now, bool free_text) {
    if (style.color_theme || (!free_text && !now.plain)) style.plain_color.holds = false;
  }

  // Free text in the text colour of the new mapping shows tx1, which its file names by that alias. The reader keeps
  // the reference where tx1 is not the dark colour, and so does the style, for the file to name it rather than the
  // colour that it gives today.
  std::optional<ThemeColorRef> mapped_text_reference(const std::string& color) const {
    auto reference = text_color_reference(follower_.mapping());
    if (!reference || resolve_theme_color(*reference, new_.colors) != color) return std::nullopt;
    return reference;
  }

  // A colour that the shape's style gives the text is the shape's, even where the text would inherit the same, and so
  // is one that the text states or a request gave it. Only plain text, and a style whose own colour nothing tells, as
  // one that the model built, are told by the colour that they inherited.
  bool shows_inherited_color(const TextStyle& style, const InheritedLook& was) const {
    return !own_shapes_ && !style.style_font_color.holds && !keeps_own_color(style) && style.color == was.color;
  }

  bool same_design() const { return old_.id == new_.id && old_.variant == new_.variant; }

  bool follow_plain_color(TextStyle& style, bool free_look = false) const {
    if ((!style.plain_color.holds && !free_look) || style.color_theme) return false;
    auto plain = std::optional(ThemeColorRef{.slot = old_text_slot_, .scheme = "tx1"});
    if (!follower_.follow(style.color, plain)) return false;
    // Plain text goes on following tx1, which a file names by a reference where the new mapping gives it another slot
    // than the dark colour.
    if (style.plain_color.holds) hold_text_color(style, follower_.mapping());
    return true;
  }

  // Runs at a deeper level that show the colour which it gave them under the old theme take what it gives now, and
  // those that showed the text's inherited colour take the level's where it now has one of its own. A run in a colour
  // of its own keeps it.
  void follow_level_colors(TextElement& text, bool inherits_color) const {
    if (text.text.empty() || std::ranges::none_of(text.paragraphs, [](const auto& it) { return it.level > 0; })) return;
    std::vector<TextRun> pieces = runs_cut_at_line_feeds(text);
    std::size_t line = 0;
    bool changed = false;
    for (TextRun& piece : pieces) {
      const std::uint8_t level = line < text.paragraphs.size() ? text.paragraphs[line].level : 0;
      if (piece.text.ends_with('\n')) ++line;
      if (level == 0) continue;
      const auto old = level_color(before_, layout_id_, text, level, was_);
      const auto fresh = level_color(after_, layout_id_, text, level, follower_.mapping());
      if (!old && !fresh) continue;
      const ShownColor shown{piece.color.value_or(""), piece.color_theme};
      if (old ? shown != *old : piece.color || !inherits_color) continue;
      // A level that gives what the text shows anyway needs no colour on the run.
      const auto& theme = text.style.color_theme;
      const bool own_level =
          fresh && *fresh != ShownColor{text.style.color, theme ? std::optional(*theme) : std::nullopt};
      piece.color = own_level ? std::optional(fresh->color) : std::nullopt;
      piece.color_theme = own_level ? fresh->theme : std::nullopt;
      changed = true;
    }
    if (changed) text.runs = normalize_runs(text.text, std::move(pieces));
  }

  // The own shapes of masters and layouts all come from the file, which says which of their fonts are the theme's: a
  // typeface of their own stays, whatever its name.
  void follow_font(TextStyle& style) const { follow_named_theme_font(style, old_.fonts, new_.fonts); }

  bool follow_script_font(TextStyle& style) const { return theme::follow_script_font(style, old_.fonts, new_.fonts); }

  // Both themes' styles under the page's mappings before and after. Most pages have none of the shapes that take their
  // look from them, so they are composed for the first that does.
  struct Styles {
    StyledParts was;
    StyledParts now;
  };

  const Styles* styles_for(const Element& element) const {
    const auto* figure = element.as<Figure>();
    if (!figure) return nullptr;
    const ShapeStyleRefs& refs = figure->style_refs;
    if (!refs.fill && !refs.line && !refs.effects && figure->line_style.index == 0) return nullptr;
    if (!styles_) styles_.emplace(StyledParts(old_, was_), StyledParts(new_, follower_.mapping()));
    return &*styles_;
  }

  // The file's markup selects the theme's line styles by number, so an outline that still has the width or the dash of
  // its old style takes those of the new style of that number.
  void follow_line_style(Element& element, const Styles& styles) const {
    auto* figure = element.as<Figure>();
    if (!figure || !figure->line || figure->line_style.index == 0) return;
    if (styles.was.formats() == styles.now.formats()) return;
    const LineStyleRef& style = figure->line_style;
    const ThemeLineStyle* was = numbered_line_style(styles.was.formats(), style.index);
    const ThemeLineStyle* now = numbered_line_style(styles.now.formats(), style.index);
    if (!was || !now) return;
    ShapeLine& line = *figure->line;
    if (style.width && line.width == drawingml::line_width_or_default(was->width))
      line.width = drawingml::line_width_or_default(now->width);
    if (style.dash && line.dash == was->dash) line.dash = now->dash;
  }

  bool own_shapes_;
  const Deck& before_;
  const Deck& after_;
  std::string layout_id_;
  const Theme& old_;
  const Theme& new_;
  std::string old_text_slot_;
  ColorMapping was_;
  ThemeFollower follower_;
  mutable std::optional<Styles> styles_;
};

}  // namespace

void show_style_alignments(Master& master) {
  for (Placeholder& placeholder : master.placeholders) {
    const LevelStyle* style = top_level_style(text_styles_for(master, placeholder.kind));
    if (!placeholder.align && style && style->align) placeholder.align = style->align;
  }
}

Elements follow_master_shapes(const Deck& before, const Deck& after, const Master& master) {
  const Master* was = find_by_id(before.masters, master.id);
  const Master* now = find_by_id(after.masters, master.id);
  Elements elements = master.elements;
  // Most masters and layouts have no shapes of their own.
  if (!was || !now || elements.empty()) return elements;
  edit_each_element(elements, PageRestyler(before, after, "", *theme_of(before, was), master_color_map(before, was),
                                           *theme_of(after, now), master_color_map(after, now), true));
  return elements;
}

Elements follow_layout_shapes(const Deck& before, const Deck& after, const Layout& layout) {
  const Layout* was = find_by_id(before.layouts, layout.id);
  const Layout* now = find_by_id(after.layouts, layout.id);
  Elements elements = layout.elements;
  if (!was || !now || elements.empty()) return elements;
  edit_each_element(elements, PageRestyler(before, after, layout.id, *theme_of(before, master_of(before, was)),
                                           layout_map_in_force(before, *was), *theme_of(after, master_of(after, now)),
                                           layout_map_in_force(after, *now), true));
  return elements;
}

void restyle_for_theme(Deck& deck, Shared<Theme> theme, std::optional<MasterBackground> background,
                       std::vector<Shared<Theme>> master_themes) {
  const Deck before = deck;
  deck.theme = theme;
  deck.master_themes = std::move(master_themes);
  for (auto& shared : deck.masters) {
    Master master = *shared;
    const Theme& old_theme = *theme_of(before, shared.get());
    const Theme& next = *theme_of(deck, shared.get());
    follow_text_styles(master, old_theme.fonts, next);
    show_style_alignments(master);
    // A master keeps its name under its own theme, and when neither the deck's theme nor the background changes.
    if (&next == theme.get() && (background || theme != before.theme)) master.name = theme->name;
    master.theme_id = next.id;
    if (background) {
      set_master_background(master, *background);
      // The file states the mapping that the theme gives, and a reader that does not know the theme keeps what is not
      // the usual one, so the master holds it as the file will.
      if (ColorMapping mapping = master_color_map(deck, &master); mapping != ColorMapping{})
        master.color_map = std::move(mapping);
    }
    const ThemeFollower follower(old_theme, next, master_color_map(deck, &master));
    follow_bullet_aliases(master.text_styles, follower.mapping());
    follower.follow_background(master);
    recolor_placeholders(master.placeholders, old_theme.colors, next.colors, follower.mapping());
    replace_if_changed(shared, std::move(master));
  }
  state_built_master_colors(deck);
  for (auto& shared : deck.layouts) {
    Layout layout = *shared;
    // Below a master that no built-in theme built, free text shows what the file's default text style gives it.
    const Master* master = master_of(deck, &layout);
    layout.text_color = master && !master->theme_text_colors ? default_text_color(deck, layout) : std::nullopt;
    const bool title = background && follows_title_look(layout, *before.theme, *theme);
    if (title) set_title_background(layout, *theme);
    layout.theme_design = catalog_has_layout(theme->id, layout) ? theme->id : std::string();
    const Theme& old_theme = *theme_of(before, master_of(before, &layout));
    const Theme& next = *theme_of(deck, master_of(deck, &layout));
    if (background && !title && theme->id != before.theme->id)
      follow_ground_tone(layout, old_theme.colors, next.colors);
    const ThemeFollower follower(old_theme, next, layout.color_map.value_or(layout_master_color_map(deck, layout)));
    follower.follow_background(layout);
    if (background && !title && theme->id != before.theme->id)
      fill_background_style(layout, next.colors, follower.mapping());
    recolor_placeholders(layout.placeholders, old_theme.colors, next.colors, follower.mapping());
    replace_if_changed(shared, std::move(layout));
  }
  state_layout_text_colors(deck);
  if (background) state_catalog_layout_colors(before, deck);
  for (auto& master : deck.masters) {
    if (Elements elements = follow_master_shapes(before, deck, *master); elements != master->elements)
      master.edit().elements = std::move(elements);
  }
  for (auto& layout : deck.layouts) {
    if (Elements elements = follow_layout_shapes(before, deck, *layout); elements != layout->elements)
      layout.edit().elements = std::move(elements);
  }
  for (auto& slide : deck.slides) {
    const PageRestyler restyler(before, deck, *slide);
    edit_each_element(slide, restyler);
    const auto& picture = slide->background_picture;
    if (slide->background_theme || slide->background_gradient || (picture && picture->duotone_theme))
      restyler.follower().follow_background(slide.edit());
  }
  follow_table_styles(before, deck);
  // A page's own mapping that a file cannot tell from the one that it now inherits goes, as its reader drops it.
  drop_inherited_page_color_maps(deck);
}

}  // namespace korvelin::theme