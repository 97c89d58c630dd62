// Typefaces given as the theme's fonts of another script, such as "+mn-ea" for the minor east-asian font, follow the
// theme as the Latin ones do, and the saved file goes on naming them so.
#include <fmt/format.h>
#include <gmock/gmock.h>

#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

#include "harness/deck_builder.h"
#include "harness/round_trip/reopening.h"
#include "json/reader.h"
#include "json/writer.h"
#include "opc/package.h"
#include "operations/typing.h"

namespace korvelin::test {
namespace {

std::string run(std::string_view text, std::string_view fonts) {
  return fmt::format(R"(<a:r><a:rPr lang="en-US">{}</a:rPr><a:t>{}</a:t></a:r>)", fonts, text);
}

// Names the theme "Scripts", and gives each font set whose Latin font is the first of a pair an east-asian and a
// complex-script font named after the second, as "Body EA" and "Body CS".
void name_script_fonts(DeckBuilder& deck, std::initializer_list<std::pair<std::string_view, std::string_view>> sets) {
  std::string theme(deck.package().get(DeckBuilder::theme).value().view());
  theme.replace(theme.find("<a:theme "), 9, R"(<a:theme name="Scripts" )");
  for (const auto& [latin, set] : sets) {
    const std::size_t at = theme.find(fmt::format(R"(<a:latin typeface="{}"/>)", latin));
    constexpr std::string_view empty = R"(<a:ea typeface=""/><a:cs typeface=""/>)";
    theme.replace(theme.find(empty, at), empty.size(),
                  fmt::format(R"(<a:ea typeface="{0} EA"/><a:cs typeface="{0} CS"/>)", set));
  }
  deck.package().put(DeckBuilder::theme, Bytes(theme));
}

// The theme names an east-asian and a complex-script font in both sets, each unlike the set's Latin one. The master's
// body style names the minor east-asian font and its title style the major complex-script one; the layout's body names
// the minor complex-script one. The first slide has a title and a body; the second a text box of three runs, two of
// which name the theme's fonts of other scripts; the third a text box whose one run names one.
Bytes deck_of_script_codes() {
  DeckBuilder deck;
  name_script_fonts(deck, {{"Heading", "Head"}, {"Body", "Body"}});
  deck.replace(DeckBuilder::master, R"(<a:latin typeface="+mj-lt"/>)", R"(<a:latin typeface="+mj-cs"/>)");
  deck.replace(DeckBuilder::master, R"(<a:latin typeface="+mn-lt"/>)", R"(<a:latin typeface="+mn-ea"/>)");
  std::string layout(deck.package().get(DeckBuilder::layout).value().view());
  constexpr std::string_view no_list = "<a:lstStyle/>";
  layout.replace(
      layout.find(no_list, layout.find(R"(type="body")")), no_list.size(),
      R"(<a:lstStyle><a:lvl1pPr><a:defRPr><a:latin typeface="+mn-cs"/></a:defRPr></a:lvl1pPr></a:lstStyle>)");
  deck.package().put(DeckBuilder::layout, Bytes(layout));
  const std::string box_text = text_body("<a:p>" + run("a", R"(<a:latin typeface="+mn-ea"/>)") +
                                         run("b", R"(<a:latin typeface="+mj-cs"/>)") + run("c", "") + "</a:p>");
  deck.add_slide(shape({2, R"(<p:ph type="title"/>)", "", text_body("<a:p><a:r><a:t>t</a:t></a:r></a:p>")}) +
                 shape({3, R"(<p:ph type="body" idx="1"/>)", "", text_body("<a:p><a:r><a:t>b</a:t></a:r></a:p>")}));
  deck.add_slide(shape({2, "", frame(0, 0, 100, 100), box_text}));
  deck.add_slide(shape(
      {2, "", frame(0, 0, 100, 100), text_body("<a:p>" + run("d", R"(<a:latin typeface="+mj-cs"/>)") + "</a:p>")}));
  return deck.bytes();
}

std::string part_markup(const Bytes& package, std::string_view part) {
  return std::string(opc::Package::open(package)->get(part)->view());
}

struct Edit {
  const char* op;
  json::Value params;
  bool keeps_scripts;  // Whether the theme keeps its fonts of other scripts.
};

std::vector<Edit> edits() {
  return {{"theme_apply", R"({"themeId":"facet"})"_json, false},
          {"theme_fonts", R"({"fontsId":"corbel"})"_json, true},
          {"fonts_replace", R"({"from":"Body","to":"Georgia"})"_json, true}};
}

// The minor and major fonts that stand for a code of another script: the theme's own, or its Latin ones where the new
// theme names no other.
std::pair<std::string, std::string> script_fonts(Host& host, const Edit& edit, std::string_view script) {
  const json::Value fonts = host.deck()["theme"]["fonts"];
  if (!edit.keeps_scripts) return {std::string(*fonts["minor"].as_string()), std::string(*fonts["major"].as_string())};
  return {fmt::format("Body {}", script), fmt::format("Head {}", script)};
}

TEST(ScriptFonts, TheyAreTheFontsOfThatScriptInTheTheme) {
  Host host = Host::with_package(deck_of_script_codes());
  EXPECT_EQ(host.element("slide1-2")["style"]["fontFamily"], "Head CS");
  EXPECT_EQ(host.element("slide1-3")["style"]["fontFamily"], "Body CS");
  EXPECT_EQ(host.deck()["masters"][0]["textStyles"]["body"][0]["font"], "Body EA");
  const json::Value runs = host.element("slide2-2")["runs"];
  EXPECT_EQ(runs[0]["font"], "Body EA");
  EXPECT_EQ(runs[1]["font"], "Head CS");
  EXPECT_TRUE(runs[2]["font"].is_null());
  EXPECT_EQ(host.element("slide3-2")["style"]["fontFamily"], "Head CS");
}

// After each change of the theme or its fonts, placeholders whose layout or master names such a code show the new
// theme's font, and the reopened file shows the same.
TEST(ScriptFonts, PlaceholdersFollowANewThemeInTheSessionAndInTheFile) {
  for (const Edit& edit : edits()) {
    Host host = Host::with_package(deck_of_script_codes());
    host.ok(edit.op, edit.params);
    EXPECT_EQ(host.element("slide1-2")["style"]["fontFamily"], script_fonts(host, edit, "CS").second) << edit.op;
    EXPECT_EQ(host.element("slide1-3")["style"]["fontFamily"], script_fonts(host, edit, "CS").first) << edit.op;
    const Bytes saved = host.save();
    EXPECT_THAT(differences_on_reopening(host, saved, "slide1"), testing::IsEmpty()) << edit.op;
    EXPECT_TRUE(part_markup(saved, DeckBuilder::layout).contains(R"(<a:latin typeface="+mn-cs"/>)")) << edit.op;
  }
}

// Runs that name such a code keep it: the session shows the new theme's font after each change, the reopened file the
// same, and the saved markup still names the code, as it does when the text is edited.
TEST(ScriptFonts, RunsFollowANewThemeAndKeepNamingIt) {
  for (const Edit& edit : edits()) {
    Host host = Host::with_package(deck_of_script_codes());
    host.ok(edit.op, edit.params);
    host.ok("text_format",
            R"({"slideId":"slide2","elementId":"slide2-2","format":{"bold":true},"range":{"start":2,"end":3}})"_json);
    const json::Value runs = host.element("slide2-2")["runs"];
    EXPECT_EQ(runs[0]["font"], script_fonts(host, edit, "EA").first) << edit.op;
    EXPECT_EQ(runs[1]["font"], script_fonts(host, edit, "CS").second) << edit.op;
    EXPECT_TRUE(runs[0]["fontTheme"].is_null()) << edit.op;
    EXPECT_EQ(host.element("slide3-2")["style"]["fontFamily"], script_fonts(host, edit, "CS").second) << edit.op;
    const Bytes saved = host.save();
    EXPECT_THAT(differences_on_reopening(host, saved), testing::IsEmpty()) << edit.op;
    const std::string slide = part_markup(saved, "/ppt/slides/slide2.xml");
    EXPECT_TRUE(slide.contains(R"(<a:latin typeface="+mn-ea"/>)")) << edit.op;
    EXPECT_TRUE(slide.contains(R"(<a:latin typeface="+mj-cs"/>)")) << edit.op;
  }
}

// A run given a typeface of its own no longer follows the theme.
TEST(ScriptFonts, ARunGivenATypefaceNamesIt) {
  Host host = Host::with_package(deck_of_script_codes());
  host.ok(
      "text_format",
      R"({"slideId":"slide2","elementId":"slide2-2","format":{"font":"Georgia"},"range":{"start":0,"end":1}})"_json);
  host.ok("theme_apply", R"({"themeId":"facet"})"_json);
  EXPECT_EQ(host.element("slide2-2")["runs"][0]["font"], "Georgia");
  const Bytes saved = host.save();
  EXPECT_THAT(differences_on_reopening(host, saved), testing::IsEmpty());
  EXPECT_TRUE(part_markup(saved, "/ppt/slides/slide2.xml").contains(R"(<a:latin typeface="Georgia"/>)"));
}

// A run given the typeface that its code stands for today changes only in that it names the typeface itself: it is
// its own, and stays under new fonts, in the session as in the file saved after the request.
TEST(ScriptFonts, ARunGivenTheTypefaceThatItsCodeStandsForNamesIt) {
  Host host = Host::with_package(deck_of_script_codes());
  host.ok(
      "text_format",
      R"({"slideId":"slide2","elementId":"slide2-2","format":{"font":"Body EA"},"range":{"start":0,"end":1}})"_json);
  const Bytes saved = host.save();
  EXPECT_FALSE(part_markup(saved, "/ppt/slides/slide2.xml").contains(R"(<a:latin typeface="+mn-ea"/>)"));
  Host reopened = reopened_after(host, saved, "theme_fonts", R"({"fontsId":"corbel"})"_json);
  EXPECT_EQ(host.element("slide2-2")["runs"][0]["font"], "Body EA");
  EXPECT_THAT(shown_differences(host.deck(), reopened.deck(), "slide2"), testing::IsEmpty());
}

// A deck whose theme names an east-asian and a complex-script font for its minor set, each unlike its Latin one.
DeckBuilder deck_of_minor_script_fonts() {
  DeckBuilder deck;
  name_script_fonts(deck, {{"Body", "Body"}});
  return deck;
}

// Text boxes whose font comes from the deck's default text style, which names the minor east-asian font.
TEST(ScriptFonts, TextThatTakesItsFontFromTheDefaultTextStyleFollowsANewTheme) {
  DeckBuilder deck = deck_of_minor_script_fonts();
  constexpr std::string_view notes = R"(<p:notesSz cx="6858000" cy="9144000"/>)";
  deck.replace(DeckBuilder::presentation, notes,
               std::string(notes) + R"(<p:defaultTextStyle><a:lvl1pPr><a:defRPr><a:latin typeface="+mn-ea"/>)" +
                   "</a:defRPr></a:lvl1pPr></p:defaultTextStyle>");
  deck.add_slide(shape({2, "", frame(0, 0, 100, 100), text_body("<a:p><a:r><a:t>x</a:t></a:r></a:p>")}));
  EXPECT_EQ(Host::with_package(deck.bytes()).element("slide1-2")["style"]["fontFamily"], "Body EA");
  for (const Edit& edit : edits()) {
    Host host = Host::with_package(deck.bytes());
    host.ok(edit.op, edit.params);
    EXPECT_EQ(host.element("slide1-2")["style"]["fontFamily"], script_fonts(host, edit, "EA").first) << edit.op;
    EXPECT_THAT(differences_on_reopening(host, host.save()), testing::IsEmpty()) << edit.op;
  }
}

// A drawn shape whose own list style names the minor east-asian font.
TEST(ScriptFonts, ADrawnShapeFollowsANewTheme) {
  DeckBuilder deck = deck_of_minor_script_fonts();
  const std::string geometry = frame(0, 0, 100, 100) + R"(<a:prstGeom prst="ellipse"><a:avLst/></a:prstGeom>)";
  deck.add_slide(shape({2, "", geometry,
                        "<p:txBody><a:bodyPr/><a:lstStyle><a:lvl1pPr><a:defRPr><a:latin typeface=\"+mn-ea\"/>"
                        "</a:defRPr></a:lvl1pPr></a:lstStyle><a:p><a:r><a:t>x</a:t></a:r></a:p></p:txBody>"}));
  for (const Edit& edit : edits()) {
    Host host = Host::with_package(deck.bytes());
    host.ok(edit.op, edit.params);
    EXPECT_THAT(differences_on_reopening(host, host.save()), testing::IsEmpty()) << edit.op;
  }
}

}  // namespace
}  // namespace korvelin::test
