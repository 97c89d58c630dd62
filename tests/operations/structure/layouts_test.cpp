// Layouts, masters and page sizes, and how the placeholders on slides follow them.
#include <fmt/format.h>
#include <gmock/gmock.h>

#include <cstdint>
#include <set>
#include <string_view>
#include <tuple>
#include <utility>
#include <vector>

#include "harness/deck_builder.h"
#include "harness/round_trip/reopening.h"
#include "harness/samples.h"
#include "opc/package.h"
#include "operations/call.h"
#include "operations/refusals.h"
#include "operations/typing.h"
#include "support/text.h"

namespace korvelin::test {
namespace {

using json::Array;
using json::Object;
using testing::HasSubstr;

// A placeholder's shape, whose text is one run of `text`, or an empty paragraph.
std::string placeholder(int id, std::string_view mark, std::string_view properties = "", std::string_view text = "",
                        std::string_view body = "<a:bodyPr/><a:lstStyle/>") {
  return shape(
      {id, mark, properties,
       concat({"<p:txBody>", body, text.empty() ? "<a:p/>" : concat({"<a:p><a:r><a:t>", text, "</a:t></a:r></a:p>"}),
               "</p:txBody>"})});
}

// The first placeholder of the kind on the slide; null where it has none.
json::Value placeholder_on(Host& host, std::string_view slide, std::string_view kind) {
  const json::Value page = host.slide(slide);
  for (const json::Value& element : page["elements"].items()) {
    if (element["placeholder"] == kind) return element;
  }
  return json::Value();
}

// Sends a request that a table of cases holds as its operation and its parameters.
json::Value send(Host& host, const json::Value& request) { return host.ok(*request[0].as_string(), request[1]); }

class Layouts : public testing::Test {
 protected:
  // A copy of the title slide, as slide3, whose title has these members.
  void paste_title_with(const json::Value& members) {
    const auto slide = host.slide("slide2");
    const Array elements{merged(slide["elements"][0], members)};
    host.ok("slide_paste", Object{{"slides", Array{merged(slide, Object{{"elements", elements}})}}});
  }

  json::Value update_title(const json::Value& change) {
    return host.ok("placeholder_update",
                   merged(R"({"target":{"kind":"layout","id":"title"},"kind":"title"})"_json, change));
  }

  Host host = Host::with_new_deck();
};

TEST_F(Layouts, AnotherLayoutMovesKeepsDropsAndAddsPlaceholders) {
  type(host, 0, "Title");
  auto slide = host.ok("slide_apply_layout", R"({"slideId":"slide2","layoutId":"two-content"})"_json)["slide"];
  ASSERT_EQ(slide["elements"].items().size(), 3u);
  EXPECT_EQ(slide["elements"][0]["text"], "Title");
  EXPECT_EQ(slide["elements"][0]["transform"]["y"], 365125);
  EXPECT_EQ(slide["elements"][0]["style"]["fontSize"], 44.0);
  EXPECT_EQ(slide["elements"][2]["id"], "slide2-5");
  EXPECT_EQ(slide["elements"][2]["placeholderIdx"], 2);

  host.ok("animation_add", R"({"slideId":"slide2","elementId":"slide2-5","effect":"fade"})"_json);
  slide = host.ok("slide_apply_layout", R"({"slideId":"slide2","layoutId":"blank"})"_json)["slide"];
  EXPECT_TRUE(slide["animations"].items().empty());
  ASSERT_EQ(slide["elements"].items().size(), 1u);
  EXPECT_EQ(slide["elements"][0]["inherited"], false);
}

TEST_F(Layouts, ARebuiltPlaceholderKeepsWhatIsNotItsLook) {
  const auto kept = R"({"altText":"Heading","decorative":true,"hidden":true,"noSelect":true,"text":"ab",
    "link":{"kind":"url","url":"https://example.com/"}})"_json;
  paste_title_with(merged(kept, R"({"groupId":"g","fill":"#FF0000","paragraphs":[{"level":2,"rtl":true}],
    "runs":[{"text":"a","bold":true},{"text":"b","italic":true,"field":"slidenum"}]})"_json));
  host.ok("slide_apply_layout", R"({"slideId":"slide3","layoutId":"title-only"})"_json);
  EXPECT_EQ(host.element("slide3-3")["runs"][0]["bold"], true);
  EXPECT_EQ(host.ok("slide_reset", R"({"slideIds":["slide3","slide2","slide3"]})"_json)["slideIds"],
            R"(["slide3"])"_json);

  const auto element = host.element("slide3-3");
  EXPECT_EQ(merged(element, kept), element);
  EXPECT_EQ(element["groupId"], "slide3-g2");
  EXPECT_EQ(element["fill"], nullptr);
  EXPECT_EQ(element["runs"], R"([{"text":"a"},{"text":"b","field":"slidenum"}])"_json);
  EXPECT_EQ(element["paragraphs"], R"([{"level":2}])"_json);
}

// Both a placeholder that takes its new layout's frame and one that keeps its own keep the paint that they were given,
// in the snapshot and in the saved file.
TEST_F(Layouts, APlaceholderOnAnotherLayoutKeepsItsPaint) {
  const auto paint = R"({"fill":"#FF0000","fillAlpha":40,"line":{"color":"#00FF00","width":12700,"dash":"dash"},
    "effects":{"glow":{"alpha":30,"color":"#0000FF","radius":50800}},"text":"ab"})"_json;
  const auto text_paint = R"({"outline":{"color":"#112233","width":9525,"dash":"solid"},
    "effects":{"glow":{"alpha":50,"color":"#445566","radius":25400}}})"_json;
  for (const bool inherited : {true, false}) {
    host = Host::with_new_deck();
    paste_title_with(merged(
        paint, Object{{"inherited", inherited}, {"style", merged(host.element("slide2-2")["style"], text_paint)}}));
    host.ok("slide_apply_layout", R"({"slideId":"slide3","layoutId":"title-only"})"_json);
    const auto moved = host.slide("slide3")["elements"][0];
    EXPECT_EQ(moved["transform"]["y"] == host.element("slide2-2")["transform"]["y"], !inherited);
    EXPECT_EQ(merged(moved, paint), moved) << inherited;
    EXPECT_EQ(merged(moved["style"], text_paint), moved["style"]) << inherited;
    EXPECT_EQ(Host::with_package(host.save()).slide("slide3")["elements"][0], moved) << inherited;
  }
}

// A text box in the text colour takes the one that its new layout maps text to, from a file or from a built-in theme,
// in the snapshot and in the saved file, which names it by tx1.
TEST(LayoutChanges, ATextBoxTakesTheTextColourOfItsNewLayout) {
  const json::Value box = R"({"kind":"text","text":"A","transform":{"x":0,"y":0,"width":900000,"height":400000,
                              "rotation":0}})"_json;
  for (const bool reopened : {false, true}) {
    Host host;
    host.ok("deck_new", R"({"themeId":"school-days"})"_json);
    if (reopened) host = Host::with_package(host.save());
    const json::Value slide = host.ok("slide_add", R"({"layoutId":"content"})"_json)["slide"]["id"];
    const json::Value inserted = host.ok("element_insert", Object{{"slideId", slide}, {"element", box}})["element"];
    host.ok("slide_apply_layout", Object{{"slideId", slide}, {"layoutId", "title"}});
    const json::Value style = host.element(*inserted["id"].as_string())["style"];
    EXPECT_EQ(style["color"], host.deck()["theme"]["colors"]["lt1"]) << reopened;
    const Bytes saved = host.save();
    EXPECT_EQ(Host::with_package(saved).element(*inserted["id"].as_string())["style"], style) << reopened;
    std::string box;
    const auto package = opc::Package::open(saved);
    for (const std::string_view part : package->part_names("/ppt/slides/slide")) {
      const std::string markup(package->get(part)->view());
      if (const auto at = markup.find(R"(txBox="1")"); at != std::string::npos) box = markup.substr(at);
    }
    EXPECT_THAT(box, HasSubstr(R"(<a:solidFill><a:schemeClr val="tx1"/></a:solidFill>)")) << reopened;
  }
}

// The master shrinks text to fit, and a rebuilt placeholder does so too, whether it takes its layout's frame or keeps
// its own, in the snapshot and in the saved file.
TEST(RebuiltPlaceholders, TakeTheBodyThatTheyInherit) {
  struct Case {
    std::string properties;
    json::Value request;
  };
  for (const auto& [properties, request] : {
           Case{"", R"(["slide_reset",{"slideIds":["slide1"]}])"_json},
           Case{"", R"(["slide_apply_layout",{"slideId":"slide1","layoutId":"slideLayout2"}])"_json},
           Case{frame(0, 0, 914400, 914400),
                R"(["slide_apply_layout",{"slideId":"slide1","layoutId":"slideLayout2"}])"_json},
       }) {
    DeckBuilder deck;
    deck.add_layout(deck.package().get(DeckBuilder::layout).value().view());
    deck.add_slide(placeholder(4, R"(<p:ph type="body" idx="1"/>)", properties, "Body"));
    std::string master(deck.package().get(DeckBuilder::master).value().view());
    deck.package().put(DeckBuilder::master,
                       replace_all(master, "<a:bodyPr/>", "<a:bodyPr><a:normAutofit/></a:bodyPr>"));
    Host host = Host::with_package(deck.bytes());
    send(host, request);
    const json::Value body = host.element("slide1-4")["body"];
    EXPECT_EQ(body, R"({"autofit":"shrink"})"_json) << request;
    EXPECT_EQ(Host::with_package(host.save()).element("slide1-4")["body"], body) << request;
  }
}

// The first layout draws its body as a red rounded box that does not inset its text on the left and shrinks it. A body
// that a request builds on it, or moves onto it without a fill of its own, shows that in the snapshot and in the file.
TEST(BuiltPlaceholders, ShowTheBodyFillAndShapeOfTheirSlot) {
  DeckBuilder deck;
  const std::string plain(deck.package().get(DeckBuilder::layout).value().view());
  deck.replace(DeckBuilder::layout,
               R"(<p:ph type="body" idx="1"/></p:nvPr></p:nvSpPr><p:spPr></p:spPr><p:txBody><a:bodyPr/>)",
               R"(<p:ph type="body" idx="1"/></p:nvPr></p:nvSpPr><p:spPr><a:prstGeom prst="roundRect"><a:avLst/>)"
               R"(</a:prstGeom><a:solidFill><a:srgbClr val="FF0000"/></a:solidFill></p:spPr><p:txBody>)"
               R"(<a:bodyPr lIns="0"><a:normAutofit/></a:bodyPr>)");
  deck.add_layout(plain);
  const std::string body = placeholder(3, R"(<p:ph type="body" idx="1"/>)", "", "B");
  deck.add_slide(body);
  deck.add_slide(body, "", "/ppt/slideLayouts/slideLayout2.xml");
  deck.add_slide("", "", "/ppt/slideLayouts/slideLayout2.xml");
  struct Case {
    json::Value request;
    std::string_view slide;
  };
  for (const auto& [request, slide] : {
           Case{R"(["slide_add",{"layoutId":"slideLayout1"}])"_json, "slide4"},
           Case{R"(["slide_reset",{"slideIds":["slide1"]}])"_json, "slide1"},
           Case{R"(["slide_apply_layout",{"slideId":"slide2","layoutId":"slideLayout1"}])"_json, "slide2"},
           Case{R"(["slide_apply_layout",{"slideId":"slide3","layoutId":"slideLayout1"}])"_json, "slide3"},
       }) {
    Host host = Host::with_package(deck.bytes());
    send(host, request);
    const json::Value shown = placeholder_on(host, slide, "body");
    EXPECT_EQ(shown["fill"], "#FF0000") << request;
    EXPECT_EQ(shown["preset"], "roundRect") << request;
    EXPECT_EQ(shown["body"],
              R"({"autofit":"shrink","insets":{"bottom":45720,"left":0,"right":91440,"top":45720}})"_json)
        << request;
    Host reopened = Host::with_package(host.save());
    const json::Value saved = placeholder_on(reopened, slide, "body");
    for (const char* key : {"fill", "preset", "body", "textRect"}) EXPECT_EQ(saved[key], shown[key]) << request << key;
  }
}

// The layout fills its body with a colour of the theme. A body on the slide that states no fill of its own, read or
// built, shows the new theme's colour after a change of colours, as the saved file does.
TEST(BuiltPlaceholders, FollowTheThemeColourOfTheirSlotsFill) {
  DeckBuilder deck;
  deck.replace(DeckBuilder::layout, R"(<p:ph type="body" idx="1"/></p:nvPr></p:nvSpPr><p:spPr></p:spPr>)",
               R"(<p:ph type="body" idx="1"/></p:nvPr></p:nvSpPr><p:spPr><a:solidFill><a:schemeClr val="accent2"/>)"
               R"(</a:solidFill></p:spPr>)");
  deck.add_slide(placeholder(3, R"(<p:ph type="body" idx="1"/>)", "", "B"));
  for (const json::Value& request :
       {R"(["theme_colors",{"colorsId":"green"}])"_json, R"(["theme_apply",{"themeId":"facet"}])"_json}) {
    for (const bool built : {false, true}) {
      Host host = Host::with_package(deck.bytes());
      if (built) host.ok("slide_reset", R"({"slideIds":["slide1"]})"_json);
      const json::Value before = host.element("slide1-3")["fill"];
      send(host, request);
      const json::Value shown = host.element("slide1-3")["fill"];
      EXPECT_EQ(shown, host.deck()["theme"]["colors"]["accent2"]) << request << built << before;
      EXPECT_EQ(Host::with_package(host.save()).element("slide1-3")["fill"], shown) << request << built;
    }
  }
}

// The layout numbers its slide number 2 rather than the usual 12, and the file names the layout's.
TEST(RebuiltPlaceholders, AResetNumberKeepsTheIndexOfItsLayout) {
  DeckBuilder deck;
  const std::string number =
      shape({5, R"(<p:ph type="sldNum" idx="2"/>)", frame(0, 0, 914400, 457200), text_body("<a:p/>")});
  deck.replace(DeckBuilder::layout, "</p:spTree>", number + "</p:spTree>");
  deck.add_slide(number);
  Host host = Host::with_package(deck.bytes());
  host.ok("slide_reset", R"({"slideIds":["slide1"]})"_json);
  const json::Value shown = host.element("slide1-5");
  EXPECT_EQ(shown["placeholderIdx"], 2);
  EXPECT_EQ(Host::with_package(host.save()).element("slide1-5")["placeholderIdx"], shown["placeholderIdx"]);
}

// The first layout tints its subtitle. The second has no subtitle and gives the subtitle's index to a grey body, or to
// a chart, which the file must not let the subtitle inherit from: the subtitle keeps the fill of its shape style and
// takes the colour of the master's body.
TEST(DetachedPlaceholders, ShowWhatTheFileGivesThemAndKeepTheirFill) {
  constexpr std::string_view style =
      R"(<p:style><a:lnRef idx="0"><a:schemeClr val="accent1"/></a:lnRef><a:fillRef idx="3"><a:schemeClr )"
      R"(val="accent2"/></a:fillRef><a:effectRef idx="0"><a:schemeClr val="accent1"/></a:effectRef>)"
      R"(<a:fontRef idx="minor"/></p:style>)";
  for (const std::string_view type : {"body", "chart"}) {
    DeckBuilder deck;
    const std::string plain(deck.package().get(DeckBuilder::layout).value().view());
    const std::string grey = replace_all(plain, "<a:lstStyle/>",
                                         R"(<a:lstStyle><a:lvl1pPr><a:defRPr><a:solidFill><a:srgbClr val="808080"/>)"
                                         R"(</a:solidFill></a:defRPr></a:lvl1pPr></a:lstStyle>)");
    deck.add_layout(replace_all(grey, R"(type="body")", concat({R"(type=")", type, R"(")"})));
    const std::string tinted =
        replace_all(plain, "<a:lstStyle/>",
                    R"(<a:lstStyle><a:lvl1pPr><a:defRPr><a:solidFill><a:schemeClr val="tx1">)"
                    R"(<a:tint val="75000"/></a:schemeClr></a:solidFill></a:defRPr></a:lvl1pPr></a:lstStyle>)");
    deck.package().put(DeckBuilder::layout, replace_all(tinted, R"(type="body")", R"(type="subTitle")"));
    deck.add_slide(shape({4, R"(<p:ph type="subTitle" idx="1"/>)", frame(0, 0, 914400, 914400),
                          concat({style, text_body("<a:p><a:r><a:t>Sub</a:t></a:r></a:p>")})}));
    Host host = Host::with_package(deck.bytes());
    const json::Value before = host.element("slide1-4");
    ASSERT_EQ(before["fill"], "#ED7D31");
    host.ok("slide_apply_layout", R"({"slideId":"slide1","layoutId":"slideLayout2"})"_json);
    const json::Value shown = host.element("slide1-4");
    EXPECT_EQ(shown["placeholder"], "subtitle") << type;
    EXPECT_EQ(shown["fill"], before["fill"]) << type;
    const json::Value saved = Host::with_package(host.save()).element("slide1-4");
    for (const char* key : {"placeholderIdx", "fill", "style"}) EXPECT_EQ(saved[key], shown[key]) << type << " " << key;
  }
}

// The session and its saved file, reopened, show the first slide alike, and again once each has had it reset.
void expect_file_shows_session(Host& host) {
  const Bytes saved = host.save();
  EXPECT_THAT(differences_on_reopening(host, saved, "slide1"), testing::IsEmpty());
  Host reopened = Host::with_package(saved);
  for (Host* session : {&host, &reopened}) session->ok("slide_reset", R"({"slideIds":["slide1"]})"_json);
  EXPECT_THAT(shown_differences(host.deck(), reopened.deck(), "slide1"), testing::IsEmpty()) << "both reset";
  EXPECT_THAT(differences_on_reopening(host, host.save(), "slide1"), testing::IsEmpty()) << "reset, saved";
}

// "slideLayout2": a title, then these shapes.
void add_layout_with(DeckBuilder& deck, std::string_view shapes) {
  deck.add_layout(concat({R"(<p:sldLayout xmlns:a="http://schemas.openxmlformats.org/drawingml/2006/main" )",
                          R"(xmlns:r="http://schemas.openxmlformats.org/officeDocument/2006/relationships" )",
                          R"(xmlns:p="http://schemas.openxmlformats.org/presentationml/2006/main"><p:cSld><p:spTree>)",
                          R"(<p:nvGrpSpPr><p:cNvPr id="1" name=""/><p:cNvGrpSpPr/><p:nvPr/></p:nvGrpSpPr>)",
                          R"(<p:grpSpPr/>)", shape({2, R"(<p:ph type="title"/>)", "", text_body("<a:p/>")}), shapes,
                          R"(</p:spTree></p:cSld><p:clrMapOvr><a:masterClrMapping/></p:clrMapOvr></p:sldLayout>)"}));
}

// A body that its new layout has no slot for, its text at the second level, and one whose index its own layout gives a
// subtitle, so that applying that layout again detaches it: each keeps the size and alignment that it showed, which
// the master's body does not give.
TEST(DetachedPlaceholders, KeepTheSizeAndAlignmentThatTheyShowed) {
  const std::string deep = text_body(R"(<a:p><a:pPr lvl="1"/><a:r><a:t>Deep</a:t></a:r></a:p>)");
  const std::string first = text_body("<a:p><a:r><a:t>First</a:t></a:r></a:p>");
  const struct {
    std::string_view slot, mark, text, layout_id;
  } cases[] = {
      {"body", R"(<p:ph type="body" idx="1"/>)", deep, "slideLayout2"},
      {"subTitle", R"(<p:ph idx="1"/>)", first, "slideLayout1"},
  };
  for (const auto& [slot, mark, text, layout_id] : cases) {
    DeckBuilder deck;
    deck.replace(
        DeckBuilder::layout,
        R"(<p:ph type="body" idx="1"/></p:nvPr></p:nvSpPr><p:spPr></p:spPr><p:txBody><a:bodyPr/><a:lstStyle/>)",
        concat({R"(<p:ph type=")", slot, R"(" idx="1"/></p:nvPr></p:nvSpPr><p:spPr></p:spPr><p:txBody>)",
                R"(<a:bodyPr/><a:lstStyle><a:lvl1pPr algn="ctr"><a:defRPr sz="2000"/></a:lvl1pPr>)",
                R"(</a:lstStyle>)"}));
    add_layout_with(deck, "");
    deck.add_slide(shape({4, mark, frame(0, 0, 914400, 914400), text}));
    Host host = Host::with_package(deck.bytes());
    host.ok("slide_apply_layout", Object{{"slideId", "slide1"}, {"layoutId", layout_id}});
    const json::Value shown = host.element("slide1-4");
    EXPECT_EQ(shown["style"]["fontSize"], 20.0) << mark;
    EXPECT_EQ(shown["align"], "center") << mark;
    const json::Value saved = Host::with_package(host.save()).element("slide1-4");
    for (const char* key : {"style", "align"}) EXPECT_EQ(saved[key], shown[key]) << mark << " " << key;
  }
}

// The body of the first layout is in dk2. The second master's theme has another dk2, its bodies are grey, and its
// layout has no body: the detached body shows the grey that its file gives it, not the new dk2.
TEST(DetachedPlaceholders, TakeTheColourOfTheNewMasterWhereTheyShowedTheOldSlots) {
  DeckBuilder deck;
  constexpr std::string_view body_mark =
      R"(<p:ph type="body" idx="1"/></p:nvPr></p:nvSpPr><p:spPr></p:spPr><p:txBody><a:bodyPr/><a:lstStyle/>)";
  std::string title_only = deck.text_of(DeckBuilder::layout);
  const std::size_t body = title_only.find(R"(<p:sp><p:nvSpPr><p:cNvPr id="3")");
  title_only.erase(body, title_only.find("</p:sp>", body) + std::string_view("</p:sp>").size() - body);
  deck.add_second_master(
      replace_all(deck.text_of(DeckBuilder::master), R"(<a:defRPr sz="2800"><a:solidFill><a:schemeClr val="tx1"/>)",
                  R"(<a:defRPr sz="2800"><a:solidFill><a:srgbClr val="808080"/>)"),
      title_only, replace_all(deck.text_of(DeckBuilder::theme), "202040", "3A2E28"));
  deck.replace(
      DeckBuilder::layout, body_mark,
      concat({std::string_view(body_mark).substr(0, body_mark.size() - std::string_view("<a:lstStyle/>").size()),
              R"(<a:lstStyle><a:lvl1pPr><a:defRPr><a:solidFill><a:schemeClr val="dk2"/></a:solidFill>)"
              R"(</a:defRPr></a:lvl1pPr></a:lstStyle>)"}));
  deck.add_slide(shape({3, R"(<p:ph type="body" idx="1"/>)", "", text_body("<a:p><a:r><a:t>b</a:t></a:r></a:p>")}));
  Host host = Host::with_package(deck.bytes());
  ASSERT_EQ(host.element("slide1-3")["style"]["color"], "#202040");
  host.ok("slide_apply_layout", R"({"slideId":"slide1","layoutId":"slideLayout9"})"_json);
  const json::Value shown = host.element("slide1-3");
  EXPECT_EQ(shown["style"]["color"], "#808080");
  EXPECT_EQ(Host::with_package(host.save()).element("slide1-3")["style"], shown["style"]);
}

// A look that the master does not give: centred red text of 20 points, anchored in the middle, on green.
constexpr std::string_view own_fill = R"(<a:solidFill><a:srgbClr val="00FF00"/></a:solidFill>)";
constexpr std::string_view own_text =
    R"(<a:bodyPr anchor="ctr"><a:normAutofit/></a:bodyPr><a:lstStyle><a:lvl1pPr algn="ctr"><a:defRPr sz="2000">)"
    R"(<a:solidFill><a:srgbClr val="FF0000"/></a:solidFill></a:defRPr></a:lvl1pPr></a:lstStyle>)";

std::string styled_body(int id, std::string_view mark, long x) {
  return placeholder(id, mark, concat({frame(x, 1825625, 3000000, 2000000), own_fill}), "", own_text);
}

TEST(Slots, SeveralOfAKindWithoutIndexesEachGiveTheirOwn) {
  DeckBuilder deck;
  add_layout_with(deck, styled_body(3, R"(<p:ph type="body"/>)", 100000) +
                            placeholder(4, R"(<p:ph type="body"/>)", frame(3200000, 1825625, 3000000, 2000000)) +
                            placeholder(5, R"(<p:ph type="body"/>)", frame(6300000, 1825625, 3000000, 2000000)));
  deck.add_slide(placeholder(2, R"(<p:ph type="title"/>)", "", "Title"));
  Host host = Host::with_package(deck.bytes());
  host.ok("slide_apply_layout", R"({"slideId":"slide1","layoutId":"slideLayout2"})"_json);
  std::set<std::int64_t> frames;
  const json::Value shown = host.slide("slide1");
  for (const json::Value& element : shown["elements"].items()) {
    if (element["placeholder"] == "body") frames.insert(element["transform"]["x"].as_i64().value_or(0));
  }
  EXPECT_EQ(frames, (std::set<std::int64_t>{100000, 3200000, 6300000}));
  expect_file_shows_session(host);
}

// The body's slot leaves the layout, or the body moves to a layout with no slot of its index left for it.
TEST(Slots, APlaceholderWhoseSlotIsGoneKeepsWhatItShowed) {
  for (const bool removed : {true, false}) {
    DeckBuilder deck;
    add_layout_with(deck, styled_body(3, R"(<p:ph type="body" idx="13"/>)", 100000) +
                              styled_body(4, R"(<p:ph type="body" idx="14"/>)", 3200000));
    deck.add_slide(placeholder(3, R"(<p:ph type="body" idx="13"/>)", "", "One") +
                       placeholder(4, R"(<p:ph type="body" idx="14"/>)", "", "Two"),
                   "", "/ppt/slideLayouts/slideLayout2.xml");
    Host host = Host::with_package(deck.bytes());
    if (removed) {
      host.ok("placeholder_remove", R"({"layoutId":"slideLayout2","kind":"body"})"_json);
    } else {
      host.ok("slide_apply_layout", R"({"slideId":"slide1","layoutId":"slideLayout1"})"_json);
    }
    SCOPED_TRACE(removed ? "removed" : "another layout");
    expect_file_shows_session(host);
  }
}

// The layout's body is rounded, and may be filled. Once the body leaves the layout, the slide's box shows them as its
// own.
TEST(Slots, APlaceholderWhoseSlotIsGoneKeepsItsGeometry) {
  for (const std::string_view fill : {std::string_view(), own_fill}) {
    DeckBuilder deck;
    deck.replace(DeckBuilder::layout, R"(<p:ph type="body" idx="1"/></p:nvPr></p:nvSpPr><p:spPr>)",
                 concat({R"(<p:ph type="body" idx="1"/></p:nvPr></p:nvSpPr><p:spPr>)",
                         R"(<a:prstGeom prst="roundRect"><a:avLst/></a:prstGeom>)", fill}));
    deck.add_slide(placeholder(3, R"(<p:ph type="body" idx="1"/>)", "", "Body"));
    Host host = Host::with_package(deck.bytes());
    ASSERT_EQ(host.element("slide1-3")["preset"], "roundRect");
    host.ok("placeholder_remove", R"({"layoutId":"slideLayout1","kind":"body"})"_json);
    EXPECT_EQ(host.element("slide1-3")["preset"], "roundRect");
    SCOPED_TRACE(fill);
    expect_file_shows_session(host);
  }
}

// "slideLayout2" has a body slot filled in a shade of a theme colour. The first slide's body has a frame of its own and
// stands on `layout`; the second's states that it has no fill and stands on "slideLayout2".
Bytes deck_with_a_filled_slot(std::string_view layout) {
  constexpr std::string_view shade =
      R"(<a:solidFill><a:schemeClr val="accent6"><a:lumMod val="75000"/></a:schemeClr></a:solidFill>)";
  const std::string own_frame = frame(500000, 500000, 2000000, 1000000);
  DeckBuilder deck;
  add_layout_with(deck, placeholder(3, R"(<p:ph type="body" idx="1"/>)",
                                    concat({frame(838200, 1825625, 10515600, 4351338), shade})));
  deck.add_slide(placeholder(3, R"(<p:ph type="body" idx="1"/>)", own_frame, "Body"), "", layout);
  deck.add_slide(placeholder(3, R"(<p:ph type="body" idx="1"/>)", concat({own_frame, "<a:noFill/>"}), "Body"), "",
                 "/ppt/slideLayouts/slideLayout2.xml");
  return deck.bytes();
}

// A body that shows no fill over the filled slot: moved there keeping its own frame, stripped of the slot's fill there,
// or copied there on a new slide. Its file shows none either, as does a file whose body states that it has none.
TEST(Slots, ABodyWithoutAFillShowsNoneOverAFilledSlot) {
  const std::pair<std::string_view, json::Value> cases[] = {
      {"/ppt/slideLayouts/slideLayout1.xml", R"(["slide_apply_layout",{"layoutId":"slideLayout2"}])"_json},
      {"/ppt/slideLayouts/slideLayout2.xml", R"(["element_update",{"elementId":"slide1-3","fill":null}])"_json},
  };
  for (const auto& [layout, request] : cases) {
    SCOPED_TRACE(*request[0].as_string());
    Host host = Host::with_package(deck_with_a_filled_slot(layout));
    EXPECT_EQ(host.element("slide2-3")["fill"], json::Value());
    send(host, Array{request[0], merged(request[1], R"({"slideId":"slide1"})"_json)});
    EXPECT_EQ(host.element("slide1-3")["fill"], json::Value());
    expect_file_shows_session(host);
  }
  Host host = Host::with_package(deck_with_a_filled_slot(DeckBuilder::layout));
  const json::Value copy = merged(host.slide("slide1"), R"({"layoutId":"slideLayout2"})"_json);
  const json::Value pasted = host.ok("slide_paste", Object{{"slides", Array{copy}}})["slideIds"][2];
  EXPECT_THAT(differences_on_reopening(host, host.save(), *pasted.as_string()), testing::IsEmpty()) << "pasted";
}

// The master's body is filled; the first layout's states that it has none, the second's states nothing. A body that
// shows no fill shows none on the first layout: as read, moved there, reset there, and once the layout's slot has
// changed. Its file shows none either.
TEST(Slots, ALayoutSlotWithoutAFillHidesTheMastersFill) {
  const struct {
    std::string_view layout, fill;
    json::Value request;
  } cases[] = {
      {DeckBuilder::layout, "<a:noFill/>", R"(["slide_reset",{"slideIds":["slide1"]}])"_json},
      {"/ppt/slideLayouts/slideLayout2.xml", "<a:noFill/>",
       R"(["slide_apply_layout",{"slideId":"slide1","layoutId":"slideLayout1"}])"_json},
      {DeckBuilder::layout, "",
       R"(["placeholder_update",{"target":{"kind":"layout","id":"slideLayout1"},"kind":"body","align":"right"}])"_json},
  };
  for (const auto& [layout, fill, request] : cases) {
    SCOPED_TRACE(*request[0].as_string());
    DeckBuilder deck;
    deck.replace(
        DeckBuilder::master, R"(<a:ext cx="10515600" cy="4351338"/></a:xfrm>)",
        R"(<a:ext cx="10515600" cy="4351338"/></a:xfrm><a:solidFill><a:schemeClr val="accent6"/></a:solidFill>)");
    deck.replace(DeckBuilder::layout, R"(<p:ph type="body" idx="1"/></p:nvPr></p:nvSpPr><p:spPr>)",
                 R"(<p:ph type="body" idx="1"/></p:nvPr></p:nvSpPr><p:spPr><a:noFill/>)");
    add_layout_with(deck, placeholder(3, R"(<p:ph type="body" idx="1"/>)"));
    deck.add_slide(placeholder(3, R"(<p:ph type="body" idx="1"/>)", fill, "Body"), "", layout);
    deck.add_slide(placeholder(3, R"(<p:ph type="body" idx="1"/>)", "", "Body"), "", DeckBuilder::layout);
    Host host = Host::with_package(deck.bytes());
    EXPECT_EQ(host.element("slide2-3")["fill"], json::Value()) << "as read";
    send(host, request);
    EXPECT_EQ(host.element("slide1-3")["fill"], json::Value());
    expect_file_shows_session(host);
  }
}

// The new layout gives the body's index to a picture, its own body having another.
TEST(Slots, APlaceholderTakesTheIndexOfItsSlotOnAnotherLayout) {
  DeckBuilder deck;
  add_layout_with(deck,
                  placeholder(3, R"(<p:ph type="pic" idx="1"/>)",
                              concat({frame(100000, 1825625, 3000000, 2000000), own_fill}), "", own_text) +
                      placeholder(4, R"(<p:ph type="body" idx="2"/>)", frame(3200000, 1825625, 3000000, 2000000)));
  deck.add_slide(placeholder(3, R"(<p:ph type="body" idx="1"/>)", frame(500000, 500000, 2000000, 1000000), "Body"));
  Host host = Host::with_package(deck.bytes());
  host.ok("slide_apply_layout", R"({"slideId":"slide1","layoutId":"slideLayout2"})"_json);
  EXPECT_EQ(host.element("slide1-3")["placeholderIdx"], 2);
  expect_file_shows_session(host);
}

// The second body finds no body free on the new layout, which gives its index to a footer and has a vertical body.
TEST(Slots, ADetachedBodyShowsWhatItShowed) {
  DeckBuilder deck;
  add_layout_with(deck, placeholder(3, R"(<p:ph type="body" idx="1"/>)", frame(100000, 1825625, 3000000, 2000000), "",
                                    R"(<a:bodyPr vert="eaVert"/><a:lstStyle/>)") +
                            placeholder(4, R"(<p:ph type="ftr" idx="11"/>)", frame(0, 6000000, 3000000, 400000)));
  deck.add_slide(placeholder(3, R"(<p:ph type="body" idx="1"/>)", "", "One") +
                 placeholder(4, R"(<p:ph type="body" idx="11"/>)", frame(500000, 4000000, 2000000, 1000000), "Two"));
  Host host = Host::with_package(deck.bytes());
  host.ok("slide_apply_layout", R"({"slideId":"slide1","layoutId":"slideLayout2"})"_json);
  ASSERT_EQ(host.slide("slide1")["elements"].items().size(), 3);
  expect_file_shows_session(host);
}

// The layout gives its title a theme colour, and another master's theme makes that colour and the heading font other
// ones; the layout of that master has no title. The title that showed its layout's colour shows the one that the new
// master gives titles, and keeps its typeface as its own, which a later theme leaves, in the session as in the file,
// where it puts the slide back onto the first master beside another slide.
TEST(Slots, ADetachedTitleTakesTheColourOfItsNewMasterWhereItShowedItsLayouts) {
  DeckBuilder deck;
  deck.replace(DeckBuilder::layout, "<a:lstStyle/>",
               R"(<a:lstStyle><a:lvl1pPr><a:defRPr><a:solidFill><a:schemeClr val="accent1"/></a:solidFill>)"
               R"(</a:defRPr></a:lvl1pPr></a:lstStyle>)");
  std::string bodied = deck.text_of(DeckBuilder::layout);
  const std::size_t title = bodied.find(R"(<p:sp><p:nvSpPr><p:cNvPr id="2")");
  bodied.erase(title, bodied.find("</p:sp>", title) + std::string_view("</p:sp>").size() - title);
  std::string theme = deck.text_of(DeckBuilder::theme);
  for (const auto& [from, to] : {std::pair{"101010", "0A0A40"}, {"4472C4", "70AD47"}, {"\"Heading\"", "\"Title\""}})
    theme = replace_all(theme, from, to);
  deck.add_second_master(deck.text_of(DeckBuilder::master), bodied, theme);
  deck.add_slide(placeholder(2, R"(<p:ph type="title"/>)", "", "Title"));
  deck.add_slide("");
  Host host = Host::with_package(deck.bytes());
  ASSERT_EQ(host.element("slide1-2")["style"]["color"], "#4472C4");
  host.ok("slide_apply_layout", R"({"slideId":"slide1","layoutId":"slideLayout9"})"_json);
  EXPECT_EQ(host.element("slide1-2")["style"]["color"], "#0A0A40");
  EXPECT_EQ(host.element("slide1-2")["style"]["fontFamily"], "Heading");
  Host reopened = Host::with_package(host.save());
  EXPECT_THAT(shown_differences(host.deck(), reopened.deck(), "slide1"), testing::IsEmpty());
  for (Host* both : {&host, &reopened}) both->ok("theme_apply", R"({"themeId":"facet"})"_json);
  EXPECT_EQ(host.element("slide1-2")["style"]["fontFamily"], "Heading");
  EXPECT_THAT(shown_differences(host.deck(), reopened.deck(), "slide1"), testing::IsEmpty()) << "a later theme";
}

// A body that states no frame names the index of the layout's subtitle, which its file inherits from, while the slide
// keeps its layout through edits of the page and of the layouts.
TEST(Slots, AnIndexOfAnotherKindHoldsWhileTheSlideKeepsItsLayout) {
  const std::vector<std::pair<std::string_view, json::Value>> edits{
      {"page_size_set", R"({"height":6858000,"width":9144000})"_json},
      {"layout_insert", R"({"name":"Quote"})"_json},
      {"placeholder_update",
       R"({"target":{"kind":"layout","id":"slideLayout2"},"kind":"title","align":"right"})"_json}};
  for (const auto& [operation, request] : edits) {
    SCOPED_TRACE(operation);
    DeckBuilder deck;
    add_layout_with(deck,
                    placeholder(3, R"(<p:ph type="subTitle" idx="1"/>)", frame(1524000, 3602038, 9144000, 1655762)));
    deck.add_slide(placeholder(3, R"(<p:ph idx="1"/>)", "", "Body"), "", "/ppt/slideLayouts/slideLayout2.xml");
    Host host = Host::with_package(deck.bytes());
    const json::Value read = host.element("slide1-3")["transform"];
    EXPECT_EQ(read["x"], 1524000);
    host.ok(operation, request);
    EXPECT_EQ(host.element("slide1-3")["transform"]["y"], read["y"]);
    expect_file_shows_session(host);
  }
}

// The layout has no date, footer or number, and gives their usual indexes to bodies; the master has all three.
TEST(Slots, FootersTakeIndexesThatNoSlotHas) {
  DeckBuilder deck;
  std::string footers;
  for (const auto& [id, type, idx] : {std::tuple{5, "dt", 10}, std::tuple{6, "ftr", 11}, std::tuple{7, "sldNum", 12}}) {
    footers += placeholder(id, fmt::format(R"(<p:ph type="{}" idx="{}"/>)", type, idx),
                           frame(100000 + (id - 5) * 3000000L, 6300000, 2800000, 365125));
  }
  deck.replace(DeckBuilder::master, "</p:spTree>", footers + "</p:spTree>");
  std::string bodies;
  for (const int idx : {10, 11, 12}) {
    bodies += placeholder(idx - 7, fmt::format(R"(<p:ph type="body" idx="{}"/>)", idx),
                          frame(100000 + (idx - 10) * 3000000L, 1825625, 2800000, 2000000));
  }
  add_layout_with(deck, bodies);
  deck.add_slide(placeholder(2, R"(<p:ph type="title"/>)", "", "Title"), "", "/ppt/slideLayouts/slideLayout2.xml");
  Host host = Host::with_package(deck.bytes());
  host.ok("header_footer_set", R"({"date":{"text":"Today"},"footer":"Foot","number":true})"_json);
  const json::Value shown = host.slide("slide1");
  for (const json::Value& element : shown["elements"].items()) {
    if (element["placeholder"] != "title" && element["placeholder"] != "body") {
      EXPECT_GT(element["placeholderIdx"].as_i64(), 12) << element["placeholder"];
    }
  }
  expect_file_shows_session(host);
}

// A body that inherits its centring from a subtitle that has its index, which then leaves the layout; a title that
// states the centring that its layout gives, moved to a layout that aligns titles left.
TEST(Slots, APlaceholderStatesTheAlignmentThatItNoLongerInherits) {
  {
    DeckBuilder deck;
    deck.replace(
        DeckBuilder::layout,
        R"(<p:ph type="body" idx="1"/></p:nvPr></p:nvSpPr><p:spPr></p:spPr><p:txBody><a:bodyPr/><a:lstStyle/>)",
        R"(<p:ph type="subTitle" idx="1"/></p:nvPr></p:nvSpPr><p:spPr></p:spPr><p:txBody><a:bodyPr/>)"
        R"(<a:lstStyle><a:lvl1pPr algn="ctr"/></a:lstStyle>)");
    deck.add_slide(placeholder(3, R"(<p:ph idx="1"/>)", "", "Body"));
    Host host = Host::with_package(deck.bytes());
    ASSERT_EQ(host.element("slide1-3")["align"], "center");
    host.ok("placeholder_remove", R"({"layoutId":"slideLayout1","kind":"subtitle"})"_json);
    SCOPED_TRACE("subtitle removed");
    expect_file_shows_session(host);
  }
  DeckBuilder deck;
  add_layout_with(deck, "");
  deck.replace("/ppt/slideLayouts/slideLayout2.xml", "<a:lstStyle/>",
               R"(<a:lstStyle><a:lvl1pPr algn="l"/></a:lstStyle>)");
  deck.add_slide(shape(
      {2, R"(<p:ph type="title"/>)", "", text_body(R"(<a:p><a:pPr algn="ctr"/><a:r><a:t>Title</a:t></a:r></a:p>)")}));
  Host host = Host::with_package(deck.bytes());
  host.ok("slide_apply_layout", R"({"slideId":"slide1","layoutId":"slideLayout2"})"_json);
  SCOPED_TRACE("another layout");
  expect_file_shows_session(host);
}

// The new layout has two bodies without indexes, or two of other indexes than the slide's, so that no mark names the
// slot that the first two bodies take, and the third takes none. The file then inherits nothing for them, not even the
// master's text styles, which give bodies bold text of 28 points in an accent colour.
TEST(Slots, APlaceholderWhoseSlotNoMarkNamesStatesWhatItShows) {
  for (const std::string_view idx : {"", R"( idx="13")"}) {
    DeckBuilder deck;
    deck.replace(DeckBuilder::master, R"(<a:defRPr sz="2800"><a:solidFill><a:schemeClr val="tx1"/>)",
                 R"(<a:defRPr sz="2800" b="1"><a:solidFill><a:schemeClr val="accent2"/>)");
    add_layout_with(
        deck, placeholder(3, fmt::format(R"(<p:ph type="body"{}/>)", idx), frame(100000, 1825625, 3000000, 2000000)) +
                  placeholder(4, fmt::format(R"(<p:ph type="body"{}/>)", idx.empty() ? "" : R"( idx="14")"),
                              frame(3200000, 1825625, 3000000, 2000000)));
    deck.add_slide(placeholder(3, R"(<p:ph type="body" idx="1"/>)", "", "One") +
                   placeholder(4, R"(<p:ph type="body" idx="2"/>)", frame(500000, 4000000, 2000000, 1000000), "Two") +
                   placeholder(5, R"(<p:ph type="body" idx="3"/>)", frame(500000, 5000000, 2000000, 1000000), "Three"));
    Host host = Host::with_package(deck.bytes());
    host.ok("slide_apply_layout", R"({"slideId":"slide1","layoutId":"slideLayout2"})"_json);
    ASSERT_EQ(host.element("slide1-3")["style"]["fontSize"], 28.0);
    const json::Value added = host.ok("slide_add", R"({"layoutId":"slideLayout2"})"_json)["slide"];
    for (const json::Value& body : added["elements"].items()) {
      host.ok("text_splice", Object{{"slideId", added["id"]}, {"elementId", body["id"]}, {"at", 0}, {"insert", "New"}});
    }
    SCOPED_TRACE(idx);
    EXPECT_THAT(differences_on_reopening(host, host.save(), *added["id"].as_string()), testing::IsEmpty());
    expect_file_shows_session(host);
  }
}

// A body of paragraphs at two levels moves to a layout of two bodies without indexes, where its file finds no slot and
// inherits no size at any level.
TEST(Slots, ABodyWhoseIndexFindsNoSlotStatesItsSizeAtEachLevel) {
  DeckBuilder deck;
  add_layout_with(deck, placeholder(3, R"(<p:ph type="body"/>)", frame(100000, 1825625, 3000000, 2000000)) +
                            placeholder(4, R"(<p:ph type="body"/>)", frame(3200000, 1825625, 3000000, 2000000)));
  deck.add_slide(shape({3, R"(<p:ph type="body" idx="1"/>)", "",
                        text_body(R"(<a:p><a:r><a:t>One</a:t></a:r></a:p>)"
                                  R"(<a:p><a:pPr lvl="1"/><a:r><a:t>Two</a:t></a:r></a:p>)")}));
  Host host = Host::with_package(deck.bytes());
  host.ok("slide_apply_layout", R"({"slideId":"slide1","layoutId":"slideLayout2"})"_json);
  expect_file_shows_session(host);
}

// The session and its saved file, reopened, show the first slide alike, and again once each has had a later theme,
// which the session then saves as it shows it.
void expect_file_shows_session_under(Host& host, const Bytes& source, std::string_view theme_id) {
  const Bytes saved = host.save();
  EXPECT_EQ(package_faults(saved, source), "");
  EXPECT_THAT(differences_on_reopening(host, saved, "slide1"), testing::IsEmpty());
  Host reopened = reopened_after(host, saved, "theme_apply", Object{{"themeId", theme_id}});
  EXPECT_THAT(shown_differences(host.deck(), reopened.deck(), "slide1"), testing::IsEmpty()) << "a later theme";
  EXPECT_THAT(differences_on_reopening(host, host.save(), "slide1"), testing::IsEmpty()) << "a later theme, saved";
}

// Three bodies move from a layout of three body slots to one of two, then maybe onto a theme's layout of two other
// slots, or the first of the three slots goes, and a body finds none in its file. What its runs state there because
// nothing else gives it is its own in the session too, so that a later theme leaves it alike.
TEST(DetachedPlaceholders, ABodyThatItsFileFindsNoSlotForKeepsWhatItsRunsStateUnderALaterTheme) {
  SKIP_WITHOUT_SAMPLES();
  const Bytes source = read_finding("body-without-a-slot.pptx");
  const std::pair<std::string_view, json::Value> two_bodies{"slide_apply_layout",
                                                            R"({"slideId":"slide1","layoutId":"slideLayout2"})"_json};
  const std::vector<std::pair<std::string_view, json::Value>> cases[] = {
      {two_bodies},
      {two_bodies, {"theme_apply", R"({"themeId":"office-theme"})"_json}},
      {{"placeholder_remove", R"({"layoutId":"slideLayout1","kind":"body"})"_json}},
  };
  for (const auto& requests : cases) {
    Host host = Host::with_package(source);
    for (const auto& [op, params] : requests) host.ok(op, params);
    SCOPED_TRACE(testing::Message() << requests.back().first << " " << requests.back().second);
    expect_file_shows_session_under(host, source, "integral");
  }
}

// The same for each look that the master's text styles give bodies. Three bodies move onto a layout of two body
// slots, or the first of the three slots of their layout goes: the body that its file then finds no slot for shows
// what its runs state, and a later theme leaves it so.
TEST(DetachedPlaceholders, ABodyThatItsFileFindsNoSlotForKeepsEachLookThatItsRunsState) {
  constexpr std::string_view given =
      R"(<a:defRPr sz="2800"><a:solidFill><a:schemeClr val="tx1"/></a:solidFill><a:latin typeface="+mn-lt"/>)";
  const struct {
    std::string_view look, body_style;
  } cases[] = {
      {"size", given},
      {"colour",
       R"(<a:defRPr sz="1800"><a:solidFill><a:schemeClr val="tx2"/></a:solidFill><a:latin typeface="+mn-lt"/>)"},
      {"typeface",
       R"(<a:defRPr sz="1800"><a:solidFill><a:schemeClr val="tx1"/></a:solidFill><a:latin typeface="Georgia"/>)"},
      {"outline", R"(<a:defRPr sz="1800"><a:ln w="12700"><a:solidFill><a:srgbClr val="FF0000"/></a:solidFill></a:ln>)"
                  R"(<a:solidFill><a:schemeClr val="tx1"/></a:solidFill><a:latin typeface="+mn-lt"/>)"},
      {"bold",
       R"(<a:defRPr sz="1800" b="1"><a:solidFill><a:schemeClr val="tx1"/></a:solidFill><a:latin typeface="+mn-lt"/>)"},
  };
  const auto bodies = [](std::initializer_list<std::string_view> indexes) {
    std::string shapes;
    int id = 3;
    for (const std::string_view idx : indexes) {
      const std::string mark =
          idx.empty() ? R"(<p:ph type="body"/>)" : fmt::format(R"(<p:ph type="body" idx="{}"/>)", idx);
      shapes += placeholder(id, mark, frame(100000 + (id - 3) * 3100000, 1825625, 3000000, 2000000), "Text");
      ++id;
    }
    return shapes;
  };
  for (const auto& [look, body_style] : cases) {
    for (const auto& [op, params] :
         {std::pair{"slide_apply_layout", R"({"slideId":"slide1","layoutId":"slideLayout2"})"_json},
          std::pair{"slide_apply_layout", R"({"slideId":"slide1","layoutId":"slideLayout4"})"_json},
          std::pair{"placeholder_remove", R"({"layoutId":"slideLayout3","kind":"body"})"_json}}) {
      SCOPED_TRACE(testing::Message() << look << ", " << params);
      DeckBuilder deck;
      deck.replace(DeckBuilder::master, given, body_style);
      add_layout_with(deck, bodies({"2", "3"}));
      add_layout_with(deck, bodies({"1", "4", "5"}));
      add_layout_with(deck, bodies({"", ""}));
      deck.add_slide(bodies({"1", "4", "5"}), "", "/ppt/slideLayouts/slideLayout3.xml");
      const Bytes source = deck.bytes();
      Host host = Host::with_package(source);
      host.ok(op, params);
      expect_file_shows_session_under(host, source, "facet");
      host.ok("slide_reset", R"({"slideIds":["slide1"]})"_json);
      expect_file_shows_session_under(host, source, "ion");
    }
  }
}

// The kinds of the placeholders of each slide, in order.
std::vector<std::vector<json::Value>> placeholder_kinds(const json::Value& deck) {
  std::vector<std::vector<json::Value>> kinds;
  for (const json::Value& slide : deck["slides"].items()) {
    std::vector<json::Value>& of_slide = kinds.emplace_back();
    for (const json::Value& element : slide["elements"].items()) {
      if (element["placeholder"].is_string()) of_slide.push_back(element["placeholder"]);
    }
  }
  return kinds;
}

// A copy of the first slide goes onto each layout of a sample deck, and every placeholder that it shows is in the file.
TEST(Slots, EveryPlaceholderOnEachLayoutOfASampleIsSaved) {
  SKIP_WITHOUT_SAMPLES();
  for (const std::string& name : sample_decks()) {
    Host host;
    const json::Value deck = host.open(read_deck(name))["deck"];
    if (deck["slides"].items().empty()) continue;
    for (const json::Value& layout : deck["layouts"].items()) {
      const json::Value copy = host.ok("slide_duplicate", Object{{"slideId", deck["slides"][0]["id"]}})["slide"];
      host.ok("slide_apply_layout", Object{{"slideId", copy["id"]}, {"layoutId", layout["id"]}});
    }
    EXPECT_EQ(placeholder_kinds(Host::with_package(host.save()).deck()), placeholder_kinds(host.deck())) << name;
  }
}

// The master outlines its titles in red. A title that a request builds shows that outline, as the saved file does, and
// both still do once text is typed into it.
TEST(BuiltPlaceholders, ShowTheOutlineOfTheMastersTextStyle) {
  DeckBuilder deck;
  deck.replace(DeckBuilder::master, R"(<a:defRPr sz="4400">)",
               R"(<a:defRPr sz="4400"><a:ln w="18415"><a:solidFill><a:srgbClr val="FF0000"/></a:solidFill></a:ln>)");
  deck.add_layout(deck.package().get(DeckBuilder::layout).value().view());
  deck.add_slide(placeholder(3, R"(<p:ph type="body" idx="1"/>)", "", "B"));
  const auto title_of = [](Host& host, std::string_view slide) { return placeholder_on(host, slide, "title"); };
  const auto outline = R"({"color":"#FF0000","width":18415,"dash":"solid"})"_json;
  for (const json::Value& request :
       {R"(["slide_add",{"layoutId":"slideLayout1"}])"_json, R"(["slide_reset",{"slideIds":["slide1"]}])"_json,
        R"(["slide_apply_layout",{"slideId":"slide1","layoutId":"slideLayout2"}])"_json}) {
    Host host = Host::with_package(deck.bytes());
    const json::Value answer = send(host, request);
    const std::string slide(answer.find("slide") ? *answer["slide"]["id"].as_string() : "slide1");
    EXPECT_EQ(title_of(host, slide)["style"]["outline"], outline) << request;
    Host reopened = Host::with_package(host.save());
    EXPECT_EQ(title_of(reopened, slide)["style"], title_of(host, slide)["style"]) << request;
    for (Host* each : {&host, &reopened}) {
      const json::Value typed =
          Object{{"slideId", slide}, {"elementId", title_of(*each, slide)["id"]}, {"at", 0}, {"insert", "Title"}};
      each->ok("text_splice", typed);
    }
    EXPECT_EQ(title_of(reopened, slide)["style"], title_of(host, slide)["style"]) << request;
    Host typed_then_saved = Host::with_package(host.save());
    EXPECT_EQ(title_of(typed_then_saved, slide)["style"], title_of(host, slide)["style"]) << request;
  }
}

// The file's default text style names the theme's minor font. A second master, whose theme's minor font is another,
// has the layout "/ppt/slideLayouts/slideLayout9.xml"; the first slide has a text box of no font of its own.
Bytes deck_with_a_master_of_other_fonts() {
  DeckBuilder deck;
  deck.replace(DeckBuilder::presentation, "</p:presentation>",
               R"(<p:defaultTextStyle><a:lvl1pPr><a:defRPr sz="1800"><a:latin typeface="+mn-lt"/></a:defRPr>)"
               R"(</a:lvl1pPr></p:defaultTextStyle></p:presentation>)");
  deck.add_second_master(deck.text_of(DeckBuilder::master), deck.text_of(DeckBuilder::layout),
                         replace_all(deck.text_of(DeckBuilder::theme), R"(typeface="Body")", R"(typeface="Other")"));
  deck.add_slide(shape({5, "", frame(0, 0, 914400, 914400),
                        R"(<p:txBody><a:bodyPr/><a:lstStyle/><a:p><a:r><a:rPr lang="en-US"/><a:t>Free</a:t></a:r>)"
                        R"(</a:p></p:txBody>)"}));
  return deck.bytes();
}

// Text without a font of its own shows the font of the theme of its slide's master, as the file names it.
TEST(FreeText, TakesTheFontOfTheThemeOfItsNewMaster) {
  Host host = Host::with_package(deck_with_a_master_of_other_fonts());
  ASSERT_EQ(host.element("slide1-5")["style"]["fontFamily"], "Body");
  host.ok("slide_apply_layout", R"({"slideId":"slide1","layoutId":"slideLayout9"})"_json);
  EXPECT_EQ(host.element("slide1-5")["style"]["fontFamily"], "Other");
  Host reopened = Host::with_package(host.save());
  EXPECT_EQ(reopened.element("slide1-5"), host.element("slide1-5"));
  for (Host* each : {&host, &reopened})
    each->ok("text_splice", R"({"slideId":"slide1","elementId":"slide1-5","at":0,"insert":"More "})"_json);
  EXPECT_EQ(reopened.element("slide1-5"), host.element("slide1-5"));
  EXPECT_EQ(Host::with_package(host.save()).element("slide1-5"), host.element("slide1-5"));
}

// The first layout gives its title bold capitals, the second small capitals, the third nothing.
void give_titles_emphasis(DeckBuilder& deck) {
  const std::string plain(deck.package().get(DeckBuilder::layout).value().view());
  constexpr std::string_view title =
      R"(<p:ph type="title"/></p:nvPr></p:nvSpPr><p:spPr></p:spPr><p:txBody><a:bodyPr/>)";
  const auto emphasised = [&](std::string_view emphasis) {
    return replace_all(plain, concat({title, "<a:lstStyle/>"}),
                       concat({title, "<a:lstStyle><a:lvl1pPr><a:defRPr ", emphasis, "/></a:lvl1pPr></a:lstStyle>"}));
  };
  deck.package().put(DeckBuilder::layout, emphasised(R"(b="1" cap="all")"));
  deck.add_layout(emphasised(R"(cap="small")"));
  deck.add_layout(plain);
}

// A title that inherits its emphasis shows that of the layout that it is on, however often it moves: its style holds
// bold and all capitals, and its runs what its level inherits, as in the saved file.
TEST(RebuiltPlaceholders, ShowTheEmphasisOfTheirNewLayout) {
  DeckBuilder deck;
  give_titles_emphasis(deck);
  deck.add_slide(placeholder(2, R"(<p:ph type="title"/>)", "", "Title"));
  Host host = Host::with_package(deck.bytes());
  struct Step {
    std::string_view layout;
    json::Value style;  // its bold and caps
    json::Value runs;
  };
  for (const Step& step : {
           Step{"slideLayout3", Object{}, nullptr},
           Step{"slideLayout2", Object{}, R"([{"cap":"small","text":"Title"}])"_json},
           Step{"slideLayout1", R"({"bold":true,"caps":true})"_json,
                R"([{"bold":true,"cap":"all","text":"Title"}])"_json},
           Step{"slideLayout3", Object{}, nullptr},
       }) {
    host.ok("slide_apply_layout", Object{{"slideId", "slide1"}, {"layoutId", step.layout}});
    const json::Value shown = host.element("slide1-2");
    Object emphasis;
    for (const char* key : {"bold", "caps"}) {
      if (const json::Value* value = shown["style"].find(key)) emphasis[key] = *value;
    }
    EXPECT_EQ(json::Value(emphasis), step.style) << step.layout;
    EXPECT_EQ(shown["runs"], step.runs) << step.layout;
    EXPECT_EQ(Host::with_package(host.save()).element("slide1-2"), shown) << step.layout;
  }
}

// An empty title holds the emphasis of the layout that it is on in the format that typing into it takes, as its saved
// file does. Moved on from the file, it keeps none of the layout that it leaves.
TEST(RebuiltPlaceholders, AnEmptyOneTakesTheEmphasisOfItsNewLayoutForTypedText) {
  DeckBuilder deck;
  give_titles_emphasis(deck);
  deck.add_slide(shape({2, R"(<p:ph type="title"/>)", "", text_body(R"(<a:p><a:endParaRPr lang="en-US"/></a:p>)")}), "",
                 "/ppt/slideLayouts/slideLayout3.xml");
  Host host = Host::with_package(deck.bytes());
  const std::pair<std::string_view, json::Value> steps[] = {
      {"slideLayout1", R"([{"bold":true,"cap":"all","text":""}])"_json},
      {"slideLayout2", R"([{"cap":"small","text":""}])"_json},
      {"slideLayout3", nullptr},
      {"slideLayout1", R"([{"bold":true,"cap":"all","text":""}])"_json}};
  for (const auto& [layout, runs] : steps) {
    host.ok("slide_apply_layout", Object{{"slideId", "slide1"}, {"layoutId", std::string(layout)}});
    EXPECT_EQ(host.element("slide1-2")["runs"], runs) << layout;
    const Bytes saved = host.save();
    Host reopened = Host::with_package(saved);
    EXPECT_EQ(reopened.element("slide1-2"), host.element("slide1-2")) << layout;
    for (Host* each : {&host, &reopened})
      each->ok("text_splice", R"({"slideId":"slide1","elementId":"slide1-2","at":0,"remove":0,"insert":"Ab"})"_json);
    EXPECT_EQ(reopened.element("slide1-2"), host.element("slide1-2")) << layout << ", typed into";
    host = Host::with_package(saved);
  }
}

// The master's body style sets its third level in italics, which a reset leaves the text at that level in, in the
// session as in the file, while the bold of its own goes.
TEST(RebuiltPlaceholders, AResetOneShowsTheEmphasisOfItsLevels) {
  DeckBuilder deck;
  deck.replace(DeckBuilder::master, "</a:lvl1pPr></p:bodyStyle>",
               R"(</a:lvl1pPr><a:lvl3pPr><a:defRPr i="1"/></a:lvl3pPr></p:bodyStyle>)");
  deck.add_slide(
      shape({2, R"(<p:ph type="body" idx="1"/>)", "",
             text_body(R"(<a:p><a:r><a:rPr lang="en-US" sz="1000"/><a:t>a</a:t></a:r></a:p>)"
                       R"(<a:p><a:pPr lvl="2"/><a:r><a:rPr lang="en-US" b="1"/><a:t>c</a:t></a:r></a:p>)")}));
  Host host = Host::with_package(deck.bytes());
  host.ok("slide_reset", R"({"slideIds":["slide1"]})"_json);
  EXPECT_EQ(host.element("slide1-2")["runs"], R"([{"text":"a\n"},{"italic":true,"text":"c"}])"_json);
  const Bytes saved = host.save();
  EXPECT_EQ(Host::with_package(saved).element("slide1-2"), host.element("slide1-2"));
  EXPECT_THAT(std::string(opc::Package::open(saved)->get("/ppt/slides/slide1.xml")->view()),
              testing::Not(testing::HasSubstr(R"(i="0")")));
}

TEST(RebuiltPlaceholders, AResetOneLeavesTheThemeColourOfItsRunsForThatOfItsSlot) {
  DeckBuilder deck;
  deck.replace(
      DeckBuilder::master,
      R"(<a:lvl1pPr marL="228600" indent="-228600"><a:buChar char="•"/><a:defRPr sz="2800"><a:solidFill><a:schemeClr val="tx1"/>)",
      R"(<a:lvl1pPr marL="228600" indent="-228600"><a:buChar char="•"/><a:defRPr sz="2800"><a:solidFill><a:schemeClr val="tx2"/>)");
  deck.add_slide(shape({2, R"(<p:ph type="body" idx="1"/>)", "",
                        text_body(R"(<a:p><a:r><a:rPr lang="en-US"><a:solidFill><a:schemeClr val="tx1"/></a:solidFill>)"
                                  R"(</a:rPr><a:t>a</a:t></a:r></a:p>)")}));
  Host host = Host::with_package(deck.bytes());
  const json::Value before = host.element("slide1-2")["style"]["colorTheme"];
  host.ok("slide_reset", R"({"slideIds":["slide1"]})"_json);
  const json::Value reset = host.element("slide1-2");
  EXPECT_NE(reset["style"]["colorTheme"], before);
  EXPECT_EQ(Host::with_package(host.save()).element("slide1-2"), reset);
}

// A slide whose title states `title_color` where its layout gives tx2, and whose body inherits dk2 from its master.
// A second master's theme has other dark and accent colours, and its layout gives the body a fixed white.
Bytes deck_with_own_and_inherited_colors(std::string_view title_color) {
  DeckBuilder deck;
  deck.replace(DeckBuilder::layout, "<a:lstStyle/>",
               R"(<a:lstStyle><a:lvl1pPr><a:defRPr><a:solidFill><a:schemeClr val="tx2"/></a:solidFill>)"
               R"(</a:defRPr></a:lvl1pPr></a:lstStyle>)");
  std::string second_layout = deck.text_of(DeckBuilder::layout);
  second_layout.replace(second_layout.find("<a:lstStyle/>"), std::string_view("<a:lstStyle/>").size(),
                        R"(<a:lstStyle><a:lvl1pPr><a:defRPr><a:solidFill><a:srgbClr val="FFFFFF"/></a:solidFill>)"
                        R"(</a:defRPr></a:lvl1pPr></a:lstStyle>)");
  std::string second_theme = deck.text_of(DeckBuilder::theme);
  for (const auto& [from, to] : {std::pair{"101010", "0A0A40"}, {"202040", "3A2E28"}, {"ED7D31", "C00000"}})
    second_theme = replace_all(second_theme, from, to);
  deck.add_second_master(deck.text_of(DeckBuilder::master), second_layout, second_theme);
  deck.replace(DeckBuilder::master, R"(<a:defRPr sz="2800"><a:solidFill><a:schemeClr val="tx1"/>)",
               R"(<a:defRPr sz="2800"><a:solidFill><a:schemeClr val="dk2"/>)");
  deck.add_slide(
      concat({shape({2, R"(<p:ph type="title"/>)", "",
                     text_body(concat({R"(<a:p><a:r><a:rPr lang="en-US"><a:solidFill><a:schemeClr val=")", title_color,
                                       R"("/></a:solidFill></a:rPr><a:t>a</a:t></a:r></a:p>)"}))}),
              shape({3, R"(<p:ph type="body" idx="1"/>)", "", text_body("<a:p><a:r><a:t>b</a:t></a:r></a:p>")})}));
  return deck.bytes();
}

// The colour of the deck's theme that a slot or an alias such as tx1 names under its first master's mapping.
json::Value mapped_theme_color(const json::Value& deck, std::string_view name) {
  const json::Value& slot = deck["masters"][0]["colorMap"][name];
  return deck["theme"]["colors"][slot.is_string() ? *slot.as_string() : name == "tx1" ? "dk1" : name];
}

// A placeholder that moves to another layout keeps a colour of its own, and the theme colour that the file names for
// it, on a layout of its master or of another, whose theme then gives it that colour, in the session as in the file. A
// colour that it inherited, even by a theme colour, is the new layout's. A later theme then moves both alike.
TEST(RebuiltPlaceholders, AColourOfTheirOwnGoesOnFollowingTheThemeColourThatTheyName) {
  struct Case {
    std::string_view title_color;
    std::string_view layout;
    std::string_view title;  // What the title shows on the new layout.
    std::string_view body;   // The same of the body.
    std::string_view later;  // The theme colour that the title then shows under the new theme.
  };
  const Case cases[] = {
      {"accent2", "slideLayout1", "#ED7D31", "#202040", "accent2"},
      {"accent2", "slideLayout9", "#C00000", "#FFFFFF", "accent2"},
      {"tx1", "slideLayout1", "#101010", "#202040", "tx1"},
      {"tx1", "slideLayout9", "#0A0A40", "#FFFFFF", "tx1"},
  };
  for (const auto& [title_color, layout, title, body, later] : cases) {
    const std::string name = concat({title_color, " on ", layout});
    Host host = Host::with_package(deck_with_own_and_inherited_colors(title_color));
    host.ok("slide_apply_layout", Object{{"slideId", "slide1"}, {"layoutId", layout}});
    EXPECT_EQ(host.element("slide1-2")["style"]["color"], title) << name;
    EXPECT_EQ(host.element("slide1-3")["style"]["color"], body) << name;
    Host reopened = Host::with_package(host.save());
    EXPECT_THAT(shown_differences(host.deck(), reopened.deck(), "slide1"), testing::IsEmpty()) << name;
    for (Host* both : {&host, &reopened}) both->ok("theme_apply", R"({"themeId":"ion"})"_json);
    EXPECT_EQ(host.element("slide1-2")["style"]["color"], mapped_theme_color(host.deck(), later)) << name;
    EXPECT_THAT(shown_differences(host.deck(), reopened.deck(), "slide1"), testing::IsEmpty()) << name;
  }
}

// The same of a sample whose title states tx1 where its layout gives tx2, moved onto the layout that it is on.
TEST(RebuiltPlaceholders, ASampleTitleOfTheTextColourFollowsALaterTheme) {
  SKIP_WITHOUT_SAMPLES();
  Host host = Host::with_package(read_deck("library-samples/010.pptx"));
  host.ok("slide_apply_layout", R"({"slideId":"slide257","layoutId":"slideLayout1"})"_json);
  Host reopened = reopened_after(host, host.save(), "theme_apply", R"({"themeId":"ion"})"_json);
  EXPECT_EQ(host.element("slide257-2")["style"]["color"], mapped_theme_color(host.deck(), "tx1"));
  EXPECT_THAT(shown_differences(host.deck(), reopened.deck(), "slide257"), testing::IsEmpty());
}

// A rectangle that leaves its outline and its shadow to the first line and effect styles of a theme that makes them a
// line of 9525 EMU and a shadow of alpha 38. A second master has the theme that the builder gives, whose first styles
// are a wider line and no effects. `stays` puts a second slide on the first master.
Bytes deck_with_a_master_of_other_styles(bool stays) {
  DeckBuilder deck;
  const std::string plain_theme = deck.text_of(DeckBuilder::theme);
  deck.replace(DeckBuilder::theme, R"(<a:lnStyleLst><a:ln w="12700">)", R"(<a:lnStyleLst><a:ln w="9525">)");
  deck.replace(
      DeckBuilder::theme, "<a:effectStyleLst><a:effectStyle><a:effectLst/>",
      R"(<a:effectStyleLst><a:effectStyle><a:effectLst><a:outerShdw blurRad="40000" dist="23000" )"
      R"(dir="5400000"><a:srgbClr val="000000"><a:alpha val="38000"/></a:srgbClr></a:outerShdw></a:effectLst>)");
  deck.add_second_master(deck.text_of(DeckBuilder::master), deck.text_of(DeckBuilder::layout), plain_theme);
  deck.add_slide(
      shape({4, "", concat({frame(0, 0, 914400, 914400), R"(<a:prstGeom prst="rect"><a:avLst/></a:prstGeom>)"}),
             R"(<p:style><a:lnRef idx="1"><a:schemeClr val="accent1"/></a:lnRef><a:fillRef idx="1"><a:schemeClr )"
             R"(val="accent2"/></a:fillRef><a:effectRef idx="1"><a:schemeClr val="accent1"/></a:effectRef>)"
             R"(<a:fontRef idx="minor"><a:schemeClr val="lt1"/></a:fontRef></p:style>)"}));
  if (stays) deck.add_slide("");
  return deck.bytes();
}

// Under the styles of another master's theme, which give other looks, the file states the outline and the shadow that
// a shape shows as its own, and the shape holds them so: a later theme leaves them, in the session as in the file,
// whichever master it then puts the slide on. Moved back onto its first master, it holds them as its own still, as its
// file does.
TEST(LayoutChanges, AShapeKeepsAsItsOwnTheLooksThatTheStylesOfAnotherMastersThemeDoNotGive) {
  struct Case {
    std::vector<std::string_view> layouts;
    bool stays;  // Whether a slide stays on the first master, so that the later theme puts this one there.
  };
  for (const auto& [layouts, stays] :
       {Case{{"slideLayout9"}, false}, Case{{"slideLayout9"}, true}, Case{{"slideLayout9", "slideLayout1"}, true}}) {
    const std::string name = concat({join(layouts, " then "), stays ? ", beside a slide" : ""});
    const Bytes source = deck_with_a_master_of_other_styles(stays);
    Host host = Host::with_package(source);
    for (const std::string_view layout : layouts)
      host.ok("slide_apply_layout", Object{{"slideId", "slide1"}, {"layoutId", layout}});
    const json::Value moved = host.element("slide1-4");
    const Bytes saved = host.save();
    EXPECT_EQ(package_faults(saved, source), "") << name;
    Host reopened = Host::with_package(saved);
    EXPECT_EQ(reopened.element("slide1-4"), moved) << name;
    for (Host* both : {&host, &reopened}) both->ok("theme_apply", R"({"themeId":"facet"})"_json);
    EXPECT_EQ(host.element("slide1-4")["effects"], moved["effects"]) << name;
    EXPECT_EQ(host.element("slide1-4")["line"]["width"], 9525) << name;
    EXPECT_THAT(shown_differences(host.deck(), reopened.deck(), "slide1"), testing::IsEmpty()) << name;
  }
}

// A layout without a body that maps text to the light colour, after the first layout of the builder.
Bytes deck_with_a_light_layout_without_a_body() {
  DeckBuilder deck;
  std::string layout = deck.text_of(DeckBuilder::layout);
  const std::size_t body = layout.find(R"(<p:sp><p:nvSpPr><p:cNvPr id="3")");
  layout.erase(body, layout.find("</p:sp>", body) + std::string_view("</p:sp>").size() - body);
  layout.insert(layout.find("</p:sldLayout>"),
                R"(<p:clrMapOvr><a:overrideClrMapping bg1="dk1" tx1="lt1" bg2="dk2" tx2="lt2" accent1="accent1" )"
                R"(accent2="accent2" accent3="accent3" accent4="accent4" accent5="accent5" accent6="accent6" )"
                R"(hlink="hlink" folHlink="folHlink"/></p:clrMapOvr>)");
  deck.add_layout(layout);
  deck.add_slide(shape({3, R"(<p:ph type="body" idx="1"/>)", "", text_body("<a:p><a:r><a:t>Body</a:t></a:r></a:p>")}));
  return deck.bytes();
}

// A body moved onto a layout that has no body and maps tx1 to the light colour inherits the master's body colour, tx1,
// through the layout's mapping, as its file shows it; a later theme or colours then agree in the session and the file.
TEST(LayoutChanges, ABodyWithoutASlotShowsTheMastersColourThroughTheMappingOfItsNewLayout) {
  const Bytes source = deck_with_a_light_layout_without_a_body();
  for (const auto& [op, params] : {std::pair{"theme_apply", R"({"themeId":"facet"})"_json},
                                   std::pair{"theme_colors", R"({"colorsId":"green"})"_json}}) {
    Host host = Host::with_package(source);
    host.ok("slide_apply_layout", R"({"slideId":"slide1","layoutId":"slideLayout2"})"_json);
    EXPECT_EQ(host.element("slide1-3")["style"]["color"], "#FEFEFE") << op;
    const Bytes saved = host.save();
    EXPECT_EQ(package_faults(saved, source), "") << op;
    Host reopened = Host::with_package(saved);
    EXPECT_THAT(shown_differences(host.deck(), reopened.deck(), "slide1"), testing::IsEmpty()) << op;
    for (Host* both : {&host, &reopened}) both->ok(op, params);
    EXPECT_EQ(host.element("slide1-3")["style"]["color"], mapped_theme_color(host.deck(), "lt1")) << op;
    EXPECT_THAT(shown_differences(host.deck(), reopened.deck(), "slide1"), testing::IsEmpty()) << op;
  }
}

// A size that a run states, equal to what the new slot gives, is what the text now inherits: a layout change or a reset
// clears it, and the file leaves it to the slot too, so that a later theme sizes it in the file as in the session.
TEST(RebuiltPlaceholders, ASizeThatTheyNowInheritFollowsALaterTheme) {
  struct Case {
    std::string name;
    Bytes source;
    json::Value request;
    std::string slide;
    std::string_view theme;
  };
  DeckBuilder deck;
  std::string layout =
      replace_all(replace_all(deck.text_of(DeckBuilder::layout), "<p:sldLayout ", R"(<p:sldLayout type="title" )"),
                  "<p:cSld>", R"(<p:cSld name="Title Slide">)");
  const std::string title = R"(<p:ph type="title"/></p:nvPr></p:nvSpPr><p:spPr></p:spPr><p:txBody><a:bodyPr/>)";
  layout.replace(layout.find(title) + title.size(), std::string_view("<a:lstStyle/>").size(),
                 R"(<a:lstStyle><a:lvl1pPr><a:defRPr sz="1800"/></a:lvl1pPr></a:lstStyle>)");
  deck.add_layout(layout);
  deck.replace(DeckBuilder::layout, "<p:sldLayout ", R"(<p:sldLayout type="obj" )");
  deck.replace(DeckBuilder::layout, "<p:cSld>", R"(<p:cSld name="Title and Content">)");
  deck.add_slide(shape({2, R"(<p:ph type="title"/>)", "",
                        text_body(R"(<a:p><a:r><a:rPr lang="en-US" sz="1800"/><a:t>a</a:t></a:r></a:p>)")}));
  std::vector<Case> cases{{"another layout", deck.bytes(),
                           R"(["slide_apply_layout",{"slideId":"slide1","layoutId":"slideLayout2"}])"_json, "slide1",
                           "crop"}};
  if (have_samples()) {
    cases.push_back({"sample reset", read_deck("field-samples/60810.pptx"),
                     R"(["slide_reset",{"slideIds":["slide223"]}])"_json, "slide223", "mesh"});
  }
  for (const auto& [name, source, request, slide, theme] : cases) {
    Host host = Host::with_package(source);
    send(host, request);
    const Bytes saved = host.save();
    EXPECT_EQ(package_faults(saved, source), "") << name;
    Host reopened = reopened_after(host, saved, "theme_apply", Object{{"themeId", theme}});
    EXPECT_THAT(shown_differences(host.deck(), reopened.deck(), slide), testing::IsEmpty()) << name;
  }
}

// A colour that a title's run states is its own, though it is the one that its old layout gave: on a layout that gives
// another, the title keeps it, in the session as in the file, and a later theme recolours it alike in both.
TEST(RebuiltPlaceholders, AColourThatTheyStateStaysTheirsWhereTheOldLayoutGaveTheSame) {
  DeckBuilder deck;
  std::string layout = deck.text_of(DeckBuilder::layout);
  const std::string title = R"(<p:ph type="title"/></p:nvPr></p:nvSpPr><p:spPr></p:spPr><p:txBody><a:bodyPr/>)";
  layout.replace(layout.find(title) + title.size(), std::string_view("<a:lstStyle/>").size(),
                 R"(<a:lstStyle><a:lvl1pPr><a:defRPr><a:solidFill><a:schemeClr val="accent2"/></a:solidFill>)"
                 R"(</a:defRPr></a:lvl1pPr></a:lstStyle>)");
  deck.add_layout(layout);
  deck.add_slide(shape({2, R"(<p:ph type="title"/>)", "",
                        text_body(R"(<a:p><a:r><a:rPr lang="en-US"><a:solidFill><a:schemeClr val="tx1"/></a:solidFill>)"
                                  R"(</a:rPr><a:t>a</a:t></a:r></a:p>)")}));
  const Bytes source = deck.bytes();
  Host host = Host::with_package(source);
  host.ok("slide_apply_layout", R"({"slideId":"slide1","layoutId":"slideLayout2"})"_json);
  EXPECT_EQ(host.element("slide1-2")["style"]["color"], "#101010");
  const Bytes saved = host.save();
  EXPECT_EQ(package_faults(saved, source), "");
  Host reopened = reopened_after(host, saved, "theme_apply", R"({"themeId":"ion"})"_json);
  EXPECT_EQ(host.element("slide1-2")["style"]["color"], mapped_theme_color(host.deck(), "tx1"));
  EXPECT_THAT(shown_differences(host.deck(), reopened.deck(), "slide1"), testing::IsEmpty());
}

// The first layout's body is bold at its first level and not at its second; the second layout's is bold at both. A body
// of three paragraphs, the second and third at the second level, moves from one to the other. A run that states no
// emphasis shows the bold of its new level, and one that states that it is not bold stays so, in the session as in its
// file, and again under a later theme.
TEST(LayoutChanges, ARunShowsTheEmphasisOfItsNewLevelUnlessItStatesItsOwn) {
  constexpr std::string_view levels = R"(<a:lstStyle><a:lvl1pPr><a:defRPr b="1"/></a:lvl1pPr><a:lvl2pPr>)"
                                      R"(<a:defRPr b="{}"/></a:lvl2pPr></a:lstStyle>)";
  const struct {
    bool to_second;
    std::string_view stated;  // by the second paragraph's run
    std::string_view shown;   // the bold of the second and the third paragraph
  } cases[] = {{true, "", "bb"}, {true, R"( b="0")", "-b"}, {false, "", "--"}};
  for (const auto& [to_second, stated, shown] : cases) {
    SCOPED_TRACE(fmt::format("{}{}", to_second ? "to the second" : "to the first", stated));
    DeckBuilder deck;
    deck.replace(
        DeckBuilder::layout,
        R"(<p:ph type="body" idx="1"/></p:nvPr></p:nvSpPr><p:spPr></p:spPr><p:txBody><a:bodyPr/><a:lstStyle/>)",
        concat({R"(<p:ph type="body" idx="1"/></p:nvPr></p:nvSpPr><p:spPr></p:spPr><p:txBody><a:bodyPr/>)",
                fmt::format(fmt::runtime(levels), 0)}));
    add_layout_with(deck, placeholder(3, R"(<p:ph type="body" idx="1"/>)", "", "",
                                      concat({"<a:bodyPr/>", fmt::format(fmt::runtime(levels), 1)})));
    deck.add_slide(shape({3, R"(<p:ph type="body" idx="1"/>)", "",
                          text_body(concat({R"(<a:p><a:r><a:rPr lang="en-US"/><a:t>one</a:t></a:r></a:p>)",
                                            R"(<a:p><a:pPr lvl="1"/><a:r><a:rPr lang="en-US")", stated,
                                            R"(/><a:t>two</a:t></a:r></a:p><a:p><a:pPr lvl="1"/><a:r>)",
                                            R"(<a:rPr lang="en-US"/><a:t>three</a:t></a:r></a:p>)"}))}),
                   "", to_second ? DeckBuilder::layout : "/ppt/slideLayouts/slideLayout2.xml");
    Host host = Host::with_package(deck.bytes());
    host.ok("slide_apply_layout",
            Object{{"slideId", "slide1"}, {"layoutId", to_second ? "slideLayout2" : "slideLayout1"}});
    const json::Value runs = host.element("slide1-3")["runs"];
    std::string bold;
    for (const std::string_view word : {"two", "three"}) {
      for (const json::Value& run : runs.items()) {
        if (run["text"].as_string()->find(word) != std::string_view::npos) bold += run["bold"] == true ? "b" : "-";
      }
    }
    EXPECT_EQ(bold, shown) << runs;
    const Bytes saved = host.save();
    EXPECT_THAT(differences_on_reopening(host, saved, "slide1"), testing::IsEmpty());
    Host reopened = reopened_after(host, saved, "theme_apply", R"({"themeId":"facet"})"_json);
    EXPECT_THAT(shown_differences(host.deck(), reopened.deck(), "slide1"), testing::IsEmpty()) << "a later theme";
  }
}

TEST_F(Layouts, OnlyWhatWasInheritedFollowsAChangedLayout) {
  const auto style = R"({"fontFamily":"Georgia","fontSize":60.0,"color":"#000000",
    "outline":{"color":"#FF0000","width":9525,"dash":"solid"}})"_json;
  paste_title_with(Object{{"style", style}, {"align", "right"}, {"inherited", false}});
  update_title(R"({"fontSize":30,"align":"justify","anchor":null,"transform":{"x":5}})"_json);

  const auto following = host.element("slide2-2");
  EXPECT_EQ(following["transform"]["x"], 5);
  EXPECT_EQ(following["align"], "justify");
  const auto own = host.element("slide3-2");
  EXPECT_EQ(own["transform"]["x"], 1524000);
  EXPECT_EQ(own["align"], "right");
  EXPECT_EQ(own["style"], merged(style, Object{{"fontSize", 30.0}}));

  update_title(R"({"transform":null})"_json);
  EXPECT_EQ(host.element("slide2-2")["transform"]["x"], 838200);
  EXPECT_EQ(update_title(R"({"transform":{"y":1}})"_json)["placeholder"]["transform"]["x"], 838200);
  host.ok("placeholder_remove", R"({"layoutId":"title","kind":"title"})"_json);
  EXPECT_EQ(host.element("slide2-2")["inherited"], false);
}

TEST(LayoutRename, CopiesNoSlide) {
  Document document;
  ASSERT_TRUE(call(document, "deck_new", {}));
  const Shared<Slide> slide = document.deck().slides[0];
  ASSERT_TRUE(call(document, "layout_rename", R"({"layoutId":"title","name":"Cover"})"_json));
  EXPECT_TRUE(same(document.deck().slides[0], slide));
}

TEST_F(Layouts, NewLayoutsAndPlaceholders) {
  const auto duplicate = [&](const char* id) { return host.ok("layout_duplicate", Object{{"layoutId", id}}); };
  EXPECT_EQ(duplicate("title")["layoutIds"][1], "layout3");
  EXPECT_EQ(duplicate("layout3")["layout"]["name"], "2_Title Slide");
  host.ok("layout_rename", R"({"layoutId":"blank","name":"12a_Note"})"_json);
  EXPECT_EQ(duplicate("blank")["layout"]["name"], "1_12a_Note");

  EXPECT_EQ(host.ok("layout_insert")["layout"]["masterId"], "master1");
  const auto insert = [&](const char* kind) {
    return host.ok("placeholder_insert", Object{{"layoutId", "layout6"}, {"kind", kind}})["placeholder"];
  };
  EXPECT_EQ(insert("body")["transform"], nullptr);
  const auto picture = insert("picture");
  EXPECT_EQ(picture["idx"], 2);
  EXPECT_EQ(picture["transform"], R"({"x":2032000,"y":1143000,"width":8128000,"height":4572000,"rotation":0.0})"_json);
}

TEST_F(Layouts, PlaceholdersScaleWithThePageHoweverLarge) {
  paste_title_with(Object{{"inherited", false}});
  host.ok("page_size_set", R"({"width":24384000000000,"height":3429000})"_json);
  host.ok("page_size_set", R"({"width":12192000000000,"height":3429000})"_json);
  EXPECT_EQ(host.element("slide2-2")["transform"],
            R"({"x":1524000000000,"y":561181,"width":9144000000000,"height":1193800,"rotation":0.0})"_json);
  EXPECT_EQ(host.element("slide3-2")["transform"]["x"], 1524000);
}

TEST_F(Layouts, Refusals) {
  expect_refusals(
      host,
      {
          {"slide_apply_layout", R"({"slideId":"slide2"})", "layout-not-found: no layout undefined"},
          {"slide_reset", R"({"slideIds":["x",1]})", "invalid-params: slideIds must be a non-empty list of names"},
          {"layout_insert", R"({"name":null,"after":null})", "invalid-params: name must be a string"},
          {"layout_remove", R"({"layoutId":"title"})", "layout-in-use: slides use layout title"},
          {"master_preserve", R"({"masterId":1})", "master-not-found: no master 1"},
          {"placeholder_insert", R"({"layoutId":"title","kind":"title"})",
           "placeholder-exists: layout title already has a title placeholder"},
          {"placeholder_insert", R"({"layoutId":"title","kind":"body","transform":null})",
           "invalid-element: transform must be an object"},
          {"placeholder_remove", R"({"layoutId":"blank","kind":"title"})",
           "placeholder-not-found: no title placeholder on layout blank"},
          {"placeholder_update", R"({"target":{"kind":"slide","id":"x"}})",
           "invalid-params: target must name a layout or a master"},
          {"page_size_set", R"({"width":1.5,"height":0})", "size-not-positive: page size must be positive"},
          {"page_size_set", R"({"width":1e30,"height":1})", "invalid-params: page size must be a whole number of EMU"},
          {"page_orientation_set", R"({"slides":null,"notes":1})",
           "invalid-params: slides must be one of portrait, landscape"},
      });
  for (const auto& [change, refusal] : {
           std::pair{R"({"idx":3,"fontSize":9})"_json, "placeholder-not-found: no body placeholder on master master1"},
           {R"({"fontSize":9,"color":1})"_json, "invalid-params: name transform, fontSize, align or anchor"},
           {R"({"idx":4294967297,"fontSize":0.5})"_json, "font-size-out-of-range: fontSize 0.5 is outside 1..4000"},
           {R"({"transform":null,"anchor":1})"_json,
            "invalid-params: anchor must be one of top, middle, bottom or null"},
           {R"({"transform":null})"_json, "invalid-params: a master placeholder keeps its own frame"},
       }) {
    const auto target = R"({"target":{"kind":"master","id":"master1"},"kind":"body"})"_json;
    EXPECT_EQ(host.refusal("placeholder_update", merged(target, change)), refusal);
  }
}

}  // namespace
}  // namespace korvelin::test
