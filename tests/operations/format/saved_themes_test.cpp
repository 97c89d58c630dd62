// A file that a built-in theme built tells which theme built it, so that a save and a reopening between two themes
// change nothing that the second gives.
#include <gmock/gmock.h>

#include <string>
#include <string_view>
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

constexpr std::string_view design_namespace = "urn:korvelin:design";

opc::Package package_of(const Bytes& bytes) { return opc::Package::open(bytes).value(); }

std::string part_text(const Bytes& package, std::string_view part) {
  return std::string(package_of(package).get(part).value().view());
}

// The file with every extension of the project's own taken out, as a reader that knows none would save it.
Bytes without_design_marks(const Bytes& bytes) {
  opc::Package package = package_of(bytes);
  for (const std::string_view name : package.part_names()) {
    std::string text(package.get(name).value().view());
    for (std::size_t at; (at = text.find(R"(<a:ext uri="{119D3634)")) != std::string::npos ||
                         (at = text.find(R"(<p:ext uri="{119D3634)")) != std::string::npos;) {
      const std::string close = text[at + 1] == 'a' ? "</a:ext>" : "</p:ext>";
      text.erase(at, text.find(close, at) + close.size() - at);
    }
    package.put(name, opc::Blob(Bytes(text)));
  }
  return package.save().value();
}

// A new deck in the theme, the default one where it is empty, with text in its title slide's title and subtitle and
// in a slide of title and content.
Host new_deck(std::string_view theme) {
  Host host;
  host.ok("deck_new", theme.empty() ? json::Object() : json::Object{{"themeId", theme}});
  const json::Value fresh = host.deck();
  for (const json::Value& layout : fresh["layouts"].items()) {
    if (layout["layoutType"] != "obj") continue;
    host.ok("slide_add", json::Object{{"layoutId", layout["id"]}});
    break;
  }
  const json::Value deck = host.deck();
  for (const json::Value& slide : deck["slides"].items()) {
    for (const json::Value& element : slide["elements"].items()) {
      host.ok("text_splice",
              json::Object{{"slideId", slide["id"]}, {"elementId", element["id"]}, {"at", 0}, {"insert", "Words"}});
    }
  }
  return host;
}

Host reopened(Host& host) {
  const Bytes saved = host.save();
  EXPECT_EQ(package_faults(saved), "");
  return Host::with_package(saved);
}

void apply(Host& host, std::string_view theme) { host.ok("theme_apply", json::Object{{"themeId", theme}}); }

// The session that took both themes with a save and a reopening between them, which must show what the session without
// the save shows and what its own file reopens as.
Host saved_between(Host unsaved, std::string_view first, std::string_view second) {
  apply(unsaved, first);
  Host saved = reopened(unsaved);
  for (Host* host : {&unsaved, &saved}) apply(*host, second);
  EXPECT_THAT(shown_differences(unsaved.deck(), saved.deck()), IsEmpty()) << first << " then " << second;
  EXPECT_THAT(shown_differences(saved.deck(), reopened(saved).deck()), IsEmpty()) << first << ", saved, " << second;
  return saved;
}

// The theme that a file holds is the one that its session last applied, so that the first theme applied again after
// another takes effect.
TEST(SavedThemes, AThemeAppliedAgainAfterASaveTakesEffect) {
  Host first = new_deck("berlin");
  Host second = reopened(first);
  apply(second, "plum");
  Host third = reopened(second);
  EXPECT_EQ(third.deck()["theme"]["id"], "plum");
  apply(third, "berlin");
  EXPECT_EQ(third.deck()["theme"]["id"], "berlin");
  Host unsaved = new_deck("berlin");
  apply(unsaved, "plum");
  apply(unsaved, "berlin");
  EXPECT_THAT(shown_differences(unsaved.deck(), third.deck()), IsEmpty());
}

// A new deck of the first theme, saved and reopened before each later theme, against the session that took the same
// themes without a save; and the last session against its own file. Each path tells a fact that the reopened master
// or layout must hold as the session does: the colour that the theme gave a master's placeholder, which wins over its
// text styles (office-2013-2022-theme then ion, badge then berlin), and a layout that no design has, whose slots leave
// their text to the master (archway then linen).
TEST(SavedThemes, ASaveBetweenThemesChangesNothingThatTheNextGives) {
  const std::vector<std::vector<std::string_view>> paths{{"axis", "badge"},
                                                         {"berlin", "plum", "berlin"},
                                                         {"office-2013-2022-theme", "ion"},
                                                         {"badge", "berlin"},
                                                         {"archway", "linen"}};
  for (const auto& path : paths) {
    const std::string name = join(path, " then ");
    Host unsaved = new_deck(path.front());
    Host saved = new_deck(path.front());
    for (std::size_t step = 1; step < path.size(); ++step) {
      saved = reopened(saved);
      apply(saved, path[step]);
      apply(unsaved, path[step]);
    }
    EXPECT_THAT(shown_differences(unsaved.deck(), saved.deck()), IsEmpty()) << name;
    EXPECT_THAT(shown_differences(saved.deck(), reopened(saved).deck()), IsEmpty()) << name << ", saved";
  }
}

// A title that follows the text colour of a dark ground keeps inheriting on a title layout that maps the colours the
// other way, so that a save there and the first theme again give it the first theme's light text once more.
TEST(SavedThemes, ATitleThatInheritsItsColourKeepsInheritingUnderALayoutOfTheOtherMapping) {
  Host saved = saved_between(new_deck("film-burn"), "helena", "film-burn");
  EXPECT_EQ(saved.deck()["slides"][0]["elements"][0]["style"]["color"], "#FFFFFF");
}

// Text styles that name tx1 where the mapping makes it the light colour give the master's text a colour of the file's
// own. Under a theme that maps tx1 to the dark colour it is plain text, which its file names as any plain text and
// its reader takes as such: so a later theme of a dark mapping gives the master's body its design's colour, with or
// without a save between.
TEST(SavedThemes, TheTextColourThatATextStyleNamesIsPlainTextOnceAThemeMapsItToTheDarkColour) {
  DeckBuilder deck;
  deck.replace(DeckBuilder::master, R"(bg1="lt1" tx1="dk1" bg2="lt2" tx2="dk2")",
               R"(bg1="dk1" tx1="lt1" bg2="dk2" tx2="lt2")");
  deck.add_slide(shape({2, R"(<p:ph type="title"/>)", "", text_body("<a:p><a:r><a:t>a</a:t></a:r></a:p>")}) +
                 shape({3, R"(<p:ph type="body" idx="1"/>)", "", text_body("<a:p><a:r><a:t>b</a:t></a:r></a:p>")}));
  Host saved = saved_between(Host::with_package(deck.bytes()), "harbor", "graphite");
  EXPECT_EQ(saved.deck()["slides"][0]["elements"][1]["style"]["color"], "#D9DDE3");
}

// A run that names tx1 beside runs of the text's colour keeps it as its own where a theme comes to give the text the
// same, so that the next theme leaves it tx1 in the session and in the file saved between.
TEST(SavedThemes, ARunThatNamesTheTextColourKeepsItWhereTheTextComesToInheritTheSame) {
  DeckBuilder deck;
  deck.replace(DeckBuilder::master,
               R"(<a:lvl1pPr algn="ctr"><a:defRPr sz="4400"><a:solidFill><a:schemeClr val="tx1"/>)",
               R"(<a:lvl1pPr algn="ctr"><a:defRPr sz="4400"><a:solidFill><a:schemeClr val="tx2"/>)");
  deck.add_slide(shape({2, R"(<p:ph type="title"/>)", "",
                        text_body(R"(<a:p><a:r><a:rPr><a:solidFill><a:schemeClr val="tx1"/></a:solidFill></a:rPr>)"
                                  R"(<a:t>a</a:t></a:r><a:r><a:t>b</a:t></a:r></a:p>)")}));
  Host saved = saved_between(Host::with_package(deck.bytes()), "helena", "coral");
  EXPECT_EQ(saved.deck()["slides"][0]["elements"][0]["runs"][0]["colorTheme"]["scheme"], "tx1");
}

// The theme's part is named after the theme that it holds and names it, with its colours, fonts and variant; the
// masters and layouts that it built say what it gave them. The file reopened and saved again is the same file.
TEST(SavedThemes, TheFileNamesItsThemeAndWhatTheThemeGave) {
  Host host = new_deck("berlin");
  const Bytes first = host.save();
  const std::string theme = part_text(first, "/ppt/theme/berlin.xml");
  EXPECT_THAT(theme, HasSubstr(R"(<kd:theme id="berlin" colors="berlin" fonts="berlin" variant="1"/>)"));
  EXPECT_THAT(part_text(first, "/ppt/slideMasters/master1.xml"), HasSubstr("<kd:master titleColor="));
  EXPECT_THAT(part_text(first, "/ppt/slideLayouts/title.xml"), HasSubstr(R"(<kd:layout design="berlin")"));
  Host reopened = Host::with_package(first);
  apply(reopened, "badge");
  reopened.ok("theme_variant_apply", R"({"variant":2})"_json);
  const Bytes second = reopened.save();
  EXPECT_EQ(package_faults(second, first), "");
  const opc::Package package = package_of(second);
  EXPECT_FALSE(package.contains("/ppt/theme/berlin.xml"));
  EXPECT_THAT(part_text(second, "/ppt/theme/badge.xml"),
              HasSubstr(R"(id="badge" colors="badge" fonts="badge" variant="2")"));
  EXPECT_THAT(part_text(second, "/[Content_Types].xml"), Not(HasSubstr("berlin")));
  Host again = Host::with_package(second);
  EXPECT_EQ(again.deck()["theme"]["variant"], 2);
  EXPECT_THAT(package_of(again.save()).differences(package), IsEmpty());
}

// Plain text in a layout's own shape that a theme of a dark mapping held by tx1 is plain text again under a theme of
// the usual one, as its file reads it; so the layout's part keeps its shapes when saved after both.
TEST(SavedThemes, PlainTextOfALayoutsShapeIsPlainAgainUnderTheUsualMapping) {
  DeckBuilder deck;
  deck.replace(
      DeckBuilder::layout, "</p:spTree>",
      shape({7, "", frame(0, 0, 914400, 914400), text_body("<a:p><a:r><a:t>Draft</a:t></a:r></a:p>")}) + "</p:spTree>");
  deck.add_slide("");
  Host host = Host::with_package(deck.bytes());
  for (const std::string_view theme : {"graphite", "plum"}) apply(host, theme);
  EXPECT_THAT(host.deck()["layouts"][0]["elements"].items(), testing::SizeIs(1));
  EXPECT_THAT(shown_differences(host.deck(), reopened(host).deck()), IsEmpty());
}

// Where every run states a colour, those that name the text's colour beside a run of its own give the text its colour,
// as the file states a text's colour on each run that has none of its own; so a theme recolours them with the text.
TEST(SavedThemes, RunsThatAllStateAColourNameTheTextsOwnBesideARunOfItsOwn) {
  DeckBuilder deck;
  deck.add_slide(shape({3, R"(<p:ph type="body" idx="1"/>)", "",
                        text_body(R"(<a:p><a:r><a:rPr><a:solidFill><a:srgbClr val="FF0000"/></a:solidFill></a:rPr>)"
                                  R"(<a:t>a</a:t></a:r><a:r><a:rPr><a:solidFill><a:schemeClr val="tx1"/></a:solidFill>)"
                                  R"(</a:rPr><a:t>b</a:t></a:r></a:p>)")}));
  Host host = Host::with_package(deck.bytes());
  EXPECT_TRUE(host.deck()["slides"][0]["elements"][0]["runs"][1]["color"].is_null());
  saved_between(std::move(host), "plum", "badge");
}

// Free text that a theme of a dark mapping held by tx1 is plain text again under a theme of the usual one, so that its
// file leaves it to tx1 rather than stating the colour that it shows as one of its own, and a later theme recolours it
// with or without a save between.
TEST(SavedThemes, FreeTextHeldByTheTextColourIsPlainAgainUnderTheUsualMapping) {
  DeckBuilder deck;
  deck.add_slide(shape({4, "", frame(0, 0, 914400, 914400), text_body("<a:p><a:r><a:t>Note</a:t></a:r></a:p>")}));
  Host host = Host::with_package(deck.bytes());
  apply(host, "ion");
  saved_between(std::move(host), "harbor", "dividend");
}

// A layout that one theme built and the next keeps is written as the session holds it, the levels of its placeholders
// too, though the file that the deck came from had a layout of its own there before both.
TEST(SavedThemes, ALayoutThatOneThemeBuiltAndTheNextKeepsIsSavedWithTheLevelsOfItsPlaceholders) {
  DeckBuilder deck;
  std::string title_slide = page_markup(
      "p:sldLayout",
      shape({2, R"(<p:ph type="ctrTitle"/>)", "", text_body("<a:p/>")}) +
          shape({3, R"(<p:ph type="subTitle" idx="1"/>)", "",
                 R"(<p:txBody><a:bodyPr/><a:lstStyle><a:lvl1pPr marL="0" indent="0" algn="ctr"><a:buNone/>)"
                 R"(</a:lvl1pPr><a:lvl2pPr marL="457200" indent="0" algn="ctr"><a:buNone/><a:defRPr sz="2000"/>)"
                 R"(</a:lvl2pPr></a:lstStyle><a:p/></p:txBody>)"}));
  title_slide.replace(title_slide.find("<p:cSld>"), 8, R"(<p:cSld name="Title Slide">)");
  title_slide.insert(title_slide.find(" xmlns"), R"( type="title")");
  deck.add_slide("", "", deck.add_layout(title_slide));
  Host host = Host::with_package(deck.bytes());
  for (const std::string_view theme : {"ion", "harbor"}) apply(host, theme);
  EXPECT_THAT(shown_differences(host.deck(), reopened(host).deck()), IsEmpty());
}

// A master's relationship of another type to its theme's part goes with the theme to its new part, so that the old
// part, of the old theme, is not kept for it and read as what its type says.
TEST(SavedThemes, EveryRelationshipOfAMasterToItsThemeGoesWithTheTheme) {
  DeckBuilder deck;
  deck.add_slide("");
  deck.replace("/ppt/slideMasters/_rels/slideMaster1.xml.rels", "</Relationships>",
               R"(<Relationship Id="rOdd" Type="http://example.com/odd/slideLayout" Target="../theme/theme1.xml"/>)"
               "</Relationships>");
  Host host = Host::with_package(deck.bytes());
  apply(host, "harbor");
  const Bytes saved = host.save();
  EXPECT_EQ(package_faults(saved), "");
  EXPECT_FALSE(package_of(saved).contains(DeckBuilder::theme));
  EXPECT_EQ(Host::with_package(saved).deck()["layouts"], host.deck()["layouts"]);
}

// A file that no built-in theme touched holds no mark, whatever else changed; one whose theme took built-in colours
// names them, and without the mark reads its theme's id, colours and fonts from its part's name as any file does.
TEST(SavedThemes, OnlyWhatABuiltInThemeGaveIsMarkedAndAFileWithoutMarksReadsAsAnyOther) {
  DeckBuilder deck;
  deck.add_slide(shape({2, R"(<p:ph type="title"/>)", "", text_body("<a:p><a:r><a:t>a</a:t></a:r></a:p>")}));
  const Bytes source = deck.bytes();
  Host host = Host::with_package(source);
  host.ok("text_splice", R"({"slideId":"slide1","elementId":"slide1-2","at":1,"insert":"b"})"_json);
  const Bytes edited = host.save();
  const opc::Package edited_package = package_of(edited);
  for (const std::string_view name : edited_package.part_names())
    EXPECT_THAT(part_text(edited, name), Not(HasSubstr(design_namespace))) << name;
  host.ok("theme_colors", R"({"colorsId":"blue"})"_json);
  const Bytes recoloured = host.save();
  EXPECT_EQ(package_faults(recoloured, source), "");
  EXPECT_THAT(part_text(recoloured, DeckBuilder::theme), HasSubstr(R"(<kd:theme id="theme1" colors="blue")"));
  EXPECT_THAT(part_text(recoloured, DeckBuilder::master), Not(HasSubstr(design_namespace)));
  EXPECT_EQ(Host::with_package(recoloured).deck()["theme"]["colorsId"], "blue");
  EXPECT_EQ(Host::with_package(without_design_marks(recoloured)).deck()["theme"]["colorsId"], "theme1");
  Host built = new_deck("berlin");
  apply(built, "plum");
  const Bytes unmarked = without_design_marks(built.save());
  EXPECT_THAT(part_text(unmarked, "/ppt/theme/plum.xml"), Not(HasSubstr(design_namespace)));
  EXPECT_EQ(Host::with_package(unmarked).deck()["theme"]["id"], "plum");
}

}  // namespace
}  // namespace korvelin::test
