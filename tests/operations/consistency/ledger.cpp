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
    // A change of fonts or colours gives every master the deck's theme, and the masters' artwork and backgrounds keep
    // what their own themes gave them.
    {1, "*themes.pptx", "theme_fonts", "*"},
    {1, "*themes.pptx", "fonts_replace", "*"},
    {1, "*themes.pptx", "theme_colors", "masters.background*"},
    {1, "*themes.pptx", "theme_colors", "layouts.background*"},
    {2, "theme *", "theme_apply", "masters.textStyles.*"},
    {1, "*", "theme_apply", "deck.tableStyles.*"},
    {1, "*", "theme_colors", "deck.tableStyles.*"},
    {1, "*", "theme_apply", "*.runs.color"},
    {1, "*", "theme_apply", "*/picture.line.color"},
    {1, "*", "theme_apply", "*.background*"},
    {1, "*", "theme_apply", "*.duotone"},
    {1, "*", "theme_apply", "*.line.width"},
    {1, "*", "theme_colors", "*.color"},
    {1, "*", "theme_colors", "*.duotone"},
    {1, "*", "theme_colors", "*.line.width"},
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
