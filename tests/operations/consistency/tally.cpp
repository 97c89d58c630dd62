/*
 * Gathers the outcomes of a run in maps and prints them as a summary. Failures lower a deck's pass
 * flags, while differences go separately into counts by folder, decks by fault, and kinds;
 * counting a difference fails no deck, so the caller must report both. Printing only reads these
 * maps, and it takes its folders from the decks played or failed, not from the differences
 * counted. Nothing here locks, so calls that record must not overlap.
 */
#include "operations/consistency/tally.h"

#include <fmt/core.h>

#include <algorithm>
#include <vector>

#include "support/text.h"

namespace korvelin::test {
namespace {

constexpr std::string_view themes = "themes";

// The shared folder of a sample deck; the built-in themes stand as one.
std::string folder_of(const std::string& deck) {
  // A name without a slash is its own folder, since `find` then gives npos and `substr` keeps the
  // whole name.
  return deck.starts_with("theme ") ? std::string(themes) : deck.substr(0, deck.find('/'));
}

// Indexed by the value of `Step`, so the order must follow the enumerators.
constexpr std::string_view step_names[] = {"first step", "later step"};

}  // namespace

void Tally::fail(const std::string& deck, Step step, bool looks) {
  // A deck not yet played is entered here with every flag true.
  Passes& passes = decks_[deck];
  if (step == Step::later) {
    passes.later = false;
    return;
  }
  passes.first = false;
  if (looks) passes.looks = false;
}

void Tally::count(const std::string& deck, Step step, const Found& found) {
  const std::string fault = found.known ? std::to_string(found.known->fault) : "?";
  // Kept by address: `matched` finds an entry only if it is asked about the same object, not an
  // equal copy.
  if (found.known) matched_.insert(found.known);
  decks_by_fault_[fault].insert(deck);
  ++differences_[{folder_of(deck), step}];
  Kind& kind = kinds_[{folder_of(deck), step, fmt::format("fault {}: {}", fault, found.where)}];
  kind.decks.insert(deck);
  kind.ops.insert(found.op);
}

void Tally::print(std::size_t requests, std::size_t later) const {
  fmt::print("{} requests, {} of them followed by the later requests\n", requests, later);
  std::map<std::string, std::vector<const Passes*>> folders;
  for (const auto& [deck, passes] : decks_) folders[folder_of(deck)].push_back(&passes);
  for (const auto& [folder, passes] : folders) {
    const auto passing = [&](bool Passes::* which) {
      return std::ranges::count_if(passes, [&](const Passes* it) { return it->*which; });
    };
    const auto counted = [&](Step step) {
      const auto found = differences_.find({folder, step});
      // `operator[]` would insert, which a const method cannot do; a folder without differences
      // has no key and counts as 0.
      return found == differences_.end() ? 0 : found->second;
    };
    fmt::print(
        "{}: of {} decks {} pass after the look edits and {} after every request ({} differences); {} after the later "
        "requests ({} differences)\n",
        folder, passes.size(), passing(&Passes::looks), passing(&Passes::first), counted(Step::first),
        passing(&Passes::later), counted(Step::later));
  }
  for (const auto& [fault, decks] : decks_by_fault_) {
    const auto new_decks =
        std::ranges::count_if(decks, [](const std::string& name) { return name.starts_with("theme "); });
    fmt::print("fault {}: {} decks and {} themes\n", fault, decks.size() - new_decks, new_decks);
  }
  for (const Step step : {Step::first, Step::later}) {
    print_kinds(step, "", 30);
    for (const auto& [folder, _] : folders) print_kinds(step, folder, 10);
  }
}

// The commonest kinds of a step in that folder, or in all for an empty one.
void Tally::print_kinds(Step step, const std::string& folder, std::size_t listed) const {
  std::map<std::string, Kind> merged;
  for (const auto& [key, kind] : kinds_) {
    const auto& [its_folder, its_step, name] = key;
    if (its_step != step || (!folder.empty() && its_folder != folder)) continue;
    // Sets are joined rather than sizes added, so a deck found under several keys counts once.
    merged[name].decks.insert(kind.decks.begin(), kind.decks.end());
    merged[name].ops.insert(kind.ops.begin(), kind.ops.end());
  }
  if (merged.empty()) return;
  std::vector<std::pair<std::size_t, std::string>> commonest;
  for (const auto& [name, kind] : merged) {
    const std::vector<std::string> ops(kind.ops.begin(), kind.ops.end());
    commonest.emplace_back(kind.decks.size(), fmt::format("{}, after {}", name, join(ops, "; ")));
  }
  // Largest deck count first; equal counts fall in descending order of their text.
  std::ranges::sort(commonest, std::greater());
  fmt::print("The commonest kinds of the {}{}:\n", step_names[static_cast<int>(step)],
             folder.empty() ? "" : " in " + folder);
  for (std::size_t i = 0; i < std::min(commonest.size(), listed); ++i) {
    fmt::print("{:4} decks, {}\n", commonest[i].first, commonest[i].second.substr(0, 300));
  }
}

}  // namespace korvelin::test
