#include "operations/consistency/ledger.h"

#include <fnmatch.h>

#include <algorithm>
#include <array>
#include <string>

namespace korvelin::test {
namespace {

// The first entry that matches takes a difference, so the narrow ones stand first. Each names the number of its fault,
// the deck, the request and the place, as in {2, "*", "theme_apply", "slides/text.runs.color"}.
constexpr std::array<KnownDifference, 1> ledger{{
    // Under a theme whose body text colour is not its first dark colour, a text box that states no colour keeps the
    // body colour in the session, while its file takes the text colour of the default text style.
    {64, "library-samples/053_add_shapes.pptx", "theme_apply", "slides/text.runs.color"},
}};

}  // namespace

std::span<const KnownDifference> known_differences() { return ledger; }

const KnownDifference* known(std::string_view deck, std::string_view op, std::string_view where) {
  const auto matches = [](std::string_view pattern, std::string_view text) {
    return fnmatch(std::string(pattern).c_str(), std::string(text).c_str(), 0) == 0;
  };
  const auto found = std::ranges::find_if(ledger, [&](const KnownDifference& entry) {
    return matches(entry.deck, deck) && matches(entry.op, op) && matches(entry.where, where);
  });
  return found == ledger.end() ? nullptr : &*found;
}

}  // namespace korvelin::test
