// Fonts in a saved file as the session held them: what follows the theme goes on following it from the file, and what
// the user or the file named stays named.
#include <gmock/gmock.h>

#include <regex>
#include <set>
#include <string>
#include <vector>

#include "harness/deck_builder.h"
#include "harness/host.h"
#include "harness/samples.h"
#include "opc/package.h"
#include "operations/shown_fonts.h"
#include "support/text.h"

namespace korvelin::test {
namespace {

// The Latin typefaces that a part of the package names.
std::set<std::string> latin_typefaces(const Bytes& package, std::string_view part) {
  const std::string markup(opc::Package::open(package).value().get(part).value().view());
  static const std::regex latin(R"(<a:latin typeface="([^"]*)\")");
  std::set<std::string> typefaces;
  for (auto it = std::sregex_iterator(markup.begin(), markup.end(), latin); it != std::sregex_iterator(); ++it) {
    typefaces.insert((*it)[1]);
  }
  return typefaces;
}

std::string text_box(int id, std::string_view style, std::string_view paragraphs) {
  return shape({id, "", frame(0, 0, 900000, 900000), concat({style, text_body(paragraphs)})});
}

// Opens the saved file in a second session, and sends both sessions the same new theme.
Host reopened_under_theme(Host& host, const Bytes& saved, std::string_view theme_id) {
  Host again = Host::with_package(saved);
  for (Host* session : {&host, &again}) session->ok("theme_apply", json::Object{{"themeId", theme_id}});
  return again;
}

constexpr std::string_view minor_font_reference =
    R"(<p:style><a:lnRef idx="0"><a:schemeClr val="dk1"/></a:lnRef><a:fillRef idx="0"><a:schemeClr val="lt1"/>)"
    R"(</a:fillRef><a:effectRef idx="0"><a:schemeClr val="dk1"/></a:effectRef><a:fontRef idx="minor">)"
    R"(<a:schemeClr val="dk1"/></a:fontRef></p:style>)";

// After the request, the session and the session opened from its saved file are sent the later request, and each
// character shows the same font in both. Where nothing names a typeface of its own, the file names none.
TEST(SavedFonts, TextThatFollowsTheThemeFontsFollowsThemFromTheSavedFile) {
  struct Case {
    std::string_view name;
    std::string slide;
    struct Replaced {
      std::string_view part, from, to;
    };
    std::vector<Replaced> replaced;
    std::string_view op;
    json::Value params;
    std::string_view later;
    std::set<std::string> typefaces;  // that the saved slide names
    std::string_view follows = "minor";
    bool on_second_master = false;  // a copy of the first with a theme of its own
  };
  const std::string minor_title =
      shape({2, R"(<p:ph type="title"/>)", "",
             concat({minor_font_reference, text_body("<a:p><a:r><a:t>a</a:t></a:r></a:p>")})});
  const Case cases[] = {
      {"a text box whose runs differ in their fonts",
       text_box(
           2, minor_font_reference,
           R"(<a:p><a:r><a:rPr sz="1600"/><a:t>a</a:t></a:r><a:r><a:rPr sz="1600"><a:latin typeface="+mj-lt"/></a:rPr><a:t>b</a:t></a:r>)"
           R"(</a:p>)"),
       {},
       "theme_apply",
       R"({"themeId":"integral"})"_json,
       "facet",
       {"+mj-lt"}},
      {"a text box of a theme with one font for both",
       text_box(2, minor_font_reference, "<a:p><a:r><a:t>a</a:t></a:r></a:p>"),
       {{DeckBuilder::theme, R"(<a:latin typeface="Heading"/>)", R"(<a:latin typeface="Body"/>)"}},
       "theme_apply",
       R"({"themeId":"integral"})"_json,
       "facet",
       {}},
      {"a body whose master names the heading font by its name",
       shape({3, R"(<p:ph type="body" idx="1"/>)", "", text_body("<a:p><a:r><a:t>a</a:t></a:r></a:p>")}),
       {{DeckBuilder::master, R"(<a:latin typeface="+mn-lt"/>)", R"(<a:latin typeface="Heading"/>)"}},
       "theme_fonts",
       R"({"fontsId":"calibri-cambria"})"_json,
       "meadow",
       {}},
      {"a body whose layout names its typeface, in runs of which only some name it, on a slot of no new layout",
       shape({3, R"(<p:ph type="body" idx="3"/>)", "",
              text_body(R"(<a:p><a:r><a:rPr/><a:t>a</a:t></a:r><a:r><a:rPr sz="1800"><a:latin typeface="Tahoma"/>)"
                        R"(</a:rPr><a:t>b</a:t></a:r></a:p>)")}),
       {{DeckBuilder::layout, "<p:cSld>", R"(<p:cSld name="Title and Content">)"},
        {DeckBuilder::layout, R"(idx="1"/></p:nvPr></p:nvSpPr><p:spPr></p:spPr><p:txBody><a:bodyPr/><a:lstStyle/>)",
         R"(idx="3"/></p:nvPr></p:nvSpPr><p:spPr></p:spPr><p:txBody><a:bodyPr/><a:lstStyle><a:lvl1pPr><a:defRPr>)"
         R"(<a:latin typeface="Tahoma"/></a:defRPr></a:lvl1pPr></a:lstStyle>)"}},
       "theme_apply",
       R"({"themeId":"integral"})"_json,
       "facet",
       {"+mn-lt"}},
      {"a title whose font reference names the body font, which the new master does not give titles",
       minor_title,
       {},
       "theme_apply",
       R"({"themeId":"integral"})"_json,
       "facet",
       {"+mn-lt"}},
      {"a title whose font reference names the body font, under fonts of one family for both",
       minor_title,
       {},
       "theme_fonts",
       R"({"fontsId":"garamond"})"_json,
       "school-days",
       {}},
      {"a text box of the body font on a second master whose theme has one font for both",
       replace_all(text_box(2, "", "<a:p><a:r><a:t>a</a:t></a:r></a:p>"), "<p:cNvSpPr/>", R"(<p:cNvSpPr txBox="1"/>)"),
       {{"/ppt/theme/theme2.xml", R"(<a:latin typeface="Heading"/>)", R"(<a:latin typeface="Solo"/>)"},
        {"/ppt/theme/theme2.xml", R"(<a:latin typeface="Body"/>)", R"(<a:latin typeface="Solo"/>)"},
        {DeckBuilder::presentation, "</p:presentation>",
         R"(<p:defaultTextStyle><a:lvl1pPr><a:defRPr><a:latin typeface="+mn-lt"/></a:defRPr></a:lvl1pPr>)"
         R"(</p:defaultTextStyle></p:presentation>)"}},
       "theme_fonts",
       R"({"fontsId":"franklingothic"})"_json,
       "glacier",
       {},
       "minor",
       true},
  };
  for (const Case& test : cases) {
    DeckBuilder deck;
    if (test.on_second_master) {
      deck.add_second_master(deck.text_of(DeckBuilder::master), deck.text_of(DeckBuilder::layout),
                             deck.text_of(DeckBuilder::theme));
    }
    deck.add_slide(test.slide, "", test.on_second_master ? DeckBuilder::second_layout : DeckBuilder::layout);
    for (const auto& [part, from, to] : test.replaced) deck.replace(part, from, to);
    const Bytes source = deck.bytes();
    Host host = Host::with_package(source);
    host.ok(test.op, test.params);
    const Bytes saved = host.save();
    EXPECT_EQ(latin_typefaces(saved, "/ppt/slides/slide1.xml"), test.typefaces) << test.name;
    EXPECT_EQ(package_faults(saved, source), "") << test.name;
    Host again = reopened_under_theme(host, saved, test.later);
    const json::Value element = host.deck()["slides"][0]["elements"][0];
    EXPECT_EQ(shown_fonts(again.deck()["slides"][0]["elements"][0]), shown_fonts(element)) << test.name;
    EXPECT_EQ(element["style"]["fontFamily"], host.deck()["theme"]["fonts"][test.follows]) << test.name;
  }
}

// A reset or another layout gives a title the font that its new slot gives it, as the theme font that names it, or
// none where a master names its typeface; a typeface that its runs name stays theirs.
TEST(SavedFonts, ATitleMovedToItsSlotAgainShowsWhatTheSlotGivesUnderTheNextTheme) {
  struct Case {
    std::string_view name;
    std::string runs;
    std::string_view font_reference;
    std::vector<std::pair<std::string_view, std::string_view>> master_fonts;  // in the master and the theme
    std::string_view op;
    std::string_view moved_font;  // the title's font after the request, "major" for the theme's heading font
    std::string_view later_font;  // the title's font after the next theme
    std::set<std::string> typefaces;
  };
  const Case cases[] = {
      {"a reset title whose font reference names the body font, of the heading font's name",
       "<a:r><a:t>a</a:t></a:r>",
       minor_font_reference,
       {{R"(<a:latin typeface="Heading"/>)", R"(<a:latin typeface="Body"/>)"}},
       "slide_reset",
       "Body",
       "Tw Cen MT Condensed",
       {"+mj-lt"}},
      {"a reset title whose runs name a typeface, where the master names the title's",
       R"(<a:r><a:rPr><a:latin typeface="Arial"/></a:rPr><a:t>a</a:t></a:r>)",
       "",
       {{R"(<a:latin typeface="+mj-lt"/>)", R"(<a:latin typeface="Heading"/>)"}},
       "slide_reset",
       "Heading",
       "Tw Cen MT Condensed",
       {}},
      {"a title moved to another layout, whose runs name the heading font by its name",
       R"(<a:r><a:rPr><a:latin typeface="Heading"/></a:rPr><a:t>a</a:t></a:r>)",
       "",
       {},
       "slide_apply_layout",
       "Heading",
       "Heading",
       {"Heading"}},
  };
  for (const Case& test : cases) {
    DeckBuilder deck;
    deck.add_slide(shape(
        {2, R"(<p:ph type="title"/>)", "", concat({test.font_reference, text_body("<a:p>" + test.runs + "</a:p>")})}));
    // The other layout's title is bold, so that moving there changes what the title shows.
    std::string layout = deck.text_of(DeckBuilder::layout);
    layout.replace(layout.find("<a:lstStyle/>"), 13,
                   R"(<a:lstStyle><a:lvl1pPr><a:defRPr b="1"/></a:lvl1pPr></a:lstStyle>)");
    deck.add_layout(layout);
    for (const auto& [from, to] : test.master_fonts) {
      deck.replace(from.contains("+") ? DeckBuilder::master : DeckBuilder::theme, from, to);
    }
    Host host = Host::with_package(deck.bytes());
    host.ok(test.op, test.op == "slide_reset" ? R"({"slideIds":["slide1"]})"_json
                                              : R"({"slideId":"slide1","layoutId":"slideLayout2"})"_json);
    EXPECT_EQ(host.element("slide1-2")["style"]["fontFamily"], test.moved_font) << test.name;
    const Bytes saved = host.save();
    EXPECT_EQ(latin_typefaces(saved, "/ppt/slides/slide1.xml"), test.typefaces) << test.name;
    Host again = reopened_under_theme(host, saved, "integral");
    EXPECT_EQ(host.element("slide1-2")["style"]["fontFamily"], test.later_font) << test.name;
    EXPECT_EQ(shown_fonts(again.element("slide1-2")), shown_fonts(host.element("slide1-2"))) << test.name;
  }
}

// A new text box takes the theme's body font, and a run given that font by name keeps it under the next theme.
TEST(SavedFonts, ANewTextBoxFollowsTheBodyFontAndAStatedFontStays) {
  DeckBuilder deck;
  deck.add_slide(text_box(2, "", "<a:p><a:r><a:t>ab</a:t></a:r></a:p>"));
  Host host = Host::with_package(deck.bytes());
  const json::Value box = host.ok("element_insert", R"({"slideId":"slide1","element":{"kind":"text","text":"Hi",
      "transform":{"x":1,"y":2,"width":300,"height":400,"rotation":0}}})"_json)["element"];
  ASSERT_EQ(box["style"]["fontFamily"], "Body");
  host.ok("text_format", R"({"slideId":"slide1","elementId":"slide1-2","range":{"start":0,"end":1},
      "format":{"font":"Body"}})"_json);
  const Bytes saved = host.save();
  EXPECT_EQ(latin_typefaces(saved, "/ppt/slides/slide1.xml"), (std::set<std::string>{"+mn-lt", "Body"}));
  Host again = reopened_under_theme(host, saved, "gallery");
  const json::Value elements = host.deck()["slides"][0]["elements"];
  EXPECT_EQ(shown_fonts(elements[0]), (std::vector<json::Value>{"Body", "Gill Sans MT"}));
  EXPECT_EQ(shown_fonts(elements[1]), (std::vector<json::Value>{"Gill Sans MT", "Gill Sans MT"}));
  for (const json::Value& element : elements.items()) {
    EXPECT_EQ(shown_fonts(again.element(*element["id"].as_string())), shown_fonts(element)) << element["id"];
  }
  EXPECT_EQ(package_faults(saved, deck.bytes()), "");
}

// The master's title names the theme's body font by its name, and the replaced font is the title's own from then on, as
// the file states it, though the theme's new body font has that name too.
TEST(SavedFonts, AReplacedFontStaysUnderANewTheme) {
  DeckBuilder deck;
  deck.add_slide(shape({2, R"(<p:ph type="title"/>)", "", text_body("<a:p><a:r><a:t>a</a:t></a:r></a:p>")}));
  deck.replace(DeckBuilder::master, "<a:lstStyle/>",
               R"(<a:lstStyle><a:lvl1pPr><a:defRPr><a:latin typeface="Body"/></a:defRPr></a:lvl1pPr></a:lstStyle>)");
  Host host = Host::with_package(deck.bytes());
  host.ok("fonts_replace", R"({"from":"Body","to":"Georgia"})"_json);
  ASSERT_EQ(host.deck()["theme"]["fonts"]["minor"], "Georgia");
  Host again = reopened_under_theme(host, host.save(), "facet");
  EXPECT_EQ(host.element("slide1-2")["style"]["fontFamily"], "Georgia");
  EXPECT_EQ(shown_fonts(again.element("slide1-2")), shown_fonts(host.element("slide1-2")));
}

// Replacing a font reaches the text of slides and the default text style; the own text boxes and drawn shapes of
// masters and layouts, which take their font from that style too, keep the one that they showed, whether a run names
// it or not, and an empty shape keeps it for what is typed into it.
TEST(SavedFonts, ReplacingAFontLeavesTheOwnShapesOfMastersAndLayoutsAsTheyWere) {
  const std::string paragraphs =
      R"(<a:p><a:r><a:rPr lang="en-US"><a:latin typeface="Arial"/></a:rPr><a:t>a</a:t></a:r><a:r><a:t>b</a:t></a:r>)"
      R"(</a:p><a:p><a:pPr lvl="1"/><a:r><a:rPr lang="en-US"/><a:t>c</a:t></a:r><a:endParaRPr lang="en-US"/></a:p>)";
  const auto drawn = [](int id, std::string_view text) {
    return shape({id, "", concat({frame(0, 0, 900000, 900000), R"(<a:prstGeom prst="rect"><a:avLst/></a:prstGeom>)"}),
                  text_body(text)});
  };
  DeckBuilder deck;
  deck.add_slide(text_box(2, "", paragraphs));
  deck.replace(DeckBuilder::presentation, "</p:presentation>",
               R"(<p:defaultTextStyle><a:lvl1pPr><a:defRPr><a:latin typeface="Arial"/></a:defRPr></a:lvl1pPr>)"
               R"(<a:lvl2pPr><a:defRPr><a:latin typeface="Arial"/></a:defRPr></a:lvl2pPr></p:defaultTextStyle>)"
               R"(</p:presentation>)");
  for (const std::string_view part : {DeckBuilder::master, DeckBuilder::layout}) {
    deck.replace(part, "</p:spTree>",
                 concat({text_box(9, "", paragraphs), drawn(10, paragraphs),
                         drawn(11, "<a:p><a:r><a:t></a:t></a:r></a:p>"), "</p:spTree>"}));
  }
  const Bytes source = deck.bytes();
  Host host = Host::with_package(source);
  host.ok("fonts_replace", R"({"from":"Arial","to":"Tahoma"})"_json);
  // The own shapes of the master and of the layout, then the text box of the slide.
  const auto shapes = [](Host& session) {
    const json::Value deck = session.deck();
    json::Array shapes;
    for (const char* pages : {"masters", "layouts"}) {
      for (const json::Value& element : deck[pages][0]["elements"].items()) shapes.push_back(element);
    }
    shapes.push_back(deck["slides"][0]["elements"][0]);
    return json::Value(std::move(shapes));
  };
  const json::Value elements = shapes(host);
  const Bytes saved = host.save();
  Host again = Host::with_package(saved);
  const json::Value shown = shapes(again);
  const std::size_t count = elements.items().size();
  ASSERT_EQ(count, 7u);
  for (std::size_t i = 0; i < count; ++i) {
    const bool own = i + 1 < count;
    const std::vector<json::Value> expected(elements[i]["text"].as_string()->size(), own ? "Arial" : "Tahoma");
    EXPECT_EQ(shown_fonts(elements[i]), expected) << i;
    EXPECT_EQ(shown[i], elements[i]) << i;
  }
  EXPECT_EQ(package_faults(saved, source), "");
}

// The layout's own shapes: one drawn without a text body, one that holds a letter, two that refer to the theme's minor
// font, one without text and one with a letter, and one whose body holds two empty paragraphs. Replacing the default
// text's typeface gives the typeface that it had to the shape that holds a letter of it alone, in the session as in the
// file.
TEST(SavedFonts, ReplacingAFontGivesItsTypefaceOnlyToTheLayoutsShapesThatHoldText) {
  const auto drawn = [](int id, std::string_view style, std::string_view body) {
    return concat({"<p:sp><p:nvSpPr><p:cNvPr id=\"", std::to_string(id), R"(" name="d"/><p:cNvSpPr/><p:nvPr/>)",
                   R"(</p:nvSpPr><p:spPr>)", frame(0, 0, 900000, 900000),
                   R"(<a:prstGeom prst="rect"><a:avLst/></a:prstGeom></p:spPr>)", style, body, "</p:sp>"});
  };
  DeckBuilder deck;
  deck.replace(DeckBuilder::presentation, "</p:presentation>",
               R"(<p:defaultTextStyle><a:lvl1pPr><a:defRPr><a:latin typeface="Arial"/></a:defRPr></a:lvl1pPr>)"
               R"(</p:defaultTextStyle></p:presentation>)");
  deck.replace(DeckBuilder::layout, "</p:spTree>",
               concat({drawn(9, "", ""), drawn(10, "", text_body("<a:p><a:r><a:t>a</a:t></a:r></a:p>")),
                       drawn(11, minor_font_reference, ""),
                       drawn(12, minor_font_reference, text_body("<a:p><a:r><a:t>b</a:t></a:r></a:p>")),
                       drawn(13, "", text_body("<a:p><a:r><a:t></a:t></a:r></a:p><a:p/>")), "</p:spTree>"}));
  deck.add_slide("");
  Host host = Host::with_package(deck.bytes());
  host.ok("fonts_replace", R"({"from":"Arial","to":"Tahoma"})"_json);
  const json::Value layout = host.deck()["layouts"][0];
  // The typefaces that each shape's runs name, one to a run, those of the text box for a letter.
  std::vector<std::string> named;
  for (const json::Value& element : layout["elements"].items()) {
    std::string fonts;
    for (const json::Value& run : element["runs"].items()) fonts += run["font"].as_string().value_or("-");
    named.push_back(fonts);
  }
  EXPECT_THAT(named, testing::ElementsAre("", "Arial", "", "Body", "")) << layout["elements"];
  const Bytes saved = host.save();
  EXPECT_EQ(Host::with_package(saved).deck()["layouts"][0], layout);
}

// A sample whose layouts draw many shapes without text.
TEST(SavedFonts, ReplacingAFontInASampleLeavesItsLayoutsAsTheSessionShowsThem) {
  SKIP_WITHOUT_SAMPLES();
  const Bytes source = read_deck("library-samples/036.pptx");
  Host host = Host::with_package(source);
  host.ok("fonts_replace", R"({"from":"Arial","to":"Tahoma"})"_json);
  const Bytes saved = host.save();
  EXPECT_EQ(Host::with_package(saved).deck()["layouts"], host.deck()["layouts"]);
  EXPECT_EQ(package_faults(saved, source), "");
}

// A typeface that a request gives the whole text is the text's own though what the text showed has that name: it stays
// under the next theme, in the session as in its saved file.
TEST(SavedFonts, ATypefaceSetOnTheWholeTextStaysThoughTheTextShowedItsName) {
  struct Case {
    std::string_view name;
    std::string slide;
    std::vector<std::pair<std::string_view, std::string_view>> replaced;  // in the master
  };
  const std::string runs = "<a:p><a:r><a:t>ab</a:t></a:r></a:p>";
  const Case cases[] = {
      {"a text box that refers to the body font", text_box(2, minor_font_reference, runs), {}},
      {"a body placeholder", shape({2, R"(<p:ph type="body" idx="1"/>)", "", text_body(runs)}), {}},
      {"a text box whose run names the body font",
       text_box(2, "", R"(<a:p><a:r><a:rPr><a:latin typeface="+mn-lt"/></a:rPr><a:t>ab</a:t></a:r></a:p>)"),
       {}},
      // It shows the typeface that the master names for bodies, and the file gives it that of text of no slot.
      {"a placeholder for which the file finds no slot, under a master that names the body font by its name",
       shape({2, R"(<p:ph sz="half" idx="4294967295"/>)", "", text_body(runs)}),
       {{R"(<a:latin typeface="+mn-lt"/>)", R"(<a:latin typeface="Body"/>)"},
        {"</p:bodyStyle>", R"(</p:bodyStyle><p:otherStyle><a:lvl1pPr><a:defRPr><a:latin typeface="+mn-lt"/>)"
                           R"(</a:defRPr></a:lvl1pPr></p:otherStyle>)"}}},
  };
  for (const Case& test : cases) {
    DeckBuilder deck;
    deck.add_slide(test.slide);
    for (const auto& [from, to] : test.replaced) deck.replace(DeckBuilder::master, from, to);
    const Bytes source = deck.bytes();
    Host host = Host::with_package(source);
    host.ok("text_format", R"({"slideId":"slide1","elementId":"slide1-2","format":{"font":"Body"}})"_json);
    const Bytes saved = host.save();
    EXPECT_EQ(package_faults(saved, source), "") << test.name;
    Host again = reopened_under_theme(host, saved, "integral");
    EXPECT_EQ(shown_fonts(host.element("slide1-2")), (std::vector<json::Value>{"Body", "Body"})) << test.name;
    EXPECT_EQ(shown_fonts(again.element("slide1-2")), shown_fonts(host.element("slide1-2"))) << test.name;
  }
}

// A sample's text given the theme's body font by name, then another theme.
TEST(SavedFonts, ATypefaceSetOnASamplesTextStaysUnderTheNextTheme) {
  SKIP_WITHOUT_SAMPLES();
  Host host = Host::with_package(read_deck("library-samples/029.pptx"));
  const json::Value deck = host.deck();
  ASSERT_EQ(deck["theme"]["fonts"]["minor"], "Arial");
  std::string slide;
  for (const json::Value& page : deck["slides"].items()) {
    for (const json::Value& element : page["elements"].items()) {
      if (element["id"] == "slide9-3") slide = *page["id"].as_string();
    }
  }
  ASSERT_FALSE(slide.empty());
  host.ok("text_format",
          json::Object{{"slideId", slide}, {"elementId", "slide9-3"}, {"format", json::Object{{"font", "Arial"}}}});
  const Bytes saved = host.save();
  Host again = reopened_under_theme(host, saved, "organic");
  const json::Value element = host.element("slide9-3");
  EXPECT_THAT(shown_fonts(element), testing::Each(json::Value("Arial")));
  EXPECT_EQ(shown_fonts(again.element("slide9-3")), shown_fonts(element));
}

}  // namespace
}  // namespace korvelin::test
