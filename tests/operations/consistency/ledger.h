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

// The first entry that matches, or none.
const KnownDifference* known(std::string_view deck, std::string_view op, std::string_view where);

}  // namespace korvelin::test
