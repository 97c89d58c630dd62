// The differences between a session and its saved file that are known and not yet mended, each with the number of the
// fault it belongs to. A mend removes its entries; an entry that nothing matches any more fails the test.
#pragma once

#include <span>
#include <string_view>

namespace korvelin::test {

// Patterns, in which * stands for any characters.
struct KnownDifference {
  int fault;
  std::string_view deck;   // Its name, or "theme NAME" for a new deck.
  std::string_view op;     // Of the request that shows it.
  std::string_view where;  // The list of the page, the kind of the element if any, and the path without indexes.
};

std::span<const KnownDifference> known_differences();

// Those of the paths of themes and saves on new decks, where the deck is "theme FIRST then SECOND" and the request is
// the path, as in "saved, theme_apply, saved".
std::span<const KnownDifference> known_path_differences();

// The first entry of the ledger that matches, or none.
const KnownDifference* known(std::string_view deck, std::string_view op, std::string_view where,
                             std::span<const KnownDifference> entries = known_differences());

}  // namespace korvelin::test
