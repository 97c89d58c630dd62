// The colour mapping in force on a master, a layout or a slide.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "model/deck.h"
#include "theme/catalog.h"

namespace korvelin::theme {

// The title-slide look of a built-in theme, for a title layout that still has that look's background.
const TitleSlideLook* catalog_title_slide_colors(const Theme& theme, const Layout* layout);

// Without a master, the mapping that the deck's theme alone gives.
ColorMapping master_color_map(const Deck& deck, const Master* master);

// The mapping that the title look of the theme of the layout's master gives it, where that look gives one.
std::optional<ColorMapping> title_look_color_map(const Deck& deck, const Layout& layout);

// What a layout without a mapping of its own inherits.
ColorMapping layout_master_color_map(const Deck& deck, const Layout& layout);

// The layout's own mapping, or what it inherits.
ColorMapping layout_map_in_force(const Deck& deck, const Layout& layout);

// The mapping of a slide on that layout, whose own mapping is `own`.
ColorMapping effective_color_map(const Deck& deck, std::string_view layout_id,
                                 const std::optional<ColorMapping>& own = {});

// The layout's mapping, where it differs from its master's.
std::optional<ColorMapping> layout_color_map(const Deck& deck, const Layout& layout);

// Gives each layout that a file maps as its master the master's mapping as its own, where a built-in theme's title look
// would otherwise give it another: a file does not tell which variant of the theme it has, and says what it maps.
void keep_master_color_maps(Deck& deck);

// The layout's mapping as its file states it: the own one of a layout with a background of its own even where it
// repeats what the layout inherits, as it belongs to that ground; else the one in force where it is not the master's.
std::optional<ColorMapping> stated_color_map(const Deck& deck, const Layout& layout);

// Clears each own mapping of a layout or a slide that a file cannot tell from what the page inherits: one that repeats
// what it inherits on a page without a background of its own, which follows its master's ground under a later theme;
// and a layout's that the title look of a built-in theme gives where its master maps otherwise, which a file can state
// only as the layout's own.
void drop_inherited_page_color_maps(Deck& deck);

// Clears the own mapping of each master that no built-in theme built and that is the one its theme gives, so that a
// later theme gives it anew, and then the pages' of `drop_inherited_page_color_maps`.
void drop_redundant_color_maps(Deck& deck);

// The colour of text in the text colour of the mapping on pages of the layout, under the theme of its master.
std::optional<std::string> text_ink(const Deck& deck, const Layout& layout, const ColorMapping& mapping);

// Text in the colour that its master's mapping gives text takes, under a mapping of the layout's pages that maps text
// to another colour of the theme, that colour, as text that states none does in a file.
std::string mapped_text_color(const Deck& deck, const Layout& layout, const ColorMapping& mapping, std::string color);

// The reference that a file's reader records for text in the text colour of a page of this mapping: tx1 as the mapping
// takes it, except where that is the dark colour, which plain text follows without a reference.
std::optional<ThemeColorRef> text_color_reference(const ColorMapping& mapping);

// Gives text in the text colour of a page of this mapping that reference, or makes it plain text.
void hold_text_color(TextStyle& style, const ColorMapping& mapping);

// Text of a text box in the text colour of its master takes, on a slide that maps text to another colour of the theme,
// as the layouts for dark backgrounds do, that one, which a file gives a box that states none; text in the slide's text
// colour holds it as tx1, so that it stays the text colour under another theme or mapping.
void take_slide_text_color(TextStyle& style, const Deck& deck, const Slide& slide);

// The same for a copy of a text box, but only where the slide maps text to another colour than its master does: a copy
// elsewhere states no colour, as the box that it was copied from did.
void take_mapped_text_color(TextStyle& style, const Deck& deck, const Slide& slide);

// The layout's mapping as a host is shown it, which a file of the deck states: the one in force where it is not the
// master's, as the title look of a built-in theme gives one that the model leaves unstated so that a later theme or
// background style gives it anew; and an own one that differs from what the layout would inherit. So one whose own
// mapping is what it inherits, its master's, shows none.
std::optional<ColorMapping> shown_color_map(const Deck& deck, const Layout& layout);

// The deck as a host is shown it, where that differs: each layout with the mapping of `shown_color_map`.
std::optional<Deck> with_layout_maps_shown(const Deck& deck);

}  // namespace korvelin::theme
