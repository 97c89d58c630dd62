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
constexpr std::array<KnownDifference, 7> ledger{{
    // A theme of the catalog gives a title layout the ground of its title look, and the next theme of the catalog
    // gives it its own title look in turn, knowing the layout's ground for that of the theme it replaces. A saved file
    // names its theme after its part and says nothing of which theme of the catalog it was, so from the file the
    // layout keeps that ground, and on a dark one the mapping that goes with it.
    {69, "field-samples/SampleShow.pptx", "theme_apply then theme_apply", "layouts.background"},
    {69, "library-samples/088 issue-587-target.pptx", "theme_apply then theme_apply", "layouts.background"},
    {69, "strict/sldsz-Slide_Size-type-b4iso.pptx", "theme_apply then theme_apply", "layouts.background"},
    {69, "strict/sldsz-Slide_Size-type-b4iso.pptx", "theme_apply then theme_apply", "layouts.colorMap"},
    {69, "strict/sldsz-Slide_Size-type-b4iso.pptx", "theme_apply then theme_apply", "slides.colorMap"},
    // Text of no colour of its own, or in the look that a theme of the catalog gave it, is held by the session as a
    // plain value where the file states a reference, or the other way round: a text box inserted under a master that
    // maps the text colour to a light one, runs in tx1 inside a shape whose style gives lt1, and text that a theme of
    // the catalog coloured with its design. The next theme or colours then move one side only.
    {69, "*", "* then theme_apply", "slides/text.runs.color"},
    {69, "*", "* then theme_colors", "slides/text.runs.color"},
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
