// Colours that the file gives by theme slot follow a new theme or colour scheme, in the session and in the saved file.
#include <gtest/gtest.h>

#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "harness/deck_builder.h"
#include "harness/host.h"
#include "harness/round_trip/reopening.h"
#include "harness/samples.h"
#include "json/writer.h"
#include "opc/package.h"
#include "support/base64.h"
#include "support/text.h"

namespace korvelin {
namespace {

using test::DeckBuilder;
using test::Host;

std::string solid(std::string_view slot) {
  return concat({R"(<a:solidFill><a:schemeClr val=")", slot, R"("/></a:solidFill>)"});
}

std::string shape_with(int id, std::string_view fill) {
  return test::shape(
      {id, "", concat({test::frame(0, 0, 914400, 914400), R"(<a:prstGeom prst="rect"><a:avLst/></a:prstGeom>)", fill}),
       ""});
}

// A background, a gradient, a pattern and a table cell with its border, each given by slot.
Bytes themed_deck() {
  DeckBuilder builder;
  const std::string slide = builder.add_slide(concat(
      {shape_with(2, R"(<a:gradFill><a:gsLst><a:gs pos="0"><a:schemeClr val="accent3"/></a:gs>)"
                     R"(<a:gs pos="100000"><a:schemeClr val="accent4"><a:lumMod val="75000"/></a:schemeClr></a:gs>)"
                     R"(</a:gsLst><a:lin ang="0" scaled="0"/></a:gradFill>)"),
       shape_with(3, R"(<a:pattFill prst="pct50"><a:fgClr><a:schemeClr val="accent5"/></a:fgClr>)"
                     R"(<a:bgClr><a:schemeClr val="accent2"/></a:bgClr></a:pattFill>)"),
       R"(<p:graphicFrame><p:nvGraphicFramePr><p:cNvPr id="4" name="Table"/><p:cNvGraphicFramePr/><p:nvPr/>)"
       R"(</p:nvGraphicFramePr><p:xfrm><a:off x="0" y="0"/><a:ext cx="400" cy="100"/></p:xfrm><a:graphic>)"
       R"(<a:graphicData uri="http://schemas.openxmlformats.org/drawingml/2006/table"><a:tbl><a:tblPr/>)"
       R"(<a:tblGrid><a:gridCol w="400"/></a:tblGrid><a:tr h="100"><a:tc><a:txBody><a:bodyPr/><a:lstStyle/><a:p/>)"
       R"(</a:txBody><a:tcPr><a:lnL w="12700">)",
       solid("accent1"), R"(</a:lnL>)", solid("accent6"),
       R"(</a:tcPr></a:tc></a:tr></a:tbl></a:graphicData></a:graphic></p:graphicFrame>)"}));
  builder.replace(slide, "<p:cSld>",
                  concat({"<p:cSld><p:bg><p:bgPr>", solid("accent1"), "<a:effectLst/></p:bgPr></p:bg>"}));
  return builder.bytes();
}

// What each colour given by slot shows, beside what the theme's colours make of it.
struct Shown {
  json::Value colors;
  json::Value expected;
};

Shown shown(Host& host) {
  const json::Value deck = host.deck();
  const json::Value& slide = deck["slides"][0];
  const json::Value& elements = slide["elements"];
  const json::Value& cell = elements[2]["rows"][0]["cells"][0];
  const json::Value& theme = deck["theme"]["colors"];
  return {json::Array{slide["background"], elements[0]["gradient"]["stops"][0]["color"],
                      elements[0]["gradient"]["stops"][1]["color"], elements[1]["patternFill"]["foreground"],
                      elements[1]["patternFill"]["background"], cell["fill"], cell["borders"]["left"]["color"]},
          json::Array{theme["accent1"], theme["accent3"], json::Value(), theme["accent5"], theme["accent2"],
                      theme["accent6"], theme["accent1"]}};
}

TEST(FollowedColors, ColoursGivenBySlotTakeTheNewThemesInTheSessionAndTheFile) {
  const Bytes deck = themed_deck();
  using Step = std::pair<const char*, json::Value>;
  const std::vector<Step> cases[] = {
      {{"theme_colors", R"({"colorsId":"green"})"_json}},
      {{"theme_apply", R"({"themeId":"dune"})"_json}},
      {{"theme_apply", R"({"themeId":"office-2013-2022-theme"})"_json},
       {"theme_variant_apply", R"({"variant":2})"_json}},
  };
  Host first = Host::with_package(deck);
  const json::Value opened = shown(first).colors;
  for (const std::vector<Step>& steps : cases) {
    SCOPED_TRACE(steps.back().first);
    Host host = Host::with_package(deck);
    for (const auto& [op, params] : steps) host.ok(op, params);
    Shown now = shown(host);
    // The last stop is darkened, so it is compared with the file's own reading.
    now.expected.as_array()->at(2) = now.colors[2];
    EXPECT_EQ(now.colors, now.expected);
    EXPECT_NE(now.colors, opened);

    const Bytes saved = host.save();
    Host reopened = Host::with_package(saved);
    EXPECT_EQ(shown(reopened).colors, now.colors);
    const std::string markup(opc::Package::open(saved)->get("/ppt/slides/slide1.xml")->view());
    EXPECT_NE(markup.find(concat({"<p:bg><p:bgPr>", solid("accent1")})), std::string::npos) << markup;
  }
}

// The artwork of masters and layouts takes the new colours too, which the file shows without being written. A new
// theme brings layouts of its own, so there only the master's artwork is left.
TEST(FollowedColors, TheOwnShapesOfMastersAndLayoutsTakeTheNewThemes) {
  const std::string glow = R"(<a:effectLst><a:glow rad="63500"><a:schemeClr val="accent6"/></a:glow></a:effectLst>)";
  DeckBuilder builder;
  builder.replace(
      DeckBuilder::master, "<p:grpSpPr/>",
      concat({"<p:grpSpPr/>", shape_with(9, concat({R"(<a:gradFill><a:gsLst><a:gs pos="0">)"
                                                    R"(<a:schemeClr val="accent3"/></a:gs><a:gs pos="100000">)"
                                                    R"(<a:schemeClr val="accent4"/></a:gs></a:gsLst>)"
                                                    R"(</a:gradFill><a:ln w="12700">)",
                                                    solid("accent2"), "</a:ln>", glow}))}));
  builder.replace(DeckBuilder::layout, "<p:grpSpPr/>", concat({"<p:grpSpPr/>", shape_with(9, solid("accent5"))}));
  builder.add_slide("");
  const Bytes deck = builder.bytes();
  const auto shown = [](Host& host, bool with_layout) {
    const json::Value deck = host.deck();
    const json::Value& master = deck["masters"][0]["elements"][0];
    const json::Value& stops = master["gradient"]["stops"];
    json::Array colors{stops[0]["color"], stops[1]["color"], master["line"]["color"],
                       master["effects"]["glow"]["color"]};
    if (with_layout) colors.push_back(deck["layouts"][0]["elements"][0]["fill"]);
    return colors;
  };
  const std::tuple<const char*, json::Value, bool> cases[] = {
      {"theme_colors", R"({"colorsId":"green"})"_json, true},
      {"theme_apply", R"({"themeId":"dune"})"_json, false},
  };
  for (const auto& [op, params, with_layout] : cases) {
    SCOPED_TRACE(op);
    Host host = Host::with_package(deck);
    const json::Value colors = host.ok(op, params)["theme"]["colors"];
    const json::Array now = shown(host, with_layout);
    json::Array expected{colors["accent3"], colors["accent4"], colors["accent2"], colors["accent6"]};
    if (with_layout) expected.push_back(colors["accent5"]);
    EXPECT_EQ(now, expected);
    Host reopened = Host::with_package(host.save());
    EXPECT_EQ(shown(reopened, with_layout), now);
  }
}

// A master's outline that states no width takes that of the theme's line style of its number, which a new theme gives
// otherwise, in the session as in the file; one that states its own keeps it.
TEST(FollowedColors, AnOutlineOfTheThemesLineStyleTakesTheNewThemesWidth) {
  const auto outlined = [](int id, std::string_view width) {
    return test::shape({id, "",
                        concat({test::frame(0, 0, 914400, 914400), R"(<a:prstGeom prst="rect"><a:avLst/></a:prstGeom>)",
                                "<a:ln", width, ">", solid("accent2"), "</a:ln>"}),
                        R"(<p:style><a:lnRef idx="3"><a:schemeClr val="accent1"/></a:lnRef><a:fillRef idx="0">)"
                        R"(<a:schemeClr val="accent1"/></a:fillRef><a:effectRef idx="0"><a:schemeClr val="accent1"/>)"
                        R"(</a:effectRef><a:fontRef idx="minor"/></p:style>)"});
  };
  DeckBuilder builder;
  builder.replace(DeckBuilder::master, "<p:grpSpPr/>",
                  concat({"<p:grpSpPr/>", outlined(9, ""), outlined(10, R"( w="38100")")}));
  builder.add_slide("");
  const auto widths = [](Host& host) {
    const json::Value elements = host.deck()["masters"][0]["elements"];
    return json::Array{elements[0]["line"]["width"], elements[1]["line"]["width"]};
  };
  Host first = Host::with_package(builder.bytes());
  EXPECT_EQ(widths(first), (json::Array{12700, 38100}));
  for (const char* theme : {"dune", "vapor-trail"}) {
    SCOPED_TRACE(theme);
    Host host = Host::with_package(builder.bytes());
    host.ok("theme_apply", json::Object{{"themeId", theme}});
    const json::Array now = widths(host);
    EXPECT_NE(now[0], 12700);
    EXPECT_EQ(now[1], 38100);
    Host reopened = Host::with_package(host.save());
    EXPECT_EQ(widths(reopened), now);
  }
}

// A table style that names slots for its text, fills and borders, and the theme's first fill and line styles.
Bytes deck_with_table_style() {
  DeckBuilder builder;
  builder.add_slide("");
  builder.add_part(
      DeckBuilder::presentation,
      {"/ppt/tableStyles.xml", "tableStyles",
       concat({R"(<a:tblStyleLst xmlns:a="http://schemas.openxmlformats.org/drawingml/2006/main" )",
               R"(def="{5C22544A-7EE6-4342-B048-85BDC9FD1C3A}"><a:tblStyle )",
               R"(styleId="{2D5ABB26-0587-4C30-8999-92F81FD0307C}" styleName="Themed"><a:wholeTbl><a:tcTxStyle>)",
               R"(<a:schemeClr val="tx2"/></a:tcTxStyle><a:tcStyle><a:tcBdr><a:left><a:ln w="12700">)",
               solid("accent2"), R"(</a:ln></a:left><a:top><a:lnRef idx="1"><a:schemeClr val="accent3"/></a:lnRef>)",
               R"(</a:top></a:tcBdr><a:fill><a:solidFill><a:schemeClr val="accent1"><a:tint val="20000"/>)",
               R"(</a:schemeClr></a:solidFill></a:fill></a:tcStyle></a:wholeTbl><a:band1H><a:tcStyle>)",
               R"(<a:fillRef idx="1"><a:schemeClr val="accent4"/></a:fillRef></a:tcStyle></a:band1H><a:firstRow>)",
               R"(<a:tcTxStyle b="on"><a:schemeClr val="lt1"/></a:tcTxStyle><a:tcStyle><a:fill>)", solid("accent1"),
               R"(</a:fill></a:tcStyle></a:firstRow></a:tblStyle></a:tblStyleLst>)"}),
       "application/vnd.openxmlformats-officedocument.presentationml.tableStyles+xml"});
  return builder.bytes();
}

// The style's colours and the width of the border that the theme's line style gives, in the file's own markup, which
// is kept as it was.
TEST(FollowedColors, TableStylesTakeTheNewThemesInTheSessionAndTheFile) {
  const Bytes deck = deck_with_table_style();
  const std::string markup(opc::Package::open(deck)->get("/ppt/tableStyles.xml")->view());
  const json::Value opened = Host::with_package(deck).deck()["tableStyles"];
  const std::pair<const char*, json::Value> cases[] = {
      {"theme_colors", R"({"colorsId":"green"})"_json},
      {"theme_apply", R"({"themeId":"dune"})"_json},
      {"theme_apply", R"({"themeId":"vapor-trail"})"_json},
  };
  for (const auto& [op, params] : cases) {
    SCOPED_TRACE(json::to_text(params));
    Host host = Host::with_package(deck);
    const json::Value colors = host.ok(op, params)["theme"]["colors"];
    const json::Value styles = host.deck()["tableStyles"];
    const json::Value& parts = styles[0]["parts"];
    const json::Value& whole = parts["wholeTbl"];
    EXPECT_EQ(
        json::Array({parts["firstRow"]["fill"]["color"], parts["firstRow"]["ink"], whole["borders"]["left"]["color"],
                     whole["borders"]["top"]["color"], parts["band1H"]["fill"]["color"]}),
        json::Array({colors["accent1"], colors["lt1"], colors["accent2"], colors["accent3"], colors["accent4"]}));
    EXPECT_NE(styles, opened);

    const Bytes saved = host.save();
    EXPECT_EQ(Host::with_package(saved).deck()["tableStyles"], styles);
    EXPECT_EQ(std::string(opc::Package::open(saved)->get("/ppt/tableStyles.xml")->view()), markup);
  }
}

// A theme whose third fill style is a gradient and whose third effect style a shadow, both in the colour that the
// reference lends.
void shade_third_styles(DeckBuilder& builder) {
  builder.replace(
      DeckBuilder::theme, R"(<a:solidFill><a:schemeClr val="phClr"/></a:solidFill></a:fillStyleLst>)",
      R"(<a:gradFill rotWithShape="1"><a:gsLst><a:gs pos="0"><a:schemeClr val="phClr"><a:tint val="50000"/>)"
      R"(</a:schemeClr></a:gs><a:gs pos="100000"><a:schemeClr val="phClr"/></a:gs></a:gsLst>)"
      R"(<a:lin ang="16200000" scaled="1"/></a:gradFill></a:fillStyleLst>)");
  builder.replace(DeckBuilder::theme, R"(<a:effectStyle><a:effectLst/></a:effectStyle></a:effectStyleLst>)",
                  R"(<a:effectStyle><a:effectLst><a:outerShdw blurRad="40000" dist="23000" dir="5400000" )"
                  R"(rotWithShape="0"><a:srgbClr val="000000"><a:alpha val="35000"/></a:srgbClr></a:outerShdw>)"
                  R"(</a:effectLst></a:effectStyle></a:effectStyleLst>)");
}

// A shape on the master and one on the slide that take their fill, outline and effects from the theme's styles take
// those of the new theme, which may be a solid fill and no effects at all; the saved slide leaves them to the styles,
// so the two still look alike when the file is read again.
TEST(FollowedColors, ShapesThatTakeTheThemesStylesTakeTheNewThemes) {
  const auto styled = [](int id) {
    return test::shape(
        {id, "", concat({test::frame(0, 0, 914400, 914400), R"(<a:prstGeom prst="rect"><a:avLst/></a:prstGeom>)"}),
         R"(<p:style><a:lnRef idx="2"><a:schemeClr val="accent1"><a:shade val="50000"/></a:schemeClr>)"
         R"(</a:lnRef><a:fillRef idx="3"><a:schemeClr val="accent1"/></a:fillRef><a:effectRef idx="3">)"
         R"(<a:schemeClr val="accent1"/></a:effectRef><a:fontRef idx="minor"/></p:style>)"});
  };
  DeckBuilder builder;
  shade_third_styles(builder);
  builder.replace(DeckBuilder::master, "<p:grpSpPr/>", concat({"<p:grpSpPr/>", styled(9)}));
  const std::string slide = builder.add_slide(styled(2));
  const Bytes deck = builder.bytes();
  const auto looks = [](Host& host) {
    const json::Value deck = host.deck();
    json::Array found;
    for (const json::Value* element : {&deck["masters"][0]["elements"][0], &deck["slides"][0]["elements"][0]}) {
      found.push_back(
          json::Array{(*element)["fill"], (*element)["gradient"], (*element)["line"], (*element)["effects"]});
    }
    return found;
  };
  Host first = Host::with_package(deck);
  const json::Array opened = looks(first);
  ASSERT_EQ(opened[0], opened[1]);
  ASSERT_FALSE(opened[0][1].is_null());
  ASSERT_FALSE(opened[0][3].is_null());
  for (const char* theme : {"madison", "vapor-trail", "circuit"}) {
    SCOPED_TRACE(theme);
    Host host = Host::with_package(deck);
    host.ok("theme_apply", json::Object{{"themeId", theme}});
    const json::Array now = looks(host);
    EXPECT_NE(now[0], opened[0]);
    EXPECT_EQ(now[1], now[0]);
    const Bytes saved = host.save();
    Host reopened = Host::with_package(saved);
    EXPECT_EQ(looks(reopened), now);
    const std::string markup(opc::Package::open(saved)->get(slide)->view());
    for (const char* own : {"<a:solidFill>", "<a:gradFill", "<a:effectLst", "<a:ln "}) {
      EXPECT_FALSE(markup.contains(own)) << own;
    }
  }
}

// A table style's background that takes the theme's third fill and effect styles takes those of the new theme, which
// may be a solid fill and no effects at all, in the session as in the file.
TEST(FollowedColors, ATableStylesBackgroundTakesTheNewThemesStyles) {
  DeckBuilder builder;
  shade_third_styles(builder);
  builder.add_slide("");
  builder.add_part(DeckBuilder::presentation,
                   {"/ppt/tableStyles.xml", "tableStyles",
                    concat({R"(<a:tblStyleLst xmlns:a="http://schemas.openxmlformats.org/drawingml/2006/main" )",
                            R"(def="{5C22544A-7EE6-4342-B048-85BDC9FD1C3A}"><a:tblStyle )",
                            R"(styleId="{2D5ABB26-0587-4C30-8999-92F81FD0307C}" styleName="Shaded"><a:tblBg>)",
                            R"(<a:fillRef idx="3"><a:schemeClr val="accent1"/></a:fillRef><a:effectRef idx="3">)",
                            R"(<a:schemeClr val="accent1"/></a:effectRef></a:tblBg></a:tblStyle></a:tblStyleLst>)"}),
                    "application/vnd.openxmlformats-officedocument.presentationml.tableStyles+xml"});
  const Bytes deck = builder.bytes();
  const auto background = [](Host& host) {
    const json::Value deck = host.deck();
    const json::Value& style = deck["tableStyles"][0];
    return json::Array{style["background"], style["backgroundGradient"], style["backgroundEffects"]};
  };
  Host first = Host::with_package(deck);
  const json::Array opened = background(first);
  ASSERT_EQ(opened[1]["stops"].items().size(), 2u);
  ASSERT_EQ(opened[2]["shadow"]["alpha"], 35);
  for (const char* theme : {"madison", "vapor-trail", "circuit"}) {
    SCOPED_TRACE(theme);
    Host host = Host::with_package(deck);
    host.ok("theme_apply", json::Object{{"themeId", theme}});
    const json::Array now = background(host);
    EXPECT_NE(now, opened);
    Host reopened = Host::with_package(host.save());
    EXPECT_EQ(background(reopened), now);
  }
}

// A picture's outline and duotone, and a text box whose runs differ in size but share one colour by slot: each follows
// the mapping of the slide under the new theme, and the file shows the same.
TEST(FollowedColors, PictureColoursAndTheSharedColourOfRunsTakeTheNewThemes) {
  DeckBuilder builder;
  const std::string slide = builder.add_slide(concat(
      {R"(<p:pic><p:nvPicPr><p:cNvPr id="2" name="Picture"/><p:cNvPicPr/><p:nvPr/></p:nvPicPr><p:blipFill>)"
       R"(<a:blip r:embed="rId2"><a:duotone><a:schemeClr val="accent1"><a:shade val="45000"/></a:schemeClr>)"
       R"(<a:srgbClr val="F0F0F0"/></a:duotone></a:blip><a:stretch><a:fillRect/></a:stretch></p:blipFill><p:spPr>)",
       test::frame(0, 0, 914400, 914400), R"(<a:prstGeom prst="rect"><a:avLst/></a:prstGeom><a:ln w="12700">)",
       solid("tx1"), "</a:ln></p:spPr></p:pic>",
       test::shape({3, "", test::frame(0, 914400, 914400, 914400),
                    test::text_body(concat({R"(<a:p><a:r><a:rPr sz="1800">)", solid("bg1"),
                                            R"(</a:rPr><a:t>One</a:t></a:r><a:r><a:rPr sz="1600">)", solid("bg1"),
                                            R"(</a:rPr><a:t>two</a:t></a:r></a:p>)"}))})}));
  builder.add_part(slide, {"/ppt/media/picture.png", "image", "", "image/png"});
  const Bytes deck = builder.bytes();
  const auto shown = [](Host& host) {
    const json::Value elements = host.deck()["slides"][0]["elements"];
    return json::Array{elements[0]["line"]["color"], elements[0]["recolor"]["duotone"][1],
                       elements[1]["style"]["color"]};
  };
  // green keeps the usual mapping; circuit's master maps text to the light colour and the background to the dark.
  const std::tuple<const char*, json::Value, const char*, const char*> cases[] = {
      {"theme_colors", R"({"colorsId":"green"})"_json, "dk1", "lt1"},
      {"theme_apply", R"({"themeId":"circuit"})"_json, "lt1", "dk1"},
  };
  Host first = Host::with_package(deck);
  const json::Value opened = first.deck()["slides"][0]["elements"][0]["recolor"]["duotone"][0];
  for (const auto& [op, params, text, ground] : cases) {
    SCOPED_TRACE(op);
    Host host = Host::with_package(deck);
    const json::Value colors = host.ok(op, params)["theme"]["colors"];
    const json::Value now = shown(host);
    EXPECT_EQ(now, (json::Array{colors[text], "#F0F0F0", colors[ground]}));
    const json::Value dark = host.deck()["slides"][0]["elements"][0]["recolor"]["duotone"][0];
    EXPECT_NE(dark, opened);
    Host reopened = Host::with_package(host.save());
    EXPECT_EQ(shown(reopened), now);
    EXPECT_EQ(reopened.deck()["slides"][0]["elements"][0]["recolor"]["duotone"][0], dark);
  }
}

// The duotone of a master's background that a style of the theme gives, and that of a layout's and a slide's own
// background picture: each colour given by slot follows the new colours, and a background written anew keeps its slots.
TEST(FollowedColors, TheDuotoneOfABackgroundPictureTakesTheNewColours) {
  const auto picture = [](std::string_view id, std::string_view dark, std::string_view light) {
    return concat({R"(<a:blipFill><a:blip r:embed=")", id, R"("><a:duotone>)", dark, light,
                   R"(</a:duotone></a:blip><a:stretch><a:fillRect/></a:stretch></a:blipFill>)"});
  };
  const auto own = [&](std::string_view id) {
    return concat({"<p:cSld><p:bg><p:bgPr>",
                   picture(id, R"(<a:schemeClr val="accent4"/>)", R"(<a:srgbClr val="F0F0F0"/>)"),
                   "<a:effectLst/></p:bgPr></p:bg>"});
  };
  DeckBuilder builder;
  const std::string style_picture =
      builder.add_part(DeckBuilder::theme, {"/ppt/media/style.png", "image", "", "image/png"});
  builder.replace(DeckBuilder::theme, R"(</a:solidFill></a:bgFillStyleLst>)",
                  concat({"</a:solidFill>",
                          picture(style_picture, R"(<a:schemeClr val="phClr"><a:shade val="45000"/></a:schemeClr>)",
                                  R"(<a:schemeClr val="phClr"><a:tint val="60000"/></a:schemeClr>)"),
                          "</a:bgFillStyleLst>"}));
  builder.replace(DeckBuilder::master, "<p:cSld>",
                  R"(<p:cSld><p:bg><p:bgRef idx="1004"><a:schemeClr val="accent2"/></p:bgRef></p:bg>)");
  builder.replace(DeckBuilder::layout, "<p:cSld>",
                  own(builder.add_part(DeckBuilder::layout, {"/ppt/media/layout.png", "image", "", "image/png"})));
  const std::string slide = builder.add_slide("");
  builder.replace(slide, "<p:cSld>", own(builder.add_part(slide, {"/ppt/media/slide.png", "image", "", "image/png"})));
  const auto shown = [](Host& host) {
    const json::Value deck = host.deck();
    return json::Array{deck["masters"][0]["backgroundPicture"]["duotone"],
                       deck["layouts"][0]["backgroundPicture"]["duotone"],
                       deck["slides"][0]["backgroundPicture"]["duotone"]};
  };
  Host host = Host::with_package(builder.bytes());
  const json::Array opened = shown(host);
  const json::Value colors = host.ok("theme_colors", R"({"colorsId":"green"})"_json)["theme"]["colors"];
  const json::Array now = shown(host);
  EXPECT_NE(now[0], opened[0]);
  for (std::size_t page = 1; page < now.size(); ++page)
    EXPECT_EQ(now[page], (json::Array{colors["accent4"], "#F0F0F0"}));
  Host reopened = Host::with_package(host.save());
  EXPECT_EQ(shown(reopened), now);

  // A background given an alpha is written anew, and still names the slot.
  const json::Value slide_id = reopened.deck()["slides"][0]["id"];
  reopened.ok("slide_background_alpha", json::Object{{"slideIds", json::Array{slide_id}}, {"transparency", 40}});
  Host again = Host::with_package(reopened.save());
  const json::Value others = again.ok("theme_colors", R"({"colorsId":"blue-green"})"_json)["theme"]["colors"];
  EXPECT_EQ(shown(again)[2], (json::Array{others["accent4"], "#F0F0F0"}));
}

// A background that a style of the theme paints in the colour that the page names, on a master, a layout and a slide:
// each takes the new colours, and the file keeps the style and the slot.
TEST(FollowedColors, ABackgroundByStyleTakesTheNewColours) {
  const auto by_style = [](std::string_view slot) {
    return concat({R"(<p:cSld><p:bg><p:bgRef idx="1001"><a:schemeClr val=")", slot, R"("/></p:bgRef></p:bg>)"});
  };
  DeckBuilder builder;
  builder.replace(DeckBuilder::master, "<p:cSld>", by_style("bg2"));
  builder.replace(DeckBuilder::layout, "<p:cSld>", by_style("accent2"));
  const std::string slide = builder.add_slide("");
  builder.replace(slide, "<p:cSld>", by_style("accent5"));
  const auto shown = [](Host& host) {
    const json::Value deck = host.deck();
    return json::Array{deck["masters"][0]["background"], deck["layouts"][0]["background"],
                       deck["slides"][0]["background"]};
  };
  Host host = Host::with_package(builder.bytes());
  EXPECT_EQ(shown(host), (json::Array{"#E0E0E0", "#ED7D31", "#5B9BD5"}));
  const json::Value colors = host.ok("theme_colors", R"({"colorsId":"green"})"_json)["theme"]["colors"];
  const json::Array now = shown(host);
  EXPECT_EQ(now, (json::Array{colors["lt2"], colors["accent2"], colors["accent5"]}));
  const Bytes saved = host.save();
  Host reopened = Host::with_package(saved);
  EXPECT_EQ(shown(reopened), now);
  const std::string markup(opc::Package::open(saved)->get(slide)->view());
  EXPECT_NE(markup.find(by_style("accent5")), std::string::npos) << markup;
}

// The outline of a run by slot, and the one that the master's title style gives, take the new theme's colours, in the
// session as in the file.
TEST(FollowedColors, TextOutlinesBySlotTakeTheNewThemes) {
  const auto outline = [](std::string_view slot) { return concat({R"(<a:ln w="12700">)", solid(slot), "</a:ln>"}); };
  const auto box = [](int id, std::string_view placeholder, std::string_view properties) {
    return test::shape(
        {id, placeholder, test::frame(0, 0, 914400, 914400),
         test::text_body(concat({"<a:p><a:r><a:rPr>", properties, "</a:rPr><a:t>Text</a:t></a:r></a:p>"}))});
  };
  DeckBuilder builder;
  builder.replace(DeckBuilder::master, R"(<a:lvl1pPr algn="ctr"><a:defRPr sz="4400">)",
                  concat({R"(<a:lvl1pPr algn="ctr"><a:defRPr sz="4400">)", outline("accent2")}));
  builder.add_slide(concat({box(2, R"(<p:ph type="title"/>)", ""), box(3, "", outline("accent6"))}));
  const Bytes deck = builder.bytes();
  const auto shown = [](Host& host) {
    const json::Value deck = host.deck();
    const json::Value& elements = deck["slides"][0]["elements"];
    return json::Array{elements[0]["style"]["outline"]["color"], elements[1]["style"]["outline"]["color"]};
  };
  for (const auto& [op, params] : {std::pair("theme_colors", R"({"colorsId":"green"})"_json),
                                   std::pair("theme_apply", R"({"themeId":"dune"})"_json)}) {
    SCOPED_TRACE(op);
    Host host = Host::with_package(deck);
    EXPECT_EQ(shown(host), (json::Array{"#ED7D31", "#70AD47"}));
    const json::Value colors = host.ok(op, params)["theme"]["colors"];
    const json::Array now = shown(host);
    EXPECT_EQ(now[1], colors["accent6"]);
    Host reopened = Host::with_package(host.save());
    EXPECT_EQ(shown(reopened), now);
  }
}

// On a master's own text boxes, plain text takes the text colour of the new mapping, while a fixed colour that equals
// the old theme's text colour stays.
TEST(FollowedColors, PlainTextOfAMastersShapesFollowsAndAFixedColourStays) {
  const auto box = [](int id, std::string_view runs) {
    return test::shape({id, "", test::frame(0, 0, 914400, 914400), test::text_body(concat({"<a:p>", runs, "</a:p>"}))});
  };
  DeckBuilder builder;
  builder.replace(DeckBuilder::master, "<p:grpSpPr/>",
                  concat({"<p:grpSpPr/>",
                          box(9, R"(<a:r><a:rPr><a:solidFill><a:srgbClr val="101010"/></a:solidFill></a:rPr>)"
                                 R"(<a:t>Own</a:t></a:r>)"),
                          box(10, "<a:r><a:t>Plain</a:t></a:r>")}));
  builder.add_slide("");
  // The colour that a run states is its own, even where it equals what the text inherits.
  const auto shown = [](Host& host) {
    const json::Value elements = host.deck()["masters"][0]["elements"];
    const auto color = [](const json::Value& element) {
      const json::Value& own = element["runs"][0]["color"];
      return own.is_null() ? element["style"]["color"] : own;
    };
    return json::Array{color(elements[0]), color(elements[1])};
  };
  Host host = Host::with_package(builder.bytes());
  const json::Value colors = host.ok("theme_apply", R"({"themeId":"circuit"})"_json)["theme"]["colors"];
  const json::Value now = shown(host);
  EXPECT_EQ(now, (json::Array{"#101010", colors["lt1"]}));
  Host reopened = Host::with_package(host.save());
  EXPECT_EQ(shown(reopened), now);
}

// A chart's palette from a style of one accent, and a slice's colour given by slot.
Bytes chart_deck() {
  DeckBuilder builder;
  const std::string slide = builder.add_slide(
      R"(<p:graphicFrame><p:nvGraphicFramePr><p:cNvPr id="2" name="Chart"/><p:cNvGraphicFramePr/><p:nvPr/>)"
      R"(</p:nvGraphicFramePr><p:xfrm><a:off x="0" y="0"/><a:ext cx="4000000" cy="3000000"/></p:xfrm><a:graphic>)"
      R"(<a:graphicData uri="http://schemas.openxmlformats.org/drawingml/2006/chart"><c:chart r:id="rId2" )"
      R"(xmlns:c="http://schemas.openxmlformats.org/drawingml/2006/chart"/></a:graphicData></a:graphic></p:graphicFrame>)");
  builder.add_part(
      slide,
      {"/ppt/charts/chart1.xml", "chart",
       concat(
           {R"(<c:chartSpace xmlns:c="http://schemas.openxmlformats.org/drawingml/2006/chart" )"
            R"(xmlns:a="http://schemas.openxmlformats.org/drawingml/2006/main"><c:style val="3"/><c:chart>)"
            R"(<c:plotArea><c:pieChart><c:ser><c:idx val="0"/><c:order val="0"/><c:dPt><c:idx val="1"/><c:spPr>)",
            solid("accent2"),
            R"(</c:spPr></c:dPt><c:cat><c:strRef><c:f>A</c:f><c:strCache><c:ptCount val="2"/><c:pt idx="0"><c:v>A</c:v>)"
            R"(</c:pt><c:pt idx="1"><c:v>B</c:v></c:pt></c:strCache></c:strRef></c:cat><c:val><c:numRef><c:f>B</c:f>)"
            R"(<c:numCache><c:ptCount val="2"/><c:pt idx="0"><c:v>1</c:v></c:pt><c:pt idx="1"><c:v>2</c:v></c:pt>)"
            R"(</c:numCache></c:numRef></c:val></c:ser></c:pieChart></c:plotArea></c:chart></c:chartSpace>)"}),
       "application/vnd.openxmlformats-officedocument.drawingml.chart+xml"});
  return builder.bytes();
}

TEST(FollowedColors, AChartsPaletteAndSliceColoursTakeTheNewThemes) {
  const Bytes deck = chart_deck();
  const auto shown = [](Host& host) {
    const json::Value chart = host.deck()["slides"][0]["elements"][0]["chart"];
    return json::Array{chart["palette"][0], chart["series"][0]["points"][1]};
  };
  Host first = Host::with_package(deck);
  const json::Value opened = shown(first);
  for (const auto& [op, params] : {std::pair{"theme_colors", R"({"colorsId":"green"})"_json},
                                   std::pair{"theme_apply", R"({"themeId":"circuit"})"_json}}) {
    SCOPED_TRACE(op);
    Host host = Host::with_package(deck);
    const json::Value colors = host.ok(op, params)["theme"]["colors"];
    const json::Value now = shown(host);
    EXPECT_NE(now[0], opened[0]);
    EXPECT_EQ(now[1], colors["accent2"]);
    Host reopened = Host::with_package(host.save());
    EXPECT_EQ(shown(reopened), now);
  }
}

// The colours of what a frame only shows: the series of a chart and the shapes of a SmartArt drawing, whose parts are
// not written again.
TEST(FollowedColors, ChartsAndDrawingsTakeTheNewThemes) {
  SKIP_WITHOUT_SAMPLES();
  const auto shown = [](Host& host) {
    json::Array colors;
    const json::Value deck = host.deck();
    for (const json::Value& slide : deck["slides"].items()) {
      for (const json::Value& element : slide["elements"].items()) {
        for (const json::Value& series : element["chart"]["series"].items()) colors.push_back(series["color"]);
        for (const json::Value& shape : element["shapes"].items()) colors.push_back(shape["fill"]);
      }
    }
    return colors;
  };
  for (const char* name : {"feature-samples/cht-series.pptx", "field-samples/SmartArt.pptx"}) {
    SCOPED_TRACE(name);
    Host host = Host::with_package(test::read_deck(name));
    const json::Value opened = shown(host);
    host.ok("theme_colors", R"({"colorsId":"green"})"_json);
    const json::Value now = shown(host);
    EXPECT_NE(now, opened);
    Host reopened = Host::with_package(host.save());
    EXPECT_EQ(shown(reopened), now);
  }
}

// The colour that each run of a text element shows: its own, else its element's.
json::Array run_colors(const json::Value& element) {
  json::Array colors;
  for (const json::Value& run : element["runs"].items()) {
    colors.push_back(run.find("color") ? run["color"] : element["style"]["color"]);
  }
  return colors;
}

// A run whose fixed colour only equals the text colour of its box keeps it under another theme, while one that names
// the text colour goes on taking it, in the session and in the file. The same on a master's own text box, whose markup
// is not written again, on a slide's text box that is, and in a new text box of mixed colours.
TEST(FollowedColors, ARunKeepsAFixedColourThatEqualsItsTextsColour) {
  const auto colored = [](std::string_view text, std::string_view color) {
    return concat({"<a:r><a:rPr>", color, "</a:rPr><a:t>", text, "</a:t></a:r>"});
  };
  const std::string body = test::text_body(
      concat({"<a:p><a:r><a:rPr/><a:t>x</a:t></a:r>",
              colored("y", R"(<a:solidFill><a:srgbClr val="101010"><a:alpha val="75000"/></a:srgbClr></a:solidFill>)"),
              colored("z", R"(<a:solidFill><a:schemeClr val="tx1"><a:alpha val="75000"/></a:schemeClr></a:solidFill>)"),
              "</a:p>"}));
  const std::string box = test::shape(
      {9, "", concat({test::frame(0, 0, 914400, 914400), R"(<a:prstGeom prst="rect"><a:avLst/></a:prstGeom>)"}), body});
  const std::string text_box = replace_all(box, "<p:cNvSpPr/>", R"(<p:cNvSpPr txBox="1"/>)");
  DeckBuilder builder;
  builder.replace(DeckBuilder::master, "<p:grpSpPr/>", concat({"<p:grpSpPr/>", text_box}));
  builder.add_slide(text_box);
  Host host = Host::with_package(builder.bytes());
  const json::Value slide = host.deck()["slides"][0]["id"];
  const json::Value element = R"({"kind":"text","text":"abc","fill":null,
      "transform":{"x":0,"y":0,"width":1828800,"height":914400,"rotation":0.0}})"_json;
  const std::string added = std::string(
      *host.ok("element_insert", json::Object{{"slideId", slide}, {"element", element}})["element"]["id"].as_string());
  host.ok("text_format", json::Object{{"slideId", slide},
                                      {"elementId", added},
                                      {"format", R"({"color":"#FF0000"})"_json},
                                      {"range", R"({"start":1,"end":2})"_json}});
  // Edited, the slide's text is written again.
  host.ok("text_splice", json::Object{{"slideId", slide},
                                      {"elementId", host.deck()["slides"][0]["elements"][0]["id"]},
                                      {"at", 0},
                                      {"remove", 1},
                                      {"insert", "w"}});
  const auto shown = [&](Host& session) {
    const json::Value deck = session.deck();
    return json::Array{run_colors(deck["masters"][0]["elements"][0]), run_colors(deck["slides"][0]["elements"][0]),
                       run_colors(session.element(added))};
  };
  Host reopened = Host::with_package(host.save());
  const json::Array opened = shown(reopened);
  const json::Value ink = host.deck()["theme"]["colors"]["dk1"];
  for (const std::size_t box : {0, 1}) {
    EXPECT_EQ(opened[box], (json::Array{ink, "#101010", ink})) << box;
  }
  EXPECT_EQ(opened[2], (json::Array{ink, "#FF0000", ink}));
  const json::Value now = reopened.ok("theme_apply", R"({"themeId":"dune"})"_json)["theme"]["colors"]["dk1"];
  ASSERT_NE(now, ink);
  const json::Array themed = shown(reopened);
  for (const std::size_t box : {0, 1}) {
    EXPECT_EQ(themed[box], (json::Array{now, "#101010", now})) << box;
  }
  EXPECT_EQ(themed[2], (json::Array{now, "#FF0000", now}));
  Host again = Host::with_package(reopened.save());
  EXPECT_EQ(shown(again), themed);
}

// The date, footer and number that a slide is given show the colour that the master's slots give them by slot, which
// the file leaves to the master, so that a new theme reaches them in the file as in the session.
TEST(FollowedColors, FootersGivenToASlideFollowTheMastersColourBySlot) {
  const auto slot = [](int id, std::string_view mark, std::string_view properties, std::string_view style) {
    return test::shape(
        {id, mark, properties, concat({"<p:txBody><a:bodyPr/><a:lstStyle>", style, "</a:lstStyle><a:p/></p:txBody>"})});
  };
  const std::string tinted = R"(<a:lvl1pPr><a:defRPr sz="1200"><a:solidFill><a:schemeClr val="tx1">)"
                             R"(<a:tint val="75000"/></a:schemeClr></a:solidFill></a:defRPr></a:lvl1pPr>)";
  const std::pair<std::string_view, long> kinds[] = {{R"(<p:ph type="dt" sz="half" idx="10"/>)", 838200},
                                                     {R"(<p:ph type="ftr" sz="quarter" idx="11"/>)", 4038600},
                                                     {R"(<p:ph type="sldNum" sz="quarter" idx="12"/>)", 8610600}};
  std::string on_master, on_layout;
  int id = 4;
  for (const auto& [mark, x] : kinds) {
    on_master += slot(id, mark, test::frame(x, 6356350, 2743200, 365125), tinted);
    on_layout += slot(id++, mark, "", "");
  }
  DeckBuilder builder;
  builder.replace(DeckBuilder::master, "</p:spTree>", on_master + "</p:spTree>");
  builder.replace(DeckBuilder::layout, "</p:spTree>", on_layout + "</p:spTree>");
  builder.add_slide("");
  const auto shown = [](Host& host) {
    json::Array colors;
    const json::Value deck = host.deck();
    for (const json::Value& element : deck["slides"][0]["elements"].items()) {
      colors.push_back(element["style"]["color"]);
      colors.push_back(run_colors(element));
    }
    return colors;
  };
  Host host = Host::with_package(builder.bytes());
  host.ok("header_footer_set", R"({"date":{"text":"Today","field":"datetime1"},"footer":"F","number":true})"_json);
  const Bytes saved = host.save();
  const std::string markup(opc::Package::open(saved)->get("/ppt/slides/slide1.xml")->view());
  EXPECT_FALSE(markup.contains("srgbClr")) << markup;
  for (const auto& [op, params] : {std::pair{"theme_colors", R"({"colorsId":"green"})"_json},
                                   std::pair{"theme_apply", R"({"themeId":"facet"})"_json}}) {
    SCOPED_TRACE(op);
    Host session = Host::with_package(builder.bytes());
    session.ok("header_footer_set", R"({"date":{"text":"Today","field":"datetime1"},"footer":"F","number":true})"_json);
    Host reopened = Host::with_package(saved);
    const json::Value opened = shown(reopened);
    session.ok(op, params);
    reopened.ok(op, params);
    EXPECT_EQ(shown(session), shown(reopened));
    EXPECT_NE(shown(reopened), opened);
  }
}

// A slide that is made transparent takes over the gradient of its master's background, and the plain colour that
// stands in for it, which follows the theme colour of the first stop as the stops do, in the session as in the file.
TEST(FollowedColors, ABackgroundTakenOverFromTheMasterKeepsItsThemeColours) {
  DeckBuilder builder;
  builder.replace(DeckBuilder::master, "<p:cSld>",
                  R"(<p:cSld><p:bg><p:bgPr><a:gradFill><a:gsLst><a:gs pos="0"><a:schemeClr val="accent1"/></a:gs>)"
                  R"(<a:gs pos="100000"><a:schemeClr val="accent2"/></a:gs></a:gsLst><a:lin ang="0" scaled="0"/>)"
                  R"(</a:gradFill><a:effectLst/></p:bgPr></p:bg>)");
  builder.add_slide("");
  Host host = Host::with_package(builder.bytes());
  host.ok("slide_background_alpha",
          json::Object{{"slideIds", json::Array{host.deck()["slides"][0]["id"]}}, {"transparency", 20}});
  const auto shown = [](Host& session) {
    const json::Value slide = session.deck()["slides"][0];
    return json::Array{slide["background"], slide["backgroundTheme"], slide["backgroundGradient"]};
  };
  Host reopened = Host::with_package(host.save());
  EXPECT_EQ(shown(host), shown(reopened));
  const json::Value colors = host.ok("theme_colors", R"({"colorsId":"green"})"_json)["theme"]["colors"];
  reopened.ok("theme_colors", R"({"colorsId":"green"})"_json);
  EXPECT_EQ(shown(host)[0], colors["accent1"]);
  EXPECT_EQ(shown(host), shown(reopened));
}

// A slide given an alpha over the master's picture that a style of the theme gives, in two tones of the colour that the
// master names, follows a later theme as its file does: the tones and the plain colour beneath, which the file leaves
// to bg1, under a dark theme as under new colours.
TEST(FollowedColors, APictureTakenOverFromAStyleOfTheThemeFollowsALaterThemeAsItsFileDoes) {
  DeckBuilder builder;
  const std::string media = builder.add_part(DeckBuilder::theme, {"/ppt/media/style.png", "image", "", "image/png"});
  builder.replace(DeckBuilder::theme, R"(</a:solidFill></a:bgFillStyleLst>)",
                  concat({R"(</a:solidFill><a:blipFill><a:blip r:embed=")", media,
                          R"("><a:duotone><a:schemeClr val="phClr"><a:shade val="45000"/></a:schemeClr>)",
                          R"(<a:schemeClr val="phClr"><a:tint val="60000"/></a:schemeClr></a:duotone></a:blip>)",
                          R"(<a:stretch><a:fillRect/></a:stretch></a:blipFill></a:bgFillStyleLst>)"}));
  builder.replace(DeckBuilder::master, "<p:cSld>",
                  R"(<p:cSld><p:bg><p:bgRef idx="1004"><a:schemeClr val="bg2"/></p:bgRef></p:bg>)");
  builder.add_slide("");
  const auto shown = [](Host& session) {
    const json::Value slide = session.deck()["slides"][0];
    return json::Array{slide["background"], slide["backgroundTheme"], slide["backgroundPicture"]};
  };
  for (const auto& [op, params] : {std::pair("theme_apply", R"({"themeId":"vapor-trail"})"_json),
                                   std::pair("theme_colors", R"({"colorsId":"green"})"_json)}) {
    Host host = Host::with_package(builder.bytes());
    host.ok("slide_background_alpha",
            json::Object{{"slideIds", json::Array{host.deck()["slides"][0]["id"]}}, {"transparency", 20}});
    const json::Array taken = shown(host);
    ASSERT_NE(taken[2]["duotoneTheme"], nullptr) << op;
    Host reopened = Host::with_package(host.save());
    EXPECT_EQ(shown(reopened), taken) << op;
    host.ok(op, params);
    reopened.ok(op, params);
    EXPECT_NE(shown(host)[2]["duotone"], taken[2]["duotone"]) << op;
    EXPECT_EQ(shown(host), shown(reopened)) << op;
  }
}

// A text box whose run has these properties; with none, it leaves its colour to tx1.
std::string text_box(std::string_view properties = R"(<a:rPr lang="en-US"/>)") {
  const std::string box =
      test::shape({9, "", test::frame(0, 0, 914400, 914400),
                   test::text_body(concat({"<a:p><a:r>", properties, "<a:t>Text</a:t></a:r></a:p>"}))});
  return replace_all(box, "<p:cNvSpPr/>", R"(<p:cNvSpPr txBox="1"/>)");
}

// Under a built-in theme, a text box in the plain text colour, which its file leaves to tx1, takes from a new colour
// scheme the new value of tx1 in the session as in the file, whatever look the theme's design gives free text.
TEST(FollowedColors, PlainTextUnderABuiltInThemeTakesTheNewTextColour) {
  DeckBuilder builder;
  builder.add_slide(text_box());
  Host host = Host::with_package(builder.bytes());
  host.ok("theme_apply", R"({"themeId":"dune"})"_json);
  Host reopened = Host::with_package(host.save());
  const auto shown = [](Host& session) { return session.deck()["slides"][0]["elements"][0]["style"]["color"]; };
  const json::Value was = shown(host);
  const json::Value colors = host.ok("theme_colors", R"({"colorsId":"green"})"_json)["theme"]["colors"];
  reopened.ok("theme_colors", R"({"colorsId":"green"})"_json);
  ASSERT_NE(colors["dk1"], was);
  EXPECT_EQ(shown(host), colors["dk1"]);
  EXPECT_EQ(shown(reopened), shown(host));
}

// A theme whose design gives free text the text colour moves plain text to the tx1 reference, which its file gives it
// by inheritance, and a dark theme moves text in bg1 to the slot that its mapping gives bg1, which the file names. A
// shape style that gives the text a colour of its own has every run state it, whatever reference the text followed. So
// the save reports no loss of the text, and the reopened text shows what the session does.
TEST(FollowedColors, TextWhoseFileGivesItsNewColourIsNoLoss) {
  struct Case {
    std::string properties;
    std::string_view op;
    json::Value params;
  };
  const std::string plain = R"(<a:rPr lang="en-US"/>)";
  const auto in = [](std::string_view slot) { return concat({R"(<a:rPr lang="en-US">)", solid(slot), "</a:rPr>"}); };
  const auto theme = [](std::string_view id) { return json::Object{{"themeId", id}}; };
  const json::Value styled = R"({"slideId":"slide1","elementIds":["slide1-9"],"style":64})"_json;
  const Case cases[] = {{plain, "theme_apply", theme("celestial")},   {plain, "theme_apply", theme("mesh")},
                        {plain, "theme_apply", theme("circuit")},     {plain, "theme_apply", theme("dune")},
                        {in("bg1"), "theme_apply", theme("circuit")}, {in("dk1"), "shape_style", styled}};
  for (const auto& [properties, op, params] : cases) {
    const std::string name = concat({op, " ", json::to_text(params), " ", properties});
    DeckBuilder builder;
    builder.add_slide(text_box(properties));
    Host host = Host::with_package(builder.bytes());
    host.ok(op, params);
    const json::Value saved = host.send("deck_save");
    // The shading of some themes' backgrounds is written as its plain colour, which the master's entry says.
    for (const json::Value& loss : saved["unsaved"].items()) EXPECT_EQ(loss["kind"], "background-style") << name;
    const Bytes package = *base64_decode(*saved["data"].as_string());
    EXPECT_EQ(join(test::differences_on_reopening(host, package), "\n"), "") << name;
  }
}

}  // namespace
}  // namespace korvelin
