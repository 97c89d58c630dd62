#include "theme/placeholder_look.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <limits>

#include "model/lookup.h"
#include "theme/apply_layouts.h"
#include "theme/catalog.h"
#include "theme/color_maps.h"
#include "theme/defaults.h"
#include "theme/restyle.h"

namespace korvelin::theme {
namespace {

using enum PlaceholderKind;

class PlaceholderLook : public testing::Test {
 protected:
  Master& master() { return deck.masters[0].edit(); }
  Layout& layout() { return deck.layouts[0].edit(); }
  ResolvedPlaceholder place(PlaceholderSlot slot) const { return {deck, "title", slot}; }
  std::string color_of(PlaceholderSlot slot) const { return placeholder_text_look(place(slot)).color; }

  // As a new deck has it, with what its theme gave the master.
  static Deck new_deck() {
    Deck deck = default_deck();
    state_built_master_colors(deck);
    return deck;
  }

  Deck deck = new_deck();
};

TEST_F(PlaceholderLook, EachValueIsInheritedByItself) {
  layout().placeholders = {{.idx = 1, .kind = body, .anchor = TextAnchor::bottom}, {2, subtitle}};
  master().placeholders[1].align = ParagraphAlign::right;
  master().text_styles.body = {{.bold = true, .italic = true}};
  layout().placeholders[0].levels.push_back({.bold = false});

  const Element element = *placeholder_element(place({7, body}));
  const auto& text = *element.as<TextElement>();
  EXPECT_EQ(element.transform, master().placeholders[1].transform);
  EXPECT_TRUE(text.inherited);
  EXPECT_EQ(text.align, ParagraphAlign::right);
  EXPECT_EQ(text.anchor, TextAnchor::bottom);
  EXPECT_EQ(text.style,
            (TextStyle{.font_family = "Calibri", .font_size = 28, .color = "#000000", .bold = false, .italic = true}));
  EXPECT_EQ(place({2, subtitle}).font_size(), 28);
  // A master has no subtitle, and one without a frame on its layout takes that of the master's body.
  EXPECT_EQ(placeholder_element(place({2, subtitle}))->transform, master().placeholders[1].transform);
  // Unless the master has several, as a file's reader finds none then.
  master().placeholders.push_back({5, body, Transform{1, 2, 3, 4}});
  EXPECT_FALSE(placeholder_element(place({2, subtitle})));
}

TEST_F(PlaceholderLook, AFrameBeyondThePageIsScaledIntoIt) {
  deck.page_size = {1000, 1000};
  master().placeholders.clear();
  layout().placeholders = {{0, title, Transform{100, 50, 1100, 200}}};
  const Element element = *placeholder_element(place({0, title}));
  EXPECT_EQ(element.transform, (Transform{76, 50, 846, 200}));
  EXPECT_FALSE(element.as<TextElement>()->inherited);

  constexpr Emu huge = std::numeric_limits<Emu>::max();
  layout().placeholders[0].transform = {huge, -huge, huge, 10};
  EXPECT_EQ(place({0, title}).fitted_frame(), (Transform{0, 0, 1000, 10}));
  deck.page_size = {0, -1};
  EXPECT_EQ(place({0, title}).fitted_frame(), layout().placeholders[0].transform);
}

TEST_F(PlaceholderLook, ThePackagesColourGoesByIndexWhateverTheKind) {
  layout().placeholders[1].text_color = "#112233";
  EXPECT_EQ(placeholder_color(place({1, title})), "#112233");
  EXPECT_EQ(placeholder_color(place({0, title})), "#000000");
}

TEST_F(PlaceholderLook, ADarkBackgroundStyleTurnsTextAndMappingAround) {
  master().background_style = 7;
  state_built_master_colors(deck);
  EXPECT_EQ(placeholder_text_look(place({0, title})).color, "#FFFFFF");
  EXPECT_EQ(effective_color_map(deck, "title"), mapping_of(Tone::dark));

  master().color_map = layout().color_map = mapping_of(Tone::dark);
  deck.layouts[1].edit().color_map = ColorMapping{};
  drop_redundant_color_maps(deck);
  // The master that the theme built keeps the mapping that it gave, as the session holds it; the layout's goes.
  EXPECT_EQ(master().color_map, mapping_of(Tone::dark));
  EXPECT_FALSE(layout_color_map(deck, layout()) || layout().color_map);
  EXPECT_EQ(layout_color_map(deck, *deck.layouts[1]), ColorMapping{});
}

TEST_F(PlaceholderLook, AMastersTextShowsTheColoursThatItsThemeRecordedOnIt) {
  // No placeholder of the master holds a colour, so its text shows what the theme recorded for its background.
  master().placeholders.clear();
  master().background_style = 7;
  state_built_master_colors(deck);
  ASSERT_TRUE(master().theme_text_colors);
  EXPECT_EQ(*master().theme_text_colors, (BuiltTextColors{.title = "#FFFFFF", .body = "#FFFFFF"}));
  EXPECT_EQ(color_of({0, title}), "#FFFFFF");
  // The record travels with the master and says what it shows, whatever the theme's name.
  master().theme_text_colors->title = "#123456";
  EXPECT_EQ(color_of({0, title}), "#123456");
  EXPECT_EQ(color_of({1, body}), "#FFFFFF");

  // A theme that is not a built-in one records nothing, and the text takes the text colour of the master's mapping,
  // which its dark background maps to the theme's first light colour, as text that a file gives no colour shows.
  Theme own = *deck.theme;
  own.id = "theme1";
  own.colors.lt1 = "#FAFAFA";
  deck.theme = std::move(own);
  master().theme_id = "theme1";
  state_built_master_colors(deck);
  EXPECT_FALSE(master().theme_text_colors);
  EXPECT_EQ(color_of({0, title}), "#FAFAFA");
}

TEST_F(PlaceholderLook, ALayoutShowsTheTextColoursThatItsThemeStatedOnIt) {
  layout().background = "dk2";
  layout().color_map = mapping_of(Tone::dark);
  // Until the theme states what it gives the layout, its text shows the master's colours.
  EXPECT_EQ(color_of({0, title}), "#000000");

  state_layout_text_colors(deck);
  const auto stated = [&](PlaceholderKind kind) {
    return find_row(layout().theme_text_colors.kinds, &KindTextColor::kind, kind);
  };
  // The master's ink shows through the layout's own mapping, and keeps the slot that it names.
  EXPECT_EQ(color_of({0, title}), "#FFFFFF");
  ASSERT_TRUE(stated(title) && stated(title)->color.theme);
  EXPECT_EQ(stated(title)->color.theme->slot, "lt1");
  // A subtitle has no ink on the master, and takes what suits the layout's own background.
  EXPECT_EQ(color_of({1, subtitle}), "#FFFFFF");
  ASSERT_TRUE(stated(subtitle));
  EXPECT_FALSE(stated(subtitle)->color.theme);
  EXPECT_FALSE(layout().theme_text_colors.title_look);

  // Nothing is stated where the master's look shows.
  deck.layouts[1].edit().color_map.reset();
  state_layout_text_colors(deck);
  EXPECT_EQ(deck.layouts[1]->theme_text_colors, LayoutTextColors{});
}

TEST(ThemeStatedColors, StayWithTheLayoutThatTheThemeBuiltWhateverItsName) {
  Deck deck = default_deck();
  apply_theme_layouts(deck, "facet", {std::string(title_layout_id)});
  const CatalogTheme& facet = *find_catalog_theme("facet");
  restyle_for_theme(deck, *theme_from_catalog(facet, 1), MasterBackground{facet.variants[0].background});
  const auto content = std::ranges::find(deck.layouts, "Title and Content", [](const auto& it) { return it->name; });
  ASSERT_NE(content, deck.layouts.end());
  // The theme inks the titles of its layouts, and leaves their bodies to the master.
  EXPECT_EQ((*content)->theme_text_colors.stated, std::vector{PlaceholderKind::title});

  // An edit gives the master's title and body a colour of their own, which a layout shows where it states none.
  Master& master = deck.masters[0].edit();
  for (Placeholder& placeholder : master.placeholders) {
    placeholder.text_color = "#123456";
    placeholder.text_color_built = false;
  }
  Layout& layout = content->edit();
  for (Placeholder& placeholder : layout.placeholders) placeholder.text_color.reset();
  const auto color_of = [&](PlaceholderKind kind) {
    return placeholder_color({deck, layout.id, {kind == PlaceholderKind::title ? 0u : 1u, kind}});
  };
  const std::string title = color_of(PlaceholderKind::title);
  EXPECT_EQ(title, "#90C226");
  EXPECT_EQ(color_of(PlaceholderKind::body), "#123456");
  // A renamed layout still states what its theme gave it.
  layout.name = "Renamed";
  EXPECT_EQ(color_of(PlaceholderKind::title), title);
  EXPECT_EQ(color_of(PlaceholderKind::body), "#123456");
}

}  // namespace
}  // namespace korvelin::theme
