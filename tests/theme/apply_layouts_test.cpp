/*
 * Runs apply_theme_layouts on variations of the default deck and checks which layouts, ids and
 * masters come out. The last argument names the layouts in use, whose ids the slides must still
 * find afterwards. The add_ helpers build the extra masters and layouts for the merging test.
 */
#include "theme/apply_layouts.h"

#include <gmock/gmock.h>

#include "model/lookup.h"
#include "theme/defaults.h"

namespace korvelin::theme {
namespace {

using testing::ElementsAre;
using testing::IsSupersetOf;

Deck new_deck(std::string_view theme_id) {
  Deck deck = default_deck();
  apply_theme_layouts(deck, theme_id, {"title"});
  return deck;
}

void add_master(Deck& deck, const char* id) { deck.masters.emplace_back(default_office_master()).edit().id = id; }

void add_layout(Deck& deck, const char* master, const char* id, const char* type, std::vector<Placeholder> places) {
  Layout& layout = deck.layouts.emplace_back().edit();
  layout.id = layout.name = id;
  layout.master_id = master;
  layout.layout_type = type;
  layout.placeholders = std::move(places);
}

TEST(ApplyThemeLayouts, NewLayoutsTakeTheOldIdsOrSlugs) {
  EXPECT_THAT(ids_of(new_deck("wisp").layouts),
              IsSupersetOf({"title", "picture-with-caption", "true-or-false", "vertical-title-and-text"}));
  EXPECT_EQ(find_by_id(new_deck("dune").layouts, "title")->name, "Title");
  // The default layouts again, each recording the theme whose design it came with.
  const auto as_default = [](Deck deck) {
    for (auto& layout : deck.layouts) layout.edit().theme_design = default_theme_id;
    return deck;
  };
  EXPECT_TRUE(as_default(new_deck("office-theme")) == default_deck());
  EXPECT_TRUE(as_default(new_deck("harbor")) == default_deck());

  // The last layout gets the id "title" that was in use, and the first one has to take a numbered
  // id.
  const Deck archway = new_deck("archway");
  ASSERT_EQ(archway.layouts.size(), 28u);
  EXPECT_EQ(archway.layouts.back()->id, "title");
  EXPECT_EQ(archway.layouts.front()->id, "title-2");
  // The name keeps its trailing space, while the id has none.
  EXPECT_EQ(find_by_id(archway.layouts, "title-only")->name, "Title Only ");
}

TEST(ApplyThemeLayouts, FramesFitANarrowerPage) {
  Deck deck = default_deck();
  // The width has to change before the layouts are applied, since they are fitted to the page at
  // that moment.
  deck.page_size.width = 9144000;
  apply_theme_layouts(deck, "celestial", {"title"});
  for (const auto* places : {&deck.masters[0]->placeholders, &deck.layouts[0]->placeholders}) {
    const Transform box = places->front().transform.value();
    EXPECT_LE(box.x + box.width, deck.page_size.width);
  }
}

TEST(ApplyThemeLayouts, MastersInUseMergeAndTheOthersStay) {
  Deck deck = default_deck();
  add_master(deck, "second");
  add_master(deck, "unused");
  // The double braces give one default placeholder, so "own" and "own-too" differ in id and name
  // only.
  add_layout(deck, "second", "own", "cust", {{}});
  add_layout(deck, "second", "own-too", "cust", {{}});
  add_layout(deck, "second", "bare", "blank", {});
  add_layout(deck, "unused", "name-card", "cust", {});
  // No slide uses "name-card", the only layout of the master "unused".
  for (const char* id : {"two-content", "own", "own-too", "bare"}) deck.slides.emplace_back().edit().layout_id = id;

  EXPECT_EQ(apply_theme_layouts(deck, "wisp", slide_layout_ids(deck)), "master1");
  EXPECT_THAT(ids_of(deck.masters), ElementsAre("master1", "unused"));
  // The slide on "own-too" now uses its twin "own", so four slides name three layouts.
  EXPECT_THAT(slide_layout_ids(deck), ElementsAre("bare", "own", "two-content"));
  EXPECT_EQ(deck.layouts.front()->master_id, "master1");
  EXPECT_EQ(deck.layouts.back()->id, "name-card");
  // "own" has no counterpart in the theme, so it moves to the merged master and stands after the
  // theme's layouts.
  EXPECT_EQ(deck.layouts.rbegin()[1]->id, "own");
  EXPECT_EQ(deck.layouts.rbegin()[1]->master_id, "master1");
  EXPECT_EQ(find_by_id(deck.layouts, "bare")->name, "Blank");
  // The layout that stays holds "name-card", so the theme's own one takes the next free id.
  EXPECT_EQ(find_by_id(deck.layouts, "name-card-2")->name, "Name Card");
}

}  // namespace
}  // namespace korvelin::theme
