/*
 * Builds the three requests that change a deck's theme, colour set and font set after an edit. The
 * caller's turn picks one name from each list by remainder, and a pick that equals the deck's own
 * value gives way to the next name in the list. Nothing is kept between calls, so the same deck,
 * turn and themes give the same requests.
 */
#include "operations/consistency/later_requests.h"

#include <array>
#include <string_view>

namespace korvelin::test {
namespace {

using json::Object;
using json::Value;

// The size is written out and has to match the names: with fewer names the rest would be empty
// strings, which a turn could then pick as an id.
constexpr std::array<std::string_view, 24> colors{
    "office", "office-2013-2022", "office-2007-2010", "grayscale",  "blue-warm",
    "blue",   "blue-ii",          "blue-green",       "green",      "green-yellow",
    "yellow", "yellow-orange",    "orange",           "orange-red", "red-orange",
    "red",    "red-violet",       "violet",           "violet-ii",  "median",
    "paper",  "marquee",          "slipstream",       "aspect"};

// With 26 names against 24 colour sets the pairs shift from round to round: turn 24 takes the
// first colours again, but the fonts twcenmt.
constexpr std::array<std::string_view, 26> fonts{"office",
                                                 "office-2013-2022",
                                                 "office-2007-2010",
                                                 "calibri",
                                                 "arial",
                                                 "corbel",
                                                 "candara",
                                                 "cambria",
                                                 "garamond",
                                                 "georgia",
                                                 "calibri-cambria",
                                                 "consolas-verdana",
                                                 "arial-timesnewroman",
                                                 "arialblack-arial",
                                                 "calibrilight-constantia",
                                                 "centurygothic",
                                                 "centurygothic-palatinolinotype",
                                                 "centuryschoolbook",
                                                 "constantia-franklingothicbook",
                                                 "franklingothic",
                                                 "garamond-trebuchetms",
                                                 "gillsansmt",
                                                 "timesnewroman-arial",
                                                 "trebuchetms",
                                                 "twcenmt",
                                                 "twcenmt-rockwell"};

// The item at `turn`, or the one after it where that is the deck's own.
template <typename Names>
std::string other_than(const Names& names, std::size_t turn, const Value& own) {
  // The list must not be empty, as the remainder would divide by zero, and the step needs a
  // different name to follow. Among the 24 colours turn 23 lands on aspect; a deck that has aspect
  // gets index 24 % 24 = 0, office.
  const std::string_view chosen = names[turn % names.size()];
  return std::string(own == chosen ? names[(turn + 1) % names.size()] : chosen);
}

}  // namespace

std::vector<LaterRequest> later_requests(const Value& deck, std::size_t turn, std::span<const std::string> themes) {
  const Value& theme = deck["theme"];
  // Another turn than the look edits take, so that a deck does not meet the same theme twice.
  const std::size_t theme_turn = turn + themes.size() / 2;
  return {{"theme_apply", Object{{"themeId", other_than(themes, theme_turn, theme["id"])}}},
          {"theme_colors", Object{{"colorsId", other_than(colors, turn, theme["colorsId"])}}},
          {"theme_fonts", Object{{"fontsId", other_than(fonts, turn, theme["fontsId"])}}}};
}

}  // namespace korvelin::test
