#include "operations/consistency/ledger.h"

#include <fnmatch.h>

#include <algorithm>
#include <string>

namespace korvelin::test {
namespace {

// The first entry that matches takes a difference, so the narrow ones stand first. The numbers are those of the items
// of issue 44: 1 theme colours and styles read as fixed values, 2 inherited looks left stale by a change of theme or
// fonts.
constexpr KnownDifference ledger[] = {
    // The inherited colour of a placeholder that states none is resolved again from the catalog's look of the new
    // theme, not from the file's chain: a title FEFEFE where the master's style names tx1, a slide number that keeps
    // the old layout's colour, a title that keeps the accent its old layout gave it.
    {2, "*", "theme_apply", "slides/text.runs.color"},
};

}  // namespace

std::span<const KnownDifference> known_differences() { return ledger; }

const KnownDifference* known(std::string_view deck, std::string_view op, std::string_view where) {
  const auto matches = [](std::string_view pattern, std::string_view text) {
    return fnmatch(std::string(pattern).c_str(), std::string(text).c_str(), 0) == 0;
  };
  const auto found = std::ranges::find_if(ledger, [&](const KnownDifference& entry) {
    return matches(entry.deck, deck) && matches(entry.op, op) && matches(entry.where, where);
  });
  return found == std::end(ledger) ? nullptr : found;
}

}  // namespace korvelin::test
