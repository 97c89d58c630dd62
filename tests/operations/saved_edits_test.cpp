// Edits that random round trips found to be lost, and that they would meet too seldom or explain away.
#include <fmt/format.h>
#include <gmock/gmock.h>

#include <set>
#include <span>
#include <vector>

#include "harness/deck_builder.h"
#include "harness/round_trip/reopening.h"
#include "harness/sample_media.h"
#include "harness/samples.h"
#include "json/reader.h"
#include "opc/package.h"
#include "operations/shown_fonts.h"
#include "operations/typing.h"
#include "support/base64.h"
#include "support/text.h"

namespace korvelin::test {
namespace {

Host reopened(Host& host) { return Host::with_package(host.save()); }

// A whole fill, line or background is made transparent over the alpha of each of its colours.
TEST(SavedEdits, TheTransparencyOfEveryKindOfFillLineAndBackgroundIsKept) {
  const json::Value gradient = R"({"angle":0,"scaled":false,"stops":[{"position":0,"color":"#102030"},
                                   {"position":100,"color":"#FFFFFF","alpha":50}]})"_json;
  const json::Value pattern = R"({"preset":"dkDnDiag","foreground":"#102030","background":"#FFFFFF",
                                  "backgroundAlpha":50})"_json;
  const json::Object picture{{"name", "p"}, {"data", png_data(2, 2)}};
  const json::Value line = R"({"color":"#102030","width":12700,"dash":"solid"})"_json;
  struct Case {
    const char* fill_op;
    json::Value fill;
  };
  for (const auto& [op, params] : {Case{"shape_gradient_fill", json::Object{{"gradient", gradient}}},
                                   Case{"shape_picture_fill", picture}, Case{"", pattern}}) {
    Host host = Host::with_package(Host::with_new_deck().save());
    const json::Value slide_id = host.deck()["slides"][0]["id"];
    json::Object shape = *R"({"id":"x","kind":"shape","preset":"rect","text":"","fill":"#102030",
                             "transform":{"x":1,"y":2,"width":300,"height":400,"rotation":0}})"_json.as_object();
    shape["line"] = line;
    if (!*op) shape["patternFill"] = params;
    const json::Value id = host.ok(
        "element_paste", json::Object{{"slideId", slide_id}, {"elements", json::Array{shape}}})["elements"][0]["id"];
    const json::Object target{{"slideId", slide_id}, {"elementId", id}, {"elementIds", json::Array{id}}};
    if (*op) host.ok(op, merged(target, params));
    host.ok("shape_gradient_line", merged(target, json::Object{{"gradient", gradient}}));
    host.ok("shape_fill_alpha", merged(target, R"({"transparency":60})"_json));
    host.ok("shape_line_alpha", merged(target, R"({"transparency":30})"_json));
    const json::Object slides{{"slideIds", json::Array{slide_id}}};
    host.ok(*op ? "slide_background_gradient" : "slide_background_picture",
            merged(slides, *op ? json::Object{{"gradient", gradient}} : picture));
    host.ok("slide_background_alpha", merged(slides, R"({"transparency":20})"_json));

    const json::Value element = host.element(*id.as_string()), slide = host.slide(*slide_id.as_string());
    Host again = reopened(host);
    const json::Value saved_slide = again.deck()["slides"][0];
    const json::Value& saved = saved_slide["elements"].items().back();
    EXPECT_EQ(saved["fillAlpha"], 40) << op;
    EXPECT_EQ(saved["lineAlpha"], 70) << op;
    for (const char* key : {"gradient", "pictureFill", "patternFill", "lineGradient"}) {
      EXPECT_EQ(saved[key], element[key]) << op << " " << key;
    }
    EXPECT_EQ(saved_slide["backgroundAlpha"], 80) << op;
    EXPECT_EQ(saved_slide["backgroundGradient"], slide["backgroundGradient"]) << op;
  }
}

TEST(SavedEdits, TitlesKeepTheColourOfABuiltInTheme) {
  Host host = Host::with_new_deck();
  host.ok("theme_apply", R"({"themeId":"midnight"})"_json);
  const json::Value style = reopened(host).element("slide2-2")["style"];
  EXPECT_EQ(style["color"], host.element("slide2-2")["style"]["color"]);
  EXPECT_EQ(style["colorTheme"]["slot"], "accent1");
}

// The body's colour is the plain text colour of the master's text style, which names no slot of the theme.
TEST(SavedEdits, TextInThePlainColourOfAMasterTakesThatOfANewTheme) {
  DeckBuilder deck;
  deck.add_slide(shape({3, R"(<p:ph type="body" idx="1"/>)", "", text_body("<a:p><a:r><a:t>b</a:t></a:r></a:p>")}));
  Host host = Host::with_package(deck.bytes());
  host.ok("theme_apply", R"({"themeId":"facet"})"_json);
  const json::Value style = host.element("slide1-3")["style"];
  EXPECT_EQ(style["color"], host.deck()["theme"]["colors"]["dk1"]);
  EXPECT_EQ(reopened(host).element("slide1-3")["style"], style);
}

TEST(SavedEdits, AMasterKeepsItsLookUnderTheTextStylesOfANewTheme) {
  DeckBuilder deck;
  deck.add_slide("");
  Host host = Host::with_package(deck.bytes());
  host.ok("theme_apply", R"({"themeId":"ion"})"_json);
  const json::Value title = reopened(host).deck()["masters"][0]["placeholders"][0];
  EXPECT_EQ(title, host.deck()["masters"][0]["placeholders"][0]);
}

// The text styles of a file name the theme's fonts, whichever typefaces these are.
TEST(SavedEdits, TheTextStylesOfAMasterTakeTheFontsOfANewTheme) {
  DeckBuilder deck;
  deck.add_slide("");
  for (const auto& [op, params] : {std::pair("theme_fonts", R"({"fontsId":"corbel"})"_json),
                                   std::pair("theme_apply", R"({"themeId":"wood-type"})"_json)}) {
    Host host = Host::with_package(deck.bytes());
    host.ok(op, params);
    const json::Value styles = host.deck()["masters"][0]["textStyles"];
    EXPECT_EQ(styles["title"][0]["font"], host.deck()["theme"]["fonts"]["major"]) << op;
    EXPECT_EQ(styles["body"][0]["font"], host.deck()["theme"]["fonts"]["minor"]) << op;
    EXPECT_EQ(reopened(host).deck()["masters"][0]["textStyles"], styles) << op;
  }
}

// Text styles that name the typefaces themselves, as some files have them, are written with the typefaces that the
// model gives them; those that name the theme's fonts go on naming them.
TEST(SavedEdits, TextStylesThatNameTypefacesTakeTheNewOnes) {
  DeckBuilder deck;
  deck.add_slide("");
  deck.replace(DeckBuilder::master, R"(<a:latin typeface="+mn-lt"/>)", R"(<a:latin typeface="Body"/>)");
  struct Case {
    const char* op;
    json::Value params;
  };
  for (const auto& [op, params] : {Case{"theme_fonts", R"({"fontsId":"corbel"})"_json},
                                   Case{"fonts_replace", R"({"from":"Body","to":"Georgia"})"_json},
                                   Case{"theme_apply", R"({"themeId":"wood-type"})"_json}}) {
    Host host = Host::with_package(deck.bytes());
    host.ok(op, params);
    const json::Value styles = host.deck()["masters"][0]["textStyles"];
    EXPECT_EQ(styles["body"][0]["font"], host.deck()["theme"]["fonts"]["minor"]) << op;
    const Bytes saved = host.save();
    EXPECT_EQ(Host::with_package(saved).deck()["masters"][0]["textStyles"], styles) << op;
    const std::string master(opc::Package::open(saved)->get(DeckBuilder::master)->view());
    EXPECT_THAT(master, testing::HasSubstr(R"(<a:latin typeface="+mj-lt"/>)")) << op;
  }
}

// A file takes the sizes, bullets and spacing of the text styles of a built-in theme in place of the master's own, and
// keeps those that the master has under a theme that brings none.
TEST(SavedEdits, AMasterTakesTheTextStylesOfANewTheme) {
  DeckBuilder deck;
  deck.add_slide("");
  Host engine_saved;
  engine_saved.ok("deck_new", R"({"themeId":"ion"})"_json);
  const std::pair<Bytes, std::vector<const char*>> cases[] = {
      {deck.bytes(), {"facet", "wood-type", "ion", "midnight", "mesh"}},
      {engine_saved.save(), {"facet", "ion"}},
  };
  for (const auto& [bytes, themes] : cases) {
    Host host = Host::with_package(bytes);
    const json::Value opened = host.deck()["masters"][0]["textStyles"];
    for (const char* id : themes) {
      host.ok("theme_apply", json::Object{{"themeId", id}});
      const json::Value styles = host.deck()["masters"][0]["textStyles"];
      EXPECT_EQ(reopened(host).deck()["masters"][0]["textStyles"], styles) << id;
    }
    for (std::size_t step = 0; step < themes.size(); ++step) host.ok("history_undo");
    EXPECT_EQ(host.deck()["masters"][0]["textStyles"], opened);
  }
}

// A new deck's master keeps the text styles of its theme under a theme that brings none, and its file holds them whole.
TEST(SavedEdits, ANewDecksMasterKeepsTheTextStylesOfItsThemeUnderOneThatBringsNone) {
  Host host;
  host.ok("deck_new", R"({"themeId":"wood-type"})"_json);
  host.ok("theme_apply", R"({"themeId":"harbor"})"_json);
  const json::Value styles = host.deck()["masters"][0]["textStyles"];
  const json::Value saved = host.ok("deck_save");
  EXPECT_EQ(saved["unsaved"], json::Array());
  Host again = Host::with_package(base64_decode(*saved["data"].as_string()).value());
  EXPECT_EQ(again.deck()["masters"][0]["textStyles"], styles);
}

TEST(SavedEdits, ANewThemeStaysTheDecksAndMastersThatKeepTheirOwnKeepIt) {
  SKIP_WITHOUT_SAMPLES();
  Host host = Host::with_package(read_deck("field-samples/bug68703.pptx"));
  host.ok("theme_apply", R"({"themeId":"facet"})"_json);
  const json::Value deck = reopened(host).deck();
  EXPECT_EQ(deck["theme"]["name"], "Facet");
  EXPECT_EQ(deck["masterThemes"][0]["name"], "Antwerpen_pag3");
}

TEST(SavedEdits, APlaceholderMovedToASlotOfAnotherIndexInheritsFromThatSlot) {
  Host host = Host::with_new_deck();
  const std::string slide(*host.ok("slide_add", R"({"layoutId":"title-and-content"})"_json)["slide"]["id"].as_string());
  host.ok("text_splice", json::Object{{"slideId", slide}, {"elementId", slide + "-3"}, {"at", 0}, {"insert", "Text"}});
  host = reopened(host);
  host.ok("slide_apply_layout", json::Object{{"slideId", slide}, {"layoutId", "picture-with-caption"}});
  const json::Value body = host.slide(slide)["elements"][1];
  ASSERT_EQ(body["placeholderIdx"], 2);
  EXPECT_EQ(reopened(host).slide(slide)["elements"][1]["transform"], body["transform"]);
}

// The theme's title layout has no body, and gives the body's index to its subtitle, from which a file would let the
// body inherit.
TEST(SavedEdits, APlaceholderKeepsItsFrameUnderALayoutThatGivesItsIndexToAnotherKind) {
  DeckBuilder deck;
  deck.replace(DeckBuilder::layout, "<p:cSld>", R"(<p:cSld name="Title Slide">)");
  deck.replace(DeckBuilder::layout, "<p:sldLayout ", R"(<p:sldLayout type="title" )");
  deck.add_slide(shape({3, R"(<p:ph type="body" idx="1"/>)", "", text_body("<a:p><a:r><a:t>b</a:t></a:r></a:p>")}));
  Host host = Host::with_package(deck.bytes());
  host.ok("theme_apply", R"({"themeId":"facet"})"_json);
  const json::Value body = host.deck()["slides"][0]["elements"][0];
  ASSERT_EQ(body["inherited"], true);
  EXPECT_EQ(reopened(host).element(*body["id"].as_string())["transform"], body["transform"]);
}

// The master has no title, so a title takes its alignment from the master's text style, which the built-in theme
// replaces. An edited title must state what that no longer gives, and a new one takes what it gives now.
TEST(SavedEdits, ATitleStatesTheAlignmentThatTheTextStyleOfANewThemeNoLongerGives) {
  DeckBuilder deck;
  deck.replace(DeckBuilder::master, R"(<p:ph type="title"/>)", R"(<p:ph type="dt" idx="10"/>)");
  deck.replace(DeckBuilder::layout, R"(<p:ph type="title"/></p:nvPr></p:nvSpPr><p:spPr>)",
               R"(<p:ph type="title"/></p:nvPr></p:nvSpPr><p:spPr>)" + frame(838200, 365125, 10515600, 1325563));
  deck.add_slide(shape({4, R"(<p:ph type="title"/>)", frame(838200, 365125, 10515600, 1325563),
                        text_body("<a:p><a:r><a:t>a</a:t></a:r></a:p>")}));
  Host host = Host::with_package(deck.bytes());
  host.ok("theme_apply", R"({"themeId":"lines"})"_json);
  host.ok("paragraph_format", R"({"slideId":"slide1","elementId":"slide1-4","align":"center"})"_json);
  const json::Value slide = host.ok("slide_add", R"({"layoutId":"slideLayout1"})"_json)["slide"];
  const auto& elements = slide["elements"].items();
  const auto added =
      std::ranges::find(elements, json::Value("title"), [](const auto& it) { return it["placeholder"]; });
  ASSERT_NE(added, elements.end());
  ASSERT_EQ(host.element("slide1-4")["align"], "center");
  Host again = reopened(host);
  for (const json::Value& id : {json::Value("slide1-4"), (*added)["id"]}) {
    EXPECT_EQ(again.element(*id.as_string())["align"], host.element(*id.as_string())["align"]) << *id.as_string();
  }
}

// The layout gives the body's index to a chart, whose frame the body takes. A change of theme or colours leaves the
// layout as it was, and the body where it was.
TEST(SavedEdits, APlaceholderKeepsTheFrameThatItTakesFromAPlaceholderOfAnotherKind) {
  DeckBuilder deck;
  deck.replace(DeckBuilder::layout, R"(<p:ph type="body" idx="1"/></p:nvPr></p:nvSpPr><p:spPr></p:spPr>)",
               concat({R"(<p:ph type="chart" idx="1"/></p:nvPr></p:nvSpPr><p:spPr>)", frame(100, 200, 3000, 4000),
                       "</p:spPr>"}));
  deck.add_slide(shape({3, R"(<p:ph idx="1"/>)", "", text_body("<a:p><a:r><a:t>b</a:t></a:r></a:p>")}));
  for (const json::Value& request :
       {R"(["theme_apply",{"themeId":"midnight"}])"_json, R"(["theme_colors",{"colorsId":"green"}])"_json}) {
    Host host = Host::with_package(deck.bytes());
    host.ok(*request[0].as_string(), request[1]);
    const json::Value body = host.element("slide1-3");
    ASSERT_EQ(body["transform"]["x"], 100) << request;
    EXPECT_EQ(reopened(host).element("slide1-3")["transform"], body["transform"]) << request;
  }
}

TEST(SavedEdits, APictureInAPlaceholderStaysWhereItWasWhenThePageGrows) {
  SKIP_WITHOUT_SAMPLES();
  Host host = Host::with_package(read_deck("feature-samples/ph-populated-placeholders.pptx"));
  const json::Value frame = host.element("slide10-3")["transform"];
  host.ok("page_size_set", R"({"width":12192000,"height":6858000})"_json);
  EXPECT_EQ(host.element("slide10-3")["transform"], frame);
  EXPECT_EQ(reopened(host).element("slide10-3")["transform"], frame);
}

// The new fonts came to the own theme of the master that no slide uses, which it keeps.
TEST(SavedEdits, AMasterKeepsTheEditedThemeThatItHadBeforeANewOneCame) {
  SKIP_WITHOUT_SAMPLES();
  Host host = Host::with_package(read_deck("field-samples/bug68703.pptx"));
  host.ok("theme_fonts", R"({"fontsId":"corbel"})"_json);
  host.ok("theme_apply", R"({"themeId":"facet"})"_json);
  const json::Value themes = reopened(host).deck()["masterThemes"];
  ASSERT_EQ(themes.items().size(), 1u);
  EXPECT_EQ(themes[0]["name"], "Antwerpen_pag3");
  EXPECT_EQ(themes[0]["fonts"]["major"], "Corbel");
}

// The background style gives the unused master the deck's theme, which that master then keeps when another comes.
TEST(SavedEdits, AMasterKeepsABuiltInThemeThatTheDeckHadBeforeAnother) {
  SKIP_WITHOUT_SAMPLES();
  Host host = Host::with_package(read_deck("field-samples/bug68703.pptx"));
  host.ok("theme_apply", R"({"themeId":"quotable"})"_json);
  host.ok("background_apply", R"({"style":4})"_json);
  host.ok("theme_apply", R"({"themeId":"mesh"})"_json);
  const json::Value themes = host.deck()["masterThemes"];
  ASSERT_EQ(themes[0]["name"], "Quotable");
  const json::Value saved = reopened(host).deck()["masterThemes"];
  ASSERT_EQ(saved.items().size(), 1u);
  EXPECT_EQ(saved[0]["name"], "Quotable");
  EXPECT_EQ(saved[0]["colors"], themes[0]["colors"]);
  EXPECT_EQ(saved[0]["fonts"], themes[0]["fonts"]);
}

// A second layout "slideLayout2" of the master.
void add_layout(DeckBuilder& deck, std::string_view markup) { deck.add_layout(markup); }

// A second layout, the first without its placeholder of that type.
void add_layout_without(DeckBuilder& deck, std::string_view type) {
  std::string markup(deck.package().get(DeckBuilder::layout).value().view());
  const std::size_t shape = markup.rfind("<p:sp>", markup.find(concat({R"(type=")", type, R"(")"})));
  const std::string_view end = "</p:sp>";
  markup.erase(shape, markup.find(end, shape) + end.size() - shape);
  add_layout(deck, markup);
}

// The second layout maps text to the light colour, as layouts for dark backgrounds do.
Host with_dark_layout(const std::string& shapes = "") {
  DeckBuilder deck;
  deck.add_slide(shapes);
  std::string dark(deck.package().get(DeckBuilder::layout).value().view());
  dark.insert(dark.rfind("</p:sldLayout>"),
              R"(<p:clrMapOvr><a:overrideClrMapping bg1="dk1" tx1="lt1" bg2="dk2" tx2="lt2" accent1="accent1" )"
              R"(accent2="accent2" accent3="accent3" accent4="accent4" accent5="accent5" accent6="accent6" )"
              R"(hlink="hlink" folHlink="folHlink"/></p:clrMapOvr>)");
  add_layout(deck, dark);
  return Host::with_package(deck.bytes());
}

// A slide that shows the gradient of its layout or the picture of its master takes that background over when it is
// made transparent, since only a background of its own can carry the opacity.
TEST(SavedEdits, ASlideMadeTransparentKeepsTheGradientOrPictureThatItShowed) {
  const std::string gradient =
      R"(<p:bg><p:bgPr><a:gradFill><a:gsLst><a:gs pos="0"><a:srgbClr val="102030"/></a:gs>)"
      R"(<a:gs pos="100000"><a:srgbClr val="A0B0C0"/></a:gs></a:gsLst><a:lin ang="5400000" scaled="0"/></a:gradFill>)"
      R"(<a:effectLst/></p:bgPr></p:bg>)";
  for (const std::string_view page : {DeckBuilder::layout, DeckBuilder::master}) {
    DeckBuilder deck;
    deck.add_slide("");
    std::string background = gradient;
    if (page == DeckBuilder::master) {
      const std::string id = deck.add_part(
          DeckBuilder::master, {"/ppt/media/image1.png", "image", base64_decode(png_data(2, 2)).value(), "image/png"});
      background = R"(<p:bg><p:bgPr><a:blipFill><a:blip r:embed=")" + id +
                   R"("/><a:stretch><a:fillRect/></a:stretch></a:blipFill><a:effectLst/></p:bgPr></p:bg>)";
    }
    deck.replace(page, "<p:cSld>", "<p:cSld>" + background);
    const Bytes source = deck.bytes();
    Host host = Host::with_package(source);
    host.ok("slide_background_alpha", R"({"slideIds":["slide1"],"transparency":30})"_json);
    const json::Value slide = host.slide("slide1");
    ASSERT_EQ(slide["backgroundAlpha"], 70) << page;
    const Bytes saved = host.save();
    const json::Value saved_slide = Host::with_package(saved).slide("slide1");
    for (const char* key : {"background", "backgroundAlpha", "backgroundGradient", "backgroundPicture"}) {
      EXPECT_EQ(saved_slide[key], slide[key]) << page << " " << key;
    }
    EXPECT_NE(slide[page == DeckBuilder::master ? "backgroundPicture" : "backgroundGradient"], nullptr) << page;
    EXPECT_EQ(package_faults(saved, source), "") << page;
  }
}

// An outline that is not drawn, or that the shape lacks, is drawn once it has a gradient, in the colour of its first
// stop as a file's gradient outline reads; a shape with no outline takes the default width.
TEST(SavedEdits, AGradientOutlineIsDrawnOnAShapeWhoseOutlineWasNot) {
  struct Case {
    std::string_view outline;
    json::Value line;
  };
  const json::Value gradient = R"({"angle":90,"scaled":false,"stops":[{"position":0,"color":"#102030"},
                                   {"position":100,"color":"#FFFFFF"}]})"_json;
  for (const auto& [outline, line] : {
           Case{R"(<a:ln w="25400"><a:prstDash val="dash"/><a:noFill/></a:ln>)",
                R"({"color":"#102030","width":25400,"dash":"dash"})"_json},
           Case{"", R"({"color":"#102030","width":9525,"dash":"solid"})"_json},
       }) {
    DeckBuilder deck;
    deck.add_slide(shape({4, "", concat({frame(0, 0, 914400, 914400), R"(<a:prstGeom prst="rect"/>)", outline})}));
    const Bytes source = deck.bytes();
    Host host = Host::with_package(source);
    const json::Value target = R"({"slideId":"slide1","elementId":"slide1-4"})"_json;
    const json::Value shown =
        host.ok("shape_gradient_line", merged(target, json::Object{{"gradient", gradient}}))["element"];
    EXPECT_EQ(shown["line"], line) << outline;
    const Bytes saved = host.save();
    const json::Value element = Host::with_package(saved).element("slide1-4");
    EXPECT_EQ(element["line"], line) << outline;
    EXPECT_EQ(element["lineGradient"], shown["lineGradient"]) << outline;
    EXPECT_EQ(package_faults(saved, source), "") << outline;
  }
}

// The first layout sets its title in bold, the second leaves it plain. The title keeps the italics that its run states,
// and the bold that it inherited gives way to the plain look of the second layout.
TEST(SavedEdits, ATitleKeepsTheEmphasisOfItsRunsOnALayoutThatGivesNone) {
  DeckBuilder deck;
  deck.add_slide(shape({4, R"(<p:ph type="title"/>)", "",
                        text_body(R"(<a:p><a:r><a:rPr lang="en-US" i="1"/><a:t>Title</a:t></a:r></a:p>)")}));
  add_layout(deck, deck.package().get(DeckBuilder::layout).value().view());
  deck.replace(DeckBuilder::layout, "<a:lstStyle/>",
               R"(<a:lstStyle><a:lvl1pPr><a:defRPr b="1"/></a:lvl1pPr></a:lstStyle>)");
  Host host = Host::with_package(deck.bytes());
  ASSERT_EQ(host.element("slide1-4")["runs"], R"([{"bold":true,"italic":true,"text":"Title"}])"_json);
  host.ok("slide_apply_layout", R"({"slideId":"slide1","layoutId":"slideLayout2"})"_json);
  const json::Value title = host.element("slide1-4");
  ASSERT_EQ(title["runs"], R"([{"italic":true,"text":"Title"}])"_json);
  EXPECT_EQ(reopened(host).element("slide1-4")["runs"], title["runs"]);
}

// The first layout sets its body in 40-point Georgia and the second has no body, so the slide's keeps the look that it
// had. Its runs now inherit the master's font and size, and must state the ones that it shows.
TEST(SavedEdits, ABodyThatItsNewLayoutHasNoPlaceForKeepsItsFontAndSize) {
  DeckBuilder deck;
  deck.add_slide(shape({4, R"(<p:ph type="body" idx="1"/>)", "", text_body("<a:p><a:r><a:t>Body</a:t></a:r></a:p>")}));
  add_layout_without(deck, "body");
  const std::string_view place = R"(idx="1"/></p:nvPr></p:nvSpPr><p:spPr></p:spPr><p:txBody><a:bodyPr/>)";
  deck.replace(DeckBuilder::layout, concat({place, "<a:lstStyle/>"}),
               concat({place, R"(<a:lstStyle><a:lvl1pPr><a:defRPr sz="4000"><a:latin typeface="Georgia"/></a:defRPr>)",
                       "</a:lvl1pPr></a:lstStyle>"}));
  Host host = Host::with_package(deck.bytes());
  host.ok("slide_apply_layout", R"({"slideId":"slide1","layoutId":"slideLayout2"})"_json);
  const json::Value style = host.element("slide1-4")["style"];
  ASSERT_EQ(style["fontFamily"], "Georgia");
  EXPECT_EQ(reopened(host).element("slide1-4")["style"], style);
}

// New text in the title of a bold layout is bold through its look alone, with no runs. The second layout has no title,
// so the title inherits its master's there, which gives neither bold nor italics: those went with the old layout, in
// the session as in the file.
TEST(SavedEdits, NewTextLeavesTheEmphasisOfItsOldLayoutOnOneThatGivesNone) {
  DeckBuilder deck;
  deck.add_slide("");
  add_layout_without(deck, "title");
  deck.replace(DeckBuilder::layout, "<a:lstStyle/>",
               R"(<a:lstStyle><a:lvl1pPr><a:defRPr b="1" i="1"/></a:lvl1pPr></a:lstStyle>)");
  Host host = Host::with_package(deck.bytes());
  const json::Value slide = host.ok("slide_add", R"({"layoutId":"slideLayout1"})"_json)["slide"];
  const json::Value id = slide["elements"][0]["id"];
  host.ok("element_update", json::Object{{"slideId", slide["id"]}, {"elementId", id}, {"text", "Hi"}});
  ASSERT_EQ(host.element(*id.as_string())["style"]["bold"], true);
  ASSERT_EQ(host.element(*id.as_string())["style"]["italic"], true);
  host.ok("slide_apply_layout", json::Object{{"slideId", slide["id"]}, {"layoutId", "slideLayout2"}});
  const json::Value shown = host.element(*id.as_string());
  EXPECT_NE(shown["style"]["bold"], true);
  EXPECT_NE(shown["style"]["italic"], true);
  EXPECT_FALSE(shown["runs"].as_array());
  const json::Value read = reopened(host).element(*id.as_string());
  EXPECT_EQ(read["style"], shown["style"]);
  EXPECT_EQ(read["runs"], shown["runs"]);
}

// The second layout's body is the first's with a shape style that gives its text the theme's light colour. Text that
// inherits its colour shows that one there, and the file leaves it to the layout; text of its own colour keeps it.
TEST(SavedEdits, PlaceholderTextTakesTheColourOfItsLayoutsShapeStyle) {
  DeckBuilder deck;
  const std::string_view red = R"(<a:rPr><a:solidFill><a:srgbClr val="C00000"/></a:solidFill></a:rPr>)";
  for (const std::string_view format : {std::string_view(), red}) {
    const std::string paragraph = concat({"<a:p><a:r>", format, "<a:t>b</a:t></a:r></a:p>"});
    deck.add_slide(shape({3, R"(<p:ph type="body" idx="1"/>)", "", text_body(paragraph)}));
  }
  std::string styled(deck.package().get(DeckBuilder::layout).value().view());
  const std::string_view body = R"(<p:ph type="body" idx="1"/></p:nvPr></p:nvSpPr><p:spPr></p:spPr>)";
  styled.insert(styled.find(body) + body.size(),
                R"(<p:style><a:lnRef idx="0"><a:schemeClr val="accent1"/></a:lnRef><a:fillRef idx="0">)"
                R"(<a:schemeClr val="accent1"/></a:fillRef><a:effectRef idx="0"><a:schemeClr val="accent1"/>)"
                R"(</a:effectRef><a:fontRef idx="minor"><a:schemeClr val="lt1"/></a:fontRef></p:style>)");
  add_layout(deck, styled);
  const Bytes package = deck.bytes();

  struct Case {
    std::string_view added_on;  // A new slide on that layout, whose body is typed into; else `slide`.
    std::string_view moved_to;
    std::string_view slide;
    std::string_view color;
  };
  for (const Case& test : {Case{"slideLayout2", "", "", "#FEFEFE"}, Case{"slideLayout1", "", "", "#101010"},
                           Case{"", "slideLayout2", "slide1", "#FEFEFE"}, Case{"", "slideLayout2", "slide2", "#C00000"},
                           Case{"slideLayout2", "slideLayout1", "", "#101010"}}) {
    const std::string name = concat({test.added_on, " ", test.moved_to, " ", test.slide});
    Host host = Host::with_package(package);
    std::string slide(test.slide);
    std::string id = concat({slide, "-3"});
    if (!test.added_on.empty()) {
      const json::Value added = host.ok("slide_add", json::Object{{"layoutId", test.added_on}})["slide"];
      slide = *added["id"].as_string();
      id = *added["elements"][1]["id"].as_string();
      host.ok("text_splice", json::Object{{"slideId", slide}, {"elementId", id}, {"at", 0}, {"insert", "Text"}});
    }
    if (!test.moved_to.empty())
      host.ok("slide_apply_layout", json::Object{{"slideId", slide}, {"layoutId", test.moved_to}});
    const json::Value style = host.element(id)["style"];
    EXPECT_EQ(style["color"], test.color) << name;
    const Bytes saved = host.save();
    const std::string markup(opc::Package::open(saved)->get(concat({"/ppt/slides/", slide, ".xml"}))->view());
    EXPECT_EQ(markup.contains("solidFill"), test.color == "#C00000") << name;
    EXPECT_EQ(Host::with_package(saved).element(id)["style"], style) << name;
  }
}

TEST(SavedEdits, AChartTakesTheColoursThatItsNewLayoutMapsItsTextTo) {
  Host host = with_dark_layout();
  const json::Value chart = host.ok("chart_insert", R"({"slideId":"slide1"})"_json)["element"];
  host.ok("slide_apply_layout", R"({"slideId":"slide1","layoutId":"slideLayout2"})"_json);
  const json::Value edited = host.element(*chart["id"].as_string())["chart"];
  EXPECT_NE(edited["axisColor"], chart["chart"]["axisColor"]);
  EXPECT_EQ(reopened(host).element(*chart["id"].as_string())["chart"], edited);
}

TEST(SavedEdits, AChartPastedOntoASlideThatMapsTextToTheLightColourTakesThatColour) {
  Host host = with_dark_layout();
  const json::Value chart = host.ok("chart_insert", R"({"slideId":"slide1"})"_json)["element"];
  const json::Value slide = host.ok("slide_add", R"({"layoutId":"slideLayout2"})"_json)["slide"]["id"];
  const json::Value copy =
      host.ok("element_paste", json::Object{{"slideId", slide}, {"elements", json::Array{chart}}})["elements"][0];
  EXPECT_NE(copy["chart"]["axisColor"], chart["chart"]["axisColor"]);
  EXPECT_EQ(reopened(host).element(*copy["id"].as_string())["chart"], copy["chart"]);
}

// A text box is drawn in the text colour as its slide maps it, in a file's deck, under its layout or its master, as in
// a theme's title slide. Its file names that colour tx1, which goes on following what free text inherits, as plain text
// does: under a later theme whose design gives free text a look of its own, the text box takes that look in the file as
// in the session.
TEST(SavedEdits, ATextBoxOnASlideThatMapsTextToTheLightColourTakesThatColour) {
  const json::Value box = R"({"kind":"text","text":"A","transform":{"x":0,"y":0,"width":900000,"height":400000,
                              "rotation":0}})"_json;
  Host opened = with_dark_layout();
  const json::Value dark = opened.ok("slide_add", R"({"layoutId":"slideLayout2"})"_json)["slide"]["id"];
  DeckBuilder deck;
  deck.replace(DeckBuilder::master, R"(tx1="dk1")", R"(tx1="lt1")");
  deck.add_slide("");
  Host mastered = Host::with_package(deck.bytes());
  // The title layout of the one theme maps its text itself, that of the other through the theme's title look.
  Host themed;
  themed.ok("deck_new", R"({"themeId":"school-days"})"_json);
  Host titled;
  titled.ok("deck_new", R"({"themeId":"parcel"})"_json);
  for (auto [host, slide] : {std::pair{&opened, dark}, std::pair{&mastered, json::Value("slide1")},
                             std::pair{&themed, json::Value("slide2")}, std::pair{&titled, json::Value("slide2")}}) {
    const json::Value inserted =
        host->ok("element_insert", json::Object{{"slideId", slide}, {"element", box}})["element"];
    EXPECT_EQ(inserted["style"]["color"], host->deck()["theme"]["colors"]["lt1"]) << slide;
    const Bytes saved = host->save();
    EXPECT_EQ(Host::with_package(saved).element(*inserted["id"].as_string())["style"], inserted["style"]);
    Host again = reopened_after(*host, saved, "theme_apply", R"({"themeId":"linen"})"_json);
    EXPECT_THAT(shown_differences(host->deck(), again.deck(), *slide.as_string()), testing::IsEmpty()) << slide;
  }
}

// A copy of a text box from a slide in the usual dark text, pasted alone or on its slide onto one that maps text to the
// light colour, shows that colour, as its file does, and under a later theme that theme's.
TEST(SavedEdits, ATextBoxPastedOntoASlideThatMapsTextToTheLightColourTakesThatColour) {
  const json::Value box = R"({"kind":"text","text":"A","transform":{"x":0,"y":0,"width":900000,"height":400000,
                              "rotation":0}})"_json;
  for (const bool whole_slide : {false, true}) {
    SCOPED_TRACE(whole_slide ? "slide_paste" : "element_paste");
    Host host = with_dark_layout();
    const json::Value copied =
        host.ok("element_insert", json::Object{{"slideId", "slide1"}, {"element", box}})["element"];
    json::Value dark;
    json::Value pasted;
    if (whole_slide) {
      const json::Value slide = merged(host.slide("slide1"), R"({"layoutId":"slideLayout2"})"_json);
      dark = host.ok("slide_paste", json::Object{{"slides", json::Array{slide}}})["slideIds"][1];
      pasted = host.slide(*dark.as_string())["elements"][0];
    } else {
      dark = host.ok("slide_add", R"({"layoutId":"slideLayout2"})"_json)["slide"]["id"];
      pasted =
          host.ok("element_paste", json::Object{{"slideId", dark}, {"elements", json::Array{copied}}})["elements"][0];
    }
    EXPECT_EQ(pasted["style"]["color"], host.deck()["theme"]["colors"]["lt1"]);
    const Bytes saved = host.save();
    EXPECT_THAT(differences_on_reopening(host, saved, *dark.as_string()), testing::IsEmpty());
    Host again = reopened_after(host, saved, "theme_apply", R"({"themeId":"facet"})"_json);
    const std::string id(*pasted["id"].as_string());
    EXPECT_EQ(host.element(id)["style"]["color"], host.deck()["theme"]["colors"]["lt1"]) << "a later theme";
    EXPECT_EQ(again.element(id)["style"]["color"], host.element(id)["style"]["color"]) << "a later theme";
  }
}

TEST(SavedEdits, TextInAColourOfTheThemeTakesTheOneThatItsNewLayoutMapsTo) {
  const std::string run =
      R"(<a:p><a:r><a:rPr><a:solidFill><a:schemeClr val="bg2"/></a:solidFill></a:rPr><a:t>A</a:t></a:r></a:p>)";
  Host host = with_dark_layout(shape({4, "", frame(0, 0, 914400, 914400), text_body(run)}));
  host.ok("slide_apply_layout", R"({"slideId":"slide1","layoutId":"slideLayout2"})"_json);
  const json::Value style = host.element("slide1-4")["style"];
  EXPECT_EQ(style["colorTheme"], R"({"scheme":"bg2","slot":"dk2"})"_json);
  EXPECT_EQ(style["color"], "#202040");
  EXPECT_EQ(reopened(host).element("slide1-4")["style"]["color"], "#202040");
}

// A file does not tell which variant of a built-in theme it has; it does tell what each layout maps.
TEST(SavedEdits, ALayoutThatTheFileMapsAsItsMasterKeepsThatMappingWhicheverVariantTheThemeIsTakenFor) {
  Host host = Host::with_new_deck();
  host.ok("theme_apply", R"({"themeId":"parcel"})"_json);
  host.ok("theme_variant_apply", R"({"variant":2})"_json);
  host.ok("slide_apply_layout", R"({"slideId":"slide2","layoutId":"title"})"_json);
  host = reopened(host);
  const json::Value chart = host.ok("chart_insert", R"({"slideId":"slide2"})"_json)["element"];
  EXPECT_EQ(chart["chart"]["axisTheme"]["slot"], "dk1");
  EXPECT_EQ(reopened(host).element(*chart["id"].as_string())["chart"], chart["chart"]);
}

// The copy was made under the old theme, whose dark text its colours still show.
TEST(SavedEdits, AChartOnASlidePastedUnderANewThemeTakesThatThemesColours) {
  Host host = Host::with_new_deck();
  const json::Value chart = host.ok("chart_insert", R"({"slideId":"slide2"})"_json)["element"];
  const json::Value slide = host.slide("slide2");
  host.ok("theme_apply", R"({"themeId":"ion"})"_json);
  const json::Value copy =
      host.ok("slide_paste", json::Object{{"after", "slide2"}, {"slides", json::Array{slide}}})["slides"][0];
  const json::Value pasted = copy["elements"][2];
  ASSERT_EQ(pasted["kind"], "opaque");
  EXPECT_EQ(pasted["chart"], host.element(*chart["id"].as_string())["chart"]);
  EXPECT_EQ(reopened(host).element(*pasted["id"].as_string())["chart"], pasted["chart"]);
}

// A host's own chart of its own data, as element_paste takes it.
json::Value pasted_chart(Host& host, const json::Value& chart) {
  const json::Value element =
      json::Object{{"kind", "opaque"},
                   {"part", "chart"},
                   {"transform", R"({"x":914400,"y":914400,"width":5486400,"height":3657600,"rotation":0})"_json},
                   {"chart", chart}};
  const json::Value id = host.ok(
      "element_paste", json::Object{{"slideId", "slide2"}, {"elements", json::Array{element}}})["elements"][0]["id"];
  return host.element(*id.as_string());
}

TEST(SavedEdits, AChartWithoutSeriesStaysAChart) {
  Host host = Host::with_new_deck();
  const json::Value chart = pasted_chart(host, R"({"kind":"bar","series":[],"title":"Nothing yet","legend":"right",
      "axis":{"min":0,"max":1,"unit":1,"format":"General","ticks":["0","1"]}})"_json);
  ASSERT_EQ(chart["chart"]["kind"], "bar");
  const json::Value element = reopened(host).element(*chart["id"].as_string());
  EXPECT_EQ(element["chart"], chart["chart"]);
  EXPECT_EQ(element["reason"], nullptr);
}

// The data alone would give an axis from 0 to 30 by 5 in General, and no colours.
TEST(SavedEdits, AChartOfTheHostsOwnKeepsItsAxisAndSeriesColours) {
  Host host = Host::with_new_deck();
  const json::Value chart = pasted_chart(host, R"({"kind":"column","categories":["a","b"],
      "series":[{"name":"One","color":"#C00000","values":[12,24]},{"name":"Two","color":"#00B050","values":[8,4]}],
      "axis":{"min":-10,"max":50,"unit":20,"format":"0.0","ticks":["-10.0","10.0","30.0","50.0"]}})"_json);
  EXPECT_EQ(reopened(host).element(*chart["id"].as_string())["chart"], chart["chart"]);
}

// Each chart shows one thing more than a part written from its data alone would.
TEST(SavedEdits, AChartOfTheHostsOwnReopensAsItsViewShowsIt) {
  const json::Value data = R"({"kind":"column","categories":["a","b"],"series":[{"name":"One","values":[12,24]}],
      "axis":{"min":0,"max":30,"unit":5,"ticks":["0","5","10","15","20","25","30"]}})"_json;
  const json::Value shown_alone[] = {
      R"({"plotFill":"#F2F2F2"})"_json,
      R"({"labels":true,"labelFormat":"0.0","series":[{"values":[12,24],"words":["12.0","24.0"]}]})"_json,
      R"({"categoryRotation":-45})"_json,
      R"({"categoryRotation":30,"text":{"catAx":{"bold":true}}})"_json,
      R"({"title":"Sales","legend":"bottom","layout":{"plot":{"x":0.1,"y":0.2,"width":0.7,"height":0.6,"inner":true,
          "edge":true},"title":{"x":0.05,"y":0},"legend":{"x":0.02,"y":-0.1,"width":0.25,"edge":true}}})"_json,
      R"({"categoriesDeleted":true,"axis":{"min":0,"max":30,"unit":5,"deleted":true}})"_json,
      R"({"axis":{"min":0,"max":30,"unit":5}})"_json,
      R"({"title":"Sales\nNorth","titleSizes":[24,20],"text":{"title":{"size":24,"bold":false,"color":"#595959"}}})"_json,
      R"({"text":{"chart":{"size":18},"labels":{"size":9,"color":"#404040"}},"labels":true,
          "series":[{"values":[12,24],"words":["12","24"]}]})"_json,
      R"({"varyColors":true})"_json,
      R"({"series":[{"values":[12,24],"lineWidth":12700},{"color":"#C00000","values":[8,4],"lineWidth":25400}]})"_json,
      R"({"combo":[{"kind":"line","series":[{"name":"Trend","color":"#ED7D31","values":[10,20],"lineWidth":28575,
          "noMarkers":true},{"values":[5,null],"symbol":"diamond","markerSize":7}]},{"kind":"area","grouping":"stacked",
          "labels":true,"series":[{"values":[3,4],"words":["3","4"]}]}]})"_json,
      R"({"combo":[{"kind":"line","series":[{"values":[1000,3000]}],"axis":{"min":0,"max":4000,"unit":2000,
          "ticks":["0","2000","4000"]}},{"kind":"column","gap":80,"series":[{"values":[0.5,0.25]}],"axis":{"min":0,"max":1,
          "unit":0.5,"format":"0%","ticks":["0%","50%","100%"]}}]})"_json,
  };
  for (const json::Value& shown : shown_alone) {
    Host host = Host::with_new_deck();
    const json::Value chart = pasted_chart(host, merged(data, shown));
    EXPECT_EQ(reopened(host).element(*chart["id"].as_string())["chart"], chart["chart"]) << shown;
  }
}

// A part holds the bars of one axis pair in one group, so further bars there go, and are named.
TEST(SavedEdits, BarsBesideAChartsOwnBarsAreNamedAsLost) {
  Host host = Host::with_new_deck();
  const json::Value chart = pasted_chart(host, R"({"kind":"column","categories":["a"],"series":[{"values":[1]}],
      "axis":{"min":0,"max":2,"unit":1,"ticks":["0","1","2"]},"combo":[{"kind":"bar","series":[{"values":[2]}]}]})"_json);
  EXPECT_EQ(host.send("deck_save")["unsaved"],
            (json::Array{json::Object{{"kind", "chart-layer"}, {"location", "slide2"}, {"name", chart["id"]}}}));
}

// The style that gave the palette would give other colours under the theme of another deck.
TEST(SavedEdits, AChartOfAnotherDeckKeepsTheColoursOfItsStyle) {
  Host host = Host::with_new_deck();
  const json::Value chart = pasted_chart(host, R"({"kind":"bar","palette":["#4F81BD","#C0504D","#9BBB59"],
      "series":[{"values":[1]},{"color":"#00B050","values":[2]},{"values":[3]}],
      "axis":{"min":0,"max":4,"unit":1,"ticks":["0","1","2","3","4"]}})"_json);
  const json::Value series = reopened(host).element(*chart["id"].as_string())["chart"]["series"];
  ASSERT_EQ(series.items().size(), 3);
  EXPECT_EQ(series[0]["color"], "#4F81BD");
  EXPECT_EQ(series[1]["color"], "#00B050");
  EXPECT_EQ(series[2]["color"], "#9BBB59");
}

TEST(SavedEdits, APlaceholderWithNoFrameToInheritKeepsItsOwn) {
  DeckBuilder deck;
  deck.add_slide("");
  Host host = Host::with_package(deck.bytes());
  const json::Value footer = R"({"layoutId":"slideLayout1","kind":"footer"})"_json;
  host.ok("placeholder_insert", footer);
  host.ok("header_footer_set", R"({"footer":"Foot"})"_json);
  host.ok("placeholder_remove", footer);
  EXPECT_EQ(reopened(host).deck()["slides"][0]["elements"][0]["text"], "Foot");
}

// A file's slide placeholder takes its place from a placeholder of its kind on its layout, which a new deck's layouts
// have.
TEST(SavedEdits, TheFootersOfANewDeckStandWhereItsLayoutsPutThem) {
  Host host = Host::with_new_deck();
  host.ok("header_footer_set", R"({"date":{"text":"1 May"},"footer":"Draft","number":true})"_json);
  const Bytes saved = host.save();
  const std::string layout(opc::Package::open(saved).value().get("/ppt/slideLayouts/title.xml")->view());
  for (const char* slot : {R"(type="dt" sz="half" idx="10")", R"(type="ftr" sz="quarter" idx="11")",
                           R"(type="sldNum" sz="quarter" idx="12")"}) {
    EXPECT_TRUE(layout.contains(slot)) << slot;
  }
  const json::Value elements = host.slide("slide2")["elements"];
  ASSERT_EQ(elements.items().size(), 5u);
  EXPECT_EQ(Host::with_package(saved).slide("slide2")["elements"], elements);
}

// A footer that a slide states no frame for is drawn by some readers as a text of the slide page, in the plain black
// serif of no style: each date, footer and number that a slide is given states the frame that it shows.
TEST(SavedEdits, TheFootersGivenToASlideStateTheirFrames) {
  Host host;
  host.ok("deck_new", R"({"themeId":"harbor"})"_json);
  host.ok("header_footer_set", R"({"date":{"text":"1 May"},"footer":"Draft","number":true})"_json);
  const json::Value slide = host.slide("slide2");
  const Bytes saved = host.save();
  const std::string part(opc::Package::open(saved).value().get("/ppt/slides/slide1.xml")->view());
  const auto stated = [](const json::Value& box) {
    return fmt::format(R"(<p:spPr><a:xfrm><a:off x="{}" y="{}"/><a:ext cx="{}" cy="{}"/>)", *box["x"].as_i64(),
                       *box["y"].as_i64(), *box["width"].as_i64(), *box["height"].as_i64());
  };
  for (const json::Value& element : slide["elements"].items()) {
    if (element["placeholder"] == "title" || element["placeholder"] == "subtitle") continue;
    EXPECT_THAT(part, testing::HasSubstr(stated(element["transform"]))) << element["placeholder"];
  }
  EXPECT_EQ(Host::with_package(saved).slide("slide2")["elements"], slide["elements"]);
}

// Where the layout has no slot for them, a slide's footer and number stand where the master puts them, and the slide
// states that frame, since some readers take a slide placeholder's frame from its layout alone.
TEST(SavedEdits, FootersThatTheLayoutHasNoSlotForStateTheMastersFrame) {
  DeckBuilder deck;
  deck.replace(DeckBuilder::master, "</p:spTree>",
               shape({4, R"(<p:ph type="ftr" sz="quarter" idx="11"/>)", frame(4038600, 6356350, 4114800, 365125),
                      text_body("<a:p/>")}) +
                   shape({5, R"(<p:ph type="sldNum" sz="quarter" idx="12"/>)", frame(8610600, 6356350, 2743200, 365125),
                          text_body(R"(<a:p><a:fld id="{B6F15528-21DE-4FAA-801E-634DDDAF4B2B}" type="slidenum">)"
                                    R"(<a:t>‹#›</a:t></a:fld></a:p>)")}) +
                   "</p:spTree>");
  deck.add_slide("");
  Host host = Host::with_package(deck.bytes());
  host.ok("header_footer_set", R"({"footer":"Draft","number":true})"_json);
  const json::Value elements = host.deck()["slides"][0]["elements"];
  ASSERT_EQ(elements.items().size(), 2u);
  EXPECT_EQ(elements[1]["transform"],
            R"({"x":8610600,"y":6356350,"width":2743200,"height":365125,"rotation":0.0})"_json);
  const Bytes saved = host.save();
  const std::string slide(opc::Package::open(saved).value().get("/ppt/slides/slide1.xml")->view());
  EXPECT_THAT(slide, testing::HasSubstr(R"(<p:spPr><a:xfrm><a:off x="8610600" y="6356350"/>)"));
  EXPECT_THAT(slide, testing::HasSubstr(R"(<p:spPr><a:xfrm><a:off x="4038600" y="6356350"/>)"));
  EXPECT_THAT(slide, testing::HasSubstr(R"(type="slidenum")"));
  EXPECT_EQ(Host::with_package(saved).deck()["slides"][0]["elements"], elements);
}

// The layout's slide number has an index of its own and states its typeface, both of which a file's number inherits.
TEST(SavedEdits, ANewSlideNumberTakesTheIndexAndTheTypefaceOfItsLayoutsSlot) {
  DeckBuilder deck;
  deck.replace(DeckBuilder::master, "</p:spTree>",
               shape({4, R"(<p:ph type="sldNum" sz="quarter" idx="12"/>)", frame(8610600, 6356350, 2743200, 365125),
                      text_body("<a:p/>")}) +
                   "</p:spTree>");
  deck.replace(DeckBuilder::layout, "</p:spTree>",
               shape({4, R"(<p:ph type="sldNum" sz="quarter" idx="15"/>)", "",
                      R"(<p:txBody><a:bodyPr/><a:lstStyle><a:lvl1pPr><a:defRPr>)"
                      R"(<a:latin typeface="Segoe UI"/></a:defRPr></a:lvl1pPr></a:lstStyle><a:p/></p:txBody>)"}) +
                   "</p:spTree>");
  deck.add_slide("");
  Host host = Host::with_package(deck.bytes());
  host.ok("header_footer_set", R"({"number":true})"_json);
  const json::Value number = host.deck()["slides"][0]["elements"][0];
  ASSERT_EQ(number["placeholder"], "number");
  EXPECT_EQ(number["placeholderIdx"], 15);
  EXPECT_EQ(number["style"]["fontFamily"], "Segoe UI");
  const json::Value again = reopened(host).element(*number["id"].as_string());
  EXPECT_EQ(again["placeholderIdx"], number["placeholderIdx"]);
  EXPECT_EQ(again["style"], number["style"]);
}

// A file matches a placeholder by its index, and by its kind only where the layout has one of that kind.
TEST(SavedEdits, APlaceholderWhoseSlotIsRemovedAmongOthersOfItsKindKeepsItsFrame) {
  Host first = Host::with_new_deck();
  const json::Value slide = first.ok("slide_add", R"({"layoutId":"comparison"})"_json)["slide"];
  Host host = reopened(first);
  host.ok("placeholder_remove", R"({"layoutId":"comparison","kind":"body"})"_json);
  const json::Value elements = host.slide(*slide["id"].as_string())["elements"];
  EXPECT_EQ(reopened(host).slide(*slide["id"].as_string())["elements"].items().size(), elements.items().size());
}

json::Array layout_kinds(const json::Value& deck) {
  json::Array kinds;
  for (const json::Value& placeholder : deck["layouts"][0]["placeholders"].items())
    kinds.push_back(placeholder["kind"]);
  return kinds;
}

TEST(SavedEdits, APlaceholderAddedAgainStandsWhereTheLayoutNowListsIt) {
  DeckBuilder deck;
  deck.add_slide("");
  Host host = Host::with_package(deck.bytes());
  const json::Value title = R"({"layoutId":"slideLayout1","kind":"title"})"_json;
  host.ok("placeholder_remove", title);
  host.ok("placeholder_insert", title);
  ASSERT_EQ(layout_kinds(host.deck()), R"(["body","title"])"_json);
  EXPECT_EQ(layout_kinds(reopened(host).deck()), layout_kinds(host.deck()));
}

// The body comes back under its old index, so it goes on in its old shape, which has to move behind the date.
TEST(SavedEdits, APlaceholderAddedAgainUnderItsOldIndexMovesWhereTheLayoutNowListsIt) {
  DeckBuilder deck;
  deck.replace(DeckBuilder::layout, "</p:spTree>",
               shape({4, R"(<p:ph type="dt" idx="10"/>)", "", text_body("<a:p/>")}) + "</p:spTree>");
  deck.add_slide("");
  Host host = Host::with_package(deck.bytes());
  const json::Value body = R"({"layoutId":"slideLayout1","kind":"body"})"_json;
  host.ok("placeholder_remove", body);
  host.ok("placeholder_insert", body);
  ASSERT_EQ(layout_kinds(host.deck()), R"(["title","date","body"])"_json);
  ASSERT_EQ(host.deck()["layouts"][0]["placeholders"][2]["idx"], 1);
  EXPECT_EQ(layout_kinds(reopened(host).deck()), layout_kinds(host.deck()));
}

TEST(SavedEdits, AnEmptyPlaceholderWithoutATextBodyKeepsItsParagraphFormat) {
  DeckBuilder deck;
  deck.add_slide(shape({2, R"(<p:ph type="body" idx="1"/>)"}));
  Host host = Host::with_package(deck.bytes());
  host.ok("paragraph_format", R"({"slideId":"slide1","elementId":"slide1-2","anchor":"bottom",
      "bullet":{"kind":"number","scheme":"romanUcPeriod"}})"_json);
  const json::Value edited = host.element("slide1-2");
  ASSERT_EQ(edited["paragraphs"][0]["bullet"]["kind"], "number");
  const json::Value read = reopened(host).element("slide1-2");
  EXPECT_EQ(read["paragraphs"], edited["paragraphs"]);
  EXPECT_EQ(read["anchor"], edited["anchor"]);
}

// The paragraph hangs as far as a numbered one does under the master's bullet, so once numbered its margin and indent
// are the standard ones.
TEST(SavedEdits, AHangingIndentKeepsItsPlaceWhenItsParagraphIsNumbered) {
  DeckBuilder deck;
  deck.add_slide(shape({2, R"(<p:ph type="body" idx="1"/>)", "",
                        text_body(R"(<a:p><a:pPr marL="342900" indent="-342900"/><a:r><a:t>a</a:t></a:r></a:p>)")}));
  Host host = Host::with_package(deck.bytes());
  host.ok("paragraph_format", R"({"slideId":"slide1","elementId":"slide1-2",
      "bullet":{"kind":"number","scheme":"romanUcPeriod"}})"_json);
  const json::Value paragraphs = host.element("slide1-2")["paragraphs"];
  ASSERT_EQ(paragraphs[0]["bullet"]["kind"], "number");
  EXPECT_EQ(reopened(host).element("slide1-2")["paragraphs"], paragraphs);
}

// The master's body text is bold at every level, and the run is not.
TEST(SavedEdits, ARunKeepsWhatItStatesWhenItsParagraphMovesToAnotherLevel) {
  DeckBuilder deck;
  deck.replace(DeckBuilder::master, R"(<a:defRPr sz="2800">)", R"(<a:defRPr sz="2800" b="1">)");
  deck.replace(DeckBuilder::master, "</a:lvl1pPr></p:bodyStyle>",
               R"(</a:lvl1pPr><a:lvl4pPr><a:defRPr b="1"/></a:lvl4pPr></p:bodyStyle>)");
  deck.add_slide(shape({2, R"(<p:ph type="body" idx="1"/>)", "",
                        text_body(R"(<a:p><a:r><a:rPr lang="en-US" b="0"/><a:t>a</a:t></a:r></a:p>)")}));
  Host host = Host::with_package(deck.bytes());
  host.ok("paragraph_format", R"({"slideId":"slide1","elementId":"slide1-2","level":3})"_json);
  const json::Value runs = host.element("slide1-2")["runs"];
  ASSERT_EQ(runs[0]["bold"], false);
  EXPECT_EQ(reopened(host).element("slide1-2")["runs"], runs);
}

// The emphasis that each character of a text shows, an unstated one being off.
std::string shown_emphasis(const json::Value& element) {
  std::string shown;
  const json::Value* runs = element.find("runs");
  const json::Array plain{json::Object{{"text", element["text"]}}};
  for (const json::Value& run : runs ? *runs->as_array() : plain) {
    const auto on = [&](std::string_view key) { return run.find(key) && (*run.find(key) == true); };
    const std::string look = fmt::format("{}{}{}{}", on("bold") ? "b" : "", on("italic") ? "i" : "",
                                         on("underline") ? "u" : "", run.find("cap") && run["cap"] == "all" ? "C" : "");
    const std::string_view text = run.find("text")->as_string().value_or("");
    for (const char c : text) shown += fmt::format("{}:{} ", c == '\n' ? '/' : c, look);
  }
  return shown;
}

// The second level of the master's body text and of the presentation's default text style sets one emphasis that the
// first does not. The first of two paragraphs moves between them and shows what it showed before, as the size, font and
// colour of its level stay what they were; the reopened file shows the same, and both again under a new theme.
TEST(SavedEdits, AParagraphMovedToAnotherLevelKeepsTheEmphasisThatItShowed) {
  const struct {
    std::string_view markup;
    std::string_view shown;
  } emphases[] = {{R"(b="1")", "b"}, {R"(i="1")", "i"}, {R"(u="sng")", "u"}, {R"(cap="all")", "C"}};
  for (const auto& [markup, on] : emphases) {
    for (const bool placeholder : {true, false}) {
      for (const int from : {0, 1}) {
        DeckBuilder deck;
        const std::string second = fmt::format(R"(<a:lvl2pPr><a:defRPr sz="2000" {}/></a:lvl2pPr>)", markup);
        deck.replace(DeckBuilder::master, "</a:lvl1pPr></p:bodyStyle>", "</a:lvl1pPr>" + second + "</p:bodyStyle>");
        deck.replace(DeckBuilder::presentation, "</p:presentation>",
                     "<p:defaultTextStyle><a:lvl1pPr><a:defRPr/></a:lvl1pPr>" + second +
                         "</p:defaultTextStyle></p:presentation>");
        const std::string paragraph =
            fmt::format(R"(<a:p><a:pPr lvl="{}"/><a:r><a:rPr lang="en-US"/><a:t>{{}}</a:t></a:r></a:p>)", from);
        deck.add_slide(shape({2, placeholder ? R"(<p:ph type="body" idx="1"/>)" : "",
                              placeholder ? "" : frame(0, 0, 900000, 900000),
                              text_body(fmt::format(fmt::runtime(paragraph + paragraph), "a", "b"))}));
        Host host = Host::with_package(deck.bytes());
        const std::string before = shown_emphasis(host.element("slide1-2"));
        const std::string context =
            fmt::format("{} in a {} from level {}", on, placeholder ? "placeholder" : "box", from);
        ASSERT_EQ(before, from == 1 ? fmt::format("a:{0} /:{0} b:{0} ", on) : "a: /: b: ") << context;
        host.ok("paragraph_format", json::Object{{"slideId", "slide1"},
                                                 {"elementId", "slide1-2"},
                                                 {"level", 1 - from},
                                                 {"range", json::Object{{"start", 0}, {"end", 0}}}});
        EXPECT_EQ(shown_emphasis(host.element("slide1-2")), before) << context;
        const Bytes saved = host.save();
        EXPECT_EQ(shown_emphasis(Host::with_package(saved).element("slide1-2")), before) << context;
        // What the moved paragraph shows is its own, which a new theme leaves; the other follows the theme's levels.
        Host again = reopened_after(host, saved, "theme_apply", json::Object{{"themeId", "facet"}});
        const std::string themed = shown_emphasis(host.element("slide1-2"));
        EXPECT_EQ(themed.substr(0, themed.find("b:")), before.substr(0, before.find("b:"))) << context << ", themed";
        EXPECT_EQ(shown_emphasis(again.element("slide1-2")), themed) << context << ", a later theme";
      }
    }
  }
}

// The second level of the master's body text, or of its titles, has a size and a colour of its own. The first of two
// paragraphs moves to it and keeps the size and colour that it showed, and so does the reopened file.
TEST(SavedEdits, AParagraphMovedToAnotherLevelKeepsItsSizeAndColour) {
  for (const auto& [style, type] :
       {std::pair{"bodyStyle", R"(type="body" idx="1")"}, {"titleStyle", R"(type="title")"}}) {
    DeckBuilder deck;
    deck.replace(DeckBuilder::master, fmt::format("</a:lvl1pPr></p:{}>", style),
                 fmt::format(R"(</a:lvl1pPr><a:lvl2pPr><a:defRPr sz="2000"><a:solidFill><a:schemeClr val="accent2"/>)"
                             R"(</a:solidFill></a:defRPr></a:lvl2pPr></p:{}>)",
                             style));
    const std::string paragraph = R"(<a:p><a:r><a:rPr lang="en-US"/><a:t>{}</a:t></a:r></a:p>)";
    deck.add_slide(shape({2, fmt::format("<p:ph {}/>", type), "",
                          text_body(fmt::format(fmt::runtime(paragraph + paragraph), "a", "b"))}));
    Host host = Host::with_package(deck.bytes());
    host.ok("paragraph_format", R"({"slideId":"slide1","elementId":"slide1-2","level":1,
                                   "range":{"start":0,"end":0}})"_json);
    SCOPED_TRACE(style);
    EXPECT_THAT(differences_on_reopening(host, host.save(), "slide1"), testing::IsEmpty());
  }
}

// The second level of the master's body text has a colour of its own. A run there that states another colour gives it
// up, by a format that clears the colour or by a reset, and shows its level's colour again, as its file then does.
TEST(SavedEdits, ARunThatGivesUpItsColourShowsTheColourOfItsLevel) {
  DeckBuilder deck;
  deck.replace(DeckBuilder::master, "</a:lvl1pPr></p:bodyStyle>",
               R"(</a:lvl1pPr><a:lvl2pPr><a:defRPr><a:solidFill><a:schemeClr val="accent2"/></a:solidFill>)"
               R"(</a:defRPr></a:lvl2pPr></p:bodyStyle>)");
  const std::string red = R"(<a:rPr lang="en-US"><a:solidFill><a:srgbClr val="FF0000"/></a:solidFill></a:rPr>)";
  deck.add_slide(shape({2, R"(<p:ph type="body" idx="1"/>)", "",
                        text_body(concat({R"(<a:p><a:r>)", red, R"(<a:t>a</a:t></a:r></a:p><a:p><a:pPr lvl="1"/>)",
                                          R"(<a:r>)", red, R"(<a:t>b</a:t></a:r></a:p>)"}))}));
  const Bytes source = deck.bytes();
  for (const auto& [op, params] :
       {std::pair("text_format", R"({"slideId":"slide1","elementId":"slide1-2","format":{"color":null}})"_json),
        std::pair("slide_reset", R"({"slideIds":["slide1"]})"_json)}) {
    Host host = Host::with_package(source);
    host.ok(op, params);
    const json::Value runs = host.element("slide1-2")["runs"];
    ASSERT_TRUE(runs.is_array()) << op;
    EXPECT_EQ(runs.as_array()->back()["colorTheme"]["slot"], "accent2") << op;
    const Bytes saved = host.save();
    EXPECT_EQ(package_faults(saved, source), "") << op;
    EXPECT_THAT(differences_on_reopening(host, saved, "slide1"), testing::IsEmpty()) << op;
    if (op == std::string_view("text_format"))
      continue;  // Its text keeps the colour that its style took from the runs.
    Host reopened = reopened_after(host, saved, "theme_apply", R"({"themeId":"ion"})"_json);
    EXPECT_THAT(shown_differences(host.deck(), reopened.deck(), "slide1"), testing::IsEmpty()) << op;
  }
}

// The characters of the runs that state a size.
std::string sized_text(std::string_view slide) {
  std::string text;
  for (std::size_t at = slide.find("<a:r>"); at != std::string_view::npos; at = slide.find("<a:r>", at + 1)) {
    const std::string_view run = slide.substr(at, slide.find("</a:r>", at) - at);
    const std::size_t start = run.find("<a:t>") + 5;
    if (run.contains(R"( sz=")")) text += run.substr(start, run.find("</a:t>") - start);
  }
  return text;
}

// The master's body text is 28 points at the first level and 20 at the second. The style is 28 points, so a run that
// states 28 reads as stating no size, yet at the second level only such a run shows 28. The text typed into a run
// goes with it. The runs of the second deck differ in nothing else, so its text is written without runs of its own.
TEST(SavedEdits, TypingKeepsWhichRunsStateASizeUnderLevelsOfOtherSizes) {
  const struct {
    std::string_view paragraphs;
    int at;
    std::string_view sized;
  } cases[] = {
      {R"(<a:p><a:r><a:rPr lang="en-US" sz="2800"/><a:t>a</a:t></a:r></a:p><a:p><a:pPr lvl="1"/>)"
       R"(<a:r><a:rPr lang="en-US"/><a:t>b</a:t></a:r><a:r><a:rPr lang="en-US" b="1"/><a:t>c</a:t></a:r></a:p>)",
       0, "xa"},
      {R"(<a:p><a:r><a:rPr lang="en-US"/><a:t>a</a:t></a:r></a:p><a:p><a:pPr lvl="1"/>)"
       R"(<a:r><a:rPr lang="en-US" sz="2800"/><a:t>b</a:t></a:r><a:r><a:rPr lang="en-US"/><a:t>c</a:t></a:r></a:p>)",
       3, "bx"},
  };
  for (const auto& [paragraphs, at, sized] : cases) {
    DeckBuilder deck;
    deck.replace(DeckBuilder::master, "</a:lvl1pPr></p:bodyStyle>",
                 R"(</a:lvl1pPr><a:lvl2pPr><a:defRPr sz="2000"/></a:lvl2pPr></p:bodyStyle>)");
    deck.add_slide(shape({2, R"(<p:ph type="body" idx="1"/>)", "", text_body(paragraphs)}));
    Host host = Host::with_package(deck.bytes());
    host.ok("text_splice", json::Object{{"slideId", "slide1"}, {"elementId", "slide1-2"}, {"at", at}, {"insert", "x"}});
    const Bytes saved = host.save();
    EXPECT_EQ(sized_text(opc::Package::open(saved)->get("/ppt/slides/slide1.xml")->view()), sized) << paragraphs;
    EXPECT_EQ(Host::with_package(saved).element("slide1-2"), host.element("slide1-2")) << paragraphs;
  }
}

// The second paragraph states no alignment, and so took the master's.
TEST(SavedEdits, AParagraphKeepsTheAlignmentThatItsMasterGaveItBeforeAnother) {
  DeckBuilder deck;
  deck.add_slide(
      shape({2, R"(<p:ph type="body" idx="1"/>)", "",
             text_body(R"(<a:p><a:pPr algn="ctr"/><a:r><a:t>a</a:t></a:r></a:p><a:p><a:r><a:t>b</a:t></a:r></a:p>)")}));
  Host host = Host::with_package(deck.bytes());
  const json::Value target{json::Object{{"kind", "master"}, {"id", host.deck()["masters"][0]["id"]}}};
  host.ok("placeholder_update", json::Object{{"target", target}, {"kind", "body"}, {"align", "right"}});
  const json::Value paragraphs = host.element("slide1-2")["paragraphs"];
  ASSERT_EQ(paragraphs[1]["align"], "left");
  EXPECT_EQ(reopened(host).element("slide1-2")["paragraphs"], paragraphs);
}

// The master has no title of its own, so only its title style centres the title.
TEST(SavedEdits, ATitleTakesTheAlignmentOfTheMastersTitleStyleWithoutAMasterTitle) {
  DeckBuilder deck;
  deck.replace(DeckBuilder::master, R"(<p:ph type="title"/>)", R"(<p:ph type="ftr" idx="11"/>)");
  deck.add_slide(shape({2, R"(<p:ph type="title"/>)", frame(838200, 365125, 10515600, 1325563),
                        text_body("<a:p><a:r><a:t>a</a:t></a:r></a:p>")}));
  Host host = Host::with_package(deck.bytes());
  host.ok("paragraph_format", R"({"slideId":"slide1","elementId":"slide1-2","align":null})"_json);
  const json::Value title = host.element("slide1-2");
  ASSERT_EQ(title["align"], "center");
  EXPECT_EQ(reopened(host).element("slide1-2")["align"], title["align"]);
}

// The new layout gives the body's index to a centred subtitle, which the body's last paragraph, left aligned under
// the old layout, inherits from in the file.
TEST(SavedEdits, AParagraphKeepsItsAlignmentUnderALayoutThatGivesItsIndexToAnotherKind) {
  SKIP_WITHOUT_SAMPLES();
  Host host = Host::with_package(read_deck("field-samples/45545_Comment.pptx"));
  host.ok("slide_apply_layout", R"({"slideId":"slide296","layoutId":"slideLayout1"})"_json);
  const json::Value paragraphs = host.element("slide296-690179")["paragraphs"];
  ASSERT_EQ(paragraphs[4]["align"], "left");
  EXPECT_EQ(reopened(host).element("slide296-690179")["paragraphs"], paragraphs);
}

// The layout has no date of its own, and gives the usual index of one to its body.
TEST(SavedEdits, ANewFooterTakesNoIndexThatTheLayoutGivesAnotherKind) {
  DeckBuilder deck;
  deck.replace(DeckBuilder::layout, R"(<p:ph type="body" idx="1"/></p:nvPr></p:nvSpPr><p:spPr>)",
               R"(<p:ph type="body" idx="10"/></p:nvPr></p:nvSpPr><p:spPr>)" + frame(0, 0, 900000, 900000));
  deck.replace(DeckBuilder::master, "</p:spTree>",
               shape({4, R"(<p:ph type="dt" idx="2"/>)", frame(100, 6000000, 2000000, 300000), text_body("<a:p/>")}) +
                   "</p:spTree>");
  deck.add_slide("");
  Host host = Host::with_package(deck.bytes());
  host.ok("header_footer_set", R"({"date":{"text":"1 May"}})"_json);
  const json::Value date = host.deck()["slides"][0]["elements"][0];
  ASSERT_EQ(date["placeholder"], "date");
  EXPECT_EQ(date["transform"]["y"], 6000000);
  EXPECT_EQ(reopened(host).element(*date["id"].as_string())["transform"], date["transform"]);
}

// Once a font scheme has given both theme fonts one name, a text box that followed the heading font may be given the
// body font of the next theme, which the file must then name.
TEST(SavedEdits, TextThatFollowedAThemeFontKeepsTheFontItWasGiven) {
  DeckBuilder deck;
  deck.add_slide(shape({2, "", frame(0, 0, 900000, 900000),
                        R"(<p:txBody><a:bodyPr/><a:lstStyle><a:lvl1pPr><a:defRPr><a:latin typeface="+mj-lt"/>)"
                        R"(</a:defRPr></a:lvl1pPr></a:lstStyle><a:p><a:r><a:t>T</a:t></a:r></a:p></p:txBody>)"}));
  Host host = Host::with_package(deck.bytes());
  host.ok("theme_fonts", R"({"fontsId":"corbel"})"_json);
  host.ok("theme_apply", R"({"themeId":"atlas"})"_json);
  EXPECT_EQ(reopened(host).element("slide1-2")["style"], host.element("slide1-2")["style"]);
}

// A dark theme maps the text to the light colours; the master states it, as the file does.
TEST(SavedEdits, AMasterShowsTheColourMappingOfANewTheme) {
  DeckBuilder deck;
  deck.add_slide("");
  for (const char* id : {"ion", "facet"}) {
    Host host = Host::with_package(deck.bytes());
    host.ok("theme_apply", json::Object{{"themeId", id}});
    EXPECT_EQ(reopened(host).deck()["masters"][0]["colorMap"], host.deck()["masters"][0]["colorMap"]) << id;
  }
}

// A master's and a layout's own text boxes show the fonts that their markup names: the theme's minor font follows the
// theme, a typeface of its own stays, even where it has the theme font's name.
TEST(SavedEdits, TheOwnShapesOfMastersAndLayoutsFollowTheThemeFontsThatTheyName) {
  const auto text_box = [](int id, std::string_view typeface) {
    return shape({id, "", frame(0, 0, 900000, 900000),
                  text_body(concat({R"(<a:p><a:r><a:rPr><a:latin typeface=")", typeface,
                                    R"("/></a:rPr><a:t>T</a:t></a:r></a:p>)"}))});
  };
  DeckBuilder deck;
  deck.add_slide("");
  deck.replace(DeckBuilder::layout, "</p:spTree>", text_box(9, "+mn-lt") + "</p:spTree>");
  deck.replace(DeckBuilder::master, "</p:spTree>", text_box(9, "Body") + "</p:spTree>");
  const json::Value edits =
      R"([["theme_fonts", {"fontsId":"corbel"}], ["fonts_replace", {"from":"Body","to":"Georgia"}],
                                ["theme_apply", {"themeId":"wood-type"}]])"_json;
  for (const json::Value& edit : edits.items()) {
    const std::string op(*edit[0].as_string());
    Host host = Host::with_package(deck.bytes());
    host.ok(op, edit[1]);
    const json::Value master = host.deck()["masters"][0]["elements"][0]["style"];
    EXPECT_EQ(master["fontFamily"], "Body") << op;
    Host again = reopened(host);
    EXPECT_EQ(again.deck()["masters"][0]["elements"][0]["style"], master) << op;
    // A new theme brings its own layouts.
    if (host.deck()["layouts"][0]["elements"].items().empty()) continue;
    const json::Value layout = host.deck()["layouts"][0]["elements"][0]["style"];
    EXPECT_EQ(layout["fontFamily"], host.deck()["theme"]["fonts"]["minor"]) << op;
    EXPECT_EQ(again.deck()["layouts"][0]["elements"][0]["style"], layout) << op;
  }
}

// A slide's text follows the theme fonts that its markup names; a typeface of its own stays, even where it has the
// theme font's name, in a text box as in a placeholder, whether one run or all of them state it.
TEST(SavedEdits, TheTextOfSlidesFollowsTheThemeFontsThatItNames) {
  const auto run = [](std::string_view typeface, std::string_view text) {
    return concat({R"(<a:r><a:rPr><a:latin typeface=")", typeface, R"("/></a:rPr><a:t>)", text, "</a:t></a:r>"});
  };
  const auto box = [&](int id, std::string_view placeholder, std::string_view runs) {
    return shape({id, placeholder, placeholder.empty() ? frame(0, 0, 900000, 900000) : "",
                  text_body(concat({"<a:p>", runs, "</a:p>"}))});
  };
  struct Case {
    std::string markup;
    std::vector<bool> follows;  // of each character, in order
  };
  const Case cases[] = {
      {box(2, "", run("Body", "T")), {false}},
      {box(2, "", run("+mn-lt", "T")), {true}},
      {box(2, "", run("Body", "A") + run("+mn-lt", "B")), {false, true}},
      {box(2, R"(<p:ph type="title"/>)", run("Heading", "T")), {false}},
      {box(2, R"(<p:ph type="title"/>)", run("+mj-lt", "T")), {true}},
      {box(3, R"(<p:ph type="body" idx="1"/>)", run("Body", "T")), {false}},
  };
  const json::Value edits = R"([["theme_fonts", {"fontsId":"corbel"}], ["theme_apply", {"themeId":"wood-type"}]])"_json;
  for (const auto& [markup, follows] : cases) {
    DeckBuilder deck;
    deck.add_slide(markup);
    const bool major = markup.find("title") != std::string::npos;
    for (const json::Value& edit : edits.items()) {
      Host host = Host::with_package(deck.bytes());
      host.ok(*edit[0].as_string(), edit[1]);
      const json::Value followed = host.deck()["theme"]["fonts"][major ? "major" : "minor"];
      std::vector<json::Value> expected;
      for (const bool it : follows) expected.push_back(it ? followed : json::Value(major ? "Heading" : "Body"));
      const std::vector<json::Value> shown = shown_fonts(host.deck()["slides"][0]["elements"][0]);
      EXPECT_EQ(shown, expected) << markup << edit[0];
      EXPECT_EQ(shown_fonts(reopened(host).deck()["slides"][0]["elements"][0]), shown) << markup << edit[0];
    }
  }
}

// Text boxes that state no typeface take the one that the presentation's default text style names, here the theme's
// body font by its name.
TEST(SavedEdits, ReplacingAFontReachesTheDefaultTextStyle) {
  DeckBuilder deck;
  deck.add_slide(shape({2, "", frame(0, 0, 900000, 900000), text_body("<a:p><a:r><a:t>T</a:t></a:r></a:p>")}));
  deck.replace(DeckBuilder::presentation, "</p:presentation>",
               R"(<p:defaultTextStyle><a:lvl1pPr><a:defRPr><a:latin typeface="Body"/></a:defRPr></a:lvl1pPr>)"
               R"(</p:defaultTextStyle></p:presentation>)");
  const Bytes source = deck.bytes();
  Host host = Host::with_package(source);
  host.ok("fonts_replace", R"({"from":"Body","to":"Georgia"})"_json);
  EXPECT_EQ(host.element("slide1-2")["style"]["fontFamily"], "Georgia");
  // A text box added afterwards takes the new one too.
  const json::Value box = host.ok("element_insert", R"({"slideId":"slide1","element":{"kind":"text","text":"x",
      "transform":{"x":1,"y":2,"width":300,"height":400,"rotation":0}}})"_json)["element"];
  EXPECT_EQ(box["style"]["fontFamily"], "Georgia");
  const Bytes saved = host.save();
  EXPECT_EQ(Host::with_package(saved).element("slide1-2")["style"], host.element("slide1-2")["style"]);
  EXPECT_EQ(package_faults(saved, source), "");
}

constexpr std::string_view shape_style =
    R"(<p:style><a:lnRef idx="3"><a:schemeClr val="accent1"><a:shade val="50000"/></a:schemeClr></a:lnRef>)"
    R"(<a:fillRef idx="1"><a:schemeClr val="accent1"/></a:fillRef><a:effectRef idx="3"><a:schemeClr val="accent1"/>)"
    R"(</a:effectRef><a:fontRef idx="minor"><a:schemeClr val="lt1"/></a:fontRef></p:style>)";

// The shapes take their looks from their styles, and the slide comes to be drawn in a theme of other colours, fonts and
// line widths. The colours and the font follow it; the width, which nothing but the old theme gave, stays.
TEST(SavedEdits, AShapeDrawnByItsStyleShowsUnderAnotherThemeWhatTheModelHolds) {
  SKIP_WITHOUT_SAMPLES();
  const std::string geometry = frame(0, 0, 900000, 900000) + R"(<a:prstGeom prst="rect"><a:avLst/></a:prstGeom>)";
  const std::string rest = std::string(shape_style) + text_body("<a:p><a:r><a:t>T</a:t></a:r></a:p>");
  DeckBuilder deck;
  deck.add_slide(
      shape({2, "", geometry, rest}) +
      shape({3, "", geometry + R"(<a:ln><a:solidFill><a:srgbClr val="FF0000"/></a:solidFill></a:ln>)", rest}));
  struct Case {
    Bytes deck;
    std::string_view op;
    json::Value params;
    std::vector<std::string_view> elements;  // The first follows the theme in its fill and its font.
  };
  const Case cases[] = {
      {deck.bytes(), "theme_apply", R"({"themeId":"atlas"})"_json, {"slide1-2", "slide1-3"}},
      // The layout belongs to a master of another theme.
      {read_deck("field-samples/themes.pptx"),
       "slide_apply_layout",
       R"({"slideId":"slide2","layoutId":"slideLayout39"})"_json,
       {"slide2-5"}},
  };
  for (const Case& test : cases) {
    Host host = Host::with_package(test.deck);
    const json::Value before = host.element(test.elements[0]);
    host.ok(test.op, test.params);
    const json::Value after = host.element(test.elements[0]);
    EXPECT_NE(after["fill"], before["fill"]) << test.op;
    EXPECT_NE(after["runs"][0]["font"], before["runs"][0]["font"]) << test.op;
    // The width of the theme's line style is that of the new theme's, where the deck takes one.
    EXPECT_EQ(after["line"]["width"] == before["line"]["width"], test.op != "theme_apply") << test.op;
    Host saved = reopened(host);
    for (const std::string_view id : test.elements) EXPECT_EQ(saved.element(id), host.element(id)) << test.op << id;
  }
}

// A reset gives the title the look of its layout, which has no fill, no outline and dark text, where its style gave it
// a fill, an outline and light text.
TEST(SavedEdits, APlaceholderResetToItsLayoutShowsNoLongerWhatItsStyleGave) {
  DeckBuilder deck;
  deck.add_slide(shape(
      {2, R"(<p:ph type="title"/>)", "", std::string(shape_style) + text_body("<a:p><a:r><a:t>T</a:t></a:r></a:p>")}));
  Host host = Host::with_package(deck.bytes());
  ASSERT_NE(host.element("slide1-2")["fill"], nullptr);
  host.ok("slide_reset", R"({"slideIds":["slide1"]})"_json);
  const json::Value title = host.element("slide1-2");
  ASSERT_EQ(title["fill"], nullptr);
  EXPECT_EQ(reopened(host).element("slide1-2"), title);
}

// A master whose title text is red, under a layout whose title states no colour.
DeckBuilder deck_with_red_master_title() {
  DeckBuilder deck;
  deck.replace(DeckBuilder::master, R"(sz="4400"><a:solidFill><a:schemeClr val="tx1"/>)",
               R"(sz="4400"><a:solidFill><a:srgbClr val="C00000"/>)");
  deck.add_slide(shape({2, R"(<p:ph type="title"/>)", "", text_body("<a:p><a:r><a:t>T</a:t></a:r></a:p>")}));
  return deck;
}

TEST(SavedEdits, APlaceholderAddedToALayoutShowsTheColourOfItsMasters) {
  Host host = Host::with_package(deck_with_red_master_title().bytes());
  const json::Value title = R"({"layoutId":"slideLayout1","kind":"title"})"_json;
  host.ok("placeholder_remove", title);
  host.ok("placeholder_insert", title);
  EXPECT_EQ(host.element("slide1-2")["style"]["color"], "#C00000");
  EXPECT_EQ(reopened(host).element("slide1-2")["style"]["color"], "#C00000");
}

TEST(SavedEdits, APlaceholderResetToItsLayoutTakesTheColourThatTheFileGivesIt) {
  Host host = Host::with_package(deck_with_red_master_title().bytes());
  host.ok("slide_reset", R"({"slideIds":["slide1"]})"_json);
  EXPECT_EQ(host.element("slide1-2")["style"]["color"], "#C00000");
  EXPECT_EQ(reopened(host).element("slide1-2")["style"]["color"], "#C00000");
}

// The master has no picture placeholder, so the text of one takes the size of the master's text style for other text,
// rather than that of its body text.
TEST(SavedEdits, APlaceholderOfAKindThatTheMasterLacksTakesTheSizeOfItsTextStyle) {
  DeckBuilder deck;
  deck.replace(DeckBuilder::master, "</p:txStyles>",
               R"(<p:otherStyle><a:lvl1pPr><a:defRPr sz="1400"/></a:lvl1pPr></p:otherStyle></p:txStyles>)");
  deck.add_slide("");
  Host host = Host::with_package(deck.bytes());
  host.ok("placeholder_insert", R"({"layoutId":"slideLayout1","kind":"picture"})"_json);
  const json::Value elements = host.ok("slide_add", R"({"layoutId":"slideLayout1"})"_json)["slide"]["elements"];
  const json::Value& picture = elements[2];
  ASSERT_EQ(picture["placeholder"], "picture");
  EXPECT_EQ(picture["style"]["fontSize"], 14.0);
  EXPECT_EQ(reopened(host).element(*picture["id"].as_string())["style"]["fontSize"], 14.0);
}

// The shape's text shows the body font of its master's theme, which is not the deck's.
TEST(SavedEdits, AReplacedFontOfAnotherThemeIsNamedInTheFile) {
  SKIP_WITHOUT_SAMPLES();
  Host host = Host::with_package(read_deck("field-samples/themes.pptx"));
  host.ok("fonts_replace", R"({"from":"Century Gothic","to":"Georgia"})"_json);
  const json::Value runs = host.element("slide2-5")["runs"];
  ASSERT_EQ(runs[0]["font"], "Georgia");
  EXPECT_EQ(reopened(host).element("slide2-5")["runs"], runs);
}

// The slide that links to the removed one is otherwise unchanged, yet its link cannot be saved, and must not keep the
// removed slide in the file: the link goes, from the shape and from a run, and the slide's part with it.
TEST(SavedEdits, ALinkToARemovedSlideIsLeftOutOfASlideLeftAlone) {
  Host first = Host::with_new_deck();
  const json::Value target = first.ok("slide_add", R"({"layoutId":"title-and-content"})"_json)["slide"]["id"];
  const json::Value link = json::Object{{"kind", "slide"}, {"slideId", target}};
  first.ok("element_update", json::Object{{"slideId", "slide2"}, {"elementId", "slide2-2"}, {"link", link}});
  first.ok("element_update", json::Object{{"slideId", "slide2"}, {"elementId", "slide2-3"}, {"text", "ab"}});
  first.ok("text_format", json::Object{{"slideId", "slide2"},
                                       {"elementId", "slide2-3"},
                                       {"range", json::Object{{"start", 0}, {"end", 1}}},
                                       {"format", json::Object{{"link", link}}}});
  Host host = reopened(first);
  const std::size_t parts = opc::Package::open(host.save()).value().part_names().size();
  host.ok("slide_remove", json::Object{{"slideId", target}});
  ASSERT_EQ(host.element("slide2-2")["link"]["slideId"], target);
  const json::Value loss = json::Object{{"kind", "link-slide"}, {"location", "slide2"}, {"name", target}};
  EXPECT_EQ(host.send("deck_save")["unsaved"], json::Array{loss});

  const opc::Package saved = opc::Package::open(host.save()).value();
  EXPECT_EQ(saved.part_names("/ppt/slides/slide").size(), 1);
  EXPECT_LT(saved.part_names().size(), parts);
  Host again = Host::with_package(host.save());
  EXPECT_EQ(again.element("slide2-2")["link"], nullptr);
  EXPECT_EQ(again.element("slide2-3")["runs"][0]["link"], nullptr);
  EXPECT_EQ(again.element("slide2-3")["text"], "ab");
}

// Under the dark variant, a title slide's layout keeps the light colours of the theme's title look. A copy of the
// layout, made before the variant came, is saved from the original's part, which then stated no mapping of its own.
TEST(SavedEdits, ACopiedLayoutStatesTheColourMappingThatTheDeckNowGivesIt) {
  Host first;
  first.ok("deck_new", R"({"themeId":"savon"})"_json);
  Host host = reopened(first);
  const json::Value layout = host.ok("layout_duplicate", R"({"layoutId":"title"})"_json)["layout"]["id"];
  host.ok("theme_variant_apply", R"({"variant":3})"_json);
  const json::Value slide = host.ok("slide_add", json::Object{{"layoutId", layout}})["slide"]["id"];
  const json::Value chart = host.ok("chart_insert", json::Object{{"slideId", slide}})["element"];
  ASSERT_EQ(chart["chart"]["text"]["legend"]["color"], "#595959");
  EXPECT_EQ(reopened(host).element(*chart["id"].as_string())["chart"], chart["chart"]);
}

// A shape style gives the title the light text colour, which its runs, translucent in their dark one, then give up.
TEST(SavedEdits, TextThatGivesUpItsColourKeepsItsOpacity) {
  DeckBuilder deck;
  deck.add_slide(
      shape({2, R"(<p:ph type="title"/>)", "",
             text_body(R"(<a:p><a:r><a:rPr lang="en-US"><a:solidFill><a:schemeClr val="tx1">)"
                       R"(<a:alpha val="40000"/></a:schemeClr></a:solidFill></a:rPr><a:t>T</a:t></a:r></a:p>)")}));
  Host host = Host::with_package(deck.bytes());
  host.ok("shape_style", R"({"slideId":"slide1","elementIds":["slide1-2"],"style":32})"_json);
  host.ok("text_format", R"({"slideId":"slide1","elementId":"slide1-2","format":{"color":null}})"_json);
  const json::Value runs = host.element("slide1-2")["runs"];
  ASSERT_EQ(runs[0]["colorAlpha"], 40);
  EXPECT_EQ(reopened(host).element("slide1-2")["runs"], runs);
}

// The file's outline cuts its corners by a tenth of the shorter side, so that it would keep them as they are when the
// box grows; the model's outline grows with the box. The outline that does not depend on the box stays as it was.
TEST(SavedEdits, ACustomOutlineDrawnByFormulasOfTheBoxGrowsWithItsBox) {
  const std::string corner = R"(<a:custGeom><a:avLst/><a:gdLst><a:gd name="c" fmla="*/ ss 1 10"/>)"
                             R"(<a:gd name="e" fmla="+- r 0 c"/></a:gdLst><a:pathLst><a:path>)"
                             R"(<a:moveTo><a:pt x="c" y="t"/></a:moveTo><a:lnTo><a:pt x="e" y="t"/></a:lnTo>)"
                             R"(<a:lnTo><a:pt x="r" y="b"/></a:lnTo><a:close/></a:path></a:pathLst></a:custGeom>)";
  const std::string fixed = R"(<a:custGeom><a:pathLst><a:path w="2" h="2"><a:moveTo><a:pt x="1" y="0"/></a:moveTo>)"
                            R"(<a:lnTo><a:pt x="2" y="2"/></a:lnTo><a:close/></a:path></a:pathLst></a:custGeom>)";
  DeckBuilder deck;
  deck.add_slide(shape({2, "", frame(0, 0, 1000000, 1000000) + corner, ""}) +
                 shape({3, "", frame(0, 0, 1000000, 1000000) + fixed, ""}));
  Host host = Host::with_package(deck.bytes());
  for (const std::string_view id : {"slide1-2", "slide1-3"}) {
    host.ok("element_update",
            json::Object{{"slideId", "slide1"},
                         {"elementId", id},
                         {"transform", R"({"x":0,"y":0,"width":4000000,"height":1000000,"rotation":0})"_json}});
  }
  ASSERT_EQ(host.element("slide1-2")["paths"][0]["d"], "M10 0 L90 0 L100 100 Z");
  const Bytes saved = host.save();
  Host again = Host::with_package(saved);
  for (const std::string_view id : {"slide1-2", "slide1-3"}) EXPECT_EQ(again.element(id), host.element(id)) << id;
  const std::string slide(opc::Package::open(saved)->get("/ppt/slides/slide1.xml")->view());
  EXPECT_NE(slide.find(R"(<a:pt x="2" y="2"/>)"), std::string::npos);
}

// With no run left beside it, the field shows the gradient of the text.
TEST(SavedEdits, AFieldAloneKeepsTheGradientOfItsText) {
  Host host = Host::with_new_deck();
  const json::Value title = R"({"slideId":"slide2","elementId":"slide2-2"})"_json;
  host.ok("text_gradient_fill",
          merged(title, R"({"gradient":{"angle":90,"scaled":false,"stops":[{"color":"#336699","position":0},
      {"color":"#FFFFFF","position":100}]}})"_json));
  host.ok("element_update", merged(title, R"({"text":""})"_json));
  host.ok("field_insert", merged(title, R"({"at":0,"field":"slidenum"})"_json));
  const json::Value style = reopened(host).element("slide2-2")["style"];
  EXPECT_EQ(style["gradient"], host.element("slide2-2")["style"]["gradient"]);
  EXPECT_EQ(style["color"], "#336699");
}

// The line after the break is edited apart from the file's, yet keeps the alignment of its paragraph.
TEST(SavedEdits, ALineTypedAfterABreakKeepsTheAlignmentOfItsParagraph) {
  DeckBuilder deck;
  deck.add_slide(shape({.properties = frame(0, 0, 900000, 900000),
                        .rest = text_body("<a:p><a:r><a:t>Head</a:t></a:r></a:p>"
                                          R"(<a:p><a:pPr algn="r"/><a:r><a:t>Tools</a:t></a:r><a:br/></a:p>)")}));
  Host host = Host::with_package(deck.bytes());
  const json::Value text = R"({"slideId":"slide1","elementId":"slide1-2"})"_json;
  host.ok("text_splice", merged(text, R"({"at":7,"insert":"x"})"_json));
  host.ok("text_splice", merged(text, R"({"at":12,"insert":"word"})"_json));
  const json::Value paragraphs = host.element("slide1-2")["paragraphs"];
  ASSERT_EQ(paragraphs[2]["align"], "right");
  EXPECT_EQ(reopened(host).element("slide1-2")["paragraphs"], paragraphs);
}

// The picture stands in a clip art placeholder, which the new layout lacks.
TEST(SavedEdits, APictureInAPlaceholderOfAnotherTypeKeepsItsFrameUnderAnotherLayout) {
  SKIP_WITHOUT_SAMPLES();
  Host host = Host::with_package(read_deck("feature-samples/ph-populated-placeholders.pptx"));
  host.ok("slide_apply_layout", R"({"slideId":"slide9","layoutId":"slideLayout1"})"_json);
  const json::Value picture = host.element("slide9-3");
  ASSERT_EQ(picture["kind"], "picture");
  EXPECT_EQ(reopened(host).element("slide9-3"), picture);
}

// Typed beside the field, the text keeps the gradient that the field alone showed in the file.
TEST(SavedEdits, TextTypedBesideAFieldAloneKeepsItsGradient) {
  Host host = Host::with_new_deck();
  host.ok("text_gradient_fill", on_title(R"({"gradient":{"angle":90,"scaled":false,
      "stops":[{"color":"#336699","position":0},{"color":"#FFFFFF","position":100}]}})"_json));
  host.ok("element_update", on_title(R"({"text":""})"_json));
  host.ok("field_insert", on_title(R"({"at":0,"field":"slidenum"})"_json));
  host = reopened(host);
  type(host, 1, "x");
  const json::Value title = host.element("slide2-2");
  ASSERT_NE(title["style"]["gradient"], nullptr);
  EXPECT_EQ(reopened(host).element("slide2-2"), title);
}

// Under a gradient, a run given the colour the others inherit keeps it, as does one given the colour of the gradient's
// first stop, which the text's style shows as its colour.
TEST(SavedEdits, ARunOfItsOwnColourUnderAGradientKeepsIt) {
  for (const std::string color : {"#000000", "#336699"}) {
    Host host = Host::with_new_deck();
    type(host, 0, "Minimal");
    host.ok("text_gradient_fill", on_title(R"({"gradient":{"angle":90,"scaled":false,
        "stops":[{"color":"#336699","position":0},{"color":"#FFFFFF","position":100}]}})"_json));
    host.ok("text_format", on_title(json::Object{{"range", json::Object{{"start", 0}, {"end", 7}}},
                                                 {"format", json::Object{{"color", color}}}}));
    host.ok("text_format", on_title(R"({"range":{"start":0,"end":1},"format":{"color":null}})"_json));
    const json::Value runs = host.element("slide2-2")["runs"];
    ASSERT_EQ(runs[1]["color"], color);
    EXPECT_EQ(reopened(host).element("slide2-2")["runs"], runs) << color;
  }
}

// A gradient that is taken away again leaves the text the colour of its first stop, which the file must then state,
// for a placeholder and a text box alike.
TEST(SavedEdits, TextKeepsTheFirstStopOfAGradientTakenAway) {
  Host host = Host::with_new_deck();
  type(host, 0, "Title");
  const json::Value box = host.ok("element_insert", R"({"slideId":"slide2","element":{"kind":"text","text":"Box",
      "transform":{"x":0,"y":0,"width":914400,"height":457200,"rotation":0}}})"_json)["element"]["id"];
  host = reopened(host);
  for (const json::Value& id : {json::Value("slide2-2"), box}) {
    const json::Object on{{"slideId", "slide2"}, {"elementId", id}};
    host.ok("text_gradient_fill", merged(on, R"({"gradient":{"angle":90,"scaled":false,
        "stops":[{"color":"#336699","position":0},{"color":"#FFFFFF","position":100}]}})"_json));
    host.ok("text_gradient_fill", merged(on, R"({"gradient":null})"_json));
    ASSERT_EQ(host.element(*id.as_string())["style"]["color"], "#336699");
  }
  EXPECT_EQ(host.send("deck_save")["unsaved"], json::Array());
  Host again = reopened(host);
  for (const json::Value& id : {json::Value("slide2-2"), box}) {
    EXPECT_EQ(again.element(*id.as_string())["style"]["color"], "#336699") << *id.as_string();
  }
}

// A shape style gives the text the colour of its tile, the fixture's light colour, in place of a gradient, for text
// typed later too: in a title and a text box whose paragraphs end in a format of their own, and in an empty box. The
// file then states no gradient.
TEST(SavedEdits, AShapeStyleGivesTheTextItsColourInPlaceOfAGradient) {
  const auto text_box = [](int id, std::string_view paragraphs) {
    std::string markup = shape({id, "", frame(0, 0, 914400, 457200), text_body(paragraphs)});
    return markup.replace(markup.find("<p:cNvSpPr/>"), 12, R"(<p:cNvSpPr txBox="1"/>)");
  };
  const std::string_view ended =
      R"(<a:p><a:r><a:rPr lang="en-US"/><a:t>Words</a:t></a:r><a:endParaRPr lang="en-US"/></a:p>)";
  DeckBuilder deck;
  deck.add_slide(shape({2, R"(<p:ph type="title"/>)", "", text_body(ended)}) + text_box(3, ended) +
                 text_box(4, R"(<a:p><a:endParaRPr lang="en-US"/></a:p>)"));
  Host host = Host::with_package(deck.bytes());
  for (const std::string_view id : {"slide1-2", "slide1-3", "slide1-4"}) {
    const json::Object on{{"slideId", "slide1"}, {"elementId", id}};
    host.ok("text_gradient_fill", merged(on, R"({"gradient":{"angle":90,"scaled":false,
        "stops":[{"color":"#336699","position":0},{"color":"#000000","position":100}]}})"_json));
    host.ok("shape_style", json::Object{{"slideId", "slide1"}, {"elementIds", json::Array{id}}, {"style", 59}});
    const json::Value style = host.element(id)["style"];
    EXPECT_EQ(style["color"], "#FEFEFE") << id;
    EXPECT_FALSE(style.find("gradient")) << id;
  }
  const Bytes saved = host.save();
  const std::string slide(opc::Package::open(saved)->get("/ppt/slides/slide1.xml")->view());
  EXPECT_FALSE(slide.contains("gradFill"));
  EXPECT_THAT(differences_on_reopening(host, saved, "slide1"), testing::IsEmpty());
}

// A field that states no size shows the size that the text inherits, not that of the run beside it.
TEST(SavedEdits, AFieldKeepsItsSizeBesideARunOfAnother) {
  Host host = Host::with_new_deck();
  type(host, 0, "b");
  host.ok("field_insert", on_title(R"({"at":0,"field":"slidenum"})"_json));
  host.ok("text_format", on_title(R"({"range":{"start":1,"end":2},"format":{"size":12.5}})"_json));
  const json::Value title = host.element("slide2-2");
  ASSERT_EQ(title["runs"][1]["size"], 12.5);
  EXPECT_EQ(reopened(host).element("slide2-2"), title);
}

// Pasted, a text takes the colour that its theme reference gives where it lands, which is what the file then shows.
TEST(SavedEdits, PastedTextTakesTheColourOfItsThemeReference) {
  Host host = Host::with_new_deck();
  const json::Value accent = host.deck()["theme"]["colors"]["accent1"];
  ASSERT_TRUE(accent.is_string());
  json::Value slide = host.slide("slide2");
  const json::Value title = merged(slide["elements"][0], R"({"text":"Hi","style":{"color":"#123456",
      "colorTheme":{"slot":"accent1"},"fontFamily":"Calibri Light","fontSize":60.0}})"_json);
  slide = merged(slide, json::Object{{"elements", json::Array{title}}});
  const json::Value slide_id = host.ok("slide_paste", json::Object{{"slides", json::Array{slide}}})["slides"][0]["id"];
  const json::Value box_id = host.ok(
      "element_paste", json::Object{{"slideId", "slide2"}, {"elements", json::Array{title}}})["elements"][0]["id"];
  const json::Value pasted = host.slide(*slide_id.as_string())["elements"][0];
  EXPECT_EQ(pasted["style"]["color"], accent);
  EXPECT_EQ(host.element(*box_id.as_string())["runs"][0]["color"], accent);
  EXPECT_EQ(reopened(host).slide(*slide_id.as_string())["elements"][0], pasted);
}

// A gradient that takes the place of a theme colour and is then taken away leaves the shape without a fill, though the
// reference to that colour stays beside the fill that is gone.
TEST(SavedEdits, AThemeFillThatAGradientReplacedStaysGone) {
  Host host = Host::with_new_deck();
  host.ok("element_insert",
          R"({"slideId":"slide2","element":{"kind":"shape","preset":"ellipse","fill":"accent2","text":"",
      "transform":{"x":0,"y":0,"width":914400,"height":914400,"rotation":0}}})"_json);
  host = reopened(host);
  const json::Value on = R"({"slideId":"slide2","elementId":"slide2-4"})"_json;
  host.ok("shape_gradient_fill", merged(on, R"({"gradient":{"angle":0,"scaled":false,
      "stops":[{"color":"accent1","position":0},{"color":"#FFFFFF","position":100}]}})"_json));
  host.ok("shape_gradient_fill", merged(on, R"({"gradient":null})"_json));
  ASSERT_EQ(host.element("slide2-4")["fill"], nullptr);
  EXPECT_EQ(reopened(host).element("slide2-4")["fill"], nullptr);
}

// In a group a table's rows are fitted to its frame, so they may not be the file's; out of the group they make the
// frame.
TEST(SavedEdits, ATableThatLeavesAGroupKeepsItsRows) {
  Host host = Host::with_new_deck();
  const json::Value on = R"({"slideId":"slide2","elementId":"slide2-4"})"_json;
  host.ok("table_insert", R"({"slideId":"slide2","rows":2,"columns":2})"_json);
  host.ok("table_cell_size", merged(on, R"({"rowHeights":[{"index":0,"size":0}]})"_json));
  host.ok("element_group", R"({"slideId":"slide2","elementIds":["slide2-2","slide2-4"]})"_json);
  host = reopened(host);
  host.ok("element_ungroup", R"({"slideId":"slide2","groupId":"slide2-g5"})"_json);
  const json::Value table = host.element("slide2-4");
  const json::Value again = reopened(host).element("slide2-4");
  EXPECT_EQ(again["rows"], table["rows"]);
  EXPECT_EQ(again["transform"], table["transform"]);
}

// The reader drops a colour mapping that repeats what its page inherits, and a dark theme changes what that is.
TEST(SavedEdits, PagesThatStatedTheMappingTheyInheritedFollowADarkTheme) {
  const std::string light =
      R"(<p:clrMapOvr><a:overrideClrMapping bg1="lt1" tx1="dk1" bg2="lt2" tx2="dk2" accent1="accent1" )"
      R"(accent2="accent2" accent3="accent3" accent4="accent4" accent5="accent5" accent6="accent6" hlink="hlink" )"
      R"(folHlink="folHlink"/></p:clrMapOvr>)";
  DeckBuilder deck;
  deck.replace(DeckBuilder::layout, "</p:cSld>", "</p:cSld>" + light);
  const std::string run =
      R"(<a:p><a:r><a:rPr><a:solidFill><a:schemeClr val="tx2"/></a:solidFill></a:rPr><a:t>A</a:t></a:r></a:p>)";
  deck.add_slide(shape({4, "", frame(0, 0, 914400, 914400), text_body(run)}), light);
  Host host = Host::with_package(deck.bytes());
  host.ok("theme_apply", R"({"themeId":"graphite"})"_json);
  const json::Value style = host.element("slide1-4")["style"];
  ASSERT_EQ(style["color"], "#D9DDE3");
  EXPECT_EQ(reopened(host).element("slide1-4")["style"], style);
}

// A text box whose runs state the theme's text colour takes the look of a new theme's text, which the runs must then
// state: what the file's text inherits need not be that look.
TEST(SavedEdits, TextThatStatedTheTextColourOfTheThemeKeepsTheLookOfANewOne) {
  const std::string run =
      R"(<a:p><a:r><a:rPr><a:solidFill><a:schemeClr val="tx1"/></a:solidFill></a:rPr><a:t>A</a:t></a:r></a:p>)";
  DeckBuilder deck;
  deck.add_slide(shape({4, "", frame(0, 0, 914400, 914400), text_body(run)}));
  Host host = Host::with_package(deck.bytes());
  host.ok("theme_apply", R"({"themeId":"graphite"})"_json);
  const json::Value style = host.element("slide1-4")["style"];
  ASSERT_EQ(style["color"], "#D9DDE3");
  EXPECT_EQ(reopened(host).element("slide1-4")["style"], style);
}

TEST(SavedEdits, ALayoutThatStatedTheMappingItInheritedFollowsADarkTheme) {
  SKIP_WITHOUT_SAMPLES();
  Host host = Host::with_package(read_deck("field-samples/themes.pptx"));
  host.ok("element_paste", R"({"slideId":"slide9","elements":[{"kind":"text","id":"x","text":"A",
      "runs":[{"text":"A","color":"#1F497D","colorTheme":{"scheme":"tx2","slot":"dk2"}}],
      "transform":{"x":0,"y":0,"width":914400,"height":914400,"rotation":0}}]})"_json);
  // The slide moves to a layout of the master that the theme rebuilds, which stated its master's light mapping.
  host.ok("theme_apply", R"({"themeId":"graphite"})"_json);
  ASSERT_EQ(host.element("slide9-5")["runs"][0]["color"], "#D9DDE3");
  // The reader gives a text box the colour that all its runs state.
  EXPECT_EQ(reopened(host).element("slide9-5")["style"]["color"], "#D9DDE3");
}

// A placeholder that the file gives no text body gets one for the paragraph that holds the alignment.
TEST(SavedEdits, AnAlignmentGivenToAnEmptyPlaceholderIsSaved) {
  DeckBuilder deck;
  deck.add_slide(shape({4, R"(<p:ph type="body" idx="1"/>)", "", ""}));
  Host host = Host::with_package(deck.bytes());
  host.ok("paragraph_format", R"({"slideId":"slide1","elementId":"slide1-4","align":"right"})"_json);
  ASSERT_EQ(host.element("slide1-4")["align"], "right");
  EXPECT_EQ(reopened(host).element("slide1-4")["align"], "right");
}

// An empty placeholder without a text body gains one for the look of what is typed into it.
TEST(SavedEdits, TheEffectsOutlineAndGradientOfAnEmptyPlaceholderAreSaved) {
  struct Case {
    const char* op;
    const char* params;
    const char* key;
  };
  const Case cases[] = {
      {"text_effects", R"({"effects":{"glow":{"color":"accent1","alpha":40,"radius":63500}}})", "effects"},
      {"text_outline", R"({"line":{"color":"#C00000","width":12700}})", "outline"},
      {"text_gradient_fill", R"({"gradient":{"angle":90,"scaled":true,"stops":[{"position":0,"color":"#FF0000"},
          {"position":100,"color":"#0000FF"}]}})",
       "gradient"},
  };
  for (const auto& [op, params, key] : cases) {
    DeckBuilder deck;
    deck.add_slide(shape({4, R"(<p:ph type="body" idx="1"/>)", "", ""}));
    Host host = Host::with_package(deck.bytes());
    host.ok(op, merged(R"({"slideId":"slide1","elementId":"slide1-4"})"_json, json::parse(params).value()));
    ASSERT_TRUE(host.element("slide1-4")["style"][key].is_object()) << op;
    const Bytes saved = host.save();
    EXPECT_THAT(differences_on_reopening(host, saved), testing::IsEmpty()) << op;
    EXPECT_TRUE(Host::with_package(saved).element("slide1-4")["style"][key].is_object()) << op;
  }
}

// A drawn shape's text that states no colour shows the one of the shape's style, as does text typed into it later.
TEST(SavedEdits, ShapeTextClearedOfItsColourShowsTheColourOfTheShapesStyle) {
  constexpr std::string_view style =
      R"(<p:style><a:lnRef idx="0"><a:schemeClr val="accent1"/></a:lnRef><a:fillRef idx="1"><a:schemeClr )"
      R"(val="accent1"/></a:fillRef><a:effectRef idx="0"><a:schemeClr val="accent1"/></a:effectRef><a:fontRef )"
      R"(idx="minor"><a:schemeClr val="lt1"/></a:fontRef></p:style>)";
  for (const std::string_view paragraph : {R"(<a:p><a:endParaRPr lang="en-US"/></a:p>)",
                                           R"(<a:p><a:r><a:rPr lang="en-US" b="1"/><a:t>ab</a:t></a:r></a:p>)"}) {
    DeckBuilder deck;
    deck.add_slide(shape({4, "", concat({frame(0, 0, 900, 900), R"(<a:prstGeom prst="rect"><a:avLst/></a:prstGeom>)"}),
                          concat({style, text_body(paragraph)})}));
    Host host = Host::with_package(deck.bytes());
    host.ok("text_format",
            R"({"slideId":"slide1","elementId":"slide1-4","format":{"bold":null,"color":null,"underline":null}})"_json);
    EXPECT_EQ(host.element("slide1-4")["runs"][0]["color"], "#FEFEFE") << paragraph;
    Host again = reopened(host);
    const json::Value typing = R"({"slideId":"slide1","elementId":"slide1-4","at":0,"remove":0,"insert":"x"})"_json;
    host.ok("text_splice", typing);
    again.ok("text_splice", typing);
    EXPECT_EQ(host.element("slide1-4")["runs"], again.element("slide1-4")["runs"]) << paragraph;
  }
}

// The layout has no relationships, so only the master's list of layouts makes it the master's, whose title style
// centres the second paragraph.
TEST(SavedEdits, AParagraphKeepsItsAlignmentOnALayoutThatOnlyTheMastersListTiesToIt) {
  DeckBuilder deck;
  deck.add_slide(shape({2, R"(<p:ph type="title"/>)", "",
                        text_body("<a:p><a:r><a:t>a</a:t></a:r></a:p><a:p><a:r><a:t>b</a:t></a:r></a:p>")}));
  ASSERT_TRUE(deck.package().remove_relationship(DeckBuilder::layout, "rId1").value());
  Host host = Host::with_package(deck.bytes());
  host.ok("paragraph_format",
          R"({"slideId":"slide1","elementId":"slide1-2","align":"left","range":{"start":0,"end":1}})"_json);
  host.ok("slide_duplicate", R"({"slideId":"slide1"})"_json);
  ASSERT_EQ(host.element("slide1-2")["paragraphs"][1]["align"], "center");
  Host saved = reopened(host);
  for (const char* id : {"slide1-2", "slide2-2"}) {
    EXPECT_EQ(saved.element(id)["paragraphs"], host.element(id)["paragraphs"]) << id;
  }
}

// A copied slide is written anew, without the runs of its source: what they stated has to be stated again wherever the
// layout gives another look, down to the theme colour that the text follows.
TEST(SavedEdits, ACopiedSlideKeepsTheLookThatItsRunsStatedOverTheLayouts) {
  constexpr struct {
    const char* layout;  // The first level of the layout's body.
    const char* mark;
    const char* run;
  } cases[] = {
      {R"(<a:defRPr><a:solidFill><a:schemeClr val="tx1"><a:tint val="75000"/></a:schemeClr></a:solidFill></a:defRPr>)",
       R"(<p:ph type="body" idx="1"/>)", R"(<a:rPr b="1"><a:solidFill><a:schemeClr val="tx1"/></a:solidFill></a:rPr>)"},
      {R"(<a:defRPr><a:solidFill><a:srgbClr val="4472C4"/></a:solidFill></a:defRPr>)", R"(<p:ph type="body" idx="1"/>)",
       R"(<a:rPr><a:solidFill><a:schemeClr val="accent1"/></a:solidFill></a:rPr>)"},
      {R"(<a:defRPr sz="3200"><a:latin typeface="Georgia"/></a:defRPr>)", R"(<p:ph type="body" idx="1"/>)",
       R"(<a:rPr sz="2000"><a:latin typeface="+mn-lt"/></a:rPr>)"},
      {"", "", R"(<a:rPr><a:solidFill><a:schemeClr val="bg2"/></a:solidFill></a:rPr>)"},
  };
  for (const auto& [layout, mark, run] : cases) {
    DeckBuilder deck;
    constexpr std::string_view body = R"(idx="1"/></p:nvPr></p:nvSpPr><p:spPr></p:spPr><p:txBody><a:bodyPr/>)";
    deck.replace(DeckBuilder::layout, concat({body, "<a:lstStyle/>"}),
                 concat({body, "<a:lstStyle><a:lvl1pPr>", layout, "</a:lvl1pPr></a:lstStyle>"}));
    deck.add_slide(shape(
        {3, mark, frame(0, 0, 914400, 914400), text_body(concat({"<a:p><a:r>", run, "<a:t>b</a:t></a:r></a:p>"}))}));
    Host host = Host::with_package(deck.bytes());
    host.ok("slide_duplicate", R"({"slideId":"slide1"})"_json);
    host.ok("slide_paste", json::Object{{"slides", json::Array{host.slide("slide1")}}});
    const json::Value edited = host.deck()["slides"], saved = reopened(host).deck()["slides"];
    for (std::size_t copy = 1; copy < 3; ++copy) {
      const json::Value text = edited[copy]["elements"][0];
      ASSERT_EQ(text["style"], edited[0]["elements"][0]["style"]) << run;
      EXPECT_EQ(saved[copy]["elements"][0]["style"], text["style"]) << run << copy;
      EXPECT_EQ(text["runs"], edited[0]["elements"][0]["runs"]) << run << copy;
      EXPECT_EQ(saved[copy]["elements"][0]["runs"], text["runs"]) << run << copy;
    }
  }
}

// The layout's body shrinks its text to fit and the slide's turns that off, which its copy must state as well.
TEST(SavedEdits, ACopiedPlaceholderKeepsTheBodyThatItStatesOverItsLayouts) {
  DeckBuilder deck;
  constexpr std::string_view body = R"(idx="1"/></p:nvPr></p:nvSpPr><p:spPr></p:spPr><p:txBody>)";
  deck.replace(DeckBuilder::layout, concat({body, "<a:bodyPr/>"}),
               concat({body, "<a:bodyPr><a:normAutofit/></a:bodyPr>"}));
  deck.add_slide(shape({3, R"(<p:ph type="body" idx="1"/>)", "",
                        "<p:txBody><a:bodyPr><a:noAutofit/></a:bodyPr><a:p><a:r><a:t>b</a:t></a:r></a:p></p:txBody>"}));
  Host host = Host::with_package(deck.bytes());
  host.ok("slide_duplicate", R"({"slideId":"slide1"})"_json);
  const json::Value edited = host.deck()["slides"], saved = reopened(host).deck()["slides"];
  ASSERT_EQ(edited[1]["elements"][0]["body"], edited[0]["elements"][0]["body"]);
  EXPECT_EQ(saved[1]["elements"][0]["body"], edited[1]["elements"][0]["body"]);
}

// The shapes of a diagram's drawing are named after it, and a copy's after the copy, as the saved file names them.
TEST(SavedEdits, ACopiedDiagramNamesItsShapesAfterItself) {
  Host first = Host::with_new_deck();
  first.ok("smartart_insert", R"({"slideId":"slide2"})"_json);
  Host host = reopened(first);
  host.ok("slide_duplicate", R"({"slideId":"slide2"})"_json);
  const json::Value copy = host.deck()["slides"][1];
  const auto diagram =
      std::ranges::find(copy["elements"].items(), "opaque", [](const json::Value& element) { return element["kind"]; });
  ASSERT_NE(diagram, copy["elements"].items().end());
  const std::string id(*(*diagram)["id"].as_string());
  EXPECT_EQ((*diagram)["shapes"][0]["id"], id + "-1");
  EXPECT_EQ(reopened(host).element(id), *diagram);
}

TEST(SavedEdits, ACopiedObjectSharesNoShapeIdWithItsOriginal) {
  SKIP_WITHOUT_SAMPLES();
  const Bytes source = read_deck("field-samples/bug54570.pptx");
  Host host = Host::with_package(source);
  const json::Value slide = host.deck()["slides"][0];
  host.ok("element_paste", json::Object{{"slideId", slide["id"]}, {"elements", slide["elements"]}});
  EXPECT_EQ(package_faults(host.save(), source), "");
}

TEST(SavedEdits, ARemovedLanguageStaysRemoved) {
  Host host = Host::with_new_deck();
  type(host, 0, "Wort");
  host.ok("text_format", on_title(R"({"format":{"lang":"de-DE"}})"_json));
  host = reopened(host);
  host.ok("text_format", on_title(R"({"format":{"lang":null}})"_json));
  EXPECT_EQ(reopened(host).element("slide2-2")["runs"], nullptr);
}

TEST(SavedEdits, TheNotesMasterTurnsWithItsPage) {
  Host host = Host::with_new_deck();
  host.ok("notes_master_edit", R"({"placeholders":{"header":false}})"_json);
  host = reopened(host);
  host.ok("page_orientation_set", R"({"notes":"landscape"})"_json);
  const json::Value deck = reopened(host).deck();
  EXPECT_EQ(deck["notesMaster"], host.deck()["notesMaster"]);
  EXPECT_EQ(deck["handoutMaster"], nullptr);
}

// A new session of the deck names a new section as the last one named a section that the file now holds.
TEST(SavedEdits, ASectionAddedAfterReopeningKeepsAnIdOfItsOwn) {
  Host host = Host::with_new_deck();
  host.ok("slide_add");
  host.ok("section_add", R"({"slideId":"slide3","name":"Two"})"_json);
  host = reopened(host);
  host.ok("section_add", R"({"slideId":"slide2","name":"One"})"_json);
  std::set<std::string> ids;
  std::string names;
  const json::Value deck = reopened(host).deck();
  for (const json::Value& section : deck["sections"].items()) {
    ids.emplace(*section["id"].as_string());
    names.append(*section["name"].as_string()).append("|");
  }
  EXPECT_EQ(names, "Default Section|One|Two|");
  EXPECT_EQ(ids.size(), 3u);
}

// The deck has a master for its handouts and none for its notes pages, so the handouts give the header and footer of
// both.
TEST(SavedEdits, ANotesMasterThatTheSaveAddsKeepsTheHeaderAndFooterOfTheHandouts) {
  DeckBuilder deck;
  deck.add_slide("");
  const std::string header =
      shape({2, R"(<p:ph type="hdr"/>)", "", text_body("<a:p><a:r><a:t>Review</a:t></a:r></a:p>")});
  deck.add_part(DeckBuilder::presentation,
                {"/ppt/handoutMasters/handoutMaster1.xml", "handoutMaster",
                 Bytes(R"(<p:handoutMaster xmlns:a="http://schemas.openxmlformats.org/drawingml/2006/main" )"
                       R"(xmlns:p="http://schemas.openxmlformats.org/presentationml/2006/main"><p:cSld><p:spTree>)"
                       R"(<p:nvGrpSpPr><p:cNvPr id="1" name=""/><p:cNvGrpSpPr/><p:nvPr/></p:nvGrpSpPr><p:grpSpPr/>)" +
                       header + R"(</p:spTree></p:cSld><p:hf ftr="0" dt="0"/></p:handoutMaster>)"),
                 "application/vnd.openxmlformats-officedocument.presentationml.handoutMaster+xml"});
  for (const auto& [op, params] : {std::pair("notes_set", R"({"slideId":"slide1","notes":"Pause here."})"_json),
                                   std::pair("notes_master_edit", R"({"placeholders":{"date":false}})"_json)}) {
    Host host = Host::with_package(deck.bytes());
    ASSERT_EQ(host.deck()["notesHeaderFooter"], R"({"header":"Review","pageNumber":true})"_json);
    host.ok(op, params);
    EXPECT_EQ(reopened(host).deck()["notesHeaderFooter"], host.deck()["notesHeaderFooter"]) << op;
  }
}

// XML cannot hold U+0001 and its like: the file has U+FFFD for them, and the answer names each place where one stood.
TEST(SavedEdits, ACharacterThatTheFileCannotHoldIsNamedAsUnsaved) {
  Host host;
  host.ok("deck_new", R"({"title":"t\u0008"})"_json);
  host.ok("text_splice", R"({"slideId":"slide2","elementId":"slide2-2","at":0,"insert":"a\u0001b"})"_json);
  const auto loss = [](std::string_view location, std::string_view name) {
    return json::Object{{"kind", "character"}, {"location", location}, {"name", name}};
  };
  EXPECT_EQ(host.send("deck_save")["unsaved"],
            (json::Array{loss("slide2", "slide2-2"), loss("presentation", "title")}));

  host = reopened(host);
  EXPECT_EQ(host.element("slide2-2")["text"],
            "a\xEF\xBF\xBD"
            "b");
  host.ok("slide_add");
  host.ok("notes_set", R"({"slideId":"slide3","notes":"n\u001f"})"_json);
  EXPECT_EQ(host.send("deck_save")["unsaved"], json::Array{loss("slide3", "notes")});
}

// Every escape of the JSON form but those of the tab, the line breaks, the quote and the backslash stands for such a
// character, and so does a noncharacter that is written as it is.
TEST(SavedEdits, OnlyCharactersThatTheFileCannotHoldAreNamedAsUnsaved) {
  // The texts as a request writes them.
  const struct {
    std::string_view text;
    bool unsaved;
  } cases[] = {
      {R"(tab\tline\nreturn\r)", false},
      {R"(back\\slash\\b and \\f and \\u0001)", false},
      {R"(quote\" \/ \u00e9)", false},
      {R"(form\ffeed)", true},
      {R"(\uFFFE)", true},
      {R"(\\\u0002)", true},
  };
  for (const auto& [text, unsaved] : cases) {
    Host host;
    host.ok("deck_new");
    const json::Value insert = json::parse(concat({"\"", text, "\""})).value();
    host.ok("text_splice",
            json::Object{{"slideId", "slide2"}, {"elementId", "slide2-2"}, {"at", 0}, {"insert", insert}});
    EXPECT_EQ(host.send("deck_save")["unsaved"].items().size(), unsaved ? 1 : 0) << text;
  }
}

// Two rows of two cells, "a" "b" over "c" "d". The first cell has markup that the model does not hold, the third a fill
// and the last a border with a dash of its own.
Bytes table_package() {
  constexpr std::string_view plain_body = R"(<a:txBody><a:bodyPr/><a:lstStyle/><a:p><a:r><a:t>)";
  const auto cell = [&](std::string_view text, std::string_view properties) {
    return concat({"<a:tc>", plain_body, text, "</a:t></a:r></a:p></a:txBody>", properties, "</a:tc>"});
  };
  DeckBuilder builder;
  builder.add_slide(concat(
      {R"(<p:graphicFrame><p:nvGraphicFramePr><p:cNvPr id="3" name="Table"/><p:cNvGraphicFramePr/><p:nvPr/>)"
       R"(</p:nvGraphicFramePr><p:xfrm><a:off x="1" y="2"/><a:ext cx="400" cy="200"/></p:xfrm><a:graphic>)"
       R"(<a:graphicData uri="http://schemas.openxmlformats.org/drawingml/2006/table"><a:tbl>)"
       R"(<a:tblPr firstRow="1" bandRow="1"><a:tableStyleId>{5C22544A-7EE6-4342-B048-85BDC9FD1C3A}</a:tableStyleId>)"
       R"(</a:tblPr><a:tblGrid><a:gridCol w="200"/><a:gridCol w="200"/></a:tblGrid><a:tr h="100">)"
       R"(<a:tc><a:txBody><a:bodyPr/><a:lstStyle/><a:p><a:r><a:rPr lang="en-US" kern="1200"/><a:t>a</a:t></a:r></a:p>)"
       R"(</a:txBody><a:tcPr marL="0"><a:noFill/><a:extLst><a:ext uri="{X}"/></a:extLst></a:tcPr></a:tc>)",
       cell("b", "<a:tcPr/>"), R"(</a:tr><a:tr h="100">)",
       cell("c", R"(<a:tcPr><a:solidFill><a:srgbClr val="FF0000"/></a:solidFill></a:tcPr>)"),
       cell("d", R"(<a:tcPr><a:lnL w="12700"><a:solidFill><a:srgbClr val="000000"/></a:solidFill>)"
                 R"(<a:custDash><a:ds d="100000" sp="50000"/></a:custDash></a:lnL></a:tcPr>)"),
       "</a:tr></a:tbl></a:graphicData></a:graphic></p:graphicFrame>"}));
  return builder.bytes();
}

constexpr std::string_view kept_cell_markup[] = {R"(kern="1200")", R"(<a:extLst><a:ext uri="{X}"/></a:extLst>)",
                                                 R"(<a:custDash><a:ds d="100000" sp="50000"/></a:custDash>)"};

// Saves the edits, which must lose nothing, and gives the markup of the slide after checking the package.
std::string saved_table_slide(Host& host, const Bytes& source, const std::string& id) {
  const json::Value edited = host.element(id);
  EXPECT_EQ(host.send("deck_save")["unsaved"], json::Array());
  const Bytes saved = host.save();
  const json::Value reopened = Host::with_package(saved).element(id);
  for (const auto* key : {"columns", "rows", "firstRow", "bandRow", "bandCol", "style"}) {
    EXPECT_EQ(reopened[key], edited[key]) << key;
  }
  EXPECT_EQ(package_faults(saved, source), "");
  return std::string(opc::Package::open(saved)->get("/ppt/slides/slide1.xml")->view());
}

TEST(SavedEdits, ATableFromAFileTakesCellFillsAndBandingInPlace) {
  const Bytes source = table_package();
  Host host = Host::with_package(source);
  const json::Value slide = host.deck()["slides"][0];
  const std::string id(*slide["elements"][0]["id"].as_string());
  const json::Object table{{"slideId", slide["id"]}, {"elementId", id}};
  host.ok("table_cell_format", merged(table, R"({"cells":[{"row":0,"column":0}],"fill":"#336699"})"_json));
  host.ok("table_cell_format", merged(table, R"({"cells":[{"row":1,"column":0}],"fill":null})"_json));
  host.ok("table_style_options", merged(table, R"({"firstRow":false,"bandCol":true})"_json));
  const std::string markup = saved_table_slide(host, source, id);
  for (const auto kept : kept_cell_markup) EXPECT_TRUE(markup.contains(kept)) << kept;
  EXPECT_TRUE(markup.contains(R"(<a:tblPr bandCol="1" bandRow="1">)")) << markup;
  const json::Value cells = host.element(id)["rows"];
  EXPECT_EQ(json::Array({cells[0]["cells"][0]["fill"], cells[1]["cells"][0]["fill"]}),
            json::Array({"#336699", nullptr}));
}

// A new grid keeps the markup of every cell that it keeps.
TEST(SavedEdits, ATableFromAFileKeepsTheMarkupOfItsCellsWhenItsGridChanges) {
  const Bytes source = table_package();
  const struct {
    std::vector<std::pair<std::string_view, std::string_view>> edits;
    std::size_t kept_from;
  } cases[] = {
      {{{"table_row_insert", R"({"index":0})"}}, 0},
      {{{"table_row_insert", R"({"index":2})"}, {"table_column_insert", R"({"index":1})"}}, 0},
      {{{"table_column_insert", R"({"index":0})"}}, 0},
      {{{"table_cells_merge", R"({"from":{"row":0,"column":0},"to":{"row":1,"column":0}})"}}, 1},
  };
  for (const auto& [edits, kept_from] : cases) {
    SCOPED_TRACE(edits.front().first);
    Host host = Host::with_package(source);
    const json::Value slide = host.deck()["slides"][0];
    const std::string id(*slide["elements"][0]["id"].as_string());
    for (const auto& [op, params] : edits) {
      host.ok(op, merged(json::Object{{"slideId", slide["id"]}, {"elementId", id}}, json::parse(params).value()));
    }
    const std::string markup = saved_table_slide(host, source, id);
    for (const auto kept : std::span(kept_cell_markup).subspan(kept_from)) EXPECT_TRUE(markup.contains(kept)) << kept;
  }
}

}  // namespace
}  // namespace korvelin::test
