/*
 * Builds one-slide decks, hands them to restyle_for_theme with another theme and checks which
 * stored colours and fonts change. A value can be held as a literal together with a theme link,
 * and the tests pin down how the two decide whether it follows the new theme. The title elements
 * are made from the deck's own layouts, so changes to a layout placeholder must come before the
 * element is created.
 */
#include "theme/restyle.h"

#include <gtest/gtest.h>

#include "theme/catalog.h"
#include "theme/defaults.h"
#include "theme/placeholder_look.h"

namespace korvelin::theme {
namespace {

const ThemeColorRef accent1{.slot = "accent1"};

Theme catalog(std::string_view id) { return *theme_from_catalog(*find_catalog_theme(id), 1); }

// Appends the slide, while the checks read slides[0], so the given deck must come in without
// slides.
Deck deck_of(Elements elements, Deck deck = default_deck()) {
  Slide& slide = deck.slides.emplace_back().edit();
  slide.layout_id = "title";
  slide.elements = std::move(elements);
  return deck;
}

Element title(const Deck& deck) { return *placeholder_element({deck, "title", {0, PlaceholderKind::title}}); }

const TextStyle& style_of(const Deck& deck, std::size_t index) {
  return deck.slides[0]->elements[index]->as<TextElement>()->style;
}

TEST(Restyle, WhatFollowedTheOldThemeFollowsTheNewAndWhatWasSetByHandStays) {
  ShapeElement shape;
  shape.fill = "#4472C4";
  shape.fill_theme = shape.line_theme = accent1;
  // The line has the same accent1 link as the fill, but its literal is not the old accent1 colour,
  // so it counts as set by hand and must survive.
  shape.line = ShapeLine{"#123456", 1};
  TableCell cell;
  // A differing font name gives no such protection: the run's minor link turns "Old" into PT Sans.
  cell.runs = {{{.font = "Old", .font_theme = ThemeFontSlot::minor, .color = "#4472C4", .color_theme = accent1}, "a"}};
  Element own = title(default_deck());
  own.as<TextElement>()->style = {"Papyrus", 12, "#FF0000"};
  const Deck before = deck_of(
      {title(default_deck()), own, Element{.content = shape}, Element{.content = TableElement{.rows = {{1, {cell}}}}}});
  Deck deck = before;
  const Theme midnight = catalog("midnight");
  restyle_for_theme(deck, midnight, MasterBackground{"dk2"});

  const Elements& elements = deck.slides[0]->elements;
  EXPECT_EQ(style_of(deck, 0).font_family, "PT Serif");
  EXPECT_EQ(style_of(deck, 0).color, "#FCA311");
  EXPECT_TRUE(same(elements[1], before.slides[0]->elements[1]));
  EXPECT_EQ(elements[2]->as<TextShape>()->fill, midnight.colors.accent1);
  EXPECT_EQ(elements[2]->as<TextShape>()->line->color, "#123456");
  const TextRun& run = elements[3]->as<TableElement>()->rows[0].cells[0].runs[0];
  EXPECT_EQ(run.font, "PT Sans");
  EXPECT_EQ(run.color, midnight.colors.accent1);
}

// As the reader gives a master whose text is tx1.
Deck opened_deck(Tone tone) {
  Deck deck = default_deck();
  deck.theme.edit().id = deck.masters[0].edit().theme_id = "theme1";
  Placeholder& place = deck.layouts[0].edit().placeholders[0];
  place.text_color = tone == Tone::dark ? "#FFFFFF" : "#000000";
  if (tone == Tone::dark) {
    deck.masters[0].edit().color_map = mapping_of(tone);
    // Under the dark mapping tx1 stands for lt1, so the link keeps both the slot and the name it
    // was reached through. The light deck gets no link here, just its literal.
    place.text_color_theme = ThemeColorRef{"lt1", {}, "tx1"};
  }
  Element element = title(deck);
  element.as<TextElement>()->style.color = *place.text_color;
  return deck_of({element}, deck);
}

TEST(Restyle, ADarkMasterKeepsItsMappingWhenOnlyTheFontsChange) {
  Deck deck = opened_deck(Tone::dark);
  Theme next = *deck.theme;
  next.fonts.major = "Georgia";
  // No background is passed, so the master's mapping has to stay dark; otherwise the white title
  // would no longer fit it.
  restyle_for_theme(deck, next);
  EXPECT_EQ(deck.masters[0]->color_map, mapping_of(Tone::dark));
  EXPECT_EQ(style_of(deck, 0).color, "#FFFFFF");
}

TEST(Restyle, TextInTheTextColourTurnsWithTheBackground) {
  Deck dark = opened_deck(Tone::dark);
  restyle_for_theme(dark, catalog("pebble"), MasterBackground{"lt2"});
  EXPECT_EQ(style_of(dark, 0).color, dark.theme->colors.dk1);
  // The opposite turn: black text becomes white over dk1, even though opened_deck sets no colour
  // link for the light case.
  Deck light = opened_deck(Tone::light);
  restyle_for_theme(light, catalog("graphite"), MasterBackground{"dk1"});
  EXPECT_EQ(style_of(light, 0).color, "#FFFFFF");
}

}  // namespace
}  // namespace korvelin::theme
