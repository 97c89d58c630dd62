// What a shape or a master leaves to the theme goes on following a later theme in a file saved and opened again, as it
// does in the session that saved it.
#include <fmt/format.h>
#include <gmock/gmock.h>

#include <ranges>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

#include "harness/deck_builder.h"
#include "harness/host.h"
#include "harness/round_trip/reopening.h"
#include "harness/samples.h"
#include "opc/package.h"
#include "support/text.h"

namespace korvelin::test {
namespace {

using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;

const json::Value target = R"({"slideId":"slide1","elementId":"slide1-4"})"_json;

// A rectangle that takes its outline from the first line style and its fill from the first fill style, in a theme whose
// first line style is half a point wide and darkens its colour, where the built-in themes' are wider and do not.
struct StyledShape {
  DeckBuilder deck;
  std::string slide;
  StyledShape() {
    deck.replace(DeckBuilder::theme, R"(<a:lnStyleLst><a:ln w="12700"><a:solidFill><a:schemeClr val="phClr"/>)",
                 R"(<a:lnStyleLst><a:ln w="6350"><a:solidFill><a:schemeClr val="phClr"><a:shade val="50000"/>)"
                 R"(</a:schemeClr>)");
    slide = deck.add_slide(
        shape({4, "", concat({frame(0, 0, 914400, 914400), R"(<a:prstGeom prst="rect"><a:avLst/></a:prstGeom>)"}),
               R"(<p:style><a:lnRef idx="1"><a:schemeClr val="accent1"/></a:lnRef><a:fillRef idx="1"><a:schemeClr )"
               R"(val="accent2"/></a:fillRef><a:effectRef idx="0"><a:schemeClr val="accent1"/></a:effectRef>)"
               R"(<a:fontRef idx="minor"><a:schemeClr val="lt1"/></a:fontRef></p:style>)"}));
  }
};

std::string part_text(const Bytes& package, std::string_view part) {
  return std::string(opc::Package::open(package).value().get(part).value().view());
}

// An outline made transparent or shaded states its paint, and leaves its width and its dash to its line style, so that
// a new theme's style of that number gives them in the file as in the session.
TEST(LaterThemes, AnOutlineOfItsOwnPaintKeepsTheWidthAndDashOfItsLineStyle) {
  const json::Value gradient = R"({"angle":90,"scaled":false,"stops":[{"position":0,"color":"#102030"},
                                   {"position":100,"color":"#FFFFFF"}]})"_json;
  struct Case {
    std::string_view op;
    json::Value params;
  };
  for (const auto& [op, params] : {Case{"shape_line_alpha", R"({"transparency":30})"_json},
                                   Case{"shape_gradient_line", json::Object{{"gradient", gradient}}}}) {
    StyledShape fixture;
    const Bytes source = fixture.deck.bytes();
    Host host = Host::with_package(source);
    host.ok(op, merged(target, params));
    const Bytes saved = host.save();
    const std::string slide = part_text(saved, fixture.slide);
    EXPECT_THAT(slide, HasSubstr(R"(<a:lnRef idx="1">)")) << op;
    EXPECT_THAT(slide, HasSubstr("<a:ln>")) << op;
    EXPECT_THAT(slide, Not(HasSubstr("prstDash"))) << op;
    EXPECT_EQ(package_faults(saved, source), "") << op;
    Host reopened = reopened_after(host, saved, "theme_apply", R"({"themeId":"facet"})"_json);
    EXPECT_NE(host.element("slide1-4")["line"]["width"], 6350) << op;
    EXPECT_THAT(shown_differences(host.deck(), reopened.deck(), "slide1"), IsEmpty()) << op;
  }
}

// A width that the user gives the outline is its own, and stays under a new theme.
TEST(LaterThemes, AnOutlineKeepsAWidthOfItsOwnUnderANewTheme) {
  StyledShape fixture;
  const Bytes source = fixture.deck.bytes();
  Host host = Host::with_package(source);
  host.ok("element_update", merged(target, R"({"line":{"width":25400}})"_json));
  host.ok("shape_line_alpha", merged(target, R"({"transparency":30})"_json));
  const Bytes saved = host.save();
  EXPECT_THAT(part_text(saved, fixture.slide), HasSubstr(R"(<a:ln w="25400">)"));
  Host reopened = reopened_after(host, saved, "theme_apply", R"({"themeId":"facet"})"_json);
  EXPECT_EQ(host.element("slide1-4")["line"]["width"], 25400);
  EXPECT_THAT(shown_differences(host.deck(), reopened.deck(), "slide1"), IsEmpty());
}

// An outline that states its own paint and leaves its width to its line style keeps leaving it there once a new theme
// has restyled the shape, so that the style of that number in the theme after gives the width in the file too.
TEST(LaterThemes, AnOutlineOfItsOwnPaintLeavesItsWidthToTheStyleOfEachNewTheme) {
  DeckBuilder deck;
  // As wide as the first theme's second line style, so that the outline shows no other width under it.
  deck.replace(DeckBuilder::theme, R"(</a:ln><a:ln w="12700">)", R"(</a:ln><a:ln w="25400">)");
  const std::string slide = deck.add_slide(
      shape({4, "",
             concat({frame(0, 0, 914400, 914400), R"(<a:prstGeom prst="rect"><a:avLst/></a:prstGeom>)",
                     R"(<a:ln><a:solidFill><a:schemeClr val="bg1"/></a:solidFill></a:ln>)"}),
             R"(<p:style><a:lnRef idx="2"><a:schemeClr val="accent1"/></a:lnRef><a:fillRef idx="1"><a:schemeClr )"
             R"(val="accent1"/></a:fillRef><a:effectRef idx="0"><a:schemeClr val="accent1"/></a:effectRef>)"
             R"(<a:fontRef idx="minor"><a:schemeClr val="lt1"/></a:fontRef></p:style>)"}));
  const Bytes source = deck.bytes();
  Host host = Host::with_package(source);
  host.ok("theme_apply", R"({"themeId":"crop"})"_json);
  const Bytes saved = host.save();
  const std::string written = part_text(saved, slide);
  EXPECT_THAT(written, HasSubstr(R"(<a:lnRef idx="2">)"));
  EXPECT_THAT(written, HasSubstr("<a:ln>"));
  EXPECT_THAT(written, Not(HasSubstr("prstDash")));
  EXPECT_EQ(package_faults(saved, source), "");
  Host reopened = reopened_after(host, saved, "theme_apply", R"({"themeId":"facet"})"_json);
  EXPECT_NE(host.element("slide1-4")["line"]["width"], 25400);
  EXPECT_THAT(shown_differences(host.deck(), reopened.deck(), "slide1"), IsEmpty());
}

// The styles give no fill a transparency, so a fill that the user made transparent is the shape's own: a new theme
// recolours it by its theme colour, as it does the fill that the file states, and leaves its transparency.
TEST(LaterThemes, AFillMadeTransparentKeepsItsTransparencyUnderANewTheme) {
  StyledShape fixture;
  const Bytes source = fixture.deck.bytes();
  Host host = Host::with_package(source);
  host.ok("shape_fill_alpha", merged(target, R"({"transparency":37})"_json));
  const Bytes saved = host.save();
  EXPECT_EQ(package_faults(saved, source), "");
  Host reopened = reopened_after(host, saved, "theme_apply", R"({"themeId":"droplet"})"_json);
  EXPECT_EQ(host.element("slide1-4")["fillAlpha"], 63);
  EXPECT_THAT(shown_differences(host.deck(), reopened.deck(), "slide1"), IsEmpty());
}

// A title whose second run states a size of its own, after a request that gives the whole title that size, another
// size or none of its own: the run keeps what it states under a new theme, and the rest of the title follows what it
// inherits, in the file as in the session.
TEST(LaterThemes, ARunKeepsTheSizeItStatesAndTheRestOfItsTextFollowsTheTheme) {
  DeckBuilder deck;
  deck.add_slide(shape({2, R"(<p:ph type="title"/>)", "",
                        text_body(R"(<a:p><a:r><a:rPr lang="en-US"/><a:t>a</a:t></a:r><a:br><a:rPr lang="en-US"/>)"
                                  R"(</a:br><a:r><a:rPr lang="en-US" sz="3600"/><a:t>b</a:t></a:r></a:p>)")}));
  const Bytes source = deck.bytes();
  for (const auto& [op, params] : {
           std::pair("placeholder_update",
                     R"({"fontSize":36,"kind":"title","target":{"id":"slideMaster1","kind":"master"}})"_json),
           std::pair("theme_apply", R"({"themeId":"circuit"})"_json),
           std::pair("slide_reset", R"({"slideIds":["slide1"]})"_json),
       }) {
    Host host = Host::with_package(source);
    host.ok(op, params);
    const json::Value runs = host.element("slide1-2")["runs"];
    Host reopened = Host::with_package(host.save());
    EXPECT_EQ(reopened.element("slide1-2")["runs"], runs) << op;
    for (Host* both : {&host, &reopened}) both->ok("theme_apply", R"({"themeId":"ion"})"_json);
    const json::Value title = reopened.element("slide1-2");
    EXPECT_EQ(title["style"]["fontSize"], 38.0) << op;
    EXPECT_EQ(title["runs"], runs) << op;
    EXPECT_THAT(shown_differences(host.deck(), reopened.deck(), "slide1"), IsEmpty()) << op;
  }
}

// A size or a colour that a request gives all of a title's text, equal to what the title inherits, is what its runs
// state in the file, and stays theirs there as in the session when a new theme gives the title another: a size on a
// run and on a field, the dark text colour that a tile gives, and the light one that it gives under a master that maps
// the text to a light colour.
TEST(LaterThemes, WhatRunsStateEqualToWhatTheyInheritStaysTheirsUnderANewTheme) {
  const std::string run = R"(<a:r><a:rPr lang="en-US"/><a:t>Title</a:t></a:r>)";
  const std::string field = R"(<a:fld id="{5C0A1B2E-3D4F-4A5B-8C6D-7E8F9A0B1C2D}" type="slidenum">)"
                            R"(<a:rPr lang="en-US"/><a:t>1</a:t></a:fld>)";
  const json::Value sized = R"({"slideId":"slide1","elementId":"slide1-2","format":{"size":44}})"_json;
  const json::Value tiled = R"({"slideId":"slide1","elementIds":["slide1-2"],"style":1})"_json;
  struct Case {
    std::string_view name;
    std::string text;
    std::string_view text_map;  // What the master maps tx1 to.
    std::string_view op;
    const json::Value& params;
    std::string_view then_theme;
  };
  const Case cases[] = {{"size of a run", run, "dk1", "text_format", sized, "ion"},
                        {"size of a field", field, "dk1", "text_format", sized, "ion"},
                        {"dark tile", run, "dk1", "shape_style", tiled, "meadow"},
                        {"light tile", run, "lt1", "shape_style",
                         R"({"slideId":"slide1","elementIds":["slide1-2"],"style":8})"_json, "meadow"}};
  for (const Case& it : cases) {
    DeckBuilder deck;
    deck.replace(DeckBuilder::master, R"(tx1="dk1")", concat({R"(tx1=")", it.text_map, R"(")"}));
    deck.add_slide(shape({2, R"(<p:ph type="title"/>)", "", text_body(concat({"<a:p>", it.text, "</a:p>"}))}));
    Host host = Host::with_package(deck.bytes());
    const auto looks = [&] {
      const json::Value style = host.element("slide1-2")["style"];
      return std::pair(style["color"], style["fontSize"]);
    };
    const auto inherited = looks();
    host.ok(it.op, it.params);
    const json::Value runs = host.element("slide1-2")["runs"];
    ASSERT_EQ(looks(), inherited) << it.name;
    Host reopened = Host::with_package(host.save());
    EXPECT_EQ(reopened.element("slide1-2")["runs"], runs) << it.name;
    for (Host* both : {&host, &reopened}) both->ok("theme_apply", json::Object{{"themeId", it.then_theme}});
    EXPECT_EQ(reopened.element("slide1-2")["runs"], runs) << it.name;
    EXPECT_THAT(shown_differences(host.deck(), reopened.deck(), "slide1"), IsEmpty()) << it.name;
  }
}

// A new text box states on its runs only what its file would not give it: a size or a colour stated there would be the
// runs' own, and stay under a new theme, where the session's text follows what it inherits. A new footer on a layout
// without its slot states its master's colour, which is its own in the session as in the file.
TEST(LaterThemes, NewTextLeavesToItsFileWhatTheFileGivesIt) {
  struct Case {
    std::string_view name;
    Bytes package;  // Empty for a new deck.
    std::string_view op;
    json::Value params;
    std::string_view slide;
  };
  std::vector<Case> cases{
      {"text box",
       {},
       "element_paste",
       R"({"slideId":"slide2","elements":[{"kind":"text","text":"Hi","runs":[{"text":"Hi","bold":true}],
           "transform":{"x":914400,"y":914400,"width":1828800,"height":914400,"rotation":0}}]})"_json,
       "slide2"}};
  // Footers on layouts that have no slot for them, under masters that give them a size, and a fixed colour.
  if (have_samples()) {
    const json::Value footers = R"({"footer":"Draft","number":true,"skipTitle":true})"_json;
    cases.push_back(
        {"footer", read_deck("field-samples/missing-blip-fill.pptx"), "header_footer_set", footers, "slide4"});
    cases.push_back({"fixed colour", read_deck("library-samples/019.pptx"), "header_footer_set", footers, "slide1"});
  }
  for (const auto& [name, package, op, params, slide] : cases) {
    Host host = package.empty() ? Host() : Host::with_package(package);
    if (package.empty()) host.ok("deck_new", R"({"themeId":"crop"})"_json);
    host.ok(op, params);
    Host reopened = reopened_after(host, host.save(), "theme_apply", R"({"themeId":"ion"})"_json);
    EXPECT_THAT(shown_differences(host.deck(), reopened.deck(), slide), IsEmpty()) << name;
  }
}

// A placeholder whose style selects a gradient fill takes that fill from its style, not from its slot, so a page whose
// layout or master changed leaves it to the style, and the next theme's style of that number gives it its own.
TEST(LaterThemes, APlaceholderKeepsTheGradientOfItsFillStyleWhenItsMasterChanges) {
  DeckBuilder deck;
  deck.replace(DeckBuilder::theme, R"(<a:fillStyleLst><a:solidFill><a:schemeClr val="phClr"/></a:solidFill>)",
               R"(<a:fillStyleLst><a:solidFill><a:schemeClr val="phClr"/></a:solidFill><a:gradFill><a:gsLst>)"
               R"(<a:gs pos="0"><a:schemeClr val="phClr"><a:tint val="50000"/></a:schemeClr></a:gs><a:gs pos="35000">)"
               R"(<a:schemeClr val="phClr"><a:tint val="37000"/></a:schemeClr></a:gs></a:gsLst>)"
               R"(<a:lin ang="16200000" scaled="1"/></a:gradFill>)");
  const std::string slide = deck.add_slide(
      shape({4, R"(<p:ph type="body" idx="1"/>)", frame(0, 0, 914400, 914400),
             concat({R"(<p:style><a:lnRef idx="0"><a:schemeClr val="accent1"/></a:lnRef><a:fillRef idx="2">)",
                     R"(<a:schemeClr val="accent1"/></a:fillRef><a:effectRef idx="0"><a:schemeClr val="accent1"/>)",
                     R"(</a:effectRef><a:fontRef idx="minor"><a:schemeClr val="dk1"/></a:fontRef></p:style>)",
                     text_body("<a:p><a:r><a:t>Body</a:t></a:r></a:p>")})}));
  const Bytes source = deck.bytes();
  Host host = Host::with_package(source);
  ASSERT_FALSE(host.element("slide1-4")["gradient"].is_null());
  host.ok("master_preserve", R"({"masterId":"slideMaster1","preserve":true})"_json);
  const Bytes saved = host.save();
  EXPECT_THAT(part_text(saved, slide), Not(HasSubstr("gradFill")));
  EXPECT_EQ(package_faults(saved, source), "");
  Host reopened = reopened_after(host, saved, "theme_apply", R"({"themeId":"facet"})"_json);
  EXPECT_THAT(shown_differences(host.deck(), reopened.deck(), "slide1"), IsEmpty());
}

// A file holds one set of text styles for a master: once a built-in theme's have taken the place of the master's own,
// a theme that brings none keeps them, in the session as in the file.
TEST(LaterThemes, AMasterKeepsTheTextStylesOfTheThemeBeforeUnderOneThatBringsNone) {
  DeckBuilder deck;
  deck.add_slide("");
  Host host = Host::with_package(deck.bytes());
  const json::Value own = host.deck()["masters"][0]["textStyles"];
  host.ok("theme_apply", R"({"themeId":"office-theme"})"_json);
  ASSERT_NE(host.deck()["masters"][0]["textStyles"], own);
  Host reopened = reopened_after(host, host.save(), "theme_apply", R"({"themeId":"graphite"})"_json);
  EXPECT_NE(host.deck()["masters"][0]["textStyles"], own);
  EXPECT_THAT(shown_differences(host.deck(), reopened.deck(), "slideMaster1"), IsEmpty());
}

// A new deck's master placeholders show the alignments of its theme's text styles, left too, as its file gives them;
// a later theme's text styles leave them as they are, in the session as in the file.
TEST(LaterThemes, ANewDecksMasterKeepsTheAlignmentsOfItsThemeUnderAnother) {
  Host host;
  host.ok("deck_new", R"({"themeId":"ion"})"_json);
  Host reopened = reopened_after(host, host.save(), "theme_apply", R"({"themeId":"mesh"})"_json);
  EXPECT_THAT(shown_differences(host.deck(), reopened.deck(), ""), IsEmpty());
}

// A text box that states no colour shows the text colour of its layout's mapping, which the file leaves to tx1: a new
// theme whose layout of that name maps the text to a light colour gives the box that colour in the session as in the
// file, whichever theme built the layout before.
TEST(LaterThemes, ATextBoxOfNoColourTakesTheTextColourOfTheNewLayoutsMapping) {
  Host host;
  host.ok("deck_new", R"({"themeId":"office-theme"})"_json);
  host.ok("element_insert", R"({"slideId":"slide2","element":{"kind":"text","text":"A caption",
                                "transform":{"x":914400,"y":914400,"width":1828800,"height":914400,"rotation":0}}})"_json);
  Host reopened = reopened_after(host, host.save(), "theme_apply", R"({"themeId":"axis"})"_json);
  EXPECT_EQ(host.element("slide2-4")["style"]["color"], "#FFFFFF");
  EXPECT_THAT(shown_differences(host.deck(), reopened.deck(), "slide2"), IsEmpty());
}

// A text box of no colour of its own shows the text colour of its master's mapping, which a dark theme maps to a light
// colour; the file leaves it to tx1 rather than stating that colour, so a later change of colours or fonts leaves it
// in that colour and a later theme gives it its own text colour, in the session as in the file.
TEST(LaterThemes, PlainTextUnderADarkThemeKeepsFollowingTheTextColourUnderLaterThemes) {
  DeckBuilder deck;
  const std::string slide =
      deck.add_slide(replace_all(shape({4, "", frame(0, 0, 914400, 914400),
                                        text_body(R"(<a:p><a:r><a:rPr lang="en-US"/><a:t>Plain</a:t></a:r></a:p>)")}),
                                 "<p:cNvSpPr/>", R"(<p:cNvSpPr txBox="1"/>)"));
  for (const auto& [op, params] : {std::pair{"theme_colors", R"({"colorsId":"green"})"_json},
                                   std::pair{"theme_fonts", R"({"fontsId":"georgia"})"_json},
                                   std::pair{"theme_apply", R"({"themeId":"facet"})"_json}}) {
    Host host = Host::with_package(deck.bytes());
    host.ok("theme_apply", R"({"themeId":"circuit"})"_json);
    const Bytes saved = host.save();
    EXPECT_THAT(part_text(saved, slide), Not(HasSubstr("srgbClr"))) << op;
    Host reopened = reopened_after(host, saved, op, params);
    EXPECT_THAT(shown_differences(host.deck(), reopened.deck(), "slide1"), IsEmpty()) << op;
  }
}

// A text box that states tx1 is plain text, which shows the text colour that its page gives: under a dark theme, the
// light colour that tx1 then gives by its reference, as its file names it; under a later theme, what free text shows
// there, as a box that states no colour does, in the session as in the file.
TEST(LaterThemes, ATextBoxThatStatesTheTextColourUnderADarkThemeFollowsItUnderALaterTheme) {
  DeckBuilder deck;
  const auto box = [](int id, std::string_view properties) {
    return replace_all(shape({id, "", frame(0, 0, 914400, 914400),
                              text_body(concat({R"(<a:p><a:r><a:rPr lang="en-US">)", properties,
                                                R"(</a:rPr><a:t>Stated</a:t></a:r></a:p>)"}))}),
                       "<p:cNvSpPr/>", R"(<p:cNvSpPr txBox="1"/>)");
  };
  deck.add_slide(box(4, R"(<a:solidFill><a:schemeClr val="tx1"/></a:solidFill>)") + box(5, ""));
  deck.replace(DeckBuilder::presentation, R"(<p:notesSz cx="6858000" cy="9144000"/>)",
               R"(<p:notesSz cx="6858000" cy="9144000"/><p:defaultTextStyle><a:lvl1pPr><a:defRPr><a:solidFill>)"
               R"(<a:schemeClr val="tx1"/></a:solidFill></a:defRPr></a:lvl1pPr></p:defaultTextStyle>)");
  Host host = Host::with_package(deck.bytes());
  host.ok("theme_apply", R"({"themeId":"circuit"})"_json);
  ASSERT_EQ(host.element("slide1-4")["style"]["color"], host.deck()["theme"]["colors"]["lt1"]);
  Host reopened = reopened_after(host, host.save(), "theme_apply", R"({"themeId":"badge"})"_json);
  EXPECT_EQ(host.element("slide1-4")["style"]["color"], host.element("slide1-5")["style"]["color"]);
  EXPECT_THAT(shown_differences(host.deck(), reopened.deck(), "slide1"), IsEmpty());
}

// A title that states tx1 where its layout gives tx2 follows tx1 under a dark theme, which maps it to a light colour,
// and its file names tx1 rather than that colour, so a later theme that maps it back gives it its dark colour there
// too.
TEST(LaterThemes, APlaceholderInTheTextColourKeepsFollowingItUnderAThemeThatMapsItToALightOne) {
  DeckBuilder deck;
  deck.replace(DeckBuilder::layout, "<a:lstStyle/>",
               R"(<a:lstStyle><a:lvl1pPr><a:defRPr><a:solidFill><a:schemeClr val="tx2"/></a:solidFill>)"
               R"(</a:defRPr></a:lvl1pPr></a:lstStyle>)");
  const std::string slide = deck.add_slide(
      shape({2, R"(<p:ph type="title"/>)", "",
             text_body(R"(<a:p><a:r><a:rPr lang="en-US"><a:solidFill><a:schemeClr val="tx1"/></a:solidFill></a:rPr>)"
                       R"(<a:t>Title</a:t></a:r></a:p>)")}));
  Host host = Host::with_package(deck.bytes());
  host.ok("theme_apply", R"({"themeId":"ion"})"_json);
  ASSERT_EQ(host.element("slide1-2")["style"]["color"], host.deck()["theme"]["colors"]["lt1"]);
  const Bytes saved = host.save();
  EXPECT_THAT(part_text(saved, slide), Not(HasSubstr("srgbClr")));
  Host reopened = reopened_after(host, saved, "theme_apply", R"({"themeId":"plum"})"_json);
  EXPECT_EQ(host.element("slide1-2")["style"]["color"], host.deck()["theme"]["colors"]["dk1"]);
  EXPECT_THAT(shown_differences(host.deck(), reopened.deck(), "slide1"), IsEmpty());
}

// A title that states no colour takes the one that a catalogue theme's title layout states for it as a value, its
// design's colour, which is not the text colour although it has that value: new colours leave it, in the session as in
// the file, rather than give it their text colour.
TEST(LaterThemes, ATitleInTheColourThatACatalogueLayoutStatesKeepsItUnderNewColours) {
  DeckBuilder deck;
  deck.replace(DeckBuilder::layout, "<p:sldLayout ", R"(<p:sldLayout type="title" )");
  deck.replace(DeckBuilder::layout, "<p:cSld>", R"(<p:cSld name="Title Slide">)");
  deck.add_slide(shape({2, R"(<p:ph type="title"/>)", "", text_body("<a:p><a:r><a:t>Badge</a:t></a:r></a:p>")}));
  Host host = Host::with_package(deck.bytes());
  host.ok("theme_apply", R"({"themeId":"badge"})"_json);
  const json::Value shown = host.element("slide1-2")["style"]["color"];
  Host reopened = reopened_after(host, host.save(), "theme_colors", R"({"colorsId":"blue"})"_json);
  EXPECT_EQ(host.element("slide1-2")["style"]["color"], shown);
  EXPECT_THAT(shown_differences(host.deck(), reopened.deck(), "slide1"), IsEmpty());
}

// Runs that all state a colour over the one that their shape's style gives the text keep it as their own, though it is
// the colour that the placeholder inherits: a new theme gives them the new value of the colour that they name, not the
// new look of the placeholder, in the file as in the session.
TEST(LaterThemes, RunsThatStateAColourOverTheirShapeStylesFontColourKeepItUnderANewTheme) {
  DeckBuilder deck;
  deck.replace(DeckBuilder::master, R"(<a:defRPr sz="4400"><a:solidFill><a:schemeClr val="tx1"/>)",
               R"(<a:defRPr sz="4400"><a:solidFill><a:schemeClr val="accent2"/>)");
  const std::string style =
      R"(<p:style><a:lnRef idx="0"><a:schemeClr val="accent1"/></a:lnRef><a:fillRef idx="1"><a:schemeClr )"
      R"(val="accent1"/></a:fillRef><a:effectRef idx="0"><a:schemeClr val="accent1"/></a:effectRef>)"
      R"(<a:fontRef idx="minor"><a:schemeClr val="lt1"/></a:fontRef></p:style>)";
  deck.add_slide(
      shape({2, R"(<p:ph type="title"/>)", "",
             concat({style, text_body(R"(<a:p><a:r><a:rPr lang="en-US"><a:solidFill><a:schemeClr )"
                                      R"(val="accent2"/></a:solidFill></a:rPr><a:t>Title</a:t></a:r></a:p>)")})}));
  Host host = Host::with_package(deck.bytes());
  host.ok("elements_update", R"({"slideId":"slide1","updates":[{"elementId":"slide1-2","text":"Other"}]})"_json);
  Host reopened = Host::with_package(host.save());
  EXPECT_EQ(reopened.element("slide1-2")["runs"][0]["colorTheme"]["slot"], "accent2");
  for (Host* both : {&host, &reopened}) both->ok("theme_apply", R"({"themeId":"facet"})"_json);
  EXPECT_EQ(reopened.element("slide1-2")["runs"][0]["color"], reopened.deck()["theme"]["colors"]["accent2"]);
  EXPECT_THAT(shown_differences(host.deck(), reopened.deck(), "slide1"), IsEmpty());
}

// The colour that a placeholder's shape style gives its text is the shape's own, though the placeholder would inherit
// the same: a new theme gives it the new value of that colour, not the placeholder's new look, in the session as in the
// file, here on a title whose master gives bg1, and on the title of a sample after a theme whose title slide shows
// light text.
TEST(LaterThemes, TheTextColourOfAPlaceholdersShapeStyleFollowsItsThemeColour) {
  DeckBuilder deck;
  deck.replace(DeckBuilder::master, R"(<a:defRPr sz="4400"><a:solidFill><a:schemeClr val="tx1"/>)",
               R"(<a:defRPr sz="4400"><a:solidFill><a:schemeClr val="bg1"/>)");
  deck.add_slide(shape(
      {2, R"(<p:ph type="title"/>)", "",
       concat({R"(<p:style><a:lnRef idx="0"><a:schemeClr val="accent1"/></a:lnRef><a:fillRef idx="1"><a:schemeClr )"
               R"(val="accent1"/></a:fillRef><a:effectRef idx="0"><a:schemeClr val="accent1"/></a:effectRef>)"
               R"(<a:fontRef idx="minor"><a:schemeClr val="lt1"/></a:fontRef></p:style>)",
               text_body(R"(<a:p><a:r><a:rPr lang="en-US"/><a:t>Title</a:t></a:r></a:p>)")})}));
  struct Case {
    std::string_view deck;
    Bytes package;
    std::string_view before;  // A theme that the deck takes first, if any.
    std::string_view slide;
  };
  std::vector<Case> cases{{"fixture", deck.bytes(), "", "slide1"}};
  if (have_samples()) cases.push_back({"sample", read_deck("field-samples/customGeo.pptx"), "harbor", "slide9"});
  for (const auto& [name, package, first, slide] : cases) {
    Host host = Host::with_package(package);
    if (!first.empty()) host.ok("theme_apply", json::Object{{"themeId", first}});
    Host reopened = reopened_after(host, host.save(), "theme_apply", R"({"themeId":"facet"})"_json);
    EXPECT_EQ(host.element(concat({slide, "-2"}))["style"]["color"], host.deck()["theme"]["colors"]["lt1"]) << name;
    EXPECT_THAT(shown_differences(host.deck(), reopened.deck(), slide), IsEmpty()) << name;
  }
}

// Under new colours the built-in theme's design keeps the colour it gives free text, but a text box that follows a
// theme colour follows it, as its file does: through its shape's style, or through tx1 where it showed the look of free
// text in a fixed colour, which its file gives by the text colour.
TEST(LaterThemes, TextBoxesThatFollowATextColourFollowItUnderNewColours) {
  const std::pair<const char*, std::string> boxes[] = {
      {"coloured by its shape's style",
       shape({4, "", concat({frame(0, 0, 914400, 914400), R"(<a:prstGeom prst="rect"><a:avLst/></a:prstGeom>)"}),
              concat({R"(<p:style><a:lnRef idx="0"><a:schemeClr val="accent1"/></a:lnRef><a:fillRef idx="0">)"
                      R"(<a:schemeClr val="lt1"/></a:fillRef><a:effectRef idx="0"><a:schemeClr val="accent1"/>)"
                      R"(</a:effectRef><a:fontRef idx="minor"><a:schemeClr val="dk1"/></a:fontRef></p:style>)",
                      text_body(R"(<a:p><a:r><a:rPr lang="en-US"/><a:t>Styled</a:t></a:r></a:p>)")})})},
      {"in a fixed colour that shows the look of free text",
       shape({4, "", frame(0, 0, 914400, 914400),
              text_body(R"(<a:p><a:r><a:rPr lang="en-US"><a:solidFill><a:srgbClr val="101010"/></a:solidFill>)"
                        R"(</a:rPr><a:t>Fixed</a:t></a:r></a:p>)")})},
  };
  for (const auto& [box, markup] : boxes) {
    DeckBuilder deck;
    deck.add_slide(replace_all(markup, "<p:cNvSpPr/>", R"(<p:cNvSpPr txBox="1"/>)"));
    Host host = Host::with_package(deck.bytes());
    host.ok("theme_apply", R"({"themeId":"harbor"})"_json);
    Host reopened = Host::with_package(host.save());
    const json::Value colors = host.ok("theme_colors", R"({"colorsId":"green"})"_json)["theme"]["colors"];
    reopened.ok("theme_colors", R"({"colorsId":"green"})"_json);
    EXPECT_EQ(host.element("slide1-4")["style"]["color"], colors["dk1"]) << box;
    EXPECT_THAT(shown_differences(host.deck(), reopened.deck(), "slide1"), IsEmpty()) << box;
  }
}

json::Value new_box() {
  return R"({"kind":"text","text":"A caption",
             "transform":{"x":914400,"y":914400,"width":1828800,"height":914400,"rotation":0}})"_json;
}

// A text box in the text colour of a slide whose master maps text to the light colour holds tx1, which its file names:
// later colours give it their light colour in the session as in the file, though the file's default text style gives
// text outside placeholders another colour.
TEST(LaterThemes, ATextBoxInTheTextColourOfADarkSlideFollowsItUnderLaterColours) {
  DeckBuilder deck;
  deck.add_slide("");
  deck.replace(DeckBuilder::master, R"(<p:clrMap bg1="lt1" tx1="dk1" bg2="lt2" tx2="dk2")",
               R"(<p:clrMap bg1="dk1" tx1="lt1" bg2="dk2" tx2="lt2")");
  deck.replace(DeckBuilder::presentation, R"(<p:notesSz cx="6858000" cy="9144000"/>)",
               R"(<p:notesSz cx="6858000" cy="9144000"/><p:defaultTextStyle><a:lvl1pPr><a:defRPr><a:solidFill>)"
               R"(<a:srgbClr val="FFFF66"/></a:solidFill></a:defRPr></a:lvl1pPr></p:defaultTextStyle>)");
  Host host = Host::with_package(deck.bytes());
  const json::Value id =
      host.ok("element_insert", json::Object{{"slideId", "slide1"}, {"element", new_box()}})["element"]["id"];
  Host reopened = reopened_after(host, host.save(), "theme_colors", R"({"colorsId":"green"})"_json);
  EXPECT_EQ(host.element(*id.as_string())["style"]["color"], host.deck()["theme"]["colors"]["lt1"]);
  EXPECT_THAT(shown_differences(host.deck(), reopened.deck(), "slide1"), IsEmpty());
}

// A text box inserted or pasted on a slide of a built-in theme shows the colour that the design gives free text. Where
// a theme colour gives it, as the second text colour does in one, the box holds that and follows it; where none does,
// as in the other, the file states the colour, and a later theme leaves it. Either way in the session as in the file.
TEST(LaterThemes, ATextBoxInTheColourThatTheDesignGivesFreeTextFollowsTheThemeColourThatGivesIt) {
  struct Case {
    const char* theme;
    json::Value reference;
  };
  for (const auto& [theme, reference] :
       {Case{"badge", nullptr}, Case{"linen", R"({"scheme":"tx2","slot":"dk2"})"_json}}) {
    for (const json::Value& box : {json::Value(json::Object{{"element", new_box()}}),
                                   json::Value(json::Object{{"elements", json::Array{new_box()}}})}) {
      const bool pasted = box["elements"].is_array();
      SCOPED_TRACE(concat({theme, pasted ? " pasted" : " inserted"}));
      Host host;
      host.ok("deck_new", json::Object{{"themeId", theme}});
      const json::Value answer =
          host.ok(pasted ? "element_paste" : "element_insert", merged(box, R"({"slideId":"slide2"})"_json));
      const std::string id(*(pasted ? answer["elements"][0] : answer["element"])["id"].as_string());
      const json::Value style = host.element(id)["style"];
      EXPECT_EQ(style["colorTheme"], reference);
      Host reopened = reopened_after(host, host.save(), "theme_apply", R"({"themeId":"modulo"})"_json);
      if (reference.is_null()) {
        EXPECT_EQ(host.element(id)["style"]["color"], style["color"]);
      }
      EXPECT_THAT(shown_differences(host.deck(), reopened.deck(), "slide2"), IsEmpty());
    }
  }
}

// A built-in design may give free text a colour that no colour of its theme is, which its file states on each text box
// as a fixed colour: a later theme leaves that colour to the box, in the session as in the file.
TEST(LaterThemes, ATextBoxInTheLookOfADesignKeepsItUnderALaterTheme) {
  DeckBuilder deck;
  const std::string slide =
      deck.add_slide(replace_all(shape({4, "", frame(0, 0, 914400, 914400),
                                        text_body(R"(<a:p><a:r><a:rPr lang="en-US"/><a:t>Plain</a:t></a:r></a:p>)")}),
                                 "<p:cNvSpPr/>", R"(<p:cNvSpPr txBox="1"/>)"));
  const Bytes source = deck.bytes();
  Host host = Host::with_package(source);
  host.ok("theme_apply", R"({"themeId":"dividend"})"_json);
  const json::Value look = host.element("slide1-4")["style"]["color"];
  const Bytes saved = host.save();
  EXPECT_THAT(part_text(saved, slide),
              HasSubstr(concat({R"(<a:srgbClr val=")", look.as_string().value_or("#").substr(1), R"("/>)"})));
  EXPECT_EQ(package_faults(saved, source), "");
  Host reopened = reopened_after(host, saved, "theme_apply", R"({"themeId":"shoji"})"_json);
  EXPECT_EQ(host.element("slide1-4")["style"]["color"], look);
  EXPECT_THAT(shown_differences(host.deck(), reopened.deck(), "slide1"), IsEmpty());
}

// A placeholder whose runs disagree on their colour leaves the colour that it inherits to its layout and master in the
// runs that state none, so that they take a later theme's, in the file as in the session.
TEST(LaterThemes, RunsOfNoColourBesideAColouredOneGoOnInheritingUnderALaterTheme) {
  DeckBuilder deck;
  const std::string slide = deck.add_slide(
      shape({4, R"(<p:ph type="body" idx="1"/>)", "",
             text_body(R"(<a:p><a:r><a:rPr lang="en-US"/><a:t>Plain </a:t></a:r><a:r><a:rPr lang="en-US"><a:solidFill>)"
                       R"(<a:srgbClr val="92D050"/></a:solidFill></a:rPr><a:t>green</a:t></a:r></a:p>)")}));
  const Bytes source = deck.bytes();
  Host host = Host::with_package(source);
  host.ok("theme_apply", R"({"themeId":"circuit"})"_json);
  const Bytes saved = host.save();
  EXPECT_THAT(part_text(saved, slide), HasSubstr(R"(<a:srgbClr val="92D050"/>)"));
  EXPECT_EQ(package_faults(saved, source), "");
  Host reopened = reopened_after(host, saved, "theme_apply", R"({"themeId":"atlas"})"_json);
  EXPECT_NE(host.element("slide1-4")["style"]["color"], "#FFFFFF");
  EXPECT_THAT(shown_differences(host.deck(), reopened.deck(), "slide1"), IsEmpty());
}

// The presentation's default text style may give free text a fixed colour, which a file keeps under every theme. Text
// in the text colour beside it is its own, and follows that colour under new colours and then a new theme, in the file
// as in the session.
TEST(LaterThemes, TextInTheTextColourBesideADefaultOfAFixedColourFollowsIt) {
  DeckBuilder deck;
  deck.replace(DeckBuilder::presentation, R"(<p:notesSz cx="6858000" cy="9144000"/>)",
               R"(<p:notesSz cx="6858000" cy="9144000"/><p:defaultTextStyle><a:lvl1pPr><a:defRPr sz="1800">)"
               R"(<a:solidFill><a:srgbClr val="808080"/></a:solidFill></a:defRPr></a:lvl1pPr></p:defaultTextStyle>)");
  deck.add_slide(replace_all(
      shape({4, "", frame(0, 0, 914400, 914400),
             text_body(R"(<a:p><a:r><a:rPr lang="en-US"><a:solidFill><a:schemeClr val="tx1"/></a:solidFill></a:rPr>)"
                       R"(<a:t>Text</a:t></a:r></a:p>)")}),
      "<p:cNvSpPr/>", R"(<p:cNvSpPr txBox="1"/>)"));
  for (const auto& [op, params] : {std::pair{"theme_colors", R"({"colorsId":"green"})"_json},
                                   std::pair{"theme_fonts", R"({"fontsId":"georgia"})"_json}}) {
    Host host = Host::with_package(deck.bytes());
    host.ok(op, params);
    Host reopened = reopened_after(host, host.save(), "theme_apply", R"({"themeId":"dividend"})"_json);
    EXPECT_EQ(host.element("slide1-4")["style"]["color"], "#000000") << op;
    EXPECT_THAT(shown_differences(host.deck(), reopened.deck(), "slide1"), IsEmpty()) << op;
  }
}

// A built-in theme gives its titles a colour of its design: one that a slot of its colours gives follows that slot
// under new colours, in the session as in the file, which names the slot; one that no slot gives stays, and the file
// states it.
TEST(LaterThemes, ANewDecksTitleFollowsTheSlotThatGivesItsDesignColourUnderNewColours) {
  struct Case {
    std::string_view theme;
    std::string_view slot;  // None: the design's colour is a value.
    std::string_view stated;
  };
  for (const auto& [theme, slot, stated] :
       {Case{"crop", "dk1", ""}, Case{"midnight", "accent1", "accent1"}, Case{"dividend", "", "3D3D3D"}}) {
    Host host;
    host.ok("deck_new", json::Object{{"themeId", theme}});
    host.ok("element_update", R"({"slideId":"slide2","elementId":"slide2-2","text":"Plan"})"_json);
    const json::Value before = host.element("slide2-2")["style"]["color"];
    const Bytes saved = host.save();
    EXPECT_EQ(package_faults(saved), "") << theme;
    const std::string master = part_text(saved, "/ppt/slideMasters/master1.xml");
    if (!stated.empty()) {
      EXPECT_THAT(master, HasSubstr(concat({R"(val=")", stated, R"("/>)"}))) << theme;
    }
    Host reopened = Host::with_package(saved);
    const json::Value colors = host.ok("theme_colors", R"({"colorsId":"green"})"_json)["theme"]["colors"];
    reopened.ok("theme_colors", R"({"colorsId":"green"})"_json);
    EXPECT_EQ(host.element("slide2-2")["style"]["color"], slot.empty() ? before : colors[slot]) << theme;
    EXPECT_THAT(shown_differences(host.deck(), reopened.deck(), "slide2"), IsEmpty()) << theme;
  }
}

// A title layout whose title states no colour and shows its master's takes the colour of the title look that a new
// theme gives it, as a layout that states none does; the file then states it on the layout, patched in place. A title
// layout that a later theme grounds anew takes the text colours of that theme's look, or its master's where it has
// none, with the ground: the file cannot say that a theme stated the colours there before.
TEST(LaterThemes, ATitleLayoutOfTheFileTakesTheTextColourOfTheTitleLookOfANewTheme) {
  struct Case {
    std::vector<std::string_view> themes;  // The last one grounds the title layout anew.
    bool reopened_before_last;             // Whether the file is opened again before the last theme.
    std::string_view color;                // The title's at the end.
  };
  for (const auto& [themes, reopened_before_last, color] :
       {Case{{"meadow"}, false, "#FFFFFF"}, Case{{"circuit", "meadow"}, true, "#FFFFFF"},
        Case{{"gallery", "meadow"}, true, "#FFFFFF"}, Case{{"harbor", "archway"}, true, "#000000"}}) {
    const std::string name = join(themes, " then ");
    DeckBuilder deck;
    deck.replace(DeckBuilder::layout, "<p:sldLayout ", R"(<p:sldLayout type="title" )");
    deck.replace(DeckBuilder::layout, "<p:cSld>", R"(<p:cSld name="Title Slide">)");
    deck.add_slide(shape({2, R"(<p:ph type="title"/>)", "", text_body("<a:p><a:r><a:t>Plan</a:t></a:r></a:p>")}));
    const Bytes source = deck.bytes();
    Host host = Host::with_package(source);
    for (const std::string_view theme : themes | std::views::take(themes.size() - 1))
      host.ok("theme_apply", json::Object{{"themeId", theme}});
    Host reopened = reopened_before_last ? Host::with_package(host.save()) : Host();
    for (Host* each : {&host, &reopened}) {
      if (each == &host || reopened_before_last) each->ok("theme_apply", json::Object{{"themeId", themes.back()}});
    }
    const json::Value slide = host.deck()["slides"][0];
    const std::string title(*slide["elements"][0]["id"].as_string());
    EXPECT_EQ(host.element(title)["style"]["color"], color) << name;
    const Bytes saved = host.save();
    EXPECT_EQ(package_faults(saved, source), "") << name;
    if (!reopened_before_last) reopened = Host::with_package(saved);
    EXPECT_THAT(shown_differences(host.deck(), reopened.deck(), *slide["id"].as_string()), IsEmpty()) << name;
  }
}

// A layout's slot in the plain text colour goes on naming it when a new theme has the layout's part patched.
TEST(LaterThemes, ALayoutsSlotInThePlainTextColourKeepsNamingItUnderANewTheme) {
  DeckBuilder deck;
  deck.replace(DeckBuilder::layout, "<a:lstStyle/>",
               R"(<a:lstStyle><a:lvl1pPr><a:defRPr><a:solidFill><a:schemeClr val="tx1"/></a:solidFill></a:defRPr>)"
               R"(</a:lvl1pPr></a:lstStyle>)");
  deck.add_slide(shape({2, R"(<p:ph type="title"/>)", "", text_body("<a:p><a:r><a:t>Plan</a:t></a:r></a:p>")}));
  const Bytes source = deck.bytes();
  Host host = Host::with_package(source);
  host.ok("theme_apply", R"({"themeId":"harbor"})"_json);
  const Bytes saved = host.save();
  EXPECT_EQ(package_faults(saved, source), "");
  const std::string layout = part_text(saved, DeckBuilder::layout);
  EXPECT_THAT(layout, HasSubstr(R"(<a:schemeClr val="tx1"/>)"));
  EXPECT_THAT(layout, Not(HasSubstr("srgbClr")));
  Host reopened = reopened_after(host, saved, "theme_colors", R"({"colorsId":"green"})"_json);
  EXPECT_THAT(shown_differences(host.deck(), reopened.deck(), "slide1"), IsEmpty());
}

// The master's title style outlines titles in a shade of a theme colour. A title reset to its layout inherits that
// outline as the file gives it, by the colour's reference, so that a later theme recolours it in the session as in the
// file.
TEST(LaterThemes, AnOutlineThatATitleInheritsFromItsMasterFollowsALaterTheme) {
  DeckBuilder deck;
  deck.replace(DeckBuilder::master, R"(<a:defRPr sz="4400">)",
               R"(<a:defRPr sz="4400"><a:ln w="6350"><a:solidFill><a:schemeClr val="accent1"><a:shade val="43000"/>)"
               R"(</a:schemeClr></a:solidFill></a:ln>)");
  deck.add_slide(shape({2, R"(<p:ph type="title"/>)", "",
                        text_body(R"(<a:p><a:r><a:rPr lang="en-US" b="1"/><a:t>Plan</a:t></a:r></a:p>)")}));
  const Bytes source = deck.bytes();
  Host host = Host::with_package(source);
  host.ok("slide_reset", R"({"slideIds":["slide1"]})"_json);
  const json::Value outline = host.element("slide1-2")["style"]["outline"];
  ASSERT_EQ(outline["width"], 6350);
  const Bytes saved = host.save();
  EXPECT_EQ(package_faults(saved, source), "");
  Host reopened = reopened_after(host, saved, "theme_apply", R"({"themeId":"facet"})"_json);
  EXPECT_NE(host.element("slide1-2")["style"]["outline"]["color"], outline["color"]);
  EXPECT_THAT(shown_differences(host.deck(), reopened.deck(), "slide1"), IsEmpty());
}

// A title whose run names the typeface that the master's title style gives it, by its name or as the theme's heading
// font. Reset to its layout, the title takes what the master gives, and its run must no longer name the typeface as
// its own, which would keep it under a new theme in the file alone.
TEST(LaterThemes, ATypefaceThatAResetStripsFollowsALaterTheme) {
  for (const std::string_view master_font : {"Georgia", "+mj-lt"}) {
    SCOPED_TRACE(master_font);
    DeckBuilder deck;
    const std::string_view typeface = master_font == "+mj-lt" ? "Heading" : master_font;
    deck.replace(DeckBuilder::master, R"(<a:latin typeface="+mj-lt"/>)",
                 fmt::format(R"(<a:latin typeface="{}"/>)", master_font));
    const std::string named = fmt::format(R"(<a:latin typeface="{0}"/><a:cs typeface="{0}"/>)", typeface);
    const std::string slide = deck.add_slide(
        shape({2, R"(<p:ph type="title"/>)", "",
               text_body(concat({R"(<a:p><a:r><a:rPr lang="en-US">)", named, "</a:rPr><a:t>Plan</a:t></a:r>",
                                 R"(<a:endParaRPr lang="en-US">)", named, "</a:endParaRPr></a:p>"}))}));
    const Bytes source = deck.bytes();
    Host host = Host::with_package(source);
    host.ok("slide_reset", R"({"slideIds":["slide1"]})"_json);
    const Bytes saved = host.save();
    EXPECT_THAT(part_text(saved, slide), Not(HasSubstr(fmt::format(R"(<a:latin typeface="{}"/>)", typeface))));
    EXPECT_EQ(package_faults(saved, source), "");
    Host reopened = reopened_after(host, saved, "theme_apply", R"({"themeId":"organic"})"_json);
    EXPECT_NE(host.element("slide1-2")["style"]["fontFamily"], typeface);
    EXPECT_THAT(shown_differences(host.deck(), reopened.deck(), "slide1"), IsEmpty());
  }
}

// A title whose run names the typeface that its master's title style names, the theme's heading font by name, after a
// request gave it a size and a reset took that away again: the text is as its file read it but for what is its own, so
// its file must say so, and the run no longer names the typeface, which would keep it under new fonts there alone.
TEST(LaterThemes, ATextResetAfterARequestLeavesItsTypefaceToItsMaster) {
  SKIP_WITHOUT_SAMPLES();
  Host host = Host::with_package(read_deck("library-samples/035.pptx"));
  host.ok("text_format", R"({"slideId":"slide9","elementId":"slide9-9","format":{"size":30}})"_json);
  host.ok("slide_reset", R"({"slideIds":["slide9"]})"_json);
  Host reopened = reopened_after(host, host.save(), "theme_fonts", R"({"fontsId":"arialblack-arial"})"_json);
  EXPECT_EQ(host.element("slide9-9")["style"]["fontFamily"], "Arial Black");
  EXPECT_THAT(shown_differences(host.deck(), reopened.deck(), "slide9"), IsEmpty());
}

// A reset leaves the text what its layout and master give it. A body whose run was painted with a gradient inherits
// the master's text colour, tx1, and its file leaves that to the master too, rather than stating the colour that tx1
// was, so that a later theme recolours it in the file as in the session. The same of a sample whose runs state the
// colour that their master gives, every slide reset.
TEST(LaterThemes, AResetLeavesTheTextTheColourThatItNowInherits) {
  struct Case {
    std::string name;
    Bytes source;
    std::vector<std::string> slides;
  };
  DeckBuilder deck;
  deck.add_slide(shape({2, R"(<p:ph type="body" idx="1"/>)", "",
                        text_body(R"(<a:p><a:r><a:rPr lang="en-US"><a:gradFill><a:gsLst><a:gs pos="0">)"
                                  R"(<a:schemeClr val="accent1"/></a:gs><a:gs pos="100000"><a:schemeClr )"
                                  R"(val="accent2"/></a:gs></a:gsLst><a:lin ang="0" scaled="0"/></a:gradFill>)"
                                  R"(</a:rPr><a:t>a</a:t></a:r></a:p>)")}));
  std::vector<Case> cases{{"gradient", deck.bytes(), {"slide1"}}};
  if (have_samples()) {
    Bytes sample = read_deck("library-samples/014.pptx");
    std::vector<std::string> slides;
    const json::Value read = Host::with_package(sample).deck();
    for (const json::Value& slide : read["slides"].items()) slides.emplace_back(*slide["id"].as_string());
    cases.push_back({"sample", std::move(sample), std::move(slides)});
  }
  for (const auto& [name, source, slides] : cases) {
    Host host = Host::with_package(source);
    json::Array ids;
    for (const std::string& slide : slides) ids.emplace_back(slide);
    host.ok("slide_reset", json::Object{{"slideIds", ids}});
    const Bytes saved = host.save();
    EXPECT_EQ(package_faults(saved, source), "") << name;
    Host reopened = reopened_after(host, saved, "theme_apply", R"({"themeId":"circuit"})"_json);
    for (const std::string& slide : slides)
      EXPECT_THAT(shown_differences(host.deck(), reopened.deck(), slide), IsEmpty()) << name;
  }
}

// The master's title style outlines titles. A title whose runs state nothing inherits that outline, and an edit that
// rewrites its runs must not state it on them: there it would be theirs, and stay when a new theme's title style gives
// none. A title whose runs state the same outline keeps it as its own.
TEST(LaterThemes, AnOutlineThatATitleInheritsIsNoRunsOwnOnceItsRunsAreRewritten) {
  const std::string_view outline =
      R"(<a:ln w="6350"><a:solidFill><a:schemeClr val="accent1"><a:shade val="43000"/></a:schemeClr></a:solidFill></a:ln>)";
  for (const bool stated : {false, true}) {
    SCOPED_TRACE(stated ? "stated" : "inherited");
    DeckBuilder deck;
    deck.replace(DeckBuilder::master, R"(<a:defRPr sz="4400">)", concat({R"(<a:defRPr sz="4400">)", outline}));
    const std::string slide =
        deck.add_slide(shape({2, R"(<p:ph type="title"/>)", "",
                              text_body(concat({R"(<a:p><a:r><a:rPr lang="en-US">)", stated ? outline : "",
                                                "</a:rPr><a:t>Plan ahead</a:t></a:r></a:p>"}))}));
    const Bytes source = deck.bytes();
    Host host = Host::with_package(source);
    host.ok("text_format", R"({"slideId":"slide1","elementId":"slide1-2","range":{"start":0,"end":4},
                               "format":{"bold":true}})"_json);
    const Bytes saved = host.save();
    EXPECT_EQ(part_text(saved, slide).find("<a:ln ") != std::string::npos, stated);
    EXPECT_EQ(package_faults(saved, source), "");
    // This theme's title style gives no outline.
    Host reopened = reopened_after(host, saved, "theme_apply", R"({"themeId":"office-theme"})"_json);
    EXPECT_EQ(host.element("slide1-2")["style"]["outline"].is_null(), !stated);
    EXPECT_THAT(shown_differences(host.deck(), reopened.deck(), "slide1"), IsEmpty());
  }
}

// The title slot of a layout outlines its text in white with a width of 0, which its file states: the thinnest line
// that can be drawn, not the default width of a line that states none. The title shows that width after each request
// that has it inherit the outline anew, and on a slide added on that layout, in the session as in its file, whose new
// runs leave the outline to the layout; and so it stays under a later theme.
TEST(LaterThemes, AnOutlineOfAStatedWidthOfZeroKeepsThatWidth) {
  SKIP_WITHOUT_SAMPLES();
  const Bytes source = read_finding("inherited-outline-of-zero-width.pptx");
  // On the blank layout, which has no title, the outline that only the old layout's title gave goes with it.
  const std::tuple<std::string_view, json::Value, bool> requests[] = {
      {"theme_fonts", R"({"fontsId":"calibri-cambria"})"_json, true},
      {"fonts_replace", R"({"from":"Georgia","to":"Cambria"})"_json, true},
      {"slide_reset", R"({"slideIds":["slide1"]})"_json, true},
      {"slide_add", R"({"after":"slide1","layoutId":"slideLayout1"})"_json, true},
      {"slide_apply_layout", R"({"slideId":"slide1","layoutId":"slideLayout2"})"_json, false},
  };
  for (const auto& [op, params, outlined] : requests) {
    SCOPED_TRACE(op);
    Host host = Host::with_package(source);
    const json::Value answer = host.ok(op, params);
    const std::string slide(op == "slide_add" ? *answer["slide"]["id"].as_string() : "slide1");
    const json::Value title = host.slide(slide)["elements"][0];
    ASSERT_EQ(title["placeholder"], "title");
    if (outlined) {
      EXPECT_EQ(title["style"]["outline"]["width"], 0);
    } else {
      EXPECT_TRUE(title["style"]["outline"].is_null());
    }
    const Bytes saved = host.save();
    EXPECT_EQ(package_faults(saved, source), "");
    if (op == "slide_add") {
      EXPECT_THAT(part_text(saved, "/ppt/slides/slide2.xml"), Not(HasSubstr("<a:ln")));
    }
    EXPECT_THAT(differences_on_reopening(host, saved), IsEmpty());
    Host reopened = reopened_after(host, saved, "theme_colors", R"({"colorsId":"green"})"_json);
    // A new slide's title has no text yet, whose look the comparison of what shows would hold.
    EXPECT_EQ(reopened.slide(slide)["elements"][0]["style"], host.slide(slide)["elements"][0]["style"]);
    EXPECT_THAT(shown_differences(host.deck(), reopened.deck()), IsEmpty());
  }
}

// A shape's outline that states a width of 0 over a line style of another width is as thin as can be drawn, and stays
// so under a new theme, in the session as in its file.
TEST(LaterThemes, AShapesOutlineOfAStatedWidthOfZeroKeepsThatWidth) {
  DeckBuilder deck;
  deck.add_slide(
      shape({4, "",
             concat({frame(0, 0, 914400, 914400), R"(<a:prstGeom prst="rect"><a:avLst/></a:prstGeom>)",
                     R"(<a:ln w="0"><a:solidFill><a:schemeClr val="accent2"/></a:solidFill></a:ln>)"}),
             R"(<p:style><a:lnRef idx="2"><a:schemeClr val="accent1"/></a:lnRef><a:fillRef idx="1"><a:schemeClr )"
             R"(val="accent1"/></a:fillRef><a:effectRef idx="0"><a:schemeClr val="accent1"/></a:effectRef>)"
             R"(<a:fontRef idx="minor"><a:schemeClr val="lt1"/></a:fontRef></p:style>)"}));
  const Bytes source = deck.bytes();
  Host host = Host::with_package(source);
  EXPECT_EQ(host.element("slide1-4")["line"]["width"], 0);
  host.ok("element_update", merged(target, R"({"fill":"#336699"})"_json));
  const Bytes saved = host.save();
  EXPECT_EQ(package_faults(saved, source), "");
  Host reopened = reopened_after(host, saved, "theme_apply", R"({"themeId":"facet"})"_json);
  EXPECT_EQ(host.element("slide1-4")["line"]["width"], 0);
  EXPECT_THAT(shown_differences(host.deck(), reopened.deck(), "slide1"), IsEmpty());
}

// The master's title style outlines titles in red. A slide added on a layout leaves that outline to the master in its
// file, as the session does, so that a theme whose title style gives none takes it away from both.
TEST(LaterThemes, ANewSlidesTitleLeavesTheOutlineThatItInheritsToItsMaster) {
  SKIP_WITHOUT_SAMPLES();
  const Bytes source = read_finding("new-slide-under-an-outlined-title.pptx");
  Host host = Host::with_package(source);
  const json::Value answer = host.ok("slide_add", R"({"after":"slide1","layoutId":"slideLayout1"})"_json);
  const std::string slide(*answer["slide"]["id"].as_string());
  const std::string title(*host.slide(slide)["elements"][0]["id"].as_string());
  ASSERT_EQ(host.element(title)["style"]["outline"]["color"], "#FF0000");
  const Bytes saved = host.save();
  EXPECT_THAT(part_text(saved, "/ppt/slides/slide2.xml"), Not(HasSubstr("<a:ln")));
  EXPECT_EQ(package_faults(saved, source), "");
  Host reopened = reopened_after(host, saved, "theme_apply", R"({"themeId":"facet"})"_json);
  EXPECT_TRUE(host.element(title)["style"]["outline"].is_null());
  // The title has no text yet, whose look the comparison of what shows would hold.
  EXPECT_EQ(reopened.element(title)["style"], host.element(title)["style"]);
  EXPECT_THAT(shown_differences(host.deck(), reopened.deck()), IsEmpty());
}

// A title without a text body, moved onto a layout whose title slot outlines its text: the body that its file then
// needs leaves the outline to the layout, as the session does, so that the title takes none on a layout that gives
// none.
TEST(LaterThemes, ATitleWithoutTextLeavesTheOutlineOfItsNewLayoutToIt) {
  DeckBuilder deck;
  std::string outlined = deck.text_of(DeckBuilder::layout);
  const std::string_view unstyled = "<a:lstStyle/>";  // the title's, the first shape's
  ASSERT_NE(outlined.find(unstyled), std::string::npos);
  outlined.replace(outlined.find(unstyled), unstyled.size(),
                   R"(<a:lstStyle><a:lvl1pPr><a:defRPr><a:ln w="12700"><a:solidFill><a:srgbClr val="FF0000"/>)"
                   R"(</a:solidFill></a:ln></a:defRPr></a:lvl1pPr></a:lstStyle>)");
  deck.add_layout(outlined);
  const std::string slide = deck.add_slide(shape({2, R"(<p:ph type="title"/>)", "", ""}));
  const Bytes source = deck.bytes();
  Host host = Host::with_package(source);
  host.ok("slide_apply_layout", R"({"slideId":"slide1","layoutId":"slideLayout2"})"_json);
  ASSERT_EQ(host.element("slide1-2")["style"]["outline"]["color"], "#FF0000");
  const Bytes saved = host.save();
  EXPECT_THAT(part_text(saved, slide), Not(HasSubstr("<a:ln")));
  EXPECT_EQ(package_faults(saved, source), "");
  Host reopened =
      reopened_after(host, saved, "slide_apply_layout", R"({"slideId":"slide1","layoutId":"slideLayout1"})"_json);
  EXPECT_TRUE(host.element("slide1-2")["style"]["outline"].is_null());
  // The title has no text, whose look the comparison of what shows would hold.
  EXPECT_EQ(reopened.element("slide1-2")["style"], host.element("slide1-2")["style"]);
  EXPECT_THAT(shown_differences(host.deck(), reopened.deck(), "slide1"), IsEmpty());
}

// A run that states only a transparency states it on the colour that the title inherits, by that colour's theme
// reference where it follows one, so that a later theme recolours it in the file as in the session: under a title look
// of a catalogue theme, in a deck that takes the theme and in a new deck of it.
TEST(LaterThemes, ARunThatStatesOnlyATransparencyKeepsFollowingTheColourThatItInherits) {
  DeckBuilder deck;
  const std::string part = deck.add_slide(
      shape({2, R"(<p:ph type="title"/>)", "", text_body("<a:p><a:r><a:t>Plan ahead</a:t></a:r></a:p>")}));
  for (const bool built : {true, false}) {
    for (const std::string_view theme : {"office-theme", "facet"}) {
      const std::string name = fmt::format("{} then {}", built ? "theme" : "new deck", theme);
      const Bytes source = built ? deck.bytes() : Bytes();
      Host host = built ? Host::with_package(source) : Host();
      const std::string slide = built ? "slide1" : "slide2";
      const std::string title = slide + "-2";
      if (built) {
        host.ok("theme_apply", R"({"themeId":"circuit"})"_json);
      } else {
        host.ok("deck_new", R"({"themeId":"circuit"})"_json);
        host.ok("element_update", json::Object{{"slideId", slide}, {"elementId", title}, {"text", "Plan ahead"}});
      }
      host.ok("text_format", json::Object{{"slideId", slide},
                                          {"elementId", title},
                                          {"range", R"({"start":0,"end":4})"_json},
                                          {"format", R"({"colorAlpha":50})"_json}});
      const Bytes saved = host.save();
      EXPECT_EQ(package_faults(saved, source), "") << name;
      if (built) {
        EXPECT_THAT(part_text(saved, part), Not(HasSubstr("srgbClr"))) << name;
      }
      Host reopened = reopened_after(host, saved, "theme_apply", json::Object{{"themeId", theme}});
      EXPECT_THAT(shown_differences(host.deck(), reopened.deck(), slide), IsEmpty()) << name;
    }
  }
}

// A title whose bold only its layout's slot gives, under a master whose title style gives none, moved to a layout
// without a title: the bold goes with the old layout, in the session as in the file, and a later theme gives none
// either. The same of a sample's element whose italics its old layout gave.
TEST(LaterThemes, AnEmphasisThatOnlyTheOldLayoutGaveGoesWithIt) {
  struct Case {
    std::string name;
    std::string_view slide;
    std::string_view layout;
    std::string element;
    std::string_view look;
  };
  std::vector<Case> cases;
  if (have_samples()) {
    cases.push_back({"bold-from-the-old-layout.pptx", "slide1", "slideLayout2", "slide1-2", "bold"});
    cases.push_back({"library-samples/014.pptx", "slide550", "slideLayout1", "", "italic"});
  }
  for (const Case& it : cases) {
    SCOPED_TRACE(it.name);
    const Bytes source = it.name.ends_with("014.pptx") ? read_deck(it.name) : read_finding(it.name);
    Host host = Host::with_package(source);
    std::string element = it.element;
    if (element.empty()) element = *host.deck()["slides"][2]["elements"][3]["id"].as_string();
    host.ok("slide_apply_layout", json::Object{{"slideId", it.slide}, {"layoutId", it.layout}});
    const Bytes saved = host.save();
    EXPECT_EQ(package_faults(saved, source), "");
    EXPECT_THAT(differences_on_reopening(host, saved, it.slide), IsEmpty());
    Host reopened = reopened_after(host, saved, "theme_apply", R"({"themeId":"facet"})"_json);
    for (Host* side : {&host, &reopened}) {
      const json::Value runs = side->element(element)["runs"];
      for (const json::Value& run : runs.items()) EXPECT_NE(run[it.look], true) << element;
    }
    EXPECT_THAT(shown_differences(host.deck(), reopened.deck(), it.slide), IsEmpty());
  }
}

// A text box that states no colour, on a title slide that a theme's title look gives a dark ground and the mapping
// that goes with it, shows the light text colour of that mapping, as its file does; so the next theme gives it the
// same in the session and in the file saved in between.
TEST(LaterThemes, ATextBoxOnATitleLookOfItsOwnMappingShowsItsTextColour) {
  if (!have_samples()) GTEST_SKIP() << "the sample decks are not here";
  Host host = Host::with_package(read_deck("library-samples/pictures-case002.pptx"));
  host.ok("theme_apply", R"({"themeId":"harbor"})"_json);
  const json::Value deck = host.deck();
  const json::Value& ground = with_id(deck["layouts"], deck["slides"][0]["layoutId"])["background"];
  EXPECT_NE(host.element("slide1-2")["style"]["color"], ground);
  EXPECT_EQ(host.element("slide1-2")["style"]["color"], deck["theme"]["colors"]["lt1"]);
  const Bytes saved = host.save();
  Host reopened = reopened_after(host, saved, "theme_apply", R"({"themeId":"lines"})"_json);
  EXPECT_THAT(shown_differences(host.deck(), reopened.deck(), "slide1"), IsEmpty());
}

}  // namespace
}  // namespace korvelin::test
