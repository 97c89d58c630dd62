/*
 * Checks what single edits do to the markup of a slide that a file already has: what they change,
 * what they must leave alone, and what is reported as lost. A test puts a slide together with
 * builder_, often swapping in a spelling that the builder does not write, then opens it, sends
 * edits by element number and searches the saved part for the expected text. The losses are read
 * after the save. Tests with several cases start each from a new DeckBuilder, so that no part or
 * relationship of the last case is left over.
 */
#include <algorithm>

#include "harness/sample_media.h"
#include "pptx/write/slide/slide_fixture.h"

namespace korvelin::test {
namespace {

using ElementPatch = SlideTest;

// Members of an edit, without the outer braces, as edit takes them. The radius comes out as
// rad="5", and the full alpha of 100 adds no child to the colour.
constexpr std::string_view glow = R"("effects":{"glow":{"color":"accent1","alpha":100,"radius":5}})";

TEST_F(ElementPatch, SeveralEditsOfOneSelfClosingElementAllTakeEffect) {
  builder_.add_slide(shape({2, R"(<p:ph type="title"/>)", "", text_body("<a:p/>")}));
  // Swaps in the self-closed spelling that the test is about: the element has to be opened up once
  // and then take the children of several edits.
  builder_.replace(slide_part, "<p:spPr></p:spPr>", "<p:spPr/>");
  open();
  // The glow is set first, yet it is expected last, behind the frame, the fill and the line: the
  // children stand in the order that the schema asks for, not in that of the edits.
  edit("element_update", 2, glow);
  edit("element_update", 2,
       R"("transform":{"x":1,"y":2,"width":3,"height":4},"fill":"#abc","line":{"color":"dk1","width":5},)"
       R"("lockAspect":true,"link":{"kind":"macro","name":"Go"})");
  edit("element_visibility", 2, R"("hidden":true)");
  edit("element_lock", 2, R"("noSelect":true)");
  edit("element_alt_text", 2, R"("altText":"<a>")");
  const std::string slide = save();
  // The angle brackets of the alternative text must be escaped inside the attribute. The macro has
  // no relationship, so its r:id is empty and the action names it.
  EXPECT_THAT(slide, HasSubstr(R"(<p:cNvPr hidden="1" descr="&lt;a&gt;" id="2" name="Shape 2">)"
                               R"(<a:hlinkClick r:id="" action="ppaction://macro?name=Go"/></p:cNvPr>)"));
  EXPECT_THAT(slide, HasSubstr(R"( noChangeShapeType="1" noChangeAspect="1"/></p:cNvSpPr>)"));
  // The short colour #abc is doubled digit by digit to AABBCC, and a line given without a dash is
  // written with a solid one.
  EXPECT_THAT(slide,
              HasSubstr(concat(
                  {"<p:spPr>", frame(1, 2, 3, 4),
                   R"(<a:solidFill><a:srgbClr val="AABBCC"/></a:solidFill><a:ln w="5"><a:solidFill>)"
                   R"(<a:schemeClr val="dk1"/></a:solidFill><a:prstDash val="solid"/></a:ln><a:effectLst>)"
                   R"(<a:glow rad="5"><a:schemeClr val="accent1"></a:schemeClr></a:glow></a:effectLst></p:spPr>)"})));
}

// Once a frame is rewritten, flipH="true" is spelled 1 and flipV="0", the default, is left out,
// while rot stays as the file had it. The edit gives x alone, so y must keep the 200 of the
// rectangle.
TEST_F(ElementPatch, AMovedShapeSpellsItsFlipsAnew) {
  open(replace_all(rectangle(2), "<a:xfrm>", R"(<a:xfrm rot="0" flipH="true" flipV="0">)"));
  edit("element_update", 2, R"("transform":{"x":7})");
  EXPECT_THAT(save(), HasSubstr(R"(<a:xfrm rot="0" flipH="1"><a:off x="7" y="200"/>)"));
}

TEST_F(ElementPatch, AnEffectListInAnExtensionIsNotTheShapes) {
  const std::string_view hidden = R"(<a:extLst><a:ext uri="x"><h xmlns="urn:h"><a:effectLst/></h></a:ext></a:extLst>)";
  open(rectangle(2, "", hidden));
  // The list inside the extension has the same name and namespace as the shape's own. Looking
  // through all descendants would find it and put the glow there; the new list belongs before
  // a:extLst, with the extension unchanged.
  edit("element_update", 2, glow);
  EXPECT_THAT(save(), HasSubstr(concat({"</a:glow></a:effectLst>", hidden})));
}

TEST_F(ElementPatch, TakingAwayEffectsThatTheStyleWouldSupplyIsStated) {
  open(rectangle(
      2, R"(<p:style><a:lnRef idx="1"/><a:fillRef idx="0"/><a:effectRef idx="1"/><a:fontRef idx="none"/></p:style>)",
      R"(<a:effectLst><a:softEdge rad="1"/></a:effectLst>)"));
  // The effectRef of the style has index 1 and so points to an effect of the theme. Simply
  // dropping the list would let that effect show, which is why an empty list is expected.
  edit("element_update", 2, R"("effects":null)");
  EXPECT_THAT(save(), HasSubstr("<a:effectLst/></p:spPr>"));
}

TEST_F(ElementPatch, InsertedMarkupUsesThePartsPrefixesAndDeclaresMissingOnes) {
  builder_.add_slide(rectangle(2));
  std::string text(builder_.package().get(slide_part)->view());
  // Start tags, end tags and the declaration have to change together, or the part would use a
  // prefix that is bound to nothing.
  for (const auto& [from, to] : {std::pair("<a:", "<d:"), {"</a:", "</d:"}, {"xmlns:a=", "xmlns:d="}}) {
    text = replace_all(text, from, to);
  }
  // Leaves the prefix r bound, but to another namespace, so a new link cannot use it for its id.
  // The expected markup declares r1 on the link itself.
  builder_.package().put(slide_part, replace_all(text, concat({"\"", uri_of(r::ns), "\""}), "\"urn:other\""));
  open();
  edit("element_update", 2, R"("link":{"kind":"url","url":"https://example.org/"})");
  EXPECT_THAT(save(), HasSubstr(concat({"<d:hlinkClick xmlns:r1=\"", uri_of(r::ns), R"(" r1:id="rId2"/>)"})));
}

// The sound of a click is the file's: a new link plays it on, and one taken away takes it along, which is stated.
TEST_F(ElementPatch, AClickSoundStaysWithANewLinkAndGoesWithTheLink) {
  const struct {
    std::string_view link;
    bool keeps_sound;
    std::string_view losses;
  } cases[] = {
      {R"({"kind":"url","url":"https://example.org/"})", true, ""},
      {R"({"kind":"macro","name":"Go"})", true, ""},
      {"null", false, "link slide1-2;"},
  };
  for (const auto& item : cases) {
    SCOPED_TRACE(item.link);
    builder_ = DeckBuilder();
    const std::string slide = builder_.add_slide(rectangle(2));
    // The sound goes in first because its relationship id, which add_part returns, is needed in
    // the markup that embeds it.
    const std::string sound =
        builder_.add_part(slide, {"/ppt/media/audio1.wav", "audio", base64_decode(wav_data(100)).value(), "audio/wav"});
    // Opens up the self-closed p:cNvPr, so the replacement has to bring the end tag along.
    builder_.replace(
        slide, R"(name="Shape 2"/>)",
        concat({R"(name="Shape 2"><a:hlinkClick r:id="" action="ppaction://hlinkshowjump?jump=nextslide">)",
                R"(<a:snd r:embed=")", sound, R"(" name="chime.wav"/></a:hlinkClick></p:cNvPr>)"}));
    open();
    edit("element_update", 2, concat({R"("link":)", item.link}));
    const std::string saved = save();
    EXPECT_EQ(saved.contains(concat({R"(<a:snd r:embed=")", sound, R"(" name="chime.wav"/></a:hlinkClick>)"})),
              item.keeps_sound);
    const auto relationships = saved_.relationships(slide).value();
    // Markup, relationship and media part have to agree: when the sound goes, neither a
    // relationship that nothing uses nor a part without a relationship may stay behind.
    EXPECT_EQ(std::ranges::find(relationships, sound, &opc::Relationship::id) != relationships.end(), item.keeps_sound);
    EXPECT_EQ(saved_.contains("/ppt/media/audio1.wav"), item.keeps_sound);
    EXPECT_EQ(losses_, item.losses);
  }
}

// A table keeps the cells of its markup when rows are added, but one whose rows lack cells of its grid is written anew
// from the model, which holds no sound of a click.
TEST_F(ElementPatch, ATableStatesTheClickSoundsOfTheCellsItCannotKeep) {
  // The grids are what sets the last two cases apart. One column of 200 matches the single cell of
  // the row; two columns of 100 make up the same width but leave the row one cell short.
  const struct {
    std::string_view op;
    std::string_view members;
    std::string_view grid;
    bool keeps_sound;
    std::string_view losses;
  } cases[] = {
      {"table_cell_format", R"("cell":{"row":0,"column":0},"anchor":"middle")", R"(<a:gridCol w="200"/>)", true, ""},
      {"table_row_insert", R"("index":1)", R"(<a:gridCol w="200"/>)", true, ""},
      {"table_row_insert", R"("index":1)", R"(<a:gridCol w="100"/><a:gridCol w="100"/>)", false, "link slide1-3;"},
  };
  for (const auto& item : cases) {
    SCOPED_TRACE(item.op);
    builder_ = DeckBuilder();
    const std::string slide = builder_.add_slide(concat(
        {R"(<p:graphicFrame><p:nvGraphicFramePr><p:cNvPr id="3" name="Table"/><p:cNvGraphicFramePr/><p:nvPr/>)",
         R"(</p:nvGraphicFramePr><p:xfrm><a:off x="1" y="2"/><a:ext cx="200" cy="100"/></p:xfrm><a:graphic>)",
         R"(<a:graphicData uri="http://schemas.openxmlformats.org/drawingml/2006/table"><a:tbl><a:tblPr/><a:tblGrid>)",
         item.grid, R"(</a:tblGrid><a:tr h="100"><a:tc><a:txBody><a:bodyPr/><a:lstStyle/><a:p><a:r><a:rPr>)",
         R"(<a:hlinkClick r:id="" action="X"/></a:rPr><a:t>go</a:t></a:r></a:p></a:txBody><a:tcPr/></a:tc></a:tr>)",
         "</a:tbl></a:graphicData></a:graphic></p:graphicFrame>"}));
    const std::string sound =
        builder_.add_part(slide, {"/ppt/media/audio1.wav", "audio", base64_decode(wav_data(100)).value(), "audio/wav"});
    // A sound can be related to a slide once the slide exists, so the table goes in with a plain
    // action first and gets its sound in this second step.
    builder_.replace(slide, R"(action="X"/>)",
                     concat({R"(action="ppaction://hlinkshowjump?jump=nextslide"><a:snd r:embed=")", sound,
                             R"(" name="chime.wav"/></a:hlinkClick>)"}));
    open();
    edit(item.op, 3, item.members);
    EXPECT_EQ(save().contains("<a:snd "), item.keeps_sound);
    EXPECT_EQ(losses_, item.losses);
  }
}

// The model holds no sound of a click, but a duplicated slide is written from its original's markup.
TEST_F(ElementPatch, ACopyOfAShapeThatPlaysASoundKeepsTheSound) {
  const std::string slide = builder_.add_slide(rectangle(2) + rectangle(3));
  const std::string sound =
      builder_.add_part(slide, {"/ppt/media/audio1.wav", "audio", base64_decode(wav_data(100)).value(), "audio/wav"});
  builder_.replace(slide, R"(name="Shape 2"/>)",
                   concat({R"(name="Shape 2"><a:hlinkClick r:id="" action="ppaction://hlinkshowjump?jump=nextslide">)",
                           R"(<a:snd r:embed=")", sound, R"(" name="chime.wav"/></a:hlinkClick></p:cNvPr>)"}));
  open();
  host_.ok("slide_duplicate", json::Object{{"slideId", "slide1"}});
  const std::string copy = save("/ppt/slides/slide2.xml");
  // The expectation stops before the embedded id, since the copy has relationships of its own and
  // their ids may differ from the original's.
  EXPECT_THAT(copy, HasSubstr(R"(action="ppaction://hlinkshowjump?jump=nextslide"><a:snd r:embed=")"));
  EXPECT_EQ(losses_, "");
}

TEST_F(ElementPatch, TheEditorsOwnPresetsAreStoredAsShapeTypes) {
  open(rectangle(2) + rectangle(3) + rectangle(4));
  // The host's name for this shape differs from the file's, flowChartInputOutput, which is what
  // the save must write.
  edit("shape_geometry", 2, R"("preset":"flowChartData")");
  edit("shape_geometry", 3, R"("preset":"freeform")");
  // The path mixes spellings, with and without a space after the L, and the rotation is far beyond
  // a full turn; neither may keep the shape from being written.
  edit(
      "element_paste", 0,
      R"("elements":[{"id":"x","kind":"shape","preset":"scribble","fill":null,"text":"","paths":[{"d":"M0 0 L 50 50 L60 60"}],)"
      R"("transform":{"x":1,"y":2,"width":3,"height":4,"rotation":1e9}}])");
  const std::string slide = save();
  EXPECT_THAT(slide, HasSubstr(R"(prst="flowChartInputOutput")"));
  // Coordinates are written a thousandfold, so 60 becomes 60000, and the path ends after its last
  // line without being closed.
  EXPECT_THAT(slide, HasSubstr(R"(<a:lnTo><a:pt x="60000" y="60000"/></a:lnTo></a:path>)"));
  // Freeform set by its name alone counts as a loss, while the scribble, which brings its paths
  // with it, does not.
  EXPECT_EQ(losses_, "preset slide1-3;");
}

// Text on a connector is lost, but a style's format of its text, where it has none, shows nothing that could be.
TEST_F(ElementPatch, AConnectorTakesNoText) {
  const std::string connector =
      concat({R"(<p:cxnSp><p:nvCxnSpPr><p:cNvPr id="2" name=""/><p:cNvCxnSpPr/><p:nvPr/></p:nvCxnSpPr><p:spPr>)",
              frame(0, 0, 9, 9), R"(<a:prstGeom prst="bentConnector4"/></p:spPr></p:cxnSp>)"});
  // The type is named so that the braced list in the loop below has an element type that can be
  // deduced.
  struct Case {
    std::string_view op, members, losses;
  };
  for (const auto& [op, members, losses] :
       {Case{"element_update", R"("text":"label")", "text-body slide1-2;"}, Case{"shape_style", R"("style":10)", ""}}) {
    builder_ = DeckBuilder();
    open(connector);
    edit(op, 2, members);
    // An empty text body is ruled out as well as the word, because the format has no place for one
    // in a p:cxnSp.
    EXPECT_THAT(save(), AllOf(Not(HasSubstr("label")), Not(HasSubstr("txBody")))) << op;
    EXPECT_EQ(losses_, losses) << op;
  }
}

// A text box in the file's text colour takes a new theme's look for free text, which the file's text colour need not
// be under that theme: its runs state the look then, whether they stated the text colour or nothing.
TEST_F(ElementPatch, TextInTheFilesTextColourStatesTheLookOfANewThemesFreeText) {
  // Makes the text colour of the file black, a value that the new theme's dk1 does not share, so
  // the two can be told apart below.
  builder_.replace(DeckBuilder::theme, R"(val="101010")", R"(val="000000")");
  builder_.replace(DeckBuilder::presentation, "</p:presentation>",
                   R"(<p:defaultTextStyle><a:lvl1pPr><a:defRPr><a:solidFill><a:schemeClr val="tx1"/></a:solidFill>)"
                   R"(</a:defRPr></a:lvl1pPr></p:defaultTextStyle></p:presentation>)");
  const auto box = [](int id, std::string_view properties) {
    return shape({id, "", frame(0, 0, 914400, 914400),
                  text_body(concat({"<a:p><a:r>", properties, "<a:t>t</a:t></a:r></a:p>"}))});
  };
  // The first box gets tx1 from the default text style and the second names it in its run. Left
  // alone, both would turn to the dk1 of the new theme.
  open(box(2, R"(<a:rPr lang="en-US"/>)") +
       box(3, R"(<a:rPr lang="en-US"><a:solidFill><a:schemeClr val="tx1"/></a:solidFill></a:rPr>)"));
  // The new theme's text colour is not the colour that it gives free text.
  const json::Value theme = host_.ok("theme_apply", R"({"themeId":"badge"})"_json)["theme"];
  // If dk1 were black as well, the colours below would come out right even with nothing stated in
  // the runs, and the test would show nothing.
  ASSERT_NE(theme["colors"]["dk1"], "#000000");
  const auto colors = [](Host& host) {
    const json::Value elements = host.deck()["slides"][0]["elements"];
    json::Array shown;
    for (const json::Value& element : elements.items()) shown.push_back(element["style"]["color"]);
    return shown;
  };
  EXPECT_EQ(colors(host_), (json::Array{"#000000", "#000000"}));
  // Reading the saved bytes shows that the colour is held by the file and not just by the session.
  Host reopened = Host::with_package(host_.save());
  EXPECT_EQ(colors(reopened), colors(host_));
}

using SlidePatch = SlideTest;

// Both flags stand on the slide's root, as attributes that say the opposite and show by default.
TEST_F(SlidePatch, TheFlagsOfASlideAreStatedOnItsRootWhileTheyAreSet) {
  // The two operations name their target differently, one by a single slideId, the other by a list
  // of slideIds.
  const auto hide = [&](bool hidden) {
    host_.ok("slide_hide", json::Object{{"slideId", "slide1"}, {"hidden", hidden}});
    host_.ok("slide_hide_master_shapes", json::Object{{"slideIds", json::Array{"slide1"}}, {"hidden", hidden}});
  };
  open(rectangle(2));
  hide(true);
  EXPECT_THAT(save(), HasSubstr(R"(<p:sld show="0" showMasterSp="0" xmlns)"));

  // A second deck state with the other spelling, false in place of 0, which has to be read as
  // hidden too.
  builder_.replace(slide_part, "<p:sld ", R"(<p:sld show="false" showMasterSp="0" )");
  open();
  EXPECT_EQ(host_.deck()["slides"][0]["hidden"], true);
  EXPECT_EQ(host_.deck()["slides"][0]["hidesMasterShapes"], true);
  // Showing is the default, so a cleared flag must leave its attribute out, not turn it to 1.
  hide(false);
  EXPECT_THAT(save(), HasSubstr("<p:sld xmlns"));
}

}  // namespace
}  // namespace korvelin::test
