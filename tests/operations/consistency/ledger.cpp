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
constexpr std::array<KnownDifference, 42> ledger{{
    // A theme font that runs take from a new layout, a reset or the master that a new theme moves their slide onto is
    // written as its name on a few decks, so the next theme reaches it in the session only.
    {69, "*", "* then theme_apply", "slides/text.runs.font"},
    {69, "*", "* then theme_fonts", "slides/text.runs.font"},
    // Under a master that maps the text colour to a light one, the reader does not take text of no colour of its own
    // as text in the plain text colour, and its free-text look ignores the mapping; so the next change of colours
    // moves one side only.
    {69, "*", "theme_apply then theme_fonts", "slides/text.runs.color"},
    {69, "*", "* then theme_apply", "slides/text.runs.color"},
    {69, "*", "* then theme_colors", "slides/text.runs.color"},
    // A built-in theme's layout whose own colour mapping equals its master's is saved as following the master, and
    // read so, so a later theme whose master maps otherwise moves the file's layout and not the session's; likewise a
    // layout's background, and one placeholder's size, that the session takes from the built-in theme.
    {69, "field-samples/SampleShow.pptx", "theme_apply then theme_apply", "layouts.background"},
    {69, "library-samples/088 issue-587-target.pptx", "theme_apply then theme_apply", "layouts.background"},
    {69, "strict/sldsz-Slide_Size-type-b4iso.pptx", "theme_apply then theme_apply", "layouts.background"},
    {69, "strict/webPr-WebProperties-ImageTargetResolution-imgsz-1024x786.pptx", "placeholder_update then theme_apply",
     "slides/text.runs.size"},
    {69, "*", "* then theme_apply", "layouts.colorMap"},
    {69, "*", "* then theme_apply", "slides.colorMap"},
    // One text gradient of theme colours follows the next theme in the file and not in the session; its cause is not
    // yet found.
    {69, "field-samples/customGeo.pptx", "master_preserve then theme_apply", "slides/text.gradient.angle"},
    {69, "field-samples/customGeo.pptx", "master_preserve then theme_apply", "slides/text.gradient.scaled"},
    {69, "field-samples/customGeo.pptx", "master_preserve then theme_apply", "slides/text.gradient.stops.color"},
    {69, "field-samples/customGeo.pptx", "master_preserve then theme_apply", "slides/text.gradient.stops.position"},
    {69, "field-samples/customGeo.pptx", "page_orientation_set then theme_apply", "slides/text.gradient.angle"},
    {69, "field-samples/customGeo.pptx", "page_orientation_set then theme_apply", "slides/text.gradient.scaled"},
    {69, "field-samples/customGeo.pptx", "page_orientation_set then theme_apply", "slides/text.gradient.stops.color"},
    {69, "field-samples/customGeo.pptx", "page_orientation_set then theme_apply",
     "slides/text.gradient.stops.position"},
    {69, "field-samples/customGeo.pptx", "placeholder_update then theme_apply", "slides/text.gradient.angle"},
    {69, "field-samples/customGeo.pptx", "placeholder_update then theme_apply", "slides/text.gradient.scaled"},
    {69, "field-samples/customGeo.pptx", "placeholder_update then theme_apply", "slides/text.gradient.stops.color"},
    {69, "field-samples/customGeo.pptx", "placeholder_update then theme_apply", "slides/text.gradient.stops.position"},
    // A new chart holds its text, axis and grid colours resolved, so they do not follow a new theme as the file's
    // scheme colours do.
    {69, "theme dark-gradient", "chart_insert then theme_apply", "slides/opaque.chart.axisColor"},
    {69, "theme dark-gradient", "chart_insert then theme_apply", "slides/opaque.chart.gridColor"},
    {69, "theme dark-gradient", "chart_insert then theme_apply", "slides/opaque.chart.text.catAx.color"},
    {69, "theme dark-gradient", "chart_insert then theme_apply", "slides/opaque.chart.text.legend.color"},
    {69, "theme dark-gradient", "chart_insert then theme_apply", "slides/opaque.chart.text.title.color"},
    {69, "theme dark-gradient", "chart_insert then theme_apply", "slides/opaque.chart.text.valAx.color"},
    {69, "theme film-burn", "chart_insert then theme_apply", "slides/opaque.chart.axisColor"},
    {69, "theme film-burn", "chart_insert then theme_apply", "slides/opaque.chart.gridColor"},
    {69, "theme film-burn", "chart_insert then theme_apply", "slides/opaque.chart.text.catAx.color"},
    {69, "theme film-burn", "chart_insert then theme_apply", "slides/opaque.chart.text.legend.color"},
    {69, "theme film-burn", "chart_insert then theme_apply", "slides/opaque.chart.text.title.color"},
    {69, "theme film-burn", "chart_insert then theme_apply", "slides/opaque.chart.text.valAx.color"},
    {69, "theme helena", "chart_insert then theme_apply", "slides/opaque.chart.axisColor"},
    {69, "theme helena", "chart_insert then theme_apply", "slides/opaque.chart.gridColor"},
    {69, "theme helena", "chart_insert then theme_apply", "slides/opaque.chart.text.catAx.color"},
    {69, "theme helena", "chart_insert then theme_apply", "slides/opaque.chart.text.legend.color"},
    {69, "theme helena", "chart_insert then theme_apply", "slides/opaque.chart.text.title.color"},
    {69, "theme helena", "chart_insert then theme_apply", "slides/opaque.chart.text.valAx.color"},
    // A background picture's duotone is held resolved, so it does not follow a new theme as the file's scheme colours
    // do.
    {69, "field-samples/themes.pptx", "slide_background_alpha then theme_apply", "slides.backgroundPicture.duotone"},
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
