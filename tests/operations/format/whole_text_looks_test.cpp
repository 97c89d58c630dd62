// A look that a request sets on the whole of a text reaches all of its letters: where runs state a look of that kind
// of their own, it takes their place, in the session, in the file saved from it, and under a theme applied after.
#include <gmock/gmock.h>

#include <functional>
#include <string>
#include <string_view>

#include "harness/deck_builder.h"
#include "harness/host.h"
#include "harness/round_trip/reopening.h"
#include "harness/samples.h"
#include "json/writer.h"
#include "opc/package.h"
#include "support/text.h"

namespace korvelin::test {
namespace {

using testing::IsEmpty;

const json::Value red_to_blue = R"({"gradient":{"angle":90,"scaled":false,"stops":[
    {"position":0,"color":"#FF0000"},{"position":100,"color":"#0000FF"}]}})"_json;

// A text box whose runs state their own size and typeface, and paint of their own: a fixed colour, a theme colour made
// half transparent, and none at all.
Bytes box_of_own_runs() {
  DeckBuilder deck;
  const std::string box = shape(
      {4, "", concat({frame(0, 0, 4000000, 900000), R"(<a:prstGeom prst="rect"><a:avLst/></a:prstGeom>)"}),
       text_body(R"(<a:p><a:r><a:rPr lang="en-US" sz="2000"><a:solidFill><a:srgbClr val="C00000"/></a:solidFill>)"
                 R"(<a:latin typeface="Georgia"/></a:rPr><a:t>Fixed </a:t></a:r>)"
                 R"(<a:r><a:rPr lang="en-US" sz="2400"><a:solidFill><a:schemeClr val="accent2"><a:alpha val="50000"/>)"
                 R"(</a:schemeClr></a:solidFill><a:latin typeface="Courier New"/></a:rPr><a:t>themed </a:t></a:r>)"
                 R"(<a:r><a:rPr lang="en-US" sz="2400"><a:noFill/><a:latin typeface="Courier New"/></a:rPr>)"
                 R"(<a:t>hollow</a:t></a:r></a:p>)")});
  deck.add_slide(replace_all(box, "<p:cNvSpPr/>", R"(<p:cNvSpPr txBox="1"/>)"));
  return deck.bytes();
}

bool states_paint(const json::Value& run) {
  return run.find("color") || run.find("colorTheme") || run.find("colorAlpha") || run.find("fillNone");
}

// Sends the request, and holds the file saved after it to what the session shows, then and after a later theme.
void expect_file_agrees(Host& host, const Bytes& source, std::string_view op, const json::Value& params,
                        std::string_view slide, std::string_view name) {
  const json::Value answer = host.ok(op, params);
  EXPECT_TRUE(answer["unsaved"].is_null()) << name << ": " << json::to_text(answer["unsaved"]);
  const Bytes saved = host.save();
  EXPECT_EQ(package_faults(saved, source), "") << name;
  EXPECT_THAT(differences_on_reopening(host, saved, slide), IsEmpty()) << name;
  Host reopened = reopened_after(host, saved, "theme_apply", R"({"themeId":"facet"})"_json);
  EXPECT_THAT(shown_differences(host.deck(), reopened.deck(), slide), IsEmpty()) << name;
}

TEST(WholeTextLooks, ALookOfTheWholeTextTakesThePlaceOfWhatTheRunsStateOfIt) {
  const json::Value target = R"({"slideId":"slide1","elementId":"slide1-4"})"_json;
  struct Case {
    std::string_view op;
    json::Value params;
    // What the session shows of one run once the look is set.
    std::function<void(const json::Value& run, const json::Value& style)> expect;
  };
  const Case cases[] = {
      {"text_gradient_fill", merged(target, red_to_blue),
       [](const json::Value& run, const json::Value& style) {
         EXPECT_FALSE(states_paint(run)) << json::to_text(run);
         EXPECT_TRUE(style["gradient"].is_object());
       }},
      {"shape_style", R"({"slideId":"slide1","elementIds":["slide1-4"],"style":10})"_json,
       [](const json::Value& run, const json::Value& style) {
         EXPECT_EQ(run["color"], style["color"]) << json::to_text(run);
         EXPECT_FALSE(run.find("fillNone")) << json::to_text(run);
       }},
      // An outline and effects are looks of their own kind, and leave the paint of the runs as it is.
      {"text_outline", merged(target, R"({"line":{"color":"accent4","width":19050}})"_json),
       [](const json::Value& run, const json::Value&) { EXPECT_TRUE(states_paint(run)) << json::to_text(run); }},
      {"text_effects", merged(target, R"({"effects":{"glow":{"color":"accent1","alpha":40,"radius":63500}}})"_json),
       [](const json::Value& run, const json::Value&) { EXPECT_TRUE(states_paint(run)) << json::to_text(run); }},
  };
  for (const auto& [op, params, expect] : cases) {
    const Bytes source = box_of_own_runs();
    Host host = Host::with_package(source);
    expect_file_agrees(host, source, op, params, "slide1", op);
    const json::Value element = host.element("slide1-4");
    const json::Value& runs = element["runs"];
    ASSERT_TRUE(runs.is_array()) << op;
    for (const json::Value& run : runs.items()) {
      expect(run, element["style"]);
      // The runs keep their size and typeface, which none of these looks sets.
      EXPECT_TRUE(run.find("size") && run.find("font")) << op << ": " << json::to_text(run);
    }
  }
}

// Taken away again, the gradient leaves all the letters the colour of its first stop, which is the text's own.
TEST(WholeTextLooks, TheColourThatAGradientLeavesIsTheTextsOwn) {
  const json::Value target = R"({"slideId":"slide1","elementId":"slide1-4"})"_json;
  const Bytes source = box_of_own_runs();
  Host host = Host::with_package(source);
  host.ok("text_gradient_fill", merged(target, red_to_blue));
  expect_file_agrees(host, source, "text_gradient_fill", merged(target, R"({"gradient":null})"_json), "slide1",
                     "taken away");
  Host later = Host::with_package(host.save());
  for (Host* session : {&host, &later}) {
    session->ok("theme_apply", R"({"themeId":"facet"})"_json);
    const json::Value shown = session->element("slide1-4");
    EXPECT_EQ(shown["style"]["color"], "#FF0000");
    for (const json::Value& run : shown["runs"].items()) EXPECT_FALSE(states_paint(run)) << json::to_text(run);
  }
}

// Text boxes of library decks whose runs state their colour, given a gradient.
TEST(WholeTextLooks, AGradientReachesTheLettersOfRunsOfTheirOwnColour) {
  if (!have_samples()) GTEST_SKIP() << "no sample decks";
  struct Case {
    std::string_view deck;
    std::string_view slide;
    std::string_view element;
  };
  for (const auto& [deck, slide, element] :
       {Case{"library-samples/078 textbox.pptx", "slide1", "slide1-4"},
        Case{"library-samples/033.pptx", "slide959", "slide959-3"},
        Case{"library-samples/autoshape-case007.pptx", "slide226", "slide226-10"}}) {
    const Bytes source = read_deck(deck);
    Host host = Host::with_package(source);
    const json::Value params = merged(json::Object{{"slideId", slide}, {"elementId", element}}, red_to_blue);
    expect_file_agrees(host, source, "text_gradient_fill", params, slide, deck);
    const json::Value shown = host.element(element);
    for (const json::Value& run : shown["runs"].items())
      EXPECT_FALSE(states_paint(run)) << deck << ": " << json::to_text(run);
  }
}

}  // namespace
}  // namespace korvelin::test
