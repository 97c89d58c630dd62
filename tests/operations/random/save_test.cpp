// Whatever the requests did to a deck, its package needs no repair and holds what was not reported as unsaved.
#include <gtest/gtest.h>

#include <algorithm>

#include "harness/host.h"
#include "harness/requests/generator.h"
#include "harness/samples.h"
#include "support/base64.h"

namespace korvelin::test {
namespace {

// Plays each entry of the generator list once, in random order: a random entry is swapped to the
// back, used and dropped. After each accepted request the dice get the new deck, so that later
// parameters are drawn from elements that exist now.
void edit_at_random(Host& host, unsigned seed) {
  Dice dice(seed);
  dice.deck = host.deck();
  for (auto left = weighted_generators(); !left.empty(); left.pop_back()) {
    std::swap(left[dice.below(left.size())], left.back());
    if (host.send(left.back().op, left.back().params(dice))["ok"] == true) dice.deck = host.deck();
  }
}

// Ids may change on the way through a file, so lists are compared by what their members are called or hold.
Value outline(const Value& deck, bool with_lossy_members) {
  Object kept;
  for (const char* key : {"pageSize", "notesSize", "firstSlideNumber", "show", "readOnlyRecommended"})
    kept[key] = deck[key];
  const auto keep = [&](const char* list, const char* key, auto&& project) {
    Array column;
    // Each item adds one entry, so a lost or extra slide shows in the column's length even where
    // the values agree.
    for (const Value& item : deck[list].items()) column.push_back(project(item[key]));
    kept[std::string(list) + "." + key] = column;
  };
  const auto count = [](const Value& list) { return list.items().size(); };
  kept["colors"] = deck["theme"]["colors"];
  kept["fonts"] = deck["theme"]["fonts"];
  keep("sections", "name", std::identity());
  keep("sections", "slideIds", count);
  keep("customShows", "slideIds", count);
  keep("masters", "name", std::identity());
  keep("slides", "notes", std::identity());
  keep("slides", "hidden", std::identity());
  keep("slides", "comments", count);
  // Element counts can be held against each other only if the save reported no dropped elements.
  if (with_lossy_members) keep("slides", "elements", count);
  return kept;
}

void expect_sound_save(Host& host, std::optional<ByteView> source) {
  const Value answer = host.ok("deck_save");
  const Bytes saved = base64_decode(*answer["data"].as_string()).value();
  EXPECT_EQ(package_faults(saved, source), "");
  // These two kinds of loss are taken to cost elements. Any other kind leaves the element count
  // under test.
  const bool drops_elements = std::ranges::any_of(answer["unsaved"].items(), [](const Value& loss) {
    return loss["kind"] == "opaque-origin" || loss["kind"] == "ambiguous-id";
  });
  // The flag must be the same on both sides, or one outline would have a column that the other
  // lacks.
  EXPECT_EQ(outline(Host::with_package(saved).deck(), !drops_elements), outline(host.deck(), !drops_elements));
}

TEST(RandomSave, OfANewDeck) {
  SKIP_WITHOUT_SAMPLES();
  for (unsigned seed = 0; seed < 5; ++seed) {
    SCOPED_TRACE(seed);
    Host host = Host::with_new_deck();
    edit_at_random(host, seed);
    expect_sound_save(host, std::nullopt);
  }
}

TEST(RandomSave, OfSomeSampleDecks) {
  SKIP_WITHOUT_SAMPLES();
  constexpr std::size_t most_bytes = 100'000;
  constexpr unsigned stride = 7;
  const auto names = sample_decks();
  // Takes samples 0, 7, 14 and so on; the index doubles as the seed, so each deck gets its own
  // edits.
  for (unsigned index = 0; index < names.size(); index += stride) {
    SCOPED_TRACE(names[index]);
    const Bytes source = read_deck(names[index]);
    Host host;
    // Size is tested first, so a large deck is never opened. One that the host refuses is skipped,
    // not failed.
    if (source.size() > most_bytes || host.open(source)["ok"] != true) continue;
    edit_at_random(host, index);
    expect_sound_save(host, source);
  }
}

}  // namespace
}  // namespace korvelin::test
