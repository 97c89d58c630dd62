/*
 * Checks the exact markup that a save writes for a slide's shapes after edits to their place,
 * order, grouping, links and locks. Each test opens a slide made from small pieces of markup,
 * sends edits by shape id, and compares the saved text, so that markup no edit touched is seen to
 * stay as it was. What a save could not express is read from losses_ after saving. The expected
 * numbers rest on two frames: a rectangle stands at 100, 200 and measures 300 by 400, and group()
 * shows its members three times as wide.
 */
#include <fmt/format.h>

#include "harness/sample_media.h"
#include "pptx/write/slide/slide_fixture.h"

namespace korvelin::test {
namespace {

using ShapeTree = SlideTest;

// It stretches its children threefold across.
std::string group(int id, std::string_view members, std::string_view transform_attributes = "") {
  // The child space is 1000 wide and is shown 3000 wide, while the height stays 1000 for 1000. A
  // rectangle at x 100 with width 300 thus appears on the slide at x 300 with width 900, and its y
  // and height are unchanged.
  return fmt::format(R"(<p:grpSp><p:nvGrpSpPr><p:cNvPr id="{}" name="Pair"/><p:cNvGrpSpPr/><p:nvPr/></p:nvGrpSpPr>)"
                     R"(<p:grpSpPr><a:xfrm{}><a:off x="0" y="0"/><a:ext cx="3000" cy="1000"/><a:chOff x="0" y="0"/>)"
                     R"(<a:chExt cx="1000" cy="1000"/></a:xfrm></p:grpSpPr>{}</p:grpSp>)",
                     id, transform_attributes, members);
}

constexpr std::string_view new_shape = R"("element":{"kind":"shape","preset":"rect","fill":null,"text":"",)"
                                       R"("transform":{"x":1,"y":2,"width":3,"height":4,"rotation":0}})";

TEST_F(ShapeTree, AMoveChangesNothingButTheOffset) {
  builder_.add_slide(concat({"\n  <!-- kept -->", rectangle(2), "\n  ", rectangle(3)}));
  const std::string before(builder_.package().get(slide_part)->view());
  open();
  edit("element_update", 3, R"("transform":{"x":-7})");
  // The inner replacement works on the text of shape 3 alone, because shape 2 has the same x="100"
  // and must keep it.
  EXPECT_EQ(save(), replace_all(before, rectangle(3), replace_all(rectangle(3), R"(x="100")", R"(x="-7")")));
}

TEST_F(ShapeTree, RestackingAndInsertingKeepWhatStandsBetweenTheShapes) {
  open(concat({"\n ", rectangle(2), "<!-- kept -->", rectangle(3), "\n <p:extLst/>\n"}));
  edit("element_arrange", 3, R"("to":"back")");
  edit("element_insert", 0, new_shape);
  const std::string slide = save();
  // The two shapes trade places around the comment, which stays between them. The inserted shape
  // comes after the last shape but before the extension list, which has to remain the last child
  // of the tree.
  EXPECT_THAT(slide, HasSubstr(concat({"\n ", rectangle(3), "<!-- kept -->", rectangle(2),
                                       R"(<p:sp><p:nvSpPr><p:cNvPr id="4" name="Shape 4"/>)"})));
  EXPECT_THAT(slide, HasSubstr("</p:sp>\n <p:extLst/>\n</p:spTree>"));
}

TEST_F(ShapeTree, ANewShapeTakesAFreeIdWhenTheLargestIsUsed) {
  // 4294967295 is the largest value of 32 bits, so counting on from the largest id in use is
  // impossible and a free lower one has to be found.
  open(replace_all(rectangle(9), R"(id="9")", R"(id="4294967295")"));
  edit("element_insert", 0, new_shape);
  EXPECT_THAT(save(), HasSubstr(R"(<p:cNvPr id="2" name="Shape 2"/>)"));
}

TEST_F(ShapeTree, AGroupThatMovesAsAWholeKeepsItsMembersMarkup) {
  open(group(4, rectangle(2) + rectangle(3)));
  // Positions in edits are slide coordinates. Both members appear at 300, 200 and go to 350, 190,
  // a common shift of 50 and -10. The group's own offset can carry that, so the members' frames
  // are not rewritten.
  for (const int id : {2, 3}) edit("element_update", id, R"("transform":{"x":350,"y":190})");
  EXPECT_THAT(save(), HasSubstr(replace_all(group(4, rectangle(2) + rectangle(3)), R"(<a:off x="0" y="0"/>)",
                                            R"(<a:off x="50" y="-10"/>)")));
}

// Without a child space a group's offset does not place its members, so their own frames take the move.
TEST_F(ShapeTree, AGroupWithoutAChildSpaceMovesByItsMembers) {
  open(replace_all(group(4, rectangle(2) + rectangle(3)), R"(<a:chOff x="0" y="0"/><a:chExt cx="1000" cy="1000"/>)",
                   ""));
  // With no child space there is no stretching, so the members appear at 100, 200 and move by the
  // same 50 and -10 as in the test above.
  for (const int id : {2, 3}) edit("element_update", id, R"("transform":{"x":150,"y":190})");
  const std::string slide = save();
  EXPECT_THAT(slide, HasSubstr(R"(<a:off x="0" y="0"/><a:ext cx="3000" cy="1000"/>)"));
  EXPECT_EQ(Host::with_package(host_.save()).element("slide1-3")["transform"], host_.element("slide1-3")["transform"]);
}

TEST_F(ShapeTree, AMemberIsPlacedInItsGroupsSpaceOrReported) {
  open(group(4, rectangle(2) + rectangle(3)) + group(7, rectangle(5) + rectangle(6), R"( flipH="1")"));
  // Slide x 600 and width 30 are divided by the threefold stretch into 200 and 10 in the group's
  // space, which gives the frame expected below.
  edit("element_update", 2, R"("transform":{"x":600,"width":30})");
  // A width of 10 would be 3.33 in the group's space. Frames hold whole numbers, so this change is
  // reported and not rounded in silence.
  edit("element_update", 3, R"("transform":{"width":10})");
  // This group is flipped, and the move of its member is reported as well.
  edit("element_update", 5, R"("transform":{"y":1})");
  EXPECT_THAT(save(), HasSubstr(frame(200, 200, 10, 400)));
  EXPECT_EQ(losses_, "group-child-geometry slide1-3;group-child-geometry slide1-5;");
}

TEST_F(ShapeTree, RegroupingMovesMembersIntoSlideCoordinatesAndDropsTheEmptiedGroup) {
  open(group(4, rectangle(2) + rectangle(3)) + rectangle(5));
  edit("element_ungroup", 0, R"("groupId":"slide1-g4")");
  edit("element_group", 0, R"("elementIds":["slide1-3","slide1-5"])");
  const std::string slide = save();
  EXPECT_THAT(slide, Not(HasSubstr("Pair")));
  // Shape 3 has left the stretched group, so its own frame now states what was shown before: 300,
  // 200, 900 by 400.
  EXPECT_THAT(slide, HasSubstr(frame(300, 200, 900, 400)));
  // The new group spans shape 5, from x 100 to 400, and shape 3, from x 300 to 1200. That makes an
  // offset of 100 and a width of 1100.
  EXPECT_THAT(slide,
              HasSubstr(R"(<a:chOff x="100" y="200"/><a:chExt cx="1100" cy="400"/></a:xfrm></p:grpSpPr><p:sp>)"));
  EXPECT_EQ(losses_, "");
}

// The fill of a member that takes its group's is stated once the member is out of that group.
TEST_F(ShapeTree, AMemberThatLeavesItsGroupKeepsTheGroupsFill) {
  const std::string painted =
      replace_all(group(4, rectangle(2, "", "<a:grpFill/>") + rectangle(3)), "</a:xfrm></p:grpSpPr>",
                  R"(</a:xfrm><a:solidFill><a:srgbClr val="C00000"/></a:solidFill></p:grpSpPr>)");
  for (const bool is_regrouped : {false, true}) {
    SCOPED_TRACE(is_regrouped);
    // The fixture lives through both passes, so the second needs a fresh builder to start from a
    // deck of its own.
    builder_ = DeckBuilder();
    open(painted + rectangle(5));
    ASSERT_EQ(host_.element("slide1-2")["fill"], "#C00000");
    edit("element_ungroup", 0, R"("groupId":"slide1-g4")");
    // The new group has no fill of its own, so a member that still referred to its group's fill
    // would lose its colour here.
    if (is_regrouped) edit("element_group", 0, R"("elementIds":["slide1-2","slide1-5"])");
    EXPECT_THAT(save(), Not(HasSubstr("grpFill")));
    EXPECT_EQ(Host::with_package(host_.save()).element("slide1-2")["fill"], "#C00000");
  }
}

TEST_F(ShapeTree, RepeatedIdsLeaveTheTreeAloneAndAreReported) {
  open(rectangle(2) + rectangle(3) + rectangle(3));
  // Shape 2 has a unique id, yet its removal is not carried out either: the repeated 3 makes the
  // whole tree ambiguous, and the change is reported instead.
  edit("element_remove", 2);
  EXPECT_THAT(save(), HasSubstr(rectangle(2)));
  EXPECT_THAT(losses_, HasSubstr("ambiguous-id slide1-2;"));
}

TEST_F(ShapeTree, ARelationshipGoesWithItsLastUser) {
  const auto linked = [](int id, std::string_view relationship) {
    // The shape's properties element closes itself, so it has to be opened up to take the link as
    // a child.
    return replace_all(rectangle(id), R"("/><p:cNvSpPr/>)",
                       concat({R"("><a:hlinkClick r:id=")", relationship, R"("/></p:cNvPr><p:cNvSpPr/>)"}));
  };
  builder_.add_slide(linked(2, "rId2") + linked(3, "rId2") + linked(4, "rId3"));
  // The order has to match the ids in the markup above: the shared address becomes rId2 and the
  // other rId3.
  for (const char* url : {"https://shared.example/", "https://own.example/"}) {
    builder_.package().add_external_relationship(slide_part, opc::standard_relationship_type("hyperlink"), url).value();
  }
  open();
  // Shape 3 still uses rId2 after this, while rId3 has lost its only user.
  edit("elements_remove", 0, R"("elementIds":["slide1-2","slide1-4"])");
  const std::string relationships = save(opc::rels_part_name(slide_part));
  EXPECT_THAT(relationships, HasSubstr("shared.example"));
  EXPECT_THAT(relationships, Not(HasSubstr("own.example")));
}

TEST_F(ShapeTree, ANewRelationshipTakesNoIdThatKeptMarkupNamesWithoutARelationship) {
  // The picture has lost its relationship, so the deck leaves it out, while the slide keeps its markup.
  open(concat({R"(<p:pic><p:nvPicPr><p:cNvPr id="2" name="Lost"/><p:cNvPicPr/><p:nvPr/></p:nvPicPr><p:blipFill>)",
               R"(<a:blip r:embed="rId2"/><a:stretch><a:fillRect/></a:stretch></p:blipFill><p:spPr>)",
               frame(0, 0, 10, 10), R"(<a:prstGeom prst="rect"/></p:spPr></p:pic>)"}));
  host_.ok("picture_insert", json::Object{{"slideId", "slide1"}, {"name", "a.png"}, {"data", png_data(2, 2)}});
  save();
  const json::Value reopened = Host::with_package(host_.save()).deck();
  // Had the new picture been given rId2, the lost one would find an image again on reopening and
  // the slide would show two elements.
  EXPECT_EQ(reopened["slides"][0]["elements"].items().size(), 1);
}

TEST_F(ShapeTree, AGroupIsLockedAgainstSelectionOnceAllItsMembersAre) {
  const std::string locked =
      replace_all(rectangle(3), "<p:cNvSpPr/>", R"(<p:cNvSpPr><a:spLocks noSelect="1"/></p:cNvSpPr>)");
  open(group(4, rectangle(2) + locked));
  // Shape 3 is already locked in the file, so this edit locks the last open member and the group
  // gets its lock too.
  edit("element_lock", 2, R"("noSelect":true)");
  std::string slide = save();
  EXPECT_THAT(slide, HasSubstr(R"(<p:cNvGrpSpPr><a:grpSpLocks noGrp="1" noUngrp="1" noRot="1" noMove="1" )"
                               R"(noResize="1"/></p:cNvGrpSpPr>)"));
  EXPECT_THAT(slide, HasSubstr(R"(<p:cNvSpPr><a:spLocks noGrp="1" noRot="1" noMove="1" noResize="1" noEditPoints="1" )"
                               R"(noAdjustHandles="1" noChangeArrowheads="1" noChangeShapeType="1"/></p:cNvSpPr>)"));
  // Unlocking takes away the lock that the file stated for itself.
  edit("element_lock", 3, R"("noSelect":false)");
  slide = save();
  // With one member open again the group's lock goes entirely, while shape 3 keeps its lock
  // element, emptied of attributes.
  EXPECT_THAT(slide, HasSubstr("<p:cNvGrpSpPr/>"));
  EXPECT_THAT(slide, HasSubstr(R"(<p:cNvPr id="3" name="Shape 3"/><p:cNvSpPr><a:spLocks/></p:cNvSpPr>)"));
}

}  // namespace
}  // namespace korvelin::test
