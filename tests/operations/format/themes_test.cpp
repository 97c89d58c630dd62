#include <fmt/core.h>
#include <gmock/gmock.h>

#include <algorithm>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

#include "harness/deck_builder.h"
#include "harness/host.h"
#include "harness/round_trip/reopening.h"
#include "harness/samples.h"
#include "json/writer.h"
#include "opc/package.h"
#include "operations/format/outline_line.h"
#include "support/text.h"
#include "xml/namespaces.h"

namespace korvelin {
namespace {

using test::Host;

json::Value without_revisions(json::Value deck) {
  deck.as_object()->erase("rev");
  deck.as_object()->erase("slideRevisions");
  return deck;
}

json::Value title_style(Host& host) { return host.deck()["slides"][0]["elements"][0]["style"]; }
json::Value title_element(Host& host) { return host.deck()["slides"][0]["elements"][0]; }

// The part of a layout of the type and the name, with the shapes given.
std::string layout_part(std::string_view type, std::string_view name, std::string_view shapes) {
  return fmt::format(
      R"(<?xml version="1.0" encoding="UTF-8" standalone="yes"?><p:sldLayout xmlns:a="{}" xmlns:r="{}" xmlns:p="{}" )"
      R"(type="{}"><p:cSld name="{}"><p:spTree><p:nvGrpSpPr><p:cNvPr id="1" name=""/><p:cNvGrpSpPr/>)"
      R"(<p:nvPr/></p:nvGrpSpPr><p:grpSpPr/>{}</p:spTree></p:cSld></p:sldLayout>)",
      xml::uri_of(xml::Ns::a), xml::uri_of(xml::Ns::r), xml::uri_of(xml::Ns::p), type, name, shapes);
}

TEST(Themes, ListStartsWithTheDecksOwnTheme) {
  const json::Value themes = Host::with_new_deck().ok("theme_list")["themes"];
  ASSERT_EQ(themes.items().size(), 50u);
  EXPECT_EQ(themes[0]["id"], "office-2013-2022-theme");
  EXPECT_EQ(themes[1]["id"], "archway");
  EXPECT_EQ(themes[49]["fonts"], R"({"major":"PT Serif","minor":"PT Sans"})"_json);
}

TEST(Themes, ANewDeckTakesTheThemesLayoutsBackgroundAndLook) {
  Host host;
  const json::Value deck = host.ok("deck_new", R"({"themeId":"berlin"})"_json)["deck"];
  EXPECT_EQ(deck["layouts"].items().size(), 17u);
  EXPECT_EQ(deck["masters"][0]["background"], "dk2");
  EXPECT_EQ(title_style(host)["color"], "#FFFFFF");
  EXPECT_EQ(title_style(host)["fontFamily"], "Trebuchet MS");
}

TEST(Themes, ApplyingAThemeGivesTheLookOfANewDeckAndIsOneUndoStep) {
  for (const char* id : {"dune", "midnight", "badge", "wisp"}) {
    Host fresh;
    fresh.ok("deck_new", json::Object{{"themeId", id}});
    Host host = Host::with_new_deck();
    const json::Value before = without_revisions(host.deck());
    host.ok("theme_apply", json::Object{{"themeId", id}});
    EXPECT_EQ(without_revisions(host.deck()), without_revisions(fresh.deck())) << id;
    host.ok("history_undo");
    EXPECT_EQ(without_revisions(host.deck()), before) << id;
  }
}

// A master's placeholder that states no alignment of its own shows that of the text style that a theme brings, on a
// new deck as on an opened one, and one that states its own keeps it.
TEST(Themes, AMastersPlaceholdersShowTheAlignmentOfTheTextStylesThatAThemeBrings) {
  const auto aligns = [](const json::Value& deck) {
    json::Array found;
    for (const json::Value& placeholder : deck["masters"][0]["placeholders"].items()) {
      found.push_back(placeholder["align"].is_null() ? json::Value("left") : placeholder["align"]);
    }
    return json::Value(std::move(found));
  };
  for (const bool opened : {false, true}) {
    SCOPED_TRACE(opened);
    Host host = Host::with_new_deck();
    if (opened) host.open(host.save());
    for (const char* theme : {"archway", "savon", "harbor"}) {
      SCOPED_TRACE(theme);
      host.ok("theme_apply", json::Object{{"themeId", theme}});
      const json::Value shown = aligns(host.deck());
      Host reopened = Host::with_package(host.save());
      EXPECT_EQ(aligns(reopened.deck()), shown);
    }
  }
}

// The frames that a theme brings are drawn for a wide page; a deck of another shape takes them fitted to its own.
TEST(Themes, EveryThemeFitsItsFramesToThePageOfTheDeck) {
  const auto off_page = [](const json::Value& deck) {
    const auto number = [](const json::Value& value) { return value.as_i64().value_or(-1); };
    const std::int64_t width = number(deck["pageSize"]["width"]), height = number(deck["pageSize"]["height"]);
    std::vector<std::string> found;
    for (const char* pages : {"masters", "layouts"}) {
      for (const json::Value& page : deck[pages].items()) {
        for (const json::Value& placeholder : page["placeholders"].items()) {
          const json::Value& box = placeholder["transform"];
          if (box.is_null()) continue;
          const std::int64_t x = number(box["x"]), y = number(box["y"]);
          if (x < 0 || y < 0 || x + number(box["width"]) > width || y + number(box["height"]) > height)
            found.push_back(fmt::format("{} {}", *page["id"].as_string(), *placeholder["kind"].as_string()));
        }
      }
    }
    return found;
  };
  Host host = Host::with_new_deck();
  host.ok("page_size_set", R"({"width":9144000,"height":6858000})"_json);
  const json::Value listed = host.ok("theme_list");
  for (const json::Value& theme : listed["themes"].items()) {
    SCOPED_TRACE(*theme["id"].as_string());
    host.ok("theme_apply", json::Object{{"themeId", theme["id"]}});
    EXPECT_THAT(off_page(host.deck()), testing::IsEmpty());
    EXPECT_THAT(off_page(Host::with_package(host.save()).deck()), testing::IsEmpty());
  }
}

// The new theme's master sets its title across the page, and a slide's title that states no direction of its own
// follows it, where the old master set it down the page.
TEST(Themes, ATitleThatTookItsDirectionFromTheOldMasterTakesTheNewOnes) {
  test::DeckBuilder builder;
  builder.replace(test::DeckBuilder::master, "<a:bodyPr/>", R"(<a:bodyPr vert="vert" anchor="ctr"/>)");
  const std::string slide = builder.add_slide(
      test::shape({2, R"(<p:ph type="title"/>)", "", test::text_body("<a:p><a:r><a:t>T</a:t></a:r></a:p>")}));
  Host host = Host::with_package(builder.bytes());
  ASSERT_EQ(title_element(host)["body"]["vertical"], "vert");
  host.ok("theme_apply", R"({"themeId":"wisp"})"_json);
  EXPECT_TRUE(title_element(host)["body"]["vertical"].is_null()) << json::to_text(title_element(host)["body"]);
  const Bytes saved = host.save();
  Host reopened = Host::with_package(saved);
  EXPECT_EQ(title_element(reopened)["body"], title_element(host)["body"]);
  const std::string markup(opc::Package::open(saved)->get(slide)->view());
  EXPECT_FALSE(markup.contains("vert=")) << markup;
}

// The old master's title style gives its titles an emphasis that the first new theme's does not; the second brings no
// text styles, so the master keeps those of the first, which its file holds. A slide's title shows what the master in
// force gives, together with what its run states of its own, as its saved file does, after a later keystroke too.
TEST(Themes, ATitleThatTookItsEmphasisFromTheOldMasterTakesTheNewOnes) {
  struct Case {
    std::string_view master;
    std::string_view own;  // the run's
    json::Value plain;     // its runs under a master that gives no emphasis
  };
  for (const Case& test : {
           Case{R"(cap="small")", "", nullptr},
           Case{R"(cap="all")", "", nullptr},
           Case{R"(b="1")", "", nullptr},
           Case{R"(i="1" cap="small")", R"(cap="all")", R"([{"cap":"all","text":"Title"}])"_json},
       }) {
    test::DeckBuilder builder;
    builder.replace(test::DeckBuilder::master, R"(<a:lvl1pPr algn="ctr"><a:defRPr sz="4400")",
                    concat({R"(<a:lvl1pPr algn="ctr"><a:defRPr sz="4400" )", test.master}));
    const std::string run = concat({"<a:p><a:r><a:rPr ", test.own, "/><a:t>Title</a:t></a:r></a:p>"});
    const std::string slide = builder.add_slide(test::shape({2, R"(<p:ph type="title"/>)", "", test::text_body(run)}));
    Host host = Host::with_package(builder.bytes());
    const json::Value own = title_element(host);
    ASSERT_FALSE(own["runs"].is_null()) << test.master;
    // Where the master gives no emphasis, the file states only the run's own.
    const auto check = [&](std::string_view step, const json::Value& runs) {
      const json::Value shown = title_element(host);
      EXPECT_EQ(shown["runs"], runs) << test.master << step;
      const Bytes saved = host.save();
      const std::string markup(opc::Package::open(saved)->get(slide)->view());
      for (const std::string_view stated : {R"(cap="small")", R"(cap="all")", R"( b="1")", R"( i="1")"}) {
        EXPECT_EQ(markup.contains(stated), test.own.contains(stated.substr(stated.front() == ' ')))
            << step << stated << markup;
      }
      Host reopened = Host::with_package(saved);
      EXPECT_EQ(title_element(reopened), shown) << test.master << step;
    };
    host.ok("theme_apply", R"({"themeId":"wisp"})"_json);
    EXPECT_EQ(title_element(host)["style"].find("caps"), nullptr) << test.master;
    EXPECT_EQ(title_element(host)["style"].find("bold"), nullptr) << test.master;
    check(" applied", test.plain);
    host.ok("text_splice", R"({"slideId":"slide1","elementId":"slide1-2","at":5,"insert":"s"})"_json);
    const auto typed = [](json::Value runs) {
      if (json::Array* items = runs.as_array()) {
        (*items->front().as_object())["text"] = "Titles";
      }
      return runs;
    };
    check(" typed", typed(test.plain));
    host.ok("theme_apply", R"({"themeId":"wood-type"})"_json);
    check(" kept", typed(test.plain));
  }
}

// The slides of two masters move onto the one master of the new theme. The title of the slide on the second, whose
// title style gives all capitals, leaves them behind, in the session and in its saved file.
TEST(Themes, ATitleMovedFromAnotherMasterLeavesItsCapitalsBehind) {
  using test::DeckBuilder;
  DeckBuilder deck;
  std::string master = deck.text_of(DeckBuilder::master);
  const std::string_view title_level = R"(<a:lvl1pPr algn="ctr"><a:defRPr sz="4400")";
  master.insert(master.find(title_level) + title_level.size(), R"( cap="all")");
  deck.add_second_master(master, deck.text_of(DeckBuilder::layout), deck.text_of(DeckBuilder::theme));
  const std::string title =
      test::shape({2, R"(<p:ph type="title"/>)", "", test::text_body("<a:p><a:r><a:t>Title</a:t></a:r></a:p>")});
  deck.add_slide(title);
  const std::string slide = deck.add_slide(title, "", DeckBuilder::second_layout);
  Host host = Host::with_package(deck.bytes());
  const auto second_title = [](Host& of) { return of.deck()["slides"][1]["elements"][0]; };
  ASSERT_EQ(second_title(host)["runs"], R"([{"cap":"all","text":"Title"}])"_json);
  host.ok("theme_apply", R"({"themeId":"wisp"})"_json);
  ASSERT_EQ(host.deck()["masters"].items().size(), 1u);
  const json::Value shown = second_title(host);
  EXPECT_TRUE(shown["runs"].is_null()) << json::to_text(shown["runs"]);
  const Bytes saved = host.save();
  const std::string markup(opc::Package::open(saved)->get(slide)->view());
  EXPECT_FALSE(markup.contains("cap=")) << markup;
  Host reopened = Host::with_package(saved);
  EXPECT_EQ(second_title(reopened), shown);
}

TEST(Themes, SchemesAndVariantsChangeOnlyWhenTheyDiffer) {
  Host host = Host::with_new_deck();
  const json::Value own = host.deck()["theme"];
  const std::tuple<const char*, json::Value, int> steps[] = {
      {"theme_apply", R"({"themeId":"office-2013-2022-theme"})"_json, 0},
      {"theme_variant_apply", R"({"variant":1})"_json, 0},
      {"background_apply", R"({"style":1})"_json, 0},
      {"fonts_replace", R"({"from":"Nowhere","to":"Else"})"_json, 0},
      {"theme_colors", R"({"colorsId":"blue"})"_json, 1},
      {"theme_colors", R"({"colorsId":"blue"})"_json, 1},
      {"theme_fonts", R"({"fontsId":"georgia"})"_json, 2},
      {"theme_colors", R"({"colorsId":"office-2013-2022-theme"})"_json, 3},
      {"theme_fonts", R"({"fontsId":"office-2013-2022-theme"})"_json, 4},
  };
  for (const auto& [op, params, rev] : steps) EXPECT_EQ(host.ok(op, params)["rev"], rev) << op << params;
  EXPECT_EQ(host.deck()["theme"], own);

  EXPECT_EQ(host.ok("theme_variant_apply", R"({"variant":3.0})"_json)["deck"]["masters"][0]["background"], "dk1");
  EXPECT_EQ(title_style(host)["color"], "#FFFFFF");
  EXPECT_EQ(host.ok("background_apply", R"({"style":6})"_json)["deck"]["masters"][0]["backgroundStyle"], 6);
  EXPECT_EQ(title_style(host)["color"], "#000000");
  EXPECT_FALSE(host.ok("background_apply", R"({"style":4})"_json)["deck"]["masters"][0].find("backgroundStyle"));
}

TEST(Themes, ReplacingAThemeFontReachesTheThemeAndTheText) {
  Host host = Host::with_new_deck();
  const json::Value theme = host.ok("fonts_replace", R"({"from":"Calibri Light","to":"Lora"})"_json)["theme"];
  EXPECT_EQ(theme["fonts"], R"({"major":"Lora","minor":"Calibri"})"_json);
  EXPECT_EQ(theme["fontsId"], "");
  EXPECT_EQ(title_style(host)["fontFamily"], "Lora");
}

// A master that maps the text colour to lt1, as dark decks from other programs do.
TEST(Themes, OnlyANewBackgroundResetsTheColourMappingOfAMaster) {
  test::DeckBuilder builder;
  builder.replace(test::DeckBuilder::master, R"(bg1="lt1" tx1="dk1" bg2="lt2" tx2="dk2")",
                  R"(bg1="dk1" tx1="lt1" bg2="dk2" tx2="lt2")");
  builder.add_slide(
      test::shape({2, R"(<p:ph type="title"/>)", "", test::text_body("<a:p><a:r><a:t>T</a:t></a:r></a:p>")}));
  Host host = Host::with_package(builder.bytes());
  const json::Value opened = without_revisions(host.deck());
  ASSERT_EQ(title_style(host)["color"], "#FEFEFE");

  const json::Value fonts = host.ok("theme_fonts", R"({"fontsId":"georgia"})"_json)["deck"];
  EXPECT_EQ(fonts["masters"][0]["colorMap"], opened["masters"][0]["colorMap"]);
  EXPECT_EQ(title_style(host)["color"], "#FEFEFE");
  EXPECT_EQ(title_style(host)["fontFamily"], "Georgia");

  EXPECT_FALSE(host.ok("theme_apply", R"({"themeId":"pebble"})"_json)["deck"]["masters"][0].find("colorMap"));
  host.ok("history_undo");
  host.ok("history_undo");
  EXPECT_EQ(without_revisions(host.deck()), opened);
}

// A colour named tx2 or bg2 stands for the slot that the mapping gives it, and follows a new theme there, as the saved
// file shows it, be it read so or named so by a host.
TEST(Themes, ColoursNamedThroughTheMappingFollowTheTheme) {
  test::DeckBuilder builder;
  builder.replace(test::DeckBuilder::master, R"(bg1="lt1" tx1="dk1" bg2="lt2" tx2="dk2")",
                  R"(bg1="dk1" tx1="lt1" bg2="dk2" tx2="lt2")");
  builder.add_slide(test::shape(
      {2, "",
       test::frame(0, 0, 914400, 914400) +
           R"(<a:prstGeom prst="rect"><a:avLst/></a:prstGeom><a:solidFill><a:schemeClr val="bg2"/></a:solidFill>)",
       test::text_body(
           R"(<a:p><a:r><a:rPr><a:solidFill><a:schemeClr val="tx2"/></a:solidFill></a:rPr><a:t>T</a:t></a:r></a:p>)")}));
  Host host = Host::with_package(builder.bytes());
  host.ok("element_paste", R"({"slideId":"slide1","elements":[{"kind":"shape","preset":"rect","fill":"#E0E0E0",
    "fillTheme":{"slot":"tx2"},"text":"","transform":{"x":0,"y":0,"width":9144,"height":9144,"rotation":0}}]})"_json);
  const auto looks = [](Host& of) {
    const json::Value elements = of.deck()["slides"][0]["elements"];
    return json::Array{elements[0]["fill"], elements[0]["runs"][0]["color"], elements[1]["fill"]};
  };
  const json::Value opened = looks(host);
  for (const char* id : {"blue-warm", "dune"}) {
    host.ok(id[0] == 'b' ? "theme_colors" : "theme_apply", json::Object{{id[0] == 'b' ? "colorsId" : "themeId", id}});
    const json::Value now = looks(host);
    EXPECT_NE(now, opened) << id;
    Host reopened = Host::with_package(host.save());
    EXPECT_EQ(looks(reopened), now) << id;
  }
}

// A second master of a theme of its own, whose background and outline are styles of that theme: a gradient and a thick
// line, where the first theme has a plain fill and a thin one. Its layout, whose background is that style too, has a
// slide with a title, and `shapes` after it; with shapes, a second slide is on the first master.
Bytes deck_of_two_masters(std::string_view shapes = "") {
  using test::DeckBuilder;
  DeckBuilder deck;
  const std::string outlined = test::shape(
      {4, "", test::frame(0, 0, 914400, 914400) + R"(<a:prstGeom prst="rect"><a:avLst/></a:prstGeom>)",
       R"(<p:style><a:lnRef idx="2"><a:schemeClr val="accent1"/></a:lnRef><a:fillRef idx="1"><a:schemeClr )"
       R"(val="accent2"/></a:fillRef><a:effectRef idx="0"><a:schemeClr val="accent1"/></a:effectRef><a:fontRef )"
       R"(idx="minor"><a:schemeClr val="lt1"/></a:fontRef></p:style>)" +
           test::text_body("<a:p><a:r><a:t>m</a:t></a:r></a:p>")});
  std::string master = deck.text_of(DeckBuilder::master);
  master.replace(master.find("<p:spTree>"), 0,
                 R"(<p:bg><p:bgRef idx="1002"><a:schemeClr val="bg2"/></p:bgRef></p:bg>)");
  master.replace(master.find("</p:spTree>"), 0, outlined);
  std::string theme = deck.text_of(DeckBuilder::theme);
  theme.replace(theme.find(R"(typeface="Heading")"), 18, R"(typeface="Heading Two")");
  const std::size_t formats = theme.find("<a:fmtScheme");
  theme.replace(
      formats, theme.find("</a:fmtScheme>") + 14 - formats,
      fmt::format(
          R"(<a:fmtScheme name="Own"><a:fillStyleLst>{0}{0}{0}</a:fillStyleLst><a:lnStyleLst><a:ln w="12700">{0})"
          R"(</a:ln><a:ln w="38100">{0}</a:ln><a:ln w="12700">{0}</a:ln></a:lnStyleLst><a:effectStyleLst>{1}{1}{1})"
          R"(</a:effectStyleLst><a:bgFillStyleLst>{0}<a:gradFill><a:gsLst><a:gs pos="0"><a:schemeClr val="phClr">)"
          R"(<a:tint val="50000"/></a:schemeClr></a:gs><a:gs pos="100000"><a:schemeClr val="accent2"/></a:gs></a:gsLst>)"
          R"(<a:lin ang="5400000" scaled="0"/></a:gradFill>{0}</a:bgFillStyleLst></a:fmtScheme>)",
          R"(<a:solidFill><a:schemeClr val="phClr"/></a:solidFill>)", "<a:effectStyle><a:effectLst/></a:effectStyle>"));
  std::string layout_markup = deck.text_of(DeckBuilder::layout);
  layout_markup.replace(layout_markup.find("<p:spTree>"), 0,
                        R"(<p:bg><p:bgRef idx="1002"><a:schemeClr val="accent2"/></p:bgRef></p:bg>)");
  deck.add_second_master(master, layout_markup, theme);
  deck.add_slide(
      concat({test::shape({2, R"(<p:ph type="title"/>)", "", test::text_body("<a:p><a:r><a:t>T</a:t></a:r></a:p>")}),
              shapes}),
      "", DeckBuilder::second_layout);
  if (!shapes.empty()) deck.add_slide("");
  return deck.bytes();
}

// What the masters show, and what their themes give them.
json::Array masters_look(const json::Value& deck) {
  json::Array look;
  for (const json::Value& master : deck["masters"].items()) {
    for (const char* key : {"background", "backgroundGradient", "backgroundPicture", "elements", "textStyles"})
      look.push_back(master[key]);
  }
  for (const json::Value& theme : deck["masterThemes"].items()) {
    for (const char* key : {"colors", "fonts", "formats"}) look.push_back(theme[key]);
  }
  return look;
}

// A change of colours or fonts comes to the theme of each master, which keeps its formats: the second master still
// shows its own gradient and thick outline, in the new colours or fonts, and so does the file.
TEST(Themes, AChangeOfColoursOrFontsComesToTheOwnThemeOfEachMaster) {
  const Bytes source = deck_of_two_masters();
  const std::tuple<const char*, json::Value, const char*> changes[] = {
      {"theme_colors", R"({"colorsId":"green"})"_json, "colors"},
      {"theme_fonts", R"({"fontsId":"georgia"})"_json, "fonts"},
      {"fonts_replace", R"({"from":"Heading Two","to":"Lora"})"_json, "fonts"},
  };
  for (const auto& [op, params, part] : changes) {
    SCOPED_TRACE(op);
    Host host = Host::with_package(source);
    const json::Value opened = host.deck();
    const json::Value deck = host.ok(op, params)["deck"];
    ASSERT_EQ(deck["masterThemes"].items().size(), 1u);
    EXPECT_NE(deck["masterThemes"][0][part], opened["masterThemes"][0][part]);
    const json::Value& master = deck["masters"][1];
    EXPECT_EQ(master["themeId"], opened["masters"][1]["themeId"]);
    EXPECT_EQ(master["backgroundGradient"]["angle"], 90.0);
    EXPECT_EQ(master["elements"][0]["line"]["width"], 38100);
    EXPECT_EQ(masters_look(Host::with_package(host.save()).deck()), masters_look(deck));
  }
}

// A built-in theme fills its background styles plainly, so a layout that shows one takes the colour that it names.
TEST(Themes, ALayoutThatShowsABackgroundStyleShowsThatOfANewTheme) {
  Host host = Host::with_package(deck_of_two_masters());
  const json::Value deck = host.ok("theme_apply", R"({"themeId":"harbor"})"_json)["deck"];
  const json::Value& layouts = deck["layouts"];
  const auto styled =
      std::ranges::find(layouts.items(), json::Value("slideLayout9"), [](const auto& it) { return it["id"]; });
  ASSERT_NE(styled, layouts.items().end());
  EXPECT_EQ((*styled)["background"], deck["theme"]["colors"]["accent2"]);
  EXPECT_FALSE(styled->find("backgroundGradient"));
  EXPECT_EQ(Host::with_package(host.save()).deck()["layouts"], layouts);
}

// A text box whose shape style names a theme font.
std::string text_box_of_font(int id, std::string_view slot, std::string_view runs = "<a:r><a:t>t</a:t></a:r>") {
  return test::shape(
      {id, "", test::frame(0, 0, 914400, 914400),
       concat({R"(<p:style><a:lnRef idx="0"><a:schemeClr val="accent1"/></a:lnRef><a:fillRef idx="0">)"
               R"(<a:schemeClr val="accent1"/></a:fillRef><a:effectRef idx="0"><a:schemeClr val="accent1"/>)"
               R"(</a:effectRef><a:fontRef idx=")",
               slot, R"("><a:schemeClr val="tx1"/></a:fontRef></p:style>)",
               test::text_body(concat({"<a:p>", runs, "</a:p>"}))})});
}

// The fonts that the text boxes of the first slide show: each box's own, then its first run's.
json::Array text_box_fonts(Host& host) {
  json::Array fonts;
  const json::Value shown = host.deck();
  for (const json::Value& element : shown["slides"][0]["elements"].items()) {
    if (element["placeholder"].is_null())
      fonts.push_back(json::Array{element["style"]["fontFamily"], element["runs"][0]["font"]});
  }
  return fonts;
}

// Text that takes a theme font takes the new theme's, in the session as in the file: a text box whose style names the
// minor font, under a default text style that names that typeface by name; and a run that names the major font, where
// the major and the minor font are one typeface.
TEST(Themes, TextBoxesOfAThemeFontTakeTheNewOne) {
  test::DeckBuilder builder;
  builder.replace(test::DeckBuilder::theme, R"(typeface="Heading")", R"(typeface="Body")");
  builder.replace(test::DeckBuilder::presentation, "</p:presentation>",
                  R"(<p:defaultTextStyle><a:lvl1pPr><a:defRPr><a:latin typeface="Body"/></a:defRPr></a:lvl1pPr>)"
                  R"(</p:defaultTextStyle></p:presentation>)");
  builder.add_slide(
      concat({text_box_of_font(2, "minor"),
              text_box_of_font(3, "minor", R"(<a:r><a:rPr><a:latin typeface="+mj-lt"/></a:rPr><a:t>t</a:t></a:r>)")}));
  Host host = Host::with_package(builder.bytes());
  host.ok("theme_fonts", R"({"fontsId":"calibri-cambria"})"_json);
  const json::Array shown = text_box_fonts(host);
  EXPECT_EQ(shown[0][0], "Cambria");
  EXPECT_EQ(shown[1][0], "Calibri");
  Host reopened = Host::with_package(host.save());
  EXPECT_EQ(text_box_fonts(reopened), shown);
}

// A new theme takes the slides off the second master, and their text boxes from the fonts of its theme to the new
// theme's, in the session as in the file.
TEST(Themes, TextBoxesOnAMasterOfItsOwnThemeTakeTheNewThemesFont) {
  Host host = Host::with_package(deck_of_two_masters(text_box_of_font(5, "major")));
  EXPECT_EQ(text_box_fonts(host)[0][0], "Heading Two");
  const json::Value fonts = host.ok("theme_apply", R"({"themeId":"dune"})"_json)["theme"]["fonts"];
  const json::Array shown = text_box_fonts(host);
  EXPECT_EQ(shown[0][0], fonts["major"]);
  Host reopened = Host::with_package(host.save());
  EXPECT_EQ(text_box_fonts(reopened), shown);
}

// Where neither the layout nor the master has a placeholder of the kind, the text of a slide's takes the colour of the
// master's text styles, which a new theme leaves as the file has them, in the session as in the file.
TEST(Themes, PlaceholdersThatInheritOnlyTextStylesTakeTheirColourUnderANewTheme) {
  const auto placeholders = [](std::string title_frame, std::string body_frame) {
    return test::shape({2, R"(<p:ph type="title"/>)", title_frame, test::text_body("<a:p/>")}) +
           test::shape({3, R"(<p:ph type="body" idx="1"/>)", body_frame, test::text_body("<a:p/>")});
  };
  const auto colors = [](Host& host) {
    const json::Value elements = host.deck()["slides"][0]["elements"];
    return json::Array{elements[0]["style"]["color"], elements[1]["style"]["color"]};
  };
  // Titles in the text colour, and in a colour of their own that a theme's text styles take the place of.
  for (const char* title_color : {"tx1", "tx2"}) {
    test::DeckBuilder builder;
    builder.replace(
        test::DeckBuilder::master,
        placeholders(test::frame(838200, 365125, 10515600, 1325563), test::frame(838200, 1825625, 10515600, 4351338)),
        "");
    builder.replace(test::DeckBuilder::layout, placeholders("", ""), "");
    builder.replace(test::DeckBuilder::master, R"(<a:defRPr sz="4400"><a:solidFill><a:schemeClr val="tx1"/>)",
                    concat({R"(<a:defRPr sz="4400"><a:solidFill><a:schemeClr val=")", title_color, R"("/>)"}));
    builder.add_slide(placeholders(test::frame(0, 0, 9144000, 914400), test::frame(0, 914400, 9144000, 914400)));
    const Bytes deck = builder.bytes();
    for (const char* theme : {"facet", "harbor", "vapor-trail", "badge"}) {
      SCOPED_TRACE(concat({title_color, " ", theme}));
      Host host = Host::with_package(deck);
      host.ok("theme_apply", json::Object{{"themeId", theme}});
      const json::Value shown = colors(host);
      Host reopened = Host::with_package(host.save());
      EXPECT_EQ(colors(reopened), shown);
    }
  }
}

// A layout that states no colour for its text shows the master's. A new theme gives the master looks of its own, and
// the layout keeps nothing of the old ones, so the text of a slide takes the new master's colour, in the session as in
// the file. Text that states the text colour over a layout's colour of its own keeps stating it.
TEST(Themes, SlidesShowTheColourThatTheirLayoutGivesUnderANewTheme) {
  struct Case {
    std::string_view part, from, to, run;
  };
  const Case cases[] = {
      // A fixed colour on the master's title.
      {test::DeckBuilder::master, "<a:lstStyle/>",
       R"(<a:lstStyle><a:lvl1pPr><a:defRPr><a:solidFill><a:srgbClr val="7030A0"/></a:solidFill></a:defRPr>)"
       "</a:lvl1pPr></a:lstStyle>",
       "<a:rPr/>"},
      // A theme colour in the master's title style.
      {test::DeckBuilder::master, R"(<a:defRPr sz="4400"><a:solidFill><a:schemeClr val="tx1"/>)",
       R"(<a:defRPr sz="4400"><a:solidFill><a:schemeClr val="accent2"/>)", "<a:rPr/>"},
      // A tint of the text colour on the layout's title, under a run in the text colour.
      {test::DeckBuilder::layout, "<a:lstStyle/>",
       R"(<a:lstStyle><a:lvl1pPr><a:defRPr><a:solidFill><a:schemeClr val="tx1"><a:tint val="75000"/></a:schemeClr>)"
       "</a:solidFill></a:defRPr></a:lvl1pPr></a:lstStyle>",
       R"(<a:rPr><a:solidFill><a:schemeClr val="tx1"/></a:solidFill></a:rPr>)"},
  };
  for (const auto& [part, from, to, run] : cases) {
    test::DeckBuilder builder;
    builder.replace(part, from, to);
    const std::string paragraph = concat({"<a:p><a:r>", run, "<a:t>Title</a:t></a:r></a:p>"});
    builder.add_slide(test::shape({2, R"(<p:ph type="title"/>)", "", test::text_body(paragraph)}));
    const Bytes deck = builder.bytes();
    for (const char* theme : {"circuit", "facet", "badge", "linen"}) {
      SCOPED_TRACE(concat({to.substr(0, 60), " ", theme}));
      Host host = Host::with_package(deck);
      host.ok("theme_apply", json::Object{{"themeId", theme}});
      const json::Value shown = title_style(host)["color"];
      Host reopened = Host::with_package(host.save());
      EXPECT_EQ(title_style(reopened)["color"], shown);
    }
  }
}

// The theme colours the text of a picture placeholder as that of its master's body, not in the text colour, and the
// file shows it so too, also once the deck has taken another theme.
TEST(Themes, TextInAPicturePlaceholderShowsInTheFileTheColourThatTheThemeGivesIt) {
  Host host = Host::with_new_deck();
  host.ok("theme_apply", R"({"themeId":"orange-experience"})"_json);
  const json::Value deck = host.deck();
  const auto& layouts = deck["layouts"].items();
  const auto layout =
      std::ranges::find(layouts, json::Value("Title with Picture 2"), [](const json::Value& it) { return it["name"]; });
  ASSERT_NE(layout, layouts.end());
  const json::Value slide = host.ok("slide_add", json::Object{{"layoutId", (*layout)["id"]}})["slide"];
  const auto& elements = slide["elements"].items();
  const auto picture =
      std::ranges::find(elements, json::Value("picture"), [](const json::Value& it) { return it["placeholder"]; });
  ASSERT_NE(picture, elements.end());
  host.ok("text_splice",
          json::Object{{"slideId", slide["id"]}, {"elementId", (*picture)["id"]}, {"at", 0}, {"insert", "Words"}});
  ASSERT_EQ(host.element(*(*picture)["id"].as_string())["style"]["color"], "#444742");
  Host reopened = Host::with_package(host.save());
  const std::string page(*slide["id"].as_string());
  EXPECT_THAT(test::shown_differences(host.deck(), reopened.deck(), page), testing::IsEmpty());
  for (Host* session : {&host, &reopened}) session->ok("theme_apply", R"({"themeId":"circuit"})"_json);
  EXPECT_THAT(test::shown_differences(host.deck(), reopened.deck(), page), testing::IsEmpty()) << "circuit";
}

// The colour of the body's text and of each of its runs where the run has one, then the bullet colour of each deeper
// level of the master's body text.
json::Array level_colors(Host& host) {
  const json::Value deck = host.deck();
  const json::Value& body = deck["slides"][0]["elements"][0];
  json::Array colors{body["style"]["color"]};
  for (const json::Value& run : *body["runs"].as_array()) {
    const json::Value* color = run.find("color");
    colors.push_back(color ? *color : json::Value());
  }
  for (const json::Value& level : *deck["masters"][0]["textStyles"]["body"].as_array()) {
    const json::Value* color = level.find("bulletColor");
    if (level["level"].as_u64() != 0) colors.push_back(color ? *color : json::Value());
  }
  return colors;
}

// The master's body text is in the text colour at its first level, and in a shade of the sixth accent at its second and
// third, whose bullets are in the colour that the master maps tx2 to. Text at those levels shows that shade, and under
// a new theme, colour scheme or font scheme the shade of the new accent, in the session as in the file; a theme that
// brings text styles of its own leaves it in the text colour. A run in a colour of its own keeps it.
TEST(Themes, TextAtADeeperLevelShowsTheColoursOfItsLevel) {
  const std::string level =
      R"(<a:buClr><a:schemeClr val="tx2"/></a:buClr><a:defRPr sz="2000"><a:solidFill><a:schemeClr val="accent6">)"
      R"(<a:lumMod val="75000"/><a:lumOff val="25000"/></a:schemeClr></a:solidFill></a:defRPr>)";
  const auto deck_of = [&](std::string_view tx2) {
    test::DeckBuilder builder;
    builder.replace(
        test::DeckBuilder::master, "</a:lvl1pPr></p:bodyStyle>",
        concat({"</a:lvl1pPr><a:lvl2pPr>", level, "</a:lvl2pPr><a:lvl3pPr>", level, "</a:lvl3pPr></p:bodyStyle>"}));
    builder.replace(test::DeckBuilder::master, R"(tx2="dk2")", concat({R"(tx2=")", tx2, R"(")"}));
    builder.add_slide(test::shape(
        {2, R"(<p:ph type="body" idx="1"/>)", "",
         test::text_body(R"(<a:p><a:r><a:t>a</a:t></a:r></a:p><a:p><a:pPr lvl="1"/><a:r><a:t>b</a:t></a:r></a:p>)"
                         R"(<a:p><a:pPr lvl="2"/><a:r><a:rPr><a:solidFill><a:srgbClr val="FF0000"/></a:solidFill>)"
                         R"(</a:rPr><a:t>c</a:t></a:r></a:p>)")}));
    return builder.bytes();
  };
  const json::Value none;
  const json::Array opened{"#101010", none, "#93C572", "#FF0000", "dk2", "dk2"};
  const std::tuple<const char*, json::Value, json::Array> cases[] = {
      {"theme_apply", R"({"themeId":"linen"})"_json, {"#2B2622", none, "#C7BDAF", "#FF0000", "dk2", "dk2"}},
      {"theme_apply",
       R"({"themeId":"facet"})"_json,
       {"#000000", none, "#FF0000", "accent1", "accent1", "accent1", "accent1", "accent1", "accent1", "accent1",
        "accent1"}},
      {"theme_colors", R"({"colorsId":"blue"})"_json, {"#000000", none, "#BBD176", "#FF0000", "dk2", "dk2"}},
      {"theme_fonts", R"({"fontsId":"georgia"})"_json, opened},
  };
  const Bytes deck = deck_of("dk2");
  Host first = Host::with_package(deck);
  EXPECT_EQ(level_colors(first), opened);
  // A master that maps tx2 to the second light colour, and the default mapping that a new theme gives it.
  const Bytes mapped = deck_of("lt2");
  Host mapped_first = Host::with_package(mapped);
  const json::Array mapped_opened = level_colors(mapped_first);
  ASSERT_EQ(mapped_opened.size(), 6);
  EXPECT_EQ(mapped_opened[4], "lt2");
  EXPECT_EQ(mapped_opened[5], "lt2");
  for (const auto& [op, params, shown] : cases) {
    SCOPED_TRACE(testing::PrintToString(params));
    Host host = Host::with_package(deck);
    host.ok(op, params);
    EXPECT_EQ(level_colors(host), shown);
    Host reopened = Host::with_package(host.save());
    EXPECT_EQ(level_colors(reopened), shown);
    Host other = Host::with_package(mapped);
    other.ok(op, params);
    Host reopened_other = Host::with_package(other.save());
    EXPECT_EQ(level_colors(reopened_other), level_colors(other));
  }
}

// A layout that no slide uses, a numbered copy of the one that a theme brings under the same name, whose placeholders
// style their levels otherwise: a bold title in capitals, and a body whose second level has no bullet. The layout that
// takes its place shows its own levels, in the session as in the file.
TEST(Themes, ALayoutThatTakesThePlaceOfANumberedCopyShowsItsOwnLevelsInTheFile) {
  test::DeckBuilder builder;
  builder.add_layout(layout_part(
      "secHead", "2_Section Header",
      concat({test::shape(
                  {2, R"(<p:ph type="title"/>)", "",
                   R"(<p:txBody><a:bodyPr/><a:lstStyle><a:lvl1pPr><a:defRPr b="1" cap="all"/></a:lvl1pPr></a:lstStyle>)"
                   R"(<a:p/></p:txBody>)"}),
              test::shape({3, R"(<p:ph type="body" idx="1"/>)", "",
                           R"(<p:txBody><a:bodyPr/><a:lstStyle><a:lvl2pPr marL="457200" indent="0"><a:buNone/>)"
                           R"(<a:defRPr sz="1800"/></a:lvl2pPr></a:lstStyle><a:p/></p:txBody>)"})})));
  builder.add_slide(test::shape({2, R"(<p:ph type="title"/>)", "", test::text_body("<a:p/>")}));
  const Bytes deck = builder.bytes();
  const auto levels = [](const json::Value& snapshot) {
    json::Array found;
    for (const json::Value& layout : snapshot["layouts"].items()) {
      for (const json::Value& placeholder : layout["placeholders"].items()) {
        found.push_back(json::Array{layout["name"], placeholder["kind"], placeholder["levels"]});
      }
    }
    return found;
  };
  Host host = Host::with_package(deck);
  const json::Value shown = host.ok("theme_apply", R"({"themeId":"office-theme"})"_json)["deck"];
  EXPECT_EQ(levels(Host::with_package(host.save()).deck()), levels(shown));
}

// A title layout whose subtitle states the margin of its first level, under a master whose body has bullets, and a
// theme that brings a title layout of its own: the file of the layout states that margin as the session shows it.
TEST(Themes, ASubtitleKeepsTheMarginThatItsLayoutStatesInTheFile) {
  test::DeckBuilder builder;
  builder.add_layout(layout_part(
      "title", "Title Slide",
      concat({test::shape({2, R"(<p:ph type="ctrTitle"/>)", "", test::text_body("<a:p/>")}),
              test::shape({3, R"(<p:ph type="subTitle" idx="1"/>)", "",
                           R"(<p:txBody><a:bodyPr/><a:lstStyle><a:lvl1pPr marL="27432" indent="0" algn="l"><a:buNone/>)"
                           R"(</a:lvl1pPr></a:lstStyle><a:p/></p:txBody>)"})})));
  builder.add_slide(test::shape({2, R"(<p:ph type="title"/>)", "", test::text_body("<a:p/>")}));
  const Bytes deck = builder.bytes();
  const auto levels = [](const json::Value& snapshot) {
    json::Array found;
    for (const json::Value& layout : snapshot["layouts"].items()) {
      for (const json::Value& placeholder : layout["placeholders"].items()) {
        if (placeholder["kind"] == "subtitle") found.push_back(json::Array{layout["name"], placeholder["levels"]});
      }
    }
    return found;
  };
  for (const char* id : {"harbor", "meadow"}) {
    SCOPED_TRACE(id);
    Host host = Host::with_package(deck);
    const json::Value shown = host.ok("theme_apply", json::Object{{"themeId", id}})["deck"];
    ASSERT_FALSE(levels(shown).empty());
    EXPECT_EQ(levels(shown)[0][1][0]["marginLeft"], 27432);
    EXPECT_EQ(levels(Host::with_package(host.save()).deck()), levels(shown));
  }
}

// A title layout that a slide uses, whose title states its insets, and a theme whose title look gives the layout a
// dark ground and the mapping that goes with it: the file of the layout keeps those insets, so that the title, which
// states none, shows them from the file as in the session, and the next theme's title layout gives it its own.
TEST(Themes, AKeptTitleLayoutKeepsTheInsetsOfItsTitleInTheFileUnderANewGround) {
  test::DeckBuilder builder;
  const std::string layout = builder.add_layout(
      layout_part("title", "Title Slide",
                  test::shape({2, R"(<p:ph type="ctrTitle"/>)", test::frame(1066800, 1406020, 6172199, 2251579),
                               R"(<p:txBody><a:bodyPr lIns="0" rIns="0"/><a:lstStyle/><a:p/></p:txBody>)"})));
  builder.add_slide(
      test::shape({2, R"(<p:ph type="ctrTitle"/>)", "", test::text_body("<a:p><a:r><a:t>Show</a:t></a:r></a:p>")}), "",
      layout);
  const Bytes deck = builder.bytes();
  Host host = Host::with_package(deck);
  host.ok("theme_apply", R"({"themeId":"harbor"})"_json);
  const json::Value body = host.element("slide1-2")["body"];
  EXPECT_EQ(body["insets"]["left"], 0);
  const Bytes saved = host.save();
  EXPECT_EQ(test::package_faults(saved, deck), "");
  Host reopened = Host::with_package(saved);
  EXPECT_EQ(reopened.element("slide1-2")["body"], body);
  for (Host* both : {&host, &reopened}) both->ok("theme_apply", R"({"themeId":"organic"})"_json);
  EXPECT_THAT(test::shown_differences(host.deck(), reopened.deck()), testing::IsEmpty());
}

TEST(Themes, SlideBackgroundListsTheSlidesThatChanged) {
  Host host = Host::with_new_deck();
  const auto red = R"({"slideIds":["slide2","slide2"],"background":"#f00"})"_json;
  EXPECT_EQ(host.ok("slide_set_background", red)["slideIds"], R"(["slide2"])"_json);
  EXPECT_EQ(host.slide("slide2")["background"], "#f00");
  EXPECT_EQ(host.ok("slide_set_background", red)["slideIds"], "[]"_json);
  host.ok("slide_set_background", R"({"slideIds":["slide2"],"background":null})"_json);
  EXPECT_FALSE(host.slide("slide2").find("background"));
}

TEST(Themes, ShapeStyleStylesEachElementOnceInSlideOrder) {
  Host host = Host::with_new_deck();
  const auto params = R"({"slideId":"slide2","elementIds":["slide2-3","slide2-2","slide2-3"],"style":9.0})"_json;
  const json::Value elements = host.ok("shape_style", params)["elements"];
  ASSERT_EQ(elements.items().size(), 2u);
  EXPECT_EQ(elements[0]["id"], "slide2-2");
  EXPECT_EQ(elements[0]["fill"], "accent1");
  EXPECT_EQ(elements[0]["style"]["color"], "#FFFFFF");
  EXPECT_EQ(host.ok("shape_style", params)["rev"], 1);
}

// The title layouts of several built-in themes map the text to the light colour on their dark background, as the
// theme's title look gives it, and the file states that mapping. The snapshot states it too, so that a host that draws
// the layout from the snapshot draws light text, in the session as in the file reopened, and after a later change of
// theme to each.
TEST(Themes, ALayoutShowsTheColourMappingInForceOnIt) {
  const json::Value dark = R"({"bg1":"dk1","bg2":"dk2","tx1":"lt1","tx2":"lt2"})"_json;
  const auto shown = [](Host& host) {
    const json::Value deck = host.deck();
    json::Array maps;
    for (const json::Value& layout : deck["layouts"].items()) maps.push_back(layout["colorMap"]);
    return maps;
  };
  for (const char* id : {"parcel", "axis", "school-days"}) {
    SCOPED_TRACE(id);
    Host host = Host::with_new_deck();
    host.ok("theme_apply", json::Object{{"themeId", id}});
    const json::Value deck = host.deck();
    const json::Value title = deck["slides"][0]["layoutId"];
    EXPECT_EQ(test::with_id(deck["layouts"], title)["colorMap"], dark);
    // So do the answers that give a layout alone.
    Host alone = Host::with_new_deck();
    alone.ok("theme_apply", json::Object{{"themeId", id}});
    EXPECT_EQ(alone.ok("layout_rename", json::Object{{"layoutId", title}, {"name", "Opening"}})["layout"]["colorMap"],
              dark);
    EXPECT_EQ(alone.ok("layout_duplicate", json::Object{{"layoutId", title}})["layout"]["colorMap"], dark);
    Host reopened = Host::with_package(host.save());
    EXPECT_EQ(shown(reopened), shown(host));
    for (const char* later : {"badge", "circuit", id}) {
      SCOPED_TRACE(later);
      for (Host* each : {&host, &reopened}) each->ok("theme_apply", json::Object{{"themeId", later}});
      EXPECT_EQ(shown(reopened), shown(host));
    }
  }
  // One whose own mapping is its master's shows none, as its file states none, unless the theme's title look would give
  // it another; the file tells which variant of the theme it has.
  for (const char* id : {"dune", "dark-gradient"}) {
    SCOPED_TRACE(id);
    Host host;
    host.ok("deck_new", json::Object{{"themeId", id}});
    Host reopened = Host::with_package(host.save());
    EXPECT_EQ(shown(reopened), shown(host));
  }
  Host light;
  light.ok("deck_new", R"({"themeId":"parcel"})"_json);
  light.ok("theme_variant_apply", R"({"variant":2})"_json);
  EXPECT_EQ(test::with_id(light.deck()["layouts"], "title")["colorMap"], json::Value());
  Host reopened = Host::with_package(light.save());
  EXPECT_EQ(shown(reopened), shown(light));
}

// A page's own mapping that repeats what the page inherits goes as the file read back gives it under a later theme
// that maps the master anew: that of a layout with a ground of its own, as a built-in theme's dark layouts have under
// its dark master, stays, as it belongs to that ground; that of a slide without one follows its layout, as does the
// mapping that a built-in theme's title look gives its layout, which the file states as the layout's own.
TEST(Themes, AnOwnColourMappingThatRepeatsTheInheritedOneGoesUnderALaterThemeAsInTheFile) {
  const auto shown = [](Host& host) {
    const json::Value deck = host.deck();
    std::vector<std::pair<std::string, std::string>> maps;
    for (const json::Value& layout : deck["layouts"].items())
      maps.emplace_back(*layout["name"].as_string(), json::to_text(layout["colorMap"]));
    for (const json::Value& slide : deck["slides"].items())
      maps.emplace_back(*slide["id"].as_string(), json::to_text(slide["colorMap"]));
    return maps;
  };
  Host feature;
  feature.ok("deck_new", R"({"themeId":"vapor-trail"})"_json);
  test::DeckBuilder built;
  built.add_slide("", R"(<p:clrMapOvr><a:overrideClrMapping bg1="dk1" tx1="lt1" bg2="dk2" tx2="lt2" )"
                      R"(accent1="accent1" accent2="accent2" accent3="accent3" accent4="accent4" accent5="accent5" )"
                      R"(accent6="accent6" hlink="hlink" folHlink="folHlink"/></p:clrMapOvr>)");
  Host dark_slide = Host::with_package(built.bytes());
  dark_slide.ok("theme_apply", R"({"themeId":"vapor-trail"})"_json);
  Host title_look = Host::with_new_deck();
  title_look.ok("theme_apply", R"({"themeId":"parcel"})"_json);
  for (Host* host : {&feature, &dark_slide, &title_look}) {
    Host reopened = Host::with_package(host->save());
    ASSERT_EQ(shown(reopened), shown(*host));
    for (Host* each : {host, &reopened}) each->ok("theme_apply", R"({"themeId":"pebble"})"_json);
    EXPECT_EQ(shown(reopened), shown(*host));
  }
}

// A text box in the text colour on a layout that maps text to the light colour shows that colour, which it keeps under
// new colours of the theme, as the file's box then does: one that a file's layout colours, and one on the title layout
// of a built-in theme, whose master keeps the text colour of its design.
TEST(Themes, ATextBoxOnALayoutThatMapsTextToTheLightColourKeepsItUnderNewColours) {
  test::DeckBuilder deck;
  std::string dark(deck.package().get(test::DeckBuilder::layout).value().view());
  dark.insert(dark.rfind("</p:sldLayout>"),
              R"(<p:clrMapOvr><a:overrideClrMapping bg1="dk1" tx1="lt1" bg2="dk2" tx2="lt2" accent1="accent1" )"
              R"(accent2="accent2" accent3="accent3" accent4="accent4" accent5="accent5" accent6="accent6" )"
              R"(hlink="hlink" folHlink="folHlink"/></p:clrMapOvr>)");
  std::string box = test::shape({4, "", test::frame(0, 0, 914400, 914400),
                                 test::text_body(R"(<a:p><a:r><a:rPr lang="en-US"/><a:t>A</a:t></a:r></a:p>)")});
  box.replace(box.find("<p:cNvSpPr/>"), std::string_view("<p:cNvSpPr/>").size(), R"(<p:cNvSpPr txBox="1"/>)");
  deck.add_slide(box, "", deck.add_layout(dark));
  Host opened = Host::with_package(deck.bytes());
  ASSERT_EQ(opened.element("slide1-4")["style"]["color"], "#FEFEFE");
  Host themed;
  themed.ok("deck_new", R"({"themeId":"school-days"})"_json);
  const json::Value inserted = themed.ok("element_insert", R"({"slideId":"slide2","element":{"kind":"text","text":"A",
      "transform":{"x":0,"y":0,"width":914400,"height":914400,"rotation":0}}})"_json)["element"]["id"];
  for (auto [host, id] : {std::pair{&opened, json::Value("slide1-4")}, std::pair{&themed, inserted}}) {
    for (const char* colors : {"green", "paper"}) {
      SCOPED_TRACE(colors);
      host->ok("theme_colors", json::Object{{"colorsId", colors}});
      const json::Value style = host->element(*id.as_string())["style"];
      EXPECT_EQ(style["color"], host->deck()["theme"]["colors"]["lt1"]);
      EXPECT_EQ(Host::with_package(host->save()).element(*id.as_string())["style"]["color"], style["color"]);
    }
  }
}

TEST(Themes, Refusals) {
  Host host = Host::with_new_deck();
  const std::tuple<const char*, json::Value, const char*> cases[] = {
      {"deck_new", R"({"themeId":"Atlas"})"_json, "unknown-theme: no theme Atlas in the built-in catalog"},
      {"theme_apply", R"({"themeId":5})"_json, "invalid-params: themeId must be a string"},
      {"theme_colors", R"({"colorsId":"x"})"_json, "unknown-color-scheme: no colour scheme x in the built-in catalog"},
      {"theme_fonts", R"({"fontsId":"x"})"_json, "unknown-font-scheme: no font scheme x in the built-in catalog"},
      {"theme_variant_apply", R"({"variant":1.5})"_json, "invalid-params: variant must be an integer"},
      {"theme_variant_apply", R"({"variant":4294967297})"_json,
       "unknown-theme-variant: no variant 4294967297 of theme office-2013-2022-theme in the built-in catalog"},
      {"background_apply", R"({"style":257.0})"_json,
       "unknown-background-style: no background style 257: the menu has 12"},
      {"fonts_replace", R"({"from":"\u00a0","to":"A"})"_json,
       "invalid-params: from and to must be non-empty font names"},
      {"slide_set_background", R"({"slideIds":["x"]})"_json, "slide-not-found: no slide x"},
      {"slide_set_background", R"({"slideIds":["slide2"]})"_json,
       "invalid-params: background must be a #RRGGBB colour, a theme colour slot or null"},
      {"shape_style", R"({"slideId":"slide2","elementIds":["x"],"style":0})"_json, "element-not-found: no element x"},
      {"shape_style", R"({"slideId":"slide2","elementIds":["slide2-2"],"style":-3})"_json,
       "unknown-shape-style: no shape style -3: the gallery has 77"},
  };
  for (const auto& [op, params, refusal] : cases) EXPECT_EQ(host.refusal(op, params), refusal);
}

TEST(Themes, EverySampleDeckTakesAThemeAndGivesItBack) {
  SKIP_WITHOUT_SAMPLES();
  for (const std::string& name : test::sample_decks()) {
    SCOPED_TRACE(name);
    Host host = Host::with_package(test::read_deck(name));
    const json::Value before = without_revisions(host.deck());
    const json::Value deck = host.ok("theme_apply", R"({"themeId":"celestial"})"_json)["deck"];
    for (const json::Value& slide : deck["slides"].items()) {
      const auto is_its = [&](const json::Value& layout) { return layout["id"] == slide["layoutId"]; };
      EXPECT_TRUE(slide["layoutId"] == "" || std::ranges::any_of(deck["layouts"].items(), is_its));
    }
    host.ok("history_undo");
    EXPECT_TRUE(without_revisions(host.deck()) == before);
  }
}

TEST(OutlineLine, IsLaidOverTheCurrentOutline) {
  const auto parse = [](const json::Value& line) {
    return parse_outline_line(ShapeLine{"accent1", 5, LineDash::dash}, line);
  };
  EXPECT_EQ(parse_outline_line({}, "{}"_json), default_line());
  EXPECT_EQ(parse(R"({"color":null,"width":20116800})"_json), (ShapeLine{{}, 20116800, LineDash::dash}));
  EXPECT_EQ(parse(R"({"color":"tx1","width":0})"_json).error().message, "colour must be #RRGGBB or a theme slot");
  EXPECT_EQ(parse(R"({"width":20116801})"_json).error().message, "width must be a positive whole number of EMU");
  EXPECT_EQ(parse(R"({"dash":"dot"})"_json).error().message, "dash must be one of the preset dashes");
}

}  // namespace
}  // namespace korvelin
