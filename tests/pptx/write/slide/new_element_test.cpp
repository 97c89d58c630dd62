/*
 * Checks the markup of what a session adds to a slide: pasted shapes, text boxes and ink, and the
 * placeholders of new or changed slides. Much of it turns on which properties are stated and which
 * are left to the theme, the layout or the default text style. NewElement pastes into an empty
 * slide and searches the saved part; the other tests build decks of their own, and several reopen
 * what they saved to see that the file shows the same as the session.
 */
#include "harness/round_trip/format_limits.h"
#include "pptx/write/save/opened_deck.h"
#include "pptx/write/slide/slide_fixture.h"

namespace korvelin::test {
namespace {

// The slide opened here has no shapes, and the first element pasted into it is written with the id
// 2, on which the expected markup relies.
class NewElement : public SlideTest {
 protected:
  void SetUp() override { open(""); }

  // Wraps the members into one element with a fixed frame, at 1, 2 and 3 by 4 in size. There has
  // to be at least one member, as a comma stands before them. The id x is not kept in the file.
  void paste(std::string_view members) {
    edit("element_paste", 0,
         concat(
             {R"("elements":[{"id":"x","transform":{"x":1,"y":2,"width":3,"height":4,"rotation":0},)", members, "}]"}));
  }
};

TEST_F(NewElement, AShapeStatesEverythingItHas) {
  // The fill is given twice, as a plain colour and as a theme colour with an operation. The
  // theme's must win, so that the shape follows a change of colours.
  paste(R"("kind":"shape","preset":"roundRect","adjust":[{"name":"adj","formula":"val 5"}],"flipV":true,"text":"a\nb",)"
        R"("align":"center","fill":"#FFFFFF","fillAlpha":40,"decorative":true,)"
        R"("fillTheme":{"slot":"lt1","scheme":"bg1","ops":[{"op":"lumMod","value":75000}]},)"
        R"("effects":{"reflection":{"alpha":50,"size":90,"blur":6,"distance":0,"direction":270}})");
  // Percentages are written in thousandths, so the fill's alpha of 40 becomes 40000, and angles in
  // sixty-thousandths of a degree, so 270 becomes 16200000. The line break in the text makes two
  // paragraphs, and each states the alignment.
  EXPECT_THAT(
      save(),
      HasSubstr(concat(
          {R"(<p:sp><p:nvSpPr><p:cNvPr id="2" name="Shape 2"><a:extLst><a:ext uri="{C183D7F6-B498-43B3-948B-1728B52AA6E4}">)"
           R"(<adec:decorative xmlns:adec=")",
           uri_of(adec::ns),
           R"(" val="1"/></a:ext></a:extLst></p:cNvPr><p:cNvSpPr/><p:nvPr/></p:nvSpPr><p:spPr><a:xfrm flipV="1">)"
           R"(<a:off x="1" y="2"/><a:ext cx="3" cy="4"/></a:xfrm><a:prstGeom prst="roundRect"><a:avLst>)"
           R"(<a:gd name="adj" fmla="val 5"/></a:avLst></a:prstGeom><a:solidFill><a:schemeClr val="bg1"><a:lumMod val="75000"/>)"
           R"(<a:alpha val="40000"/></a:schemeClr></a:solidFill><a:effectLst><a:reflection blurRad="6" stA="50000" endA="300" )"
           R"(endPos="90000" dist="0" dir="16200000" fadeDir="16200000" sy="-100000" algn="tl" rotWithShape="0"/>)"
           R"(</a:effectLst></p:spPr><p:txBody><a:bodyPr rtlCol="0" anchor="t"/><a:lstStyle/><a:p><a:pPr algn="ctr"/>)"
           R"(<a:r><a:t>a</a:t></a:r></a:p><a:p><a:pPr algn="ctr"/><a:r><a:t>b</a:t></a:r></a:p></p:txBody></p:sp>)"})));
}

// Its font is the theme's body font, which it names as that. Its size and colour are what the file gives a text box
// that states none, so its runs state neither.
TEST_F(NewElement, ATextBoxStatesItsStyleAndKeepsItsGeometry) {
  paste(R"("kind":"text","preset":"ellipse","text":"x",)"
        R"("paragraphs":[{"level":2,"bullet":{"kind":"char","char":"-"},"spaceBefore":{"points":6}}])");
  // The margin is two levels of 457200 plus the 285750 that the bullet hangs back, which makes
  // 1200150. A spacing of 6 points is written in hundredths, as 600.
  EXPECT_THAT(save(),
              HasSubstr(R"(<a:prstGeom prst="ellipse"><a:avLst/></a:prstGeom><a:noFill/></p:spPr><p:txBody>)"
                        R"(<a:bodyPr rtlCol="0" wrap="square"/><a:lstStyle/><a:p><a:pPr lvl="2" marL="1200150" )"
                        R"(indent="-285750"><a:spcBef><a:spcPts val="600"/></a:spcBef><a:buChar char="-"/></a:pPr>)"
                        R"(<a:r><a:rPr lang="en-US" dirty="0"><a:latin typeface="+mn-lt"/></a:rPr><a:t>x</a:t></a:r>)"
                        R"(</a:p>)"));
}

// Works on the model directly, without a host, so that the element can be given a style but no
// runs, a state in which the writer has to take the emphasis from the style.
TEST(NewTextBox, StatesTheEmphasisOfItsStyle) {
  pptx::OpenedDeck opened = pptx::OpenedDeck::with_slides();
  TextElement box{.style = {.font_family = "Body", .font_size = 18, .color = "#101010"}};
  box.text = "x";
  box.style.bold = box.style.italic = box.style.caps = true;
  opened.slide().elements.push_back(Element{.content = std::move(box), .id = "slide1-3"});
  const pptx::OpenedDeck saved = opened.save();
  EXPECT_THAT(saved.text("/ppt/slides/slide1.xml"),
              HasSubstr(R"(<a:rPr lang="en-US" dirty="0" b="1" i="1" cap="all">)"));
  // Once read back, the emphasis is found in the run, because the file states it there.
  const TextRun& run = saved.deck.slides[0]->elements.back()->as<TextElement>()->runs.at(0);
  EXPECT_EQ(std::tuple(run.bold, run.italic, run.cap), std::tuple(true, true, TextCap::all));
}

// A file shows a new text box in the emphasis of its default text style, and so does the model.
TEST(NewTextBox, TakesTheEmphasisOfTheDefaultTextStyle) {
  DeckBuilder builder;
  // Bold stands in the defaults for all levels and the other two in those of the first level, so
  // the flags come out right just when both are taken into account.
  builder.replace(builder.presentation, "</p:presentation>",
                  R"(<p:defaultTextStyle><a:defPPr><a:defRPr b="1"/></a:defPPr><a:lvl1pPr><a:defRPr i="1" cap="all"/>)"
                  "</a:lvl1pPr></p:defaultTextStyle></p:presentation>");
  builder.add_slide("");
  Host host = Host::with_package(builder.bytes());
  const json::Value answer = host.ok("element_insert", R"({"slideId":"slide1","element":{"kind":"text","text":"x",
      "transform":{"x":1,"y":2,"width":300,"height":400,"rotation":0}}})"_json);
  const std::string id(*answer["element"]["id"].as_string());
  const json::Value inserted = host.element(id);
  for (const char* flag : {"bold", "italic", "caps"}) EXPECT_EQ(inserted["style"][flag], true) << flag;
  // A file holds the emphasis in its runs.
  const auto shown_runs = [&](Host& from) { return with_id(shown(from.deck())["slides"][0]["elements"], id)["runs"]; };
  // The saved file must show the same runs as the session, or the text would change its look on
  // the next opening.
  Host reopened = Host::with_package(host.save());
  EXPECT_EQ(shown_runs(reopened), shown_runs(host));
}

// A new text box shows the font and the size of the default text style, as one that the file has and that states
// nothing does; and so does the file.
TEST(NewTextBox, TakesTheFontAndTheSizeOfTheDefaultTextStyle) {
  // The first typeface is a font by name, the second a reference to the theme's heading font,
  // which the model calls Heading and must not turn into a fixed name.
  for (const auto& [typeface, family] : {std::pair("Georgia", "Georgia"), std::pair("+mj-lt", "Heading")}) {
    DeckBuilder builder;
    builder.replace(builder.presentation, "</p:presentation>",
                    concat({R"(<p:defaultTextStyle><a:lvl1pPr><a:defRPr sz="2400"><a:latin typeface=")", typeface,
                            R"("/></a:defRPr></a:lvl1pPr></p:defaultTextStyle></p:presentation>)"}));
    // This box states neither font nor size and is the measure for the inserted one.
    builder.add_slide(shape({2, "", frame(0, 0, 900000, 900000), text_body("<a:p><a:r><a:t>T</a:t></a:r></a:p>")}));
    Host host = Host::with_package(builder.bytes());
    const json::Value answer = host.ok("element_insert", R"({"slideId":"slide1","element":{"kind":"text","text":"x",
        "transform":{"x":1,"y":2,"width":300,"height":400,"rotation":0}}})"_json);
    const std::string id(*answer["element"]["id"].as_string());
    const auto look = [&](Host& from, const std::string& of) {
      const json::Value style = from.element(of)["style"];
      return std::pair(style["fontFamily"], style["fontSize"]);
    };
    // The size of 2400 is in hundredths of a point, hence 24. Checking the file's own box first
    // tells a fault in reading the default style from one in the insertion, which the next line
    // tests.
    EXPECT_EQ(look(host, "slide1-2"), std::pair(json::Value(family), json::Value(24.0))) << typeface;
    EXPECT_EQ(look(host, id), look(host, "slide1-2")) << typeface;
    Host reopened = Host::with_package(host.save());
    EXPECT_EQ(look(reopened, id), look(host, id)) << typeface;
  }
}

// The stroke must go to an ink part, with the name and the alternative text on the slide. A
// centimetre has 360000 units, so a width of 90000 becomes 0.25 cm, and the points are written as
// pairs with commas between them.
TEST_F(NewElement, InkGetsAPartOfItsOwn) {
  paste(R"("kind":"ink","altText":"Tick","color":"accent2","width":90000,"path":{"width":9,"height":7},)"
        R"("points":[{"x":0,"y":1},{"x":9,"y":7}])");
  EXPECT_THAT(save(), HasSubstr(R"(<p14:cNvPr id="2" name="Ink 2" descr="Tick"/>)"));
  const std::string ink = save("/ppt/ink/ink1.xml");
  EXPECT_THAT(ink,
              HasSubstr(R"(<inkml:brush xml:id="br0"><inkml:annotation type="themeColor">accent2</inkml:annotation>)"
                        R"(<inkml:brushProperty name="width" value="0.25" units="cm"/>)"));
  EXPECT_THAT(ink, HasSubstr(R"(brushRef="#br0">0 1, 9 7</inkml:trace></inkml:ink>)"));
}

TEST_F(NewElement, APlaceholderOfANewSlideTakesTheLayoutsMarkAndStatesNothingInherited) {
  const json::Value added = host_.ok("slide_add", json::Object{{"after", "slide1"}, {"layoutId", "slideLayout1"}});
  // The slide's id is taken from the answer to slide_add. The flag has to end up on the root of
  // the new slide.
  host_.ok("slide_hide_master_shapes", json::Object{{"slideIds", json::Array{added["slide"]["id"]}}, {"hidden", true}});
  const std::string slide = save("/ppt/slides/slide2.xml");
  EXPECT_THAT(slide, HasSubstr(R"( showMasterSp="0"><p:cSld><p:spTree>)"));
  // The shape properties and the body properties are empty, so place, geometry and text format
  // come from the layout. A value stated here would stop the placeholder from following it.
  EXPECT_THAT(slide, HasSubstr(R"(<p:cNvSpPr><a:spLocks noGrp="1"/></p:cNvSpPr><p:nvPr><p:ph type="title"/></p:nvPr>)"
                               R"(</p:nvSpPr><p:spPr/><p:txBody><a:bodyPr/><a:lstStyle/><a:p></a:p></p:txBody>)"));
}

TEST_F(NewElement, ACopiedPlaceholderKeepsAGeometryOfItsOwn) {
  open(shape({4, R"(<p:ph idx="1"/>)", concat({frame(100, 200, 300, 400), R"(<a:prstGeom prst="chevron"/>)"}),
              R"(<p:txBody><a:bodyPr/><a:p><a:r><a:t>x</a:t></a:r></a:p></p:txBody>)"}));
  // SetUp has already put an empty slide into the builder, so the placeholder stands on slide2 and
  // its copy becomes slide3.
  host_.ok("slide_duplicate", json::Object{{"slideId", "slide2"}});
  EXPECT_THAT(save("/ppt/slides/slide3.xml"),
              HasSubstr(R"(<a:off x="100" y="200"/><a:ext cx="300" cy="400"/></a:xfrm><a:prstGeom prst="chevron"/>)"));
}

// The master's footer has a look of its own, a small text in a colour of the theme, and the layout has no footer. A
// footer that a slide is given states that look, naming the theme's font and colour, as the file of a reader that looks
// no further than the layout needs it, but not the master's size, which has no name and would be the runs' own; the
// session and the saved file show the same, and go on doing so under new colours.
TEST(NewPlaceholder, AFooterThatTheLayoutHasNoSlotForStatesTheMastersLook) {
  DeckBuilder deck;
  // The footer goes into the master alone, which leaves the layout without a slot for it.
  deck.replace(DeckBuilder::master, "</p:spTree>",
               shape({4, R"(<p:ph type="ftr" sz="quarter" idx="11"/>)", frame(4038600, 6356350, 4114800, 365125),
                      R"(<p:txBody><a:bodyPr/><a:lstStyle><a:lvl1pPr><a:defRPr sz="1200"><a:solidFill>)"
                      R"(<a:schemeClr val="accent2"/></a:solidFill></a:defRPr></a:lvl1pPr></a:lstStyle><a:p/>)"
                      R"(</p:txBody>)"}) +
                   "</p:spTree>");
  deck.add_slide("");
  Host host = Host::with_package(deck.bytes());
  host.ok("header_footer_set", R"({"footer":"Draft"})"_json);
  const json::Value footer = host.deck()["slides"][0]["elements"][0];
  ASSERT_EQ(footer["placeholder"], "footer");
  EXPECT_EQ(footer["style"]["fontSize"], 12.0);
  EXPECT_EQ(footer["style"]["color"], "#ED7D31");
  const Bytes saved = host.save();
  const std::string slide(opc::Package::open(saved).value().get("/ppt/slides/slide1.xml")->view());
  // The size is seen in the session as 12 but must not be stated in the slide, while the colour
  // and the font are stated by their names in the theme.
  EXPECT_THAT(slide, Not(HasSubstr(R"(sz="1200")")));
  EXPECT_THAT(slide,
              HasSubstr(R"(<a:solidFill><a:schemeClr val="accent2"/></a:solidFill><a:latin typeface="+mn-lt"/>)"));
  Host reopened = Host::with_package(saved);
  EXPECT_EQ(reopened.deck()["slides"][0]["elements"][0], footer);
  // Both decks are recoloured, the session and the file reopened from it. A colour written as a
  // plain value would stay the same in the reopened one.
  for (Host* each : {&host, &reopened}) each->ok("theme_colors", R"({"colorsId":"green"})"_json);
  const json::Value recolored = host.deck()["slides"][0]["elements"][0];
  // Makes sure that the new colours do change the footer; otherwise the equalities around it would
  // hold without proving anything.
  EXPECT_NE(recolored["style"]["color"], footer["style"]["color"]);
  EXPECT_EQ(reopened.deck()["slides"][0]["elements"][0], recolored);
  EXPECT_EQ(Host::with_package(host.save()).deck()["slides"][0]["elements"][0], recolored);
}

// Puts one deck through a row of changes that build on each other and saves after each, asking
// that the runs of the first slide still state nothing. The search is for rPr with a small r, so
// a:endParaRPr does not count as a match.
TEST(NewPlaceholder, FollowsEveryThemeWithoutStatingItsLook) {
  Host host = Host::with_new_deck();
  const auto expect_nothing_stated = [&](std::string_view op, const json::Value& params) {
    host.ok(op, params);
    EXPECT_THAT(std::string(opc::Package::open(host.save())->get("/ppt/slides/slide1.xml")->view()),
                Not(HasSubstr("rPr")))
        << op << params;
  };
  const json::Value themes = host.ok("theme_list")["themes"];
  // Starts from the second theme of the list. The list must not be empty, as a span cannot be cut
  // beyond its end.
  for (const json::Value& theme : std::span(themes.items()).subspan(1)) {
    expect_nothing_stated("theme_apply", json::Object{{"themeId", theme["id"]}});
    expect_nothing_stated("background_apply", json::Object{{"style", 4}});
  }
  expect_nothing_stated("theme_colors", json::Object{{"colorsId", "office-2013-2022"}});
  expect_nothing_stated("page_size_set", json::Object{{"width", 4000000}, {"height", 3000000}});
  // The layouts are held in a variable of the loop because items gives a view into them, and a
  // temporary would be gone before the loop is through.
  for (const json::Value layouts = host.deck()["layouts"]; const json::Value& layout : layouts.items()) {
    expect_nothing_stated("slide_apply_layout", json::Object{{"slideId", "slide2"}, {"layoutId", layout["id"]}});
  }
}

}  // namespace
}  // namespace korvelin::test
