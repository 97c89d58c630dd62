// A new deck that takes a second built-in theme is one deck in the session and in its file, and its text stands out
// from the ground that it stands on, as it does in a new deck of the second theme.
#include <fmt/format.h>
#include <gmock/gmock.h>

#include <string>
#include <string_view>
#include <vector>

#include "harness/contrast.h"
#include "harness/host.h"
#include "harness/round_trip/reopening.h"

namespace korvelin::test {
namespace {

using testing::IsEmpty;

std::string text_of(const json::Value& value) { return std::string(value.as_string().value_or("")); }

// A new deck in the theme, with words in each placeholder of its title slide and of a second slide.
Host deck_in(std::string_view theme) {
  Host host;
  host.ok("deck_new", json::Object{{"themeId", theme}});
  const json::Value title_slide = host.deck()["slides"][0];
  const json::Value second = host.ok("slide_add")["slide"];
  for (const json::Value* slide : {&title_slide, &second}) {
    for (const json::Value& element : (*slide)["elements"].items()) {
      host.ok("text_splice",
              json::Object{{"slideId", (*slide)["id"]}, {"elementId", element["id"]}, {"at", 0}, {"insert", "Words"}});
    }
  }
  return host;
}

// Whether the placeholder of the kind on the slide at that place stands out from its ground by less than 3:1.
bool is_faint(const json::Value& deck, std::size_t place, const json::Value& kind) {
  const json::Value& slide = deck["slides"][place];
  const auto ground = slide_ground(deck, slide);
  for (const json::Value& element : slide["elements"].items()) {
    const std::string color = text_of(element["style"]["color"]);
    if (ground && element["placeholder"] == kind && color.starts_with('#') && contrast_ratio(color, *ground) < 3)
      return true;
  }
  return false;
}

// "slide kind: colour on ground" for each text of the deck that stands out from its ground by less than 3:1 where it
// does not in `clear`, a new deck in the same theme.
std::vector<std::string> faint_text(const json::Value& deck, const json::Value& clear) {
  std::vector<std::string> faint;
  for (std::size_t place = 0; place < deck["slides"].items().size(); ++place) {
    const json::Value& slide = deck["slides"][place];
    for (const json::Value& element : slide["elements"].items()) {
      const json::Value& kind = element["placeholder"];
      if (!kind.is_string() || !is_faint(deck, place, kind) || is_faint(clear, place, kind)) continue;
      faint.push_back(fmt::format("{} {}: {} on {}", text_of(slide["id"]), text_of(kind),
                                  text_of(element["style"]["color"]), slide_ground(deck, slide).value_or("")));
    }
  }
  return faint;
}

// Pairs of each kind that went wrong, without a save between the two themes and with one. The first theme's title
// layout, which the second keeps, stands on an accent with the mapping for it: the second theme's master states its
// design's colour as a value ("dividend") or by one that the layout's mapping gives otherwise ("facet"), or its colours
// turn that accent from dark to light ("circuit", "meadow"), and the text colour that the layout's file states has to
// turn with the mapping. And the second theme takes away the ground of the first one's title look ("office-theme").
TEST(ThemePairs, ASecondThemeGivesTheSessionAndItsFileOneLegibleDeck) {
  struct Case {
    std::string_view first;
    std::string_view second;
    bool saved_between = false;
  };
  for (const auto& [first, second, saved_between] :
       {Case{"axis", "dividend"}, Case{"axis", "facet"}, Case{"axis", "circuit"}, Case{"axis", "meadow"},
        Case{"modulo", "office-theme"}, Case{"axis", "circuit", true}, Case{"axis", "badge", true}}) {
    SCOPED_TRACE(fmt::format("{} then {}{}", first, second, saved_between ? ", saved between" : ""));
    const json::Value clear = deck_in(second).deck();
    Host host = deck_in(first);
    if (saved_between) host = Host::with_package(host.save());
    host.ok("theme_apply", json::Object{{"themeId", second}});
    const Bytes saved = host.save();
    EXPECT_THAT(differences_on_reopening(host, saved), IsEmpty());
    EXPECT_THAT(faint_text(host.deck(), clear), IsEmpty());
    EXPECT_THAT(faint_text(Host::with_package(saved).deck(), clear), IsEmpty());
  }
}

}  // namespace
}  // namespace korvelin::test
