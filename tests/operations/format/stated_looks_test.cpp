// A size or a colour that a text states is its own, and stays under every later theme, whatever the themes before gave
// it: the session and the file saved from it agree on it, whichever way they came there.
#include <gmock/gmock.h>

#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

#include "harness/deck_builder.h"
#include "harness/host.h"
#include "harness/round_trip/reopening.h"
#include "harness/samples.h"
#include "support/text.h"

namespace korvelin::test {
namespace {

using testing::IsEmpty;

json::Value theme(std::string_view id) { return json::Object{{"themeId", id}}; }

// The values of one look that the element's runs show, each once: a run's own, else the text's.
std::vector<json::Value> shown(const json::Value& element, std::string_view run_key, std::string_view style_key) {
  std::vector<json::Value> looks;
  const json::Value runs = element["runs"];
  for (const json::Value& run : runs.is_array() ? *runs.as_array() : json::Array{json::Object{}}) {
    const json::Value& look = run[run_key].is_null() ? element["style"][style_key] : run[run_key];
    if (std::ranges::find(looks, look) == looks.end()) looks.push_back(look);
  }
  return looks;
}

// A body whose runs state a size or a colour that the first theme happens to give the body: a second theme leaves it to
// them in the session, in the file saved after the first theme, and in a session given the second theme straight away.
// Unchanged, the sample's runs state the size that the first theme gives; the last body begins with an empty paragraph
// whose end mark states the size of the run after it.
TEST(StatedLooks, WhatRunsStateStaysTheirsThoughAThemeBeforeGaveTheSame) {
  SKIP_WITHOUT_SAMPLES();
  struct Case {
    std::string_view deck;
    bool finding;
    std::string_view body;
    std::string_view first;
    std::string_view then;
    std::string_view run_key;
    std::string_view style_key;
    json::Value stated;
  };
  const Case cases[] = {
      {"own-size-equal-to-a-theme.pptx", true, "slide32-39939", "integral", "shoji", "size", "fontSize", 22.0},
      {"own-colour-equal-to-a-theme.pptx", true, "slide32-39939", "office-2013-2022-theme", "dune", "color", "color",
       "#000000"},
      {"field-samples/2411-Performance_Up.pptx", false, "slide32-39939", "office-theme", "shoji", "size", "fontSize",
       28.0},
      {"sized-empty-first-paragraph.pptx", true, "slide1-3", "office-theme", "shoji", "size", "fontSize", 28.0},
  };
  for (const Case& it : cases) {
    SCOPED_TRACE(concat({it.deck, ": ", it.first, " then ", it.then}));
    const Bytes source = it.finding ? read_finding(it.deck) : read_deck(it.deck);
    const std::vector<json::Value> stated{it.stated};
    Host host = Host::with_package(source);
    host.ok("theme_apply", theme(it.first));
    const Bytes saved = host.save();
    EXPECT_EQ(package_faults(saved, source), "");
    Host reopened = reopened_after(host, saved, "theme_apply", theme(it.then));
    Host straight = Host::with_package(source);
    straight.ok("theme_apply", theme(it.then));
    EXPECT_EQ(shown(host.element(it.body), it.run_key, it.style_key), stated) << "session";
    EXPECT_EQ(shown(reopened.element(it.body), it.run_key, it.style_key), stated) << "file";
    EXPECT_EQ(shown(straight.element(it.body), it.run_key, it.style_key), stated) << "straight away";
    EXPECT_THAT(shown_differences(host.deck(), reopened.deck(), it.body.substr(0, it.body.find('-'))), IsEmpty());
  }
}

// A body whose runs state the size and the fixed colour that the first theme's layout gives its body, and a title
// that states the size of the first theme's title: the second theme leaves them to the runs, in the session as in the
// file saved after the first theme.
TEST(StatedLooks, WhatAPlaceholdersRunsStateStaysTheirsUnderTheThemeAfterOneThatGaveTheSame) {
  DeckBuilder deck;
  deck.add_slide(
      shape({2, R"(<p:ph type="title"/>)", "",
             text_body(R"(<a:p><a:r><a:rPr lang="en-US" sz="3800"/><a:t>Plan</a:t></a:r></a:p>)")}) +
      shape({3, R"(<p:ph type="body" idx="1"/>)", "",
             text_body(R"(<a:p><a:r><a:rPr lang="en-US" sz="2000"><a:solidFill><a:srgbClr val="FFFFFF"/>)"
                       R"(</a:solidFill></a:rPr><a:t>One</a:t></a:r></a:p><a:p><a:r><a:rPr lang="en-US" sz="2000">)"
                       R"(<a:solidFill><a:srgbClr val="FFFFFF"/></a:solidFill></a:rPr><a:t>Two</a:t></a:r></a:p>)")}));
  Host host = Host::with_package(deck.bytes());
  const auto looks = [](Host& of, std::string_view id) {
    const json::Value element = of.element(id);
    return std::pair(shown(element, "size", "fontSize"), shown(element, "color", "color"));
  };
  const auto body = std::pair(std::vector<json::Value>{20.0}, std::vector<json::Value>{"#FFFFFF"});
  host.ok("theme_apply", theme("ion"));
  ASSERT_EQ(looks(host, "slide1-3"), body);
  ASSERT_EQ(host.element("slide1-2")["style"]["fontSize"], 38.0);
  Host reopened = reopened_after(host, host.save(), "theme_apply", theme("shoji"));
  EXPECT_EQ(looks(host, "slide1-3"), body);
  EXPECT_EQ(looks(host, "slide1-2").first, std::vector<json::Value>{38.0});
  EXPECT_THAT(shown_differences(host.deck(), reopened.deck(), "slide1"), IsEmpty());
}

// A body whose runs state black, which the deck's text colour becomes under new colours: moved onto a layout whose body
// gives its text an accent, it keeps the black of its own, in the session as in its file.
TEST(StatedLooks, AColourThatRunsStateStaysTheirsOnANewLayoutThoughTheOldOneCameToGiveTheSame) {
  DeckBuilder deck;
  std::string accented = deck.text_of(DeckBuilder::layout);
  const std::string_view body_slot = R"(<p:ph type="body" idx="1"/></p:nvPr></p:nvSpPr><p:spPr></p:spPr><p:txBody>)";
  ASSERT_NE(accented.find(concat({body_slot, "<a:bodyPr/><a:lstStyle/>"})), std::string::npos);
  accented = replace_all(accented, concat({body_slot, "<a:bodyPr/><a:lstStyle/>"}),
                         concat({body_slot, R"(<a:bodyPr/><a:lstStyle><a:lvl1pPr><a:defRPr><a:solidFill>)",
                                 R"(<a:schemeClr val="accent1"/></a:solidFill></a:defRPr></a:lvl1pPr></a:lstStyle>)"}));
  deck.add_layout(accented);
  deck.add_slide(shape({3, R"(<p:ph type="body" idx="1"/>)", "",
                        text_body(R"(<a:p><a:r><a:rPr lang="en-US"><a:solidFill><a:srgbClr val="000000"/>)"
                                  R"(</a:solidFill></a:rPr><a:t>Body</a:t></a:r></a:p>)")}));
  Host host = Host::with_package(deck.bytes());
  host.ok("theme_colors", R"({"colorsId":"green"})"_json);
  host.ok("slide_apply_layout", R"({"slideId":"slide1","layoutId":"slideLayout2"})"_json);
  EXPECT_EQ(shown(host.element("slide1-3"), "color", "color"), std::vector<json::Value>{"#000000"});
  EXPECT_THAT(differences_on_reopening(host, host.save(), "slide1"), IsEmpty());
}

// A typeface that a title's run names, the one that its text inherits as the minor font of its master's theme: a file
// that states it and a request that sets it make it the run's own alike, so it stays when the slide moves to a master
// whose theme has another, or a new theme moves it there, in the session as in the file saved after the request.
TEST(StatedLooks, ATypefaceThatRunsNameStaysTheirsThoughTheirTextInheritedTheSame) {
  DeckBuilder deck;
  deck.add_second_master(deck.text_of(DeckBuilder::master), deck.text_of(DeckBuilder::layout),
                         replace_all(deck.text_of(DeckBuilder::theme), R"(typeface="Body")", R"(typeface="Other")"));
  deck.add_slide(shape({2, R"(<p:ph type="body" idx="1"/>)", "",
                        text_body(R"(<a:p><a:r><a:rPr lang="en-US"><a:latin typeface="Other"/></a:rPr>)"
                                  R"(<a:t>Plan</a:t></a:r></a:p>)")}) +
                     shape({3, R"(<p:ph type="body" idx="1"/>)", frame(0, 0, 914400, 914400),
                            text_body(R"(<a:p><a:r><a:rPr lang="en-US"/><a:t>One</a:t></a:r></a:p>)")}),
                 "", DeckBuilder::second_layout);
  const json::Value to_first = R"({"slideId":"slide1","layoutId":"slideLayout1"})"_json;
  for (const auto& [op, params] :
       {std::pair("slide_apply_layout", to_first), std::pair("theme_apply", theme("organic"))}) {
    SCOPED_TRACE(op);
    Host host = Host::with_package(deck.bytes());
    ASSERT_EQ(shown(host.element("slide1-3"), "font", "fontFamily"), std::vector<json::Value>{"Other"});
    host.ok("text_format", R"({"slideId":"slide1","elementId":"slide1-3","format":{"font":"Other"}})"_json);
    Host reopened = reopened_after(host, host.save(), op, params);
    for (const std::string_view id : {"slide1-2", "slide1-3"}) {
      EXPECT_EQ(shown(host.element(id), "font", "fontFamily"), std::vector<json::Value>{"Other"}) << id << " session";
      EXPECT_EQ(shown(reopened.element(id), "font", "fontFamily"), std::vector<json::Value>{"Other"}) << id << " file";
    }
    EXPECT_THAT(shown_differences(host.deck(), reopened.deck(), "slide1"), IsEmpty());
  }
}

// A gradient gives a text the colour of its first stop as its own, though that is the colour that the text inherited:
// the red that a title takes from its layout's slot, in a fixture and in a sample. It stays when a later theme moves
// the slide onto the theme's layout of that name, in the file saved with the gradient as in the session, and shows
// once the gradient is taken away.
TEST(StatedLooks, TheFirstStopOfATextsGradientIsItsOwnColourThoughItWasTheInheritedOne) {
  struct Case {
    std::string_view name;
    Bytes source;
    std::string_view element;
    std::string_view stop;
  };
  DeckBuilder deck;
  deck.replace(DeckBuilder::layout, "<p:sldLayout xmlns", R"(<p:sldLayout type="obj" xmlns)");
  deck.replace(DeckBuilder::layout, "<p:cSld>", R"(<p:cSld name="Title and Content">)");
  deck.replace(DeckBuilder::layout,
               R"(<p:ph type="title"/></p:nvPr></p:nvSpPr><p:spPr></p:spPr><p:txBody><a:bodyPr/>)"
               R"(<a:lstStyle/>)",
               R"(<p:ph type="title"/></p:nvPr></p:nvSpPr><p:spPr></p:spPr><p:txBody><a:bodyPr/><a:lstStyle>)"
               R"(<a:lvl1pPr><a:defRPr><a:solidFill><a:srgbClr val="FF0000"/></a:solidFill></a:defRPr></a:lvl1pPr>)"
               R"(</a:lstStyle>)");
  deck.add_slide(shape(
      {2, R"(<p:ph type="title"/>)", "", text_body(R"(<a:p><a:r><a:rPr lang="en-US"/><a:t>Plan</a:t></a:r></a:p>)")}));
  std::vector<Case> cases{{"title", deck.bytes(), "slide1-2", "#FF0000"}};
  if (have_samples()) {
    cases.push_back({"library-samples/autoshape-case012.pptx", read_deck("library-samples/autoshape-case012.pptx"),
                     "slide79-2", "#FF0000"});
  }
  for (const Case& it : cases) {
    SCOPED_TRACE(it.name);
    const std::string_view slide = it.element.substr(0, it.element.find('-'));
    const json::Value target{json::Object{{"slideId", slide}, {"elementId", it.element}}};
    const json::Value stops = json::Array{json::Object{{"position", 0}, {"color", it.stop}},
                                          json::Object{{"position", 100}, {"color", "#0000FF"}}};
    Host host = Host::with_package(it.source);
    ASSERT_EQ(host.element(it.element)["style"]["color"], it.stop);
    host.ok(
        "text_gradient_fill",
        merged(target, json::Object{{"gradient", json::Object{{"angle", 90}, {"scaled", true}, {"stops", stops}}}}));
    const Bytes saved = host.save();
    EXPECT_EQ(package_faults(saved, it.source), "");
    Host reopened = reopened_after(host, saved, "theme_apply", theme("atlas"));
    EXPECT_EQ(host.element(it.element)["style"]["color"], it.stop) << "session";
    EXPECT_EQ(reopened.element(it.element)["style"]["color"], it.stop) << "file";
    for (Host* both : {&host, &reopened}) both->ok("text_gradient_fill", merged(target, R"({"gradient":null})"_json));
    EXPECT_THAT(shown_differences(host.deck(), reopened.deck(), slide), IsEmpty());
  }
}

}  // namespace
}  // namespace korvelin::test
