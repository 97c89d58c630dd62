#include "operations/consistency/ledger.h"

#include <fnmatch.h>

#include <algorithm>
#include <array>
#include <string>

namespace korvelin::test {
namespace {

// The first entry that matches takes a difference, so the narrow ones stand first. Each names the number of its fault,
// the deck, the request and the place, as in {2, "*", "theme_apply", "slides/text.runs.color"}; a request followed by a
// later one is named as "text_splice then theme_apply".
constexpr std::array<KnownDifference, 8> ledger{{
    // A part named as both a slide and a master, read as the master: after a theme, colours or fonts the file's master
    // and theme keep the names, ground and mapping that they were read with.
    {86, "findings/one-part-as-slide-and-master.pptx", "*", "*"},
    // Decks of the package fuzzer under whole-deck edits: on one whose master's text stands apart from its theme, a
    // theme's ground, mappings and master text; on one whose master lost its theme, a new layout, a style's gradient,
    // a text's outline and a see-through ground.
    {87, "findings/saved-deck-does-not-open.pptx", "theme_apply*", "masters*"},
    {87, "findings/saved-deck-does-not-open.pptx", "theme_apply*", "layouts.colorMap"},
    {87, "findings/saved-master-loses-its-theme.pptx", "shape_style*", "slides/text.gradient.angle"},
    {87, "findings/saved-master-loses-its-theme.pptx", "slide_apply_layout*", "slides.layoutId"},
    {87, "findings/saved-master-loses-its-theme.pptx", "slide_apply_layout then theme_apply", "*layouts*"},
    {87, "findings/saved-master-loses-its-theme.pptx", "slide_background_alpha*", "slides.backgroundAlpha"},
    {87, "findings/saved-master-loses-its-theme.pptx", "text_outline*", "slides/text.runs.outline"},
}};

// Each path ends in the session that it compares: with its own saved file where it ends in ", saved", else with the
// session of the same path without saves. A faint text is at "slides/KIND contrast". Every path now agrees.
constexpr std::array<KnownDifference, 0> path_ledger{};

}  // namespace

std::span<const KnownDifference> known_differences() { return ledger; }

std::span<const KnownDifference> known_path_differences() { return path_ledger; }

const KnownDifference* known(std::string_view deck, std::string_view op, std::string_view where,
                             std::span<const KnownDifference> entries) {
  const auto matches = [](std::string_view pattern, std::string_view text) {
    return fnmatch(std::string(pattern).c_str(), std::string(text).c_str(), 0) == 0;
  };
  const auto found = std::ranges::find_if(entries, [&](const KnownDifference& entry) {
    return matches(entry.deck, deck) && matches(entry.op, op) && matches(entry.where, where);
  });
  return found == entries.end() ? nullptr : &*found;
}

}  // namespace korvelin::test
