/*
 * Checks how what stands on a slide comes out as elements of the opened deck. The tests write
 * slide XML, edit the layout or master where inheritance is at stake, and match the element with a
 * partial JSON pattern. Warnings are compared as a whole list in order, so an extra one fails too.
 * A builder may be edited and opened again.
 */
#include "reading.h"
#include "support/text.h"

namespace korvelin::test {
namespace {

std::string group(int id, std::string_view transform, std::string_view members) {
  return fmt::format(
      R"(<p:grpSp><p:nvGrpSpPr><p:cNvPr id="{}" name="Group"/></p:nvGrpSpPr><p:grpSpPr>{}</p:grpSpPr>{}</p:grpSp>)", id,
      transform, members);
}

// The second argument goes into the nvPr element, where a video names its media. A timing must
// target the id 2.
std::string picture(std::string_view blip_fill, std::string_view application = "") {
  return fmt::format(
      R"(<p:pic><p:nvPicPr><p:cNvPr id="2" name="Picture"/><p:nvPr>{}</p:nvPr></p:nvPicPr><p:blipFill>{}</p:blipFill><p:spPr>{}</p:spPr></p:pic>)",
      application, blip_fill, frame(0, 0, 10, 10));
}

TEST(ReadShapes, ADrawnShapeCarriesWhatItsTextInheritsInItsRuns) {
  // The width huge is not one the format knows, and the tail end comes out as med.
  const std::string properties = frame(0, 0, 200, 100) + R"(<a:prstGeom prst="roundRect"/><a:ln>)" + solid("accent2") +
                                 R"(<a:tailEnd type="arrow" w="huge"/></a:ln>)";
  // The properties hold no fill, so the fill reference supplies accent1. The font reference gives
  // both runs the Body font, while its bg1 colours run a alone, since run b states accent3.
  const std::string rest =
      R"(<p:style><a:fillRef idx="1"><a:schemeClr val="accent1"/></a:fillRef><a:fontRef idx="minor"><a:schemeClr val="bg1"/></a:fontRef></p:style>)" +
      text_body(R"(<a:p><a:pPr algn="r"/>)" + run("a") + run("b", "", solid("accent3")) + "</a:p>");
  const Reading read(shape({2, "", properties, rest}));
  EXPECT_THAT(read.element(), Fits(R"({"kind":"shape","preset":"roundRect","paths":[{}],"align":"right",
      "fill":"#4472C4","fillTheme":{"slot":"accent1"},"lineTheme":{"slot":"accent2"},"lineTail":{"kind":"arrow","width":"med"},
      "runs":[{"font":"Body","color":"#FEFEFE","colorTheme":{"slot":"lt1","scheme":"bg1"}},{"font":"Body","color":"#A5A5A5"}]})"_json));
}

TEST(ReadShapes, NonVisualPropertiesAreRead) {
  const Reading read(replace_all(
      text_box("<a:p/>"), R"(name="Shape 2"/><p:cNvSpPr/>)",
      R"(descr="Alt" hidden="1"><a:extLst><a:ext><adec:decorative val="1")" + bind(xml::Ns::adec) +
          R"(/></a:ext></a:extLst></p:cNvPr><p:cNvSpPr><a:spLocks noSelect="1" noChangeAspect="true"/></p:cNvSpPr>)"));
  EXPECT_THAT(
      read.element(),
      Fits(
          R"({"id":"slide1-2","kind":"text","altText":"Alt","hidden":true,"decorative":true,"noSelect":true,"lockAspect":true})"_json));
}

TEST(ReadShapes, APlaceholderInheritsFromItsLayoutAndThenItsMaster) {
  DeckBuilder builder;
  builder.add_slide(
      shape({5, R"(<p:ph type="ctrTitle"/>)", "",
             R"(<p:txBody><a:bodyPr tIns="5"/><a:p>)" + run("a") + run("b", R"(b="0")") + "</a:p></p:txBody>"}));
  builder.replace(builder.master, "<a:bodyPr/>",
                  R"(<a:bodyPr anchor="b" lIns="1" rIns="2"><a:normAutofit fontScale="62.5%"/></a:bodyPr>)");
  // The nearest statement wins for each inset by itself: left is 3 from the layout over the
  // master's 1, top 5 from the slide, right 2 from the master, and bottom falls back to 45720.
  // Bold comes from the layout's list style until run b turns it off.
  builder.replace(builder.layout, "<a:bodyPr/><a:lstStyle/>",
                  R"(<a:bodyPr lIns="3"/><a:lstStyle><a:lvl1pPr><a:defRPr b="1" sz="3000"/></a:lvl1pPr></a:lstStyle>)");
  builder.replace(builder.layout, "</p:spPr>", solid("accent4") + "</p:spPr>");
  const Reading read(builder);
  EXPECT_THAT(read.element(),
              Fits(R"({"placeholder":"title","placeholderIdx":0,"inherited":true,"transform":{"x":838200,"y":365125},
      "align":"center","anchor":"bottom","fill":"#FFC000","style":{"fontFamily":"Heading","fontSize":30,"bold":true,"colorTheme":null},
      "body":{"insets":{"left":3,"top":5,"right":2,"bottom":45720},"autofit":"shrink","fontScale":62500},
      "runs":[{"bold":true},{"bold":false}]})"_json));
  EXPECT_EQ(read.warnings, Lines{});
}

// A placeholder of another type than its layout's slot of the same index shows what that slot shows, which has the
// master's placeholder of the slot's type behind it.
TEST(ReadShapes, APlaceholderTakesWhatItsLayoutsSlotShows) {
  DeckBuilder builder;
  // Leading with the body's frame makes the edit below land on the master's body and not on its
  // title.
  const std::string body_frame = frame(838200, 1825625, 10515600, 4351338);
  builder.replace(builder.master, body_frame + "</p:spPr><p:txBody><a:bodyPr/>",
                  body_frame + R"(<a:prstGeom prst="roundRect"/>)" + solid("accent1") +
                      R"(</p:spPr><p:txBody><a:bodyPr lIns="7" numCol="2"><a:normAutofit/></a:bodyPr>)");
  // Index 1 is the layout's body slot, so the match goes by index although the type differs. The
  // left inset 7 comes from the master, the right one 9 from the slide.
  const std::string slide = builder.add_slide(
      shape({3, R"(<p:ph type="pic" idx="1"/>)", frame(0, 0, 100, 100),
             R"(<p:txBody><a:bodyPr rIns="9"/><a:lstStyle/><a:p>)" + run("a") + "</a:p></p:txBody>"}));
  const Reading read(builder);
  EXPECT_THAT(read.element(), Fits(R"({"placeholder":"picture","preset":"roundRect","fill":"#4472C4",
      "body":{"insets":{"left":7,"right":9},"columns":{"count":2},"autofit":"shrink"}})"_json));

  // One that states that it has no fill takes the slot's geometry alone.
  builder.replace(slide, frame(0, 0, 100, 100), frame(0, 0, 100, 100) + "<a:noFill/>");
  // A stated noFill ends the search, so the master's accent1 does not show through.
  EXPECT_THAT(Reading(builder).element(), Fits(R"({"preset":"roundRect","fill":null})"_json));
}

TEST(ReadShapes, ASubtitleTakesAfterTheBodyOfAMasterThatHasNoSubtitle) {
  DeckBuilder builder;
  builder.add_slide(shape(
      {2, R"(<p:ph type="subTitle" idx="1"/>)", frame(0, 0, 100, 100), text_body("<a:p>" + run("a") + "</a:p>")}));
  builder.replace(builder.layout, R"(<p:ph type="body" idx="1"/>)", R"(<p:ph type="subTitle" idx="1"/>)");
  // The search text runs to the end of the shape tree, so it fits the last shape alone, the body.
  builder.replace(builder.master, "<a:bodyPr/><a:lstStyle/><a:p/></p:txBody></p:sp></p:spTree>",
                  R"(<a:bodyPr><a:normAutofit/></a:bodyPr><a:lstStyle><a:lvl1pPr><a:defRPr sz="2000"/></a:lvl1pPr>)"
                  "</a:lstStyle><a:p/></p:txBody></p:sp></p:spTree>");
  const Reading read(builder);
  EXPECT_THAT(read.element(),
              Fits(R"({"placeholder":"subtitle","style":{"fontSize":20},"body":{"autofit":"shrink"}})"_json));

  // With two bodies on the master, neither is the one: the subtitle keeps its layout's and the master's text styles.
  builder.replace(builder.master, "</p:spTree>", shape({4, R"(<p:ph type="body" idx="2"/>)", "", ""}) + "</p:spTree>");
  // Size 28 in place of 20 shows that the first body's list style no longer counts.
  const Reading two_bodies(builder);
  EXPECT_THAT(two_bodies.element(), Fits(R"({"placeholder":"subtitle","style":{"fontSize":28},"body":null})"_json));
  EXPECT_EQ(two_bodies.warnings, Lines{});
}

TEST(ReadShapes, WhatCannotBePlacedIsReported) {
  DeckBuilder builder;
  builder.replace(builder.layout, "</p:spTree>", shape({4, R"(<p:ph type="title"/>)", "", ""}) + "</p:spTree>");
  // Shape 2 has no frame and two title slots to take one from, so it is skipped. Shape 7 is as
  // ambiguous but has its own frame, so it stays and only its text style falls back to defaults.
  builder.add_slide(shape({2, R"(<p:ph type="title"/>)", "", ""}) + shape({3, R"(<p:ph type="chart"/>)", "", ""}) +
                    shape({4, R"(<p:ph type="dt"/>)", "", ""}) + shape({5, "", solid("accent1"), ""}) +
                    group(6, "", text_box("")) + picture(R"(<a:blip r:link="rId1"/>)") +
                    "<mc:AlternateContent><mc:Choice/></mc:AlternateContent>" +
                    shape({7, R"(<p:ph type="title"/>)", frame(0, 0, 1, 1), ""}));
  // Alternate content has no name to report, hence the trailing space.
  EXPECT_EQ(
      Reading(builder).warnings,
      (Lines{"skipped slide1: placeholder-ambiguous Shape 2", "skipped slide1: placeholder-chart Shape 3",
             "skipped slide1: placeholder-without-geometry Shape 4", "skipped slide1: shape-without-preset Shape 5",
             "skipped slide1: group-without-geometry Group", "skipped slide1: picture-without-media Picture",
             "skipped slide1: AlternateContent ", "approximated slide1: placeholder-style-ambiguous Shape 7",
             "approximated slide1: text-size-default Shape 7", "approximated slide1: text-color-default Shape 7"}));
}

TEST(ReadShapes, AShapeWithTextButNoOutlineKeepsOnlyItsText) {
  // Without a preset there is no outline to fill or stroke, so fill, line and effects go together
  // and one warning covers them. Shape 5 in the test of what cannot be placed has no text either,
  // and is skipped.
  const std::string look = frame(0, 0, 100, 100) + solid("accent1") + R"(<a:ln w="12700">)" + solid("accent2") +
                           "</a:ln><a:effectLst><a:glow/></a:effectLst>";
  const Reading read(shape({2, "", look, text_body("<a:p>" + run("a") + "</a:p>")}));
  EXPECT_THAT(read.element(),
              Fits(R"({"kind":"text","text":"a","fill":null,"line":null,"effects":null,"preset":null})"_json));
  EXPECT_EQ(read.warnings, Lines{"approximated slide1: shape-without-preset Shape 2"});
}

TEST(ReadShapes, PlaceholdersThatShareAnIndexAreToldApartByType) {
  DeckBuilder builder;
  // Both slots get the largest index that 32 unsigned bits hold, so it must not overflow, and the
  // index alone cannot decide the match.
  builder.replace(builder.layout, R"(<p:ph type="title"/>)", R"(<p:ph type="title" idx="4294967295"/>)");
  builder.replace(builder.layout, R"(<p:ph type="body" idx="1"/>)", R"(<p:ph type="body" idx="4294967295"/>)");
  builder.replace(builder.layout, "<p:spPr></p:spPr>", "<p:spPr>" + frame(1, 2, 3, 4) + "</p:spPr>");
  builder.add_slide(shape({2, R"(<p:ph type="body" idx="4294967295"/>)", "", text_body("<a:p/>")}) +
                    shape({3, R"(<p:ph type="title" idx="4294967295"/>)", "", text_body("<a:p/>")}));
  const Reading read(builder);
  EXPECT_THAT(read.slide()["elements"], Fits(R"([{"placeholder":"body","transform":{"x":838200,"y":1825625}},
      {"placeholder":"title","transform":{"x":1,"y":2}}])"_json));
  EXPECT_EQ(read.warnings, Lines{});
}

TEST(ReadShapes, GroupsAreFlattenedUnderTheOutermostId) {
  // The group maps a child space of 200 by 200 onto 400 by 400, a scale of 2, so the box of 100 by
  // 100 becomes 200 by 200. The flip mirrors its place within the group: x is 400 - 0 - 200 = 200
  // instead of 0.
  const std::string doubling =
      R"(<a:xfrm flipH="1"><a:off x="0" y="0"/><a:ext cx="400" cy="400"/><a:chOff x="0" y="0"/><a:chExt cx="200" cy="200"/></a:xfrm>)";
  const Reading read(group(7, doubling, text_box("")));
  EXPECT_THAT(read.element(),
              Fits(R"({"groupId":"slide1-g7","transform":{"x":200,"y":0,"width":200,"height":200}})"_json));
  EXPECT_EQ(read.warnings, Lines{"approximated slide1: flip Shape 2"});

  std::string nested = text_box("");
  // Ids 10 to 249 make 240 levels, each wrapped around the last, so the outermost group is 249 and
  // gives the id.
  for (int id = 10; id < 250; ++id) nested = group(id, frame(0, 0, 1, 1), nested);
  EXPECT_EQ(Reading(nested).element()["groupId"], "slide1-g249");
}

TEST(ReadShapes, AVideoTakesItsSettingsFromItsPictureAndFromTheTiming) {
  DeckBuilder builder;
  // Percentages come with a sign or in thousandths: 45.5% rounds to 46, 20000 is 20 and -10000 is
  // the fraction -0.1. A trim start of 0 counts as none, and the end 1500.6 rounds to 1501.
  // Bookmarks are sorted by time, and the one at 1e999, which no double can hold, is dropped. The
  // timing finds the picture by its target id 2.
  const std::string slide = builder.add_slide(
      picture(
          R"(<a:blip r:embed="rId2"><a:alphaModFix amt="45.5%"/><a:lum contrast="20000"/></a:blip><a:srcRect l="25%" r="-10000"/>)",
          R"(<a:videoFile r:link="gone"/><p14:media r:embed="rId3"><p14:trim st="0" end="1500.6"/><p14:bmkLst>)"
          R"(<p14:bmk name="B" time="2500"/><p14:bmk name="X" time="1e999"/><p14:bmk name="A" time="10.5"/></p14:bmkLst></p14:media>)"),
      R"(<p:timing><p:video fullScrn="1"><p:cMediaNode vol="50%"><p:cTn repeatCount="indefinite"/><p:spTgt spid="2"/></p:cMediaNode></p:video></p:timing>)");
  // Relationship ids follow the order of these calls. The slide already holds rId1, so the poster
  // gets rId2 and the clip rId3, as the XML above expects; swapping the calls would swap the two.
  builder.add_part(slide, {"/ppt/media/poster.png", "image", "", "image/png"});
  builder.add_part(slide, {"/ppt/media/clip.mp4", opc::rel_type::media, "", "video/mp4"});
  EXPECT_THAT(Reading(builder).element(),
              Fits(R"({"mediaId":"/ppt/media/poster.png","alpha":46,"crop":{"left":0.25,"right":-0.1},
      "recolor":{"contrast":20,"brightness":null},
      "media":{"kind":"video","mediaId":"/ppt/media/clip.mp4","trimStart":null,"trimEnd":1501,"volume":50000,"fullScreen":true,"loopPlay":true,
               "bookmarks":[{"name":"A","time":10.5},{"name":"B"}]}})"_json));
}

TEST(ReadShapes, APictureInAlternateContentTakesItsLookFromTheFillWhosePictureItShows) {
  DeckBuilder builder;
  // Both branches embed the same picture, but only the choice states an opacity and a crop, so
  // reading the fallback would lose both.
  const std::string slide = builder.add_slide(fmt::format(
      R"(<p:pic><p:nvPicPr><p:cNvPr id="2" name="Picture"/><p:cNvPicPr/><p:nvPr/></p:nvPicPr><mc:AlternateContent>)"
      R"(<mc:Choice Requires="p14"><p:blipFill><a:blip r:embed="rId2"><a:alphaModFix amt="50000"/></a:blip>)"
      R"(<a:srcRect l="25000"/></p:blipFill></mc:Choice><mc:Fallback><p:blipFill><a:blip r:embed="rId2"/></p:blipFill>)"
      R"(</mc:Fallback></mc:AlternateContent><p:spPr>{}</p:spPr></p:pic>)",
      frame(0, 0, 10, 10)));
  builder.add_part(slide, {"/ppt/media/poster.png", "image", "", "image/png"});
  EXPECT_THAT(Reading(builder).element(),
              Fits(R"({"mediaId":"/ppt/media/poster.png","alpha":50,"crop":{"left":0.25}})"_json));
}

TEST(ReadShapes, ATableIsMadeRectangular) {
  // The second column has no width and comes out as 1, so the table is 101 wide and 30 + 20 = 50
  // high, whatever the frame's 200 by 100 says. The span of 3 is cut to the 2 columns there are,
  // the first row gains an empty cell under it, and the last row loses its third cell and its
  // rowSpan, which has no row below to reach.
  const Reading read(graphic_frame(
      xml::table_graphic_uri,
      R"(<a:tbl><a:tblPr bandRow="1"><a:tableStyleId> {X} </a:tableStyleId></a:tblPr><a:tblGrid><a:gridCol w="100"/><a:gridCol/></a:tblGrid>)"
      R"(<a:tr h="30"><a:tc gridSpan="3"><a:tcPr marL="0" anchor="ctr"><a:lnL><a:noFill/></a:lnL><a:lnR><a:gradFill/></a:lnR><a:pattFill/></a:tcPr></a:tc></a:tr>)"
      R"(<a:tr h="20"><a:tc rowSpan="2"/><a:tc/><a:tc/></a:tr></a:tbl>)"));
  // A left margin of 0 is kept as stated, while the top one falls back to 45720. The blanks around
  // the style id are trimmed.
  EXPECT_THAT(read.element(),
              Fits(R"({"columns":[100,1],"transform":{"width":101,"height":50},"style":"{X}","bandRow":true,"rows":[
      {"cells":[{"gridSpan":2,"anchor":"middle","insets":{"left":0,"top":45720},"borders":{"left":{"width":9525},"right":null}},{"text":""}]},
      {"cells":[{"rowSpan":null},{}]}]})"_json));
  EXPECT_EQ(read.warnings,
            (Lines{"approximated slide1: fill-pattFill Frame", "approximated slide1: table-merge Frame",
                   "approximated slide1: table-border Frame", "approximated slide1: table-style Frame"}));
}

TEST(ReadShapes, ATranslucentCellKeepsItsColourAndTheTableReportsItsOpacityOnce) {
  std::string cells;
  // Two colours are translucent; the third has an alpha of 100000, which is opaque and no loss.
  // The lumMod after an alpha still counts: accent1, #4472C4, darkens to #203864.
  for (const std::string_view color :
       {R"(<a:srgbClr val="FF0000"><a:alpha val="50000"/></a:srgbClr>)",
        R"(<a:schemeClr val="accent1"><a:alpha val="40%"/><a:lumMod val="50000"/></a:schemeClr>)",
        R"(<a:schemeClr val="accent2"><a:alpha val="100000"/></a:schemeClr>)"}) {
    cells += fmt::format("<a:tc><a:tcPr><a:solidFill>{}</a:solidFill></a:tcPr></a:tc>", color);
  }
  const Reading read(
      graphic_frame(xml::table_graphic_uri,
                    R"(<a:tbl><a:tblGrid><a:gridCol w="10"/><a:gridCol w="10"/><a:gridCol w="10"/></a:tblGrid>)"
                    R"(<a:tr h="10">)" +
                        cells + "</a:tr></a:tbl>"));
  EXPECT_THAT(read.element()["rows"][0]["cells"],
              Fits(R"([{"fill":"#FF0000"},{"fill":"#203864"},{"fill":"#ED7D31"}])"_json));
  EXPECT_EQ(read.warnings, Lines{"approximated slide1: table-cell-alpha Frame"});
}

TEST(ReadShapes, ATableOfMillionsOfImpliedCellsIsSkipped) {
  std::string columns;
  std::string rows;
  // The rows hold no cells, but filling the grid would make 3000 x 3000 = 9,000,000 of them out of
  // 57,000 characters of XML, so the table has to be refused for its dimensions.
  for (int i = 0; i < 3000; ++i) {
    columns += "<a:gridCol/>";
    rows += "<a:tr/>";
  }
  const Reading read(
      graphic_frame(xml::table_graphic_uri, "<a:tbl><a:tblGrid>" + columns + "</a:tblGrid>" + rows + "</a:tbl>"));
  EXPECT_EQ(read.warnings, Lines{"skipped slide1: table-without-grid Frame"});
}

std::string one_cell_table(std::string_view properties, std::string_view paragraph = "") {
  return graphic_frame(xml::table_graphic_uri, concat({"<a:tbl><a:tblPr>", properties,
                                                       R"(</a:tblPr><a:tblGrid><a:gridCol w="100"/></a:tblGrid>)",
                                                       R"(<a:tr h="30"><a:tc><a:txBody><a:bodyPr/><a:p>)", paragraph,
                                                       "</a:p></a:txBody></a:tc></a:tr></a:tbl>"}));
}

TEST(ReadShapes, ATableStyleWithoutAGuidIsLeftOutAndTheOthersServe) {
  constexpr std::string_view id = "{073A0DAA-6AF3-43AB-8588-CEC1D06C72B9}";
  DeckBuilder builder;
  builder.add_slide(one_cell_table(concat({"<a:tableStyleId>", id, "</a:tableStyleId>"})));
  // The style without a GUID comes first, so the list must be read on past it. The table then
  // finds the second by its id, and no table-style warning joins the one below.
  builder.add_part(DeckBuilder::presentation,
                   {"/ppt/tableStyles.xml", "tableStyles",
                    concat({"<a:tblStyleLst", bind(xml::Ns::a), R"(><a:tblStyle styleId="Light" styleName="Light"/>)",
                            R"(<a:tblStyle styleId=")", id, R"(" styleName="Medium"/></a:tblStyleLst>)"})});
  const Reading read(builder);
  EXPECT_EQ(read.warnings, Lines{"skipped tableStyles: table-style-without-id Light"});
  EXPECT_THAT(read.deck["tableStyles"], Fits(json::Array{json::Object{{"id", id}, {"name", "Medium"}}}));
}

TEST(ReadShapes, AClickActionInACellIsReportedAsOnAShape) {
  const std::string action = R"(<a:hlinkClick r:id="" action="ppaction://noaction"/>)";
  // A cell has no name of its own, so the warning carries the frame's.
  const Reading read(one_cell_table("", run("x", "", action)));
  EXPECT_EQ(read.warnings, Lines{"approximated slide1: link-action Frame"});
  EXPECT_EQ(Reading(text_box("<a:p>" + run("x", "", action) + "</a:p>")).warnings,
            Lines{"approximated slide1: link-action Shape 2"});
}

TEST(ReadShapes, ADiagramFindsItsDrawingOnTheSlideOrOnItsData) {
  const std::string box = "<sp><spPr>" + frame(1, 2, 3, 4) + R"(<a:prstGeom prst="rect"/></spPr><txBody><a:p>)" +
                          run("Step") + "</a:p></txBody></sp>";
  // The empty shape between the boxes gives no element but still takes a number, which is why the
  // ids end in 1 and 3.
  const std::string drawing = "<drawing" + bind(xml::Ns::a) + "><spTree>" + box + "<sp/>" + box + "</spTree></drawing>";
  // The drawing hangs either on the slide, as rId3 after rId1 and the data's rId2, or on the data
  // part as its first relationship, rId1. The data's relId names that id without saying whose it
  // is.
  const std::pair<std::string_view, std::string_view> cases[] = {{"/ppt/slides/slide1.xml", "rId3"},
                                                                 {"/ppt/data.xml", "rId1"}};
  for (const auto& [source, id] : cases) {
    DeckBuilder builder;
    const std::string slide = builder.add_slide(
        graphic_frame(xml::uri_of(xml::Ns::dgm), R"(<dgm:relIds r:dm="rId2")" + bind(xml::Ns::dgm) + "/>"));
    builder.add_part(slide,
                     {"/ppt/data.xml", "diagramData", fmt::format(R"(<data><dataModelExt relId="{}"/></data>)", id)});
    // Until the drawing is added, the relId leads nowhere and the element gives a reason; the null
    // in the later pattern checks that it has gone.
    EXPECT_THAT(Reading(builder).element(), Fits(R"({"part":"smartart","reason":{"kind":"noDrawing"}})"_json));
    builder.add_part(source, {"/ppt/drawing.xml", opc::rel_type::diagram_drawing, drawing});
    EXPECT_THAT(Reading(builder).element(),
                Fits(R"({"reason":null,"shapes":[{"id":"slide1-2-1","text":"Step"},{"id":"slide1-2-3"}]})"_json));
  }
}

TEST(ReadShapes, AnEquationTakesItsTextFromTheChoiceAndItsFrameFromTheFallback) {
  // The two math texts are joined to x=1. The choice's shape has no frame, so the width of 100 can
  // come only from the text box in the fallback, which holds no picture to serve as a preview.
  const std::string math = "<m:oMath" + bind(xml::Ns::m) + "><m:t>x</m:t><m:t>=1</m:t></m:oMath>";
  const Reading read("<mc:AlternateContent><mc:Choice>" + shape({2, "", "", math}) + "</mc:Choice><mc:Fallback>" +
                     text_box("") + "</mc:Fallback></mc:AlternateContent>");
  EXPECT_THAT(
      read.element(),
      Fits(
          R"({"part":"equation","equation":"x=1","title":"Shape 2","transform":{"width":100},"reason":{"kind":"noPreview"}})"_json));
}

}  // namespace
}  // namespace korvelin::test
