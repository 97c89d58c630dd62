#include "operations/consistency/ledger.h"

#include <fnmatch.h>

#include <algorithm>
#include <array>
#include <string>

namespace korvelin::test {
namespace {

// The first entry that matches takes a difference, so the narrow ones stand first. Each names the number of its fault,
// the deck, the request and the place, as in {2, "*", "theme_apply", "slides/text.runs.color"}. None is known now.
constexpr std::array<KnownDifference, 0> ledger{};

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
