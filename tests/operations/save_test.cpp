// "deck_save" as a host sees it.
#include <gtest/gtest.h>

#include "harness/host.h"
#include "harness/sample_media.h"
#include "harness/samples.h"
#include "opc/package.h"
#include "support/base64.h"

namespace korvelin::test {
namespace {

using json::Object;
using json::Value;

// Gives the open deck one slide for each kind of object, then hangs an animation, transition,
// notes, comment and section on the last shape's slide, so that a single save has to write them
// all. The caller must have made the deck first, since every request here adds to it.
void add_every_kind_of_content(Host& host) {
  const auto on_new_slide = [&](std::string_view op, const Value& params) {
    // The answer's id is kept as a JSON value because it goes into the request, into the lookup of
    // the slide and into the result.
    const Value slide_id = host.ok("slide_add")["slide"]["id"];
    host.ok(op, merged(Object{{"slideId", slide_id}}, params));
    const Value slide = host.slide(*slide_id.as_string());
    // The inserted object is taken to be the last element of its slide, behind any placeholders
    // that came with the layout. The result has the shape of a request's target, ready to be
    // merged with further parameters.
    return Object{{"slideId", slide_id}, {"elementId", slide["elements"].items().back()["id"]}};
  };
  on_new_slide("table_insert", R"({"rows":3,"columns":3})"_json);
  on_new_slide("chart_insert", Object());
  on_new_slide("smartart_insert", Object());
  on_new_slide("equation_insert", R"({"text":"a+b"})"_json);
  on_new_slide("picture_insert", Object{{"name", "p"}, {"data", png_data(8, 8)}});
  on_new_slide("media_insert",
               Object{{"kind", "video"}, {"name", "v"}, {"data", mp4_data()}, {"poster", png_data(4, 3)}});
  on_new_slide("media_insert",
               Object{{"kind", "audio"}, {"name", "a"}, {"data", wav_data(9)}, {"poster", png_data(1, 1)}});
  // This target is the only one kept: the requests below merge their own parameters into it,
  // including those that concern the slide rather than the shape.
  const Value shape =
      on_new_slide("element_insert", R"({"element":{"kind":"shape","preset":"ellipse","fill":"accent2","text":"Text",
      "transform":{"x":0,"y":0,"width":900000,"height":900000,"rotation":0}}})"_json);
  host.ok("animation_add", merged(shape, R"({"effect":"fly-in"})"_json));
  host.ok("transition_set", merged(shape, R"({"kind":"fade"})"_json));
  host.ok("notes_set", merged(shape, R"({"notes":"Notes"})"_json));
  host.ok("comment_add", merged(shape, R"({"text":"Hm","author":"A","created":"2024-01-02T03:04:05"})"_json));
  host.ok("section_add", merged(shape, R"({"name":"Last","firstName":"First"})"_json));
  // This request names no slide. It comes last, when all the slides above are in the deck.
  host.ok("header_footer_set", R"({"footer":"Footer","number":true})"_json);
}

TEST(DeckSave, EveryKindOfContentIsFaultlessInEveryTheme) {
  SKIP_WITHOUT_SAMPLES();
  Host host = Host::with_new_deck();
  const Value themes = host.ok("theme_list")["themes"];
  // Stops a short or empty theme list from letting the loop below pass with little or nothing
  // checked.
  ASSERT_GE(themes.items().size(), 49u);
  for (const Value& theme : themes.items()) {
    SCOPED_TRACE(*theme["id"].as_string());
    // One host serves all the themes, so each round has to start from a new deck, or the content
    // of the earlier rounds would pile up.
    host.ok("deck_new", Object{{"themeId", theme["id"]}});
    add_every_kind_of_content(host);
    // The raw answer is needed here, as it carries both the list of losses and the file itself.
    const Value answer = host.ok("deck_save");
    // A shaded background is written as its plain colour.
    for (const Value& loss : answer["unsaved"].items()) EXPECT_EQ(loss["kind"], "background-style");
    EXPECT_EQ(package_faults(base64_decode(*answer["data"].as_string()).value()), "");
  }
}

// What a placeholder shows of its text, with an unstated alignment or anchor as its default.
Value shown_look(const Value& placeholder) {
  const Value& style = placeholder["style"];
  // Two looks can be equal where the raw values differ: an alignment that is null before the save
  // and "left" after it compares equal. Colour, font and size get no such default, so a null there
  // must stay null.
  return Object{{"color", style["color"]},
                {"font", style["fontFamily"]},
                {"size", style["fontSize"]},
                {"align", placeholder["align"].is_null() ? Value("left") : placeholder["align"]},
                {"anchor", placeholder["anchor"].is_null() ? Value("top") : placeholder["anchor"]}};
}

// Makes a new deck in every built-in theme, lets `edit` change it, and hands `check` the deck before its save and as
// the saved file reopens.
template <class Edit, class Check>
void in_every_theme(Edit edit, Check check) {
  Host host = Host::with_new_deck();
  const Value themes = host.ok("theme_list")["themes"];
  for (const Value& theme : themes.items()) {
    SCOPED_TRACE(*theme["id"].as_string());
    host.ok("deck_new", Object{{"themeId", theme["id"]}});
    edit(host);
    // Has to be read before the reopening, which replaces the deck that the host holds.
    const Value before = host.deck();
    host.open(host.save());
    check(before, host.deck());
  }
}

TEST(DeckSave, ANewDeckReopensAsItIsShownInEveryTheme) {
  const auto edit = [](Host& host) {
    host.ok("slide_add");
    // Comes after the slide is added, so that the added slide is in the deck when the date, footer
    // and number are set.
    host.ok("header_footer_set", R"({"date":{"text":"Today"},"footer":"Footer","number":true})"_json);
  };
  in_every_theme(edit, [](const Value& before, const Value& after) {
    // Slides and elements are paired by position, so a save that reordered them would fail here
    // even if each kept its look.
    for (std::size_t slide = 0; slide < before["slides"].items().size(); ++slide) {
      const Value& elements = before["slides"][slide]["elements"];
      for (std::size_t element = 0; element < elements.items().size(); ++element) {
        EXPECT_EQ(shown_look(after["slides"][slide]["elements"][element]), shown_look(elements[element]))
            << *elements[element]["placeholder"].as_string();
      }
    }
    for (std::size_t index = 0; index < before["masters"][0]["placeholders"].items().size(); ++index) {
      const Value& placeholder = before["masters"][0]["placeholders"][index];
      // Of a master's placeholder only the alignment is compared. It goes through shown_look so
      // that an unstated one still counts as "left".
      EXPECT_EQ(shown_look(after["masters"][0]["placeholders"][index])["align"], shown_look(placeholder)["align"])
          << *placeholder["kind"].as_string();
    }
  });
}

// A subtitle of a built-in layout shows the plain first level that its file gives it, so that it takes no bullet.
TEST(DeckSave, TheLevelsOfANewDecksLayoutsAreThoseOfItsFile) {
  // No edit is made, so the layouts are compared just as the new deck has them.
  in_every_theme([](Host&) {},
                 [](const Value& before, const Value& after) {
                   for (std::size_t layout = 0; layout < before["layouts"].items().size(); ++layout) {
                     const Value& placeholders = before["layouts"][layout]["placeholders"];
                     for (std::size_t index = 0; index < placeholders.items().size(); ++index) {
                       const Value& placeholder = placeholders[index];
                       EXPECT_EQ(after["layouts"][layout]["placeholders"][index]["levels"], placeholder["levels"])
                           << *before["layouts"][layout]["id"].as_string() << " " << *placeholder["kind"].as_string();
                       if (placeholder["kind"] == "subtitle") {
                         // Checks the deck before its save. Together with the comparison above,
                         // this holds the reopened subtitle to having no bullet as well.
                         EXPECT_EQ(placeholder["levels"][0]["bullet"]["kind"], "none");
                       }
                     }
                   }
                 });
}

// Readers other than ours draw no slide number whose layout has no field for it, and text in no placeholder in a font
// of their own where the presentation has no default text style.
TEST(DeckSave, ANewDeckGivesOtherReadersTheNumbersAndFontsOfItsText) {
  for (const std::string_view theme : {"", "badge", "harbor"}) {
    SCOPED_TRACE(theme);
    Host host = Host::with_new_deck();
    // An entry for which empty() holds skips this request and keeps the deck that with_new_deck
    // made.
    if (!theme.empty()) host.ok("deck_new", Object{{"themeId", theme}});
    // The saved markup is searched directly, since reopening the file would only show what our own
    // reader makes of it.
    const opc::Package package = opc::Package::open(host.save()).value();
    for (const std::string_view part : {"/ppt/slideLayouts/title.xml", "/ppt/slideLayouts/title-and-content.xml"}) {
      const std::string layout(package.get(part)->view());
      const std::size_t number = layout.find(R"(type="sldNum")");
      ASSERT_NE(number, std::string::npos) << part;
      // The field must start before the end of the shape that holds the placeholder. With the
      // placeholder at 500 and the shape's end at 900, a field at 700 passes and one at 1200, in a
      // later shape, fails. A missing field gives npos, the largest value, and fails too.
      EXPECT_LT(layout.find(R"(type="slidenum")", number), layout.find("</p:sp>", number)) << part;
    }
    const std::string presentation(package.get("/ppt/presentation.xml")->view());
    // A literal search: the order of the attributes matters as much as their values. The size is
    // in hundredths of a point, so 1800 is 18 points.
    EXPECT_NE(presentation.find(R"(<p:defaultTextStyle><a:lvl1pPr marL="0" algn="l"><a:defRPr sz="1800")"),
              std::string::npos);
    EXPECT_NE(presentation.find(R"(<a:latin typeface="+mn-lt"/>)"), std::string::npos);
  }
}

// A theme with text styles of its own, one that brings only its fonts, one without layouts, and the default.
TEST(DeckSave, ANewDeckHasFullTextStylesThatASaveKeeps) {
  for (const std::string_view theme : {"", "ion", "wood-type", "harbor"}) {
    SCOPED_TRACE(theme);
    Host host = Host::with_new_deck();
    if (!theme.empty()) host.ok("deck_new", Object{{"themeId", theme}});
    const Value first = host.deck();
    // Puts every layout to use, so that the font sizes compared at the end cover the placeholders
    // of each.
    for (const Value& layout : first["layouts"].items()) host.ok("slide_add", Object{{"layoutId", layout["id"]}});
    const Value before = host.deck();
    const Value& styles = before["masters"][0]["textStyles"];
    // One entry for each of the nine paragraph levels of the format. The test stops here if they
    // are missing, as the lines below index the first two.
    ASSERT_EQ(styles["body"].items().size(), 9u);
    EXPECT_EQ(styles["other"].items().size(), 9u);
    EXPECT_TRUE(styles["title"][0]["size"].is_number());
    EXPECT_TRUE(styles["body"][0]["bullet"].is_object());
    EXPECT_LT(styles["body"][1]["size"].as_f64(), styles["body"][0]["size"].as_f64());
    // A negative indent starts the first line left of the margin, which leaves the bullet hanging
    // beside the text.
    EXPECT_LT(styles["body"][0]["indent"].as_f64(), 0);
    // The second level is smaller than the first, which the master's body may size apart.
    for (const Value& placeholder : before["masters"][0]["placeholders"].items()) {
      if (placeholder["kind"] == "body") {
        EXPECT_LT(styles["body"][1]["size"].as_f64(), placeholder["fontSize"].as_f64());
      }
    }

    // The markup checks and the reopening share these bytes, so both judge the same file.
    const Bytes saved = host.save();
    // A subtitle takes the body style, but not its bullet.
    const std::string title(opc::Package::open(saved).value().get("/ppt/slideLayouts/title.xml")->view());
    const std::size_t subtitle = title.find(R"(type="subTitle")");
    // Needs no check that the subtitle was found: without it both searches start at npos and
    // return npos, and the comparison fails.
    EXPECT_LT(title.find("<a:buNone/>", subtitle), title.find("</p:sp>", subtitle));
    const Value opened = host.open(saved);
    EXPECT_EQ(opened["warnings"], Value(json::Array()));
    const Value after = host.deck();
    // `styles` refers into `before`, which was read ahead of the reopening, so this compares the
    // old deck with the new one.
    EXPECT_EQ(after["masters"][0]["textStyles"], styles);
    for (std::size_t slide = 0; slide < before["slides"].items().size(); ++slide) {
      const Value& elements = before["slides"][slide]["elements"];
      for (std::size_t element = 0; element < elements.items().size(); ++element) {
        EXPECT_EQ(after["slides"][slide]["elements"][element]["style"]["fontSize"],
                  elements[element]["style"]["fontSize"]);
      }
    }
  }
}

TEST(DeckSave, KeepsThePackageKindAndTheMacroProject) {
  auto package = opc::Package::open(Host::with_new_deck().save()).value();
  package.put("/ppt/vbaProject.bin", "project");
  // The part alone would belong to nothing; the relationship ties it to the presentation.
  ASSERT_TRUE(package.add_relationship("/ppt/presentation.xml", opc::rel_type::vba_project, "/ppt/vbaProject.bin"));
  // The content type of the main part marks the package as a macro-enabled slide show, from which
  // the extension and type expected below follow.
  ASSERT_TRUE(
      package.set_override("/ppt/presentation.xml", "application/vnd.ms-powerpoint.slideshow.macroEnabled.main+xml"));
  Host host = Host::with_package(package.save().value());
  host.ok("slide_add");
  // Adding before removing keeps a slide in the deck throughout, and the two edits make this more
  // than the save of an untouched file.
  host.ok("slide_remove", Object{{"slideId", host.deck()["slides"][0]["id"]}});
  const Value answer = host.ok("deck_save");
  EXPECT_EQ(answer["extension"], "ppsm");
  EXPECT_EQ(answer["contentType"], "application/vnd.ms-powerpoint.slideshow.macroEnabled.12");
  // The deck is read after the save, so the answer must name the revision at which the save leaves
  // it.
  EXPECT_EQ(answer["rev"], host.deck()["rev"]);
  const auto saved = opc::Package::open(base64_decode(*answer["data"].as_string()).value());
  // The content is no real macro project; it only has to come back byte for byte.
  EXPECT_EQ(saved->get("/ppt/vbaProject.bin")->view(), "project");
}

}  // namespace
}  // namespace korvelin::test
