/*
 * Runs through the whole theme catalog and checks that its data gives usable decks: readable text,
 * distinct variants and frames that fit the page. deck_with builds a styled deck from a catalog
 * entry, and note_faint_text collects the placeholders whose contrast is too low. The fixed totals
 * at the end must change together with the catalog.
 */
#include "theme/catalog.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <cmath>
#include <set>

#include "harness/contrast.h"
#include "model/lookup.h"
#include "model/paint/color_text.h"
#include "theme/apply_layouts.h"
#include "theme/defaults.h"
#include "theme/layout_catalog.h"
#include "theme/placeholder_look.h"
#include "theme/restyle.h"

namespace korvelin::theme {
namespace {

using test::contrast_ratio;

std::array<double, 3> channels(std::string_view color) {
  // Expects "#" and six hex digits: "#FF8000" gives 1, about 0.5 and 0. The top channel is not
  // masked, so more digits would push it past 1.
  const unsigned long rgb = std::stoul(std::string(color.substr(1)), nullptr, 16);
  return {(rgb >> 16) / 255.0, (rgb >> 8 & 0xFF) / 255.0, (rgb & 0xFF) / 255.0};
}

// Variants count from 1 while the array counts from 0, so variant must lie between 1 and the
// number of variants.
Deck deck_with(const CatalogTheme& entry, std::uint32_t variant = 1) {
  Deck deck = default_deck();
  apply_theme_layouts(deck, entry.id, {"title"});
  // The first variant is applied before the one asked for, so every other variant is tested as a
  // change from an already styled deck, where leftover colours would show.
  restyle_for_theme(deck, *theme_from_catalog(entry, 1), MasterBackground{entry.variants[0].background});
  restyle_for_theme(deck, *theme_from_catalog(entry, variant),
                    MasterBackground{entry.variants[variant - 1].background});
  return deck;
}

// Adds "theme/variant kind" for each placeholder whose text does not stand out from its background.
void note_faint_text(const Deck& deck, std::set<std::string>& faint) {
  for (const auto& layout : deck.layouts) {
    // A layout without a background of its own shows the master's.
    const std::string ground = layout->background.value_or(deck.masters[0]->background);
    for (const Placeholder& place : layout->placeholders) {
      const std::string color = placeholder_color({deck, layout->id, {place.idx, place.kind}});
      // The ground may be a slot name such as "lt1", which is looked up in the theme's colours
      // before the comparison. A ratio of exactly 4.5 passes.
      if (contrast_ratio(color, slot_color_or_text(deck.theme->colors, ground)) >= 4.5) continue;
      // The set holds one entry such as "facet/1 title", however many layouts share the fault.
      faint.insert(deck.theme->id + "/" + std::to_string(deck.theme->variant) + " " + std::string(name_of(place.kind)));
    }
  }
}

TEST(ThemeCatalog, TextContrastsWithItsBackgroundOnEveryLayoutOfEveryVariant) {
  std::set<std::string> faint;
  for (const CatalogTheme& entry : catalog_themes()) {
    for (std::uint32_t variant = 1; variant <= entry.variants.size(); ++variant) {
      note_faint_text(deck_with(entry, variant), faint);
    }
  }
  // Hosts rely on these two title colours: lime on white, and near-black on the ground that also bears white text.
  EXPECT_THAT(faint, testing::ElementsAre("facet/1 title", "parcel/1 title"));
}

TEST(ThemeCatalog, TextStaysLegibleUnderOtherBackgroundStylesAndLaterThemes) {
  std::set<std::string> faint;
  for (const char* id : {"axis", "berlin", "dune", "wisp"}) {
    Deck deck = deck_with(*find_catalog_theme(id));
    for (const std::uint8_t style : {1, 2, 3, 4}) {
      // The styles are applied one after another to the same deck, so each must also replace what
      // the one before it left.
      restyle_for_theme(deck, deck.theme, MasterBackground{*background_style_slot(style), style});
      note_faint_text(deck, faint);
    }
    // The layouts still come from the earlier theme here; only the styling changes.
    restyle_for_theme(deck, *theme_from_catalog(*find_catalog_theme("harbor"), 1), MasterBackground{"lt1"});
    note_faint_text(deck, faint);
  }
  EXPECT_THAT(faint, testing::IsEmpty());
}

TEST(ThemeCatalog, VariantsAreDistinctAndSoAreTheirAccents) {
  std::size_t records = 0;
  for (const CatalogTheme& entry : catalog_themes()) {
    std::set<std::string> looks;
    for (const ThemeVariantData& data : entry.variants) {
      const auto& accents = data.palette.accents;
      // Two variants count as the same look when their first two accents and their background all
      // agree.
      looks.insert(accents[0].text() + accents[1].text() + std::string(data.background));
      if (data.background_style) {
        // A variant that records a background style must name the same slot that the style stands
        // for.
        EXPECT_EQ(background_style_slot(data.background_style), data.background) << entry.id;
      }
      for (std::size_t i = 0; i < accents.size(); ++i) {
        // With j below i each pair is compared once, and no accent with itself.
        for (std::size_t j = 0; j < i; ++j) {
          const auto a = channels(accents[i].text());
          const auto b = channels(accents[j].text());
          // Distance in a cube with sides of 1: accents that differ in a single channel must be at
          // least 39 of 255 steps apart.
          EXPECT_GT(std::hypot(a[0] - b[0], a[1] - b[1], a[2] - b[2]), 0.15) << entry.id << " " << j << " " << i;
        }
      }
    }
    EXPECT_EQ(looks.size(), entry.variants.size()) << entry.id;
    records += entry.variants.size();
  }
  EXPECT_EQ(records, 131u);
  EXPECT_EQ(theme_from_catalog(*find_catalog_theme(default_theme_id), 1), default_office_theme());
}

bool overlap(const Transform& a, const Transform& b) {
  // Strict comparisons, so frames that only share an edge do not overlap: one from 0 to 10 and one
  // starting at 10 are apart.
  return a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height && b.y < a.y + a.height;
}

TEST(ThemeCatalog, PlaceholdersLieOnThePageAndApart) {
  for (const CatalogTheme& entry : catalog_themes()) {
    const Deck deck = deck_with(entry);
    for (const auto& layout : deck.layouts) {
      SCOPED_TRACE(std::string(entry.id) + ": " + layout->name);
      std::vector<Transform> frames;
      for (const Placeholder& place : layout->placeholders) {
        // The resolved frame counts, including one inherited from the master. A placeholder
        // without any frame makes value() throw, which fails the test.
        const Transform box = ResolvedPlaceholder(deck, layout->id, {place.idx, place.kind}).frame().value();
        EXPECT_TRUE(box.x >= 0 && box.y >= 0 && box.width > 0 && box.height > 0);
        EXPECT_TRUE(box.x + box.width <= deck.page_size.width && box.y + box.height <= deck.page_size.height);
        // The default Comparison layout lets its labels touch the title.
        const bool is_default = layout->name == "Comparison" && deck.layouts.size() == default_layouts().size();
        for (const Transform& other : frames) EXPECT_TRUE(is_default || !overlap(box, other)) << place.idx;
        // Added after the loop, so a frame is compared with the earlier ones and not with itself.
        frames.push_back(box);
      }
    }
  }
}

TEST(ThemeCatalog, HasLayoutsAndMarkupForTheMainThemesOnly) {
  std::size_t layouts = 0, text_styles = 0;
  std::set<std::string> names;
  for (const CatalogTheme& entry : catalog_themes()) {
    // A theme without a layout set adds nothing to the counts.
    for (const Layout& layout : catalog_layout_set(entry.id).value_or(ThemeLayoutSet{}).layouts) {
      EXPECT_TRUE(catalog_has_layout(entry.id, layout));
      names.insert(layout.name);
      ++layouts;
    }
    text_styles += static_cast<bool>(catalog_text_styles_xml(entry.id));
  }
  // Layouts, distinct layout names and themes with text styles, compared together so that a
  // failure shows all three.
  EXPECT_EQ((std::array{layouts, names.size(), text_styles}), (std::array<std::size_t, 3>{710, 47, 38}));
}

}  // namespace
}  // namespace korvelin::theme
