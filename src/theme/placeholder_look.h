// The look that a placeholder's text takes from its layout, master and theme, and the element that shows it.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "model/inheritance.h"
#include "model/text/splice.h"

namespace korvelin::theme {

TextStyle placeholder_text_look(const ResolvedPlaceholder& place);

// What the text of a placeholder shows where it states nothing and its file can tell no slot of the layout or the
// master for it: the theme's font for the kind, the default size and the text colour of a page of that mapping.
TextStyle slotless_text_look(const Theme& theme, const ColorMapping& mapping, PlaceholderKind kind);

// The look of text that is in no placeholder, with the emphasis of the file's default text style.
TextStyle free_text_look(const Deck& deck);

// The colour that free text stating none shows once its file is read again. The look that a built-in design gives such
// text is no colour that the file can state for it: the file leaves it to the presentation's default text style, and
// else to the text colour of the master's mapping.
std::string stated_free_text_color(const Deck& deck);

// What the presentation's default text style gives text outside placeholders on the layout, as a file's reader takes
// it; none where it states no colour.
std::optional<std::string> default_text_color(const Deck& deck, const Layout& layout);

const std::string& placeholder_font(const ResolvedPlaceholder& place);

// The typeface that the placeholder's text inherits, and the theme font that names it where one does.
struct InheritedFont {
  const std::string& family;
  std::optional<ThemeFontSlot> slot;
};
InheritedFont inherited_font(const ResolvedPlaceholder& place);

// The outline that the text's first level inherits, as `placeholder_text_look` gives it, in place of the style's; none
// where it inherits none.
void take_inherited_outline(const ResolvedPlaceholder& place, TextStyle& style);

// A colour as a page shows it, with the theme colour that it follows where it follows one.
struct ShownColor {
  std::string color;
  std::optional<ThemeColorRef> theme;
  bool operator==(const ShownColor&) const = default;
};

// The colour that the master's text styles give a placeholder's text at a deeper level, on a page of that mapping,
// where the level states another than the first level does.
std::optional<ShownColor> level_color(const Deck& deck, const std::string& layout_id, const TextElement& text,
                                      std::uint8_t level, const ColorMapping& mapping);

// Runs of a placeholder's text in `range` that state no paint of their own, at a level that has a colour of its own,
// show that colour, as they do once their file is read again.
void show_level_colors(const Deck& deck, const Slide& slide, TextElement& text, TextRange range);

// The colour that the package gave the placeholder, else that of its look.
std::string placeholder_color(const ResolvedPlaceholder& place);

// The theme colour that the colour of `placeholder_color` follows, where a slot of the layout or the master gives the
// text that colour by a theme slot, stated there or inherited.
std::optional<ThemeColorRef> inherited_color_reference(const ResolvedPlaceholder& place);

// The theme colour that the colour the package gave the placeholder follows, where it gave one by a theme slot.
std::optional<ThemeColorRef> placeholder_color_reference(const ResolvedPlaceholder& place);

// The theme colour that the colour of the placeholder's look follows where no slot gives the text one and the master's
// text styles, or the theme that built the master, give it by one other than the plain text colour: a file names that
// colour by its reference.
std::optional<ThemeColorRef> look_color_reference(const ResolvedPlaceholder& place);

// Whether the colour that the placeholder's text inherits is the plain text colour, tx1 where that is the dark colour,
// as a file's reader holds text that states none: what the slot that colours it leaves to tx1 or to nothing, else a
// look in that colour. A colour that a slot states as a value or by another theme colour is none.
bool inherits_plain_color(const ResolvedPlaceholder& place);

// Whether text in the style's colour shows it without stating it: the package's colour, and the theme colour that this
// follows, where the package gave the placeholder one, else the colour of its look.
bool inherits_style_color(const ResolvedPlaceholder& place, const TextStyle& style);

// The colour that a built-in theme gives the text of its title layout: its titles, subtitles, bodies and footers.
std::optional<std::string> title_slide_text_color(const Deck& deck, const Layout& layout, PlaceholderKind kind);

// States on the placeholders of the deck's layouts the text colours that its built-in theme gives them, as a file of
// those layouts states them, where a placeholder states none of its own or one that the theme before it gave.
void state_catalog_layout_colors(const Deck& before, Deck& deck);

// States on each layout what the deck's built-in theme gives its text where the master's look does not show there, from
// the layout's title-slide look, its own mapping and its own background, and the kinds whose colour the theme states on
// its placeholders. A copy of the layout keeps them, and so does a renamed one.
void state_layout_text_colors(Deck& deck);

// States on each master of a built-in theme the text colours that the theme gives it on its background, and on its
// placeholders as a file of that master states them, where a placeholder states none that the package or an edit gave
// it. A colour that a slot of the theme's design colours gives is held by that slot, and follows it under new colours;
// one that none gives is a value. A master of any other theme records none.
void state_built_master_colors(Deck& deck);

// The colour of the text of the master's placeholder where a built-in theme gave it one, with the theme colour that it
// follows where it follows one. It wins over the master's text styles, as the master's file states it on the
// placeholder where they would give another.
std::optional<ListColor> built_master_text_color(const Placeholder& placeholder);

// The fill and geometry that a placeholder which states neither shows: those of its layout's slot, else of its
// master's. Null where neither gives any.
const SlotShape* inherited_shape(const ResolvedPlaceholder& place);

// Gives a placeholder that states neither a fill nor a geometry those that it inherits, at its frame.
void take_inherited_shape(TextShape& shape, const SlotShape& inherited, const Transform& frame);

// An empty element for the placeholder, still without an id: with the body, fill and geometry that it inherits, which
// the file then leaves to its layout and master. None when it has no frame.
std::optional<Element> placeholder_element(const ResolvedPlaceholder& place);

}  // namespace korvelin::theme
