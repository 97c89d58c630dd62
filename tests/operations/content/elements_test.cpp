/*
 * Drives the insertion, patching, arranging, grouping, removal and flagging of slide elements
 * through named operations, and compares the answers with JSON literals. A test builds its
 * elements with the fixture's helpers, sends an operation and picks out the members that matter; a
 * member missing from the expected object has to be absent from the answer. The slide starts with
 * the title slide2-2 and the subtitle slide2-3, so the first id given to a new element is
 * slide2-4, and the expected ids and stacking orders rest on that. Refusals are compared as a code
 * and its sentence, which pins both the wording and which of several faults is found first. Steps
 * within a test build on each other and cannot be reordered freely.
 */
#include "operations/slide_fixture.h"

namespace korvelin::test {
namespace {

using Elements = SlideFixture;

TEST_F(Elements, AnInsertTakesOnlyTheContentOfItsKind) {
  // The description asks for hidden and fillAlpha as well, but neither is in the expected object:
  // an insert does not keep them. Alignment and anchor, which it does not name, come back as
  // center and middle.
  const auto shape = element(add(R"({"fill":"#abc","text":"Hi","hidden":true,"fillAlpha":5,"body":{"wrap":false}})"));
  EXPECT_EQ(
      pick(shape, {"id", "fill", "text", "align", "anchor", "body", "hidden", "fillAlpha"}),
      R"({"id":"slide2-4","fill":"#abc","text":"Hi","align":"center","anchor":"middle","body":{"wrap":false}})"_json);
  // A free text has an explicit null placeholder, while align and preset must be missing
  // altogether, not null.
  const auto text = element(add_text("Hi"));
  EXPECT_EQ(pick(text, {"align", "placeholder", "preset"}), R"({"placeholder":null})"_json);
  EXPECT_EQ(text["style"]["fontSize"], 18.0);
  // Whole numbers may be written with a fraction of zero: the 9.0 of the path and of a point are
  // taken, and the point comes back as 9.
  const auto ink = element(add(R"({"kind":"ink","path":{"width":9,"height":9.0},"color":"dk1","width":2,
                                   "points":[{"x":0,"y":1},{"x":9.0,"y":9}]})"));
  EXPECT_EQ(ink["points"], R"([{"x":0,"y":1},{"x":9,"y":9}])"_json);
  // A line may have no width as long as it has a height. Its x is the lowest EMU coordinate that
  // DrawingML allows; the table of faults in the next test goes one past the highest,
  // 27273042316900.
  add(R"({"preset":"line","transform":{"x":-27273042329600,"y":0,"width":0,"height":40000,"rotation":0}})");
}

TEST_F(Elements, AnInsertNamesTheFirstFaultOfItsDescription) {
  // Several rows hold two faults to fix the order of the checks. A width of 0 is reported before
  // the missing rotation, the unknown preset Rect before the fractional x, and the fill of a line
  // before its text. A row of kind text passes over its fill and is refused for its text alone. A
  // custGeom with a sound path is still refused, but as an unknown preset, after its paths have
  // been checked.
  const std::pair<std::string_view, std::string_view> faults[] = {
      {R"({"kind":["a",1]})", "invalid-element: unknown kind a,1"},
      {R"({"transform":{"x":0,"y":0,"width":1,"height":1}})", "invalid-element: transform.rotation is missing"},
      {R"({"transform":{"x":0,"y":0,"width":0}})", "invalid-element: width and height must be positive"},
      {R"({"preset":"line","transform":{"x":0,"y":0,"width":0,"height":0,"rotation":0}})",
       "invalid-element: a line needs a width or a height"},
      {R"({"transform":{"x":0.5,"y":0,"width":1,"height":1,"rotation":0}})",
       "invalid-element: transform.x must be a whole number of EMU"},
      {R"({"transform":{"x":0,"y":27273042316901,"width":1,"height":1,"rotation":0}})",
       "invalid-element: transform.y is outside the EMU range"},
      {R"({"preset":"Rect","transform":{"x":0.5,"y":0,"width":1,"height":1,"rotation":0}})",
       "preset-not-found: no shape preset Rect"},
      {R"({"preset":"custGeom"})", "invalid-element: custGeom shape needs paths"},
      {R"({"preset":"custGeom","paths":[]})", "invalid-element: paths must be a list of { d }"},
      {R"({"preset":"custGeom","paths":[{"d":"M0 0 L100 0","fill":null}]})",
       "preset-not-found: no shape preset custGeom"},
      {R"({"preset":"custGeom","paths":[{"d":"M0 0 L9 9"},{"d":"M0 0 L100"}]})",
       "invalid-element: paths must be a list of { d }"},
      {R"({"preset":"line","fill":"accent1","text":"x"})", "fill-not-applicable: line is stroke-only"},
      {R"({"preset":"line","text":"x"})", "text-not-applicable: line is stroke-only"},
      {R"({"fill":"bg1","text":1})", "invalid-element: fill must be a #RRGGBB colour, a theme colour slot or null"},
      {R"({"kind":"text","fill":"bg1","text":1})", "invalid-element: text must be a string"},
      {R"({"fillAlpha":50.0})", "invalid-element: fillAlpha must be a whole percent from 0 to 100"},
      {R"({"lineGradient":{"angle":0,"scaled":true,"stops":[{"position":0,"color":"dk1"}],"path":null}})",
       "invalid-element: lineGradient must name angle, scaled and stops of { position, color, alpha? }"},
      {R"({"lineTail":{"kind":"arrow","width":"med","length":"lg","x":1}})",
       "invalid-element: lineTail must name kind (triangle, stealth, diamond, oval, arrow), width and length (sm, med, "
       "lg)"},
      {R"({"adjust":null})", "invalid-element: adjust must be a list of { name, formula }"},
      {R"({"textRect":[1,2,3]})", "invalid-element: textRect must be four shares of the box"},
      {R"({"body":{"wrap":"no"}})", "invalid-element: wrap must be true or false"},
      {R"({"kind":"ink","path":{"width":9,"height":9},"points":[{"x":0,"y":0},{"x":10,"y":0}]})",
       "invalid-element: every point must lie inside the path space"},
      {R"({"kind":"opaque","part":"ole","shapes":[{"kind":"text"}]})",
       "invalid-element: shapes must be a list of snapshot shapes"},
      {R"({"kind":"opaque","part":"ole"})",
       "invalid-element: an opaque part comes with a file, not with element_insert"},
  };
  // A row gives just the members that matter to it and relies on spec for a full description. The
  // members are printed on failure, since many rows share a sentence.
  for (const auto& [members, refusal] : faults) {
    EXPECT_EQ(host.refusal("element_insert", on(nullptr, Object{{"element", spec(members)}})), refusal) << members;
  }
}

TEST_F(Elements, APatchReplacesWhatItsMembersStandInFor) {
  // A transparency of 40 is stored as an alpha of 60. These calls give the shape a fill alpha, a
  // line alpha and a bold first letter, so that the patches below have something to keep or to
  // drop.
  const auto shape = add(R"({"text":"ab"})");
  run("shape_fill_alpha", shape, R"({"transparency":40})");
  run("shape_line_alpha", shape, R"({"transparency":40})");
  run("text_format", shape, R"({"format":{"bold":true},"range":{"start":0,"end":1}})");

  // The new text is matched against the old one: "ab" and "aXb" share the a and the b, so the X
  // joins the bold run before it. The pattern sets fill to null and drops its alpha, whereas
  // clearing a line head leaves lineAlpha alone. A partial transform changes x and rotation and
  // keeps the other three members.
  auto patched = edit("element_update", shape, R"({"fill":"accent1","text":"aXb","line":{"head":null},"flipH":true,
      "patternFill":{"preset":"wave","foreground":"#000","background":"lt1"},"transform":{"x":5,"rotation":1.5}})");
  EXPECT_EQ(pick(patched, {"fill", "fillAlpha", "line", "lineAlpha", "runs", "flipH", "transform"}), R"({"fill":null,
      "lineAlpha":60,"flipH":true,
      "runs":[{"bold":true,"text":"aX"},{"text":"b"}],
      "transform":{"x":5,"y":0,"width":1828800,"height":914400,"rotation":1.5}})"_json);
  EXPECT_EQ(patched["patternFill"]["preset"], "wave");

  // The reverse direction: a plain fill removes the pattern. Patching the line itself, not just an
  // end of it, drops lineAlpha and fills in the missing dash as solid.
  patched = edit("element_update", shape, R"({"fill":"#f00","line":{"color":null,"width":1}})");
  EXPECT_EQ(pick(patched, {"fill", "patternFill", "line", "lineAlpha"}),
            R"({"fill":"#f00","line":{"color":null,"dash":"solid","width":1}})"_json);
  // A patch without members still commits, unlike element_lock with an empty object, which
  // FlagsAreStoredOnlyWhenSet expects not to.
  EXPECT_TRUE(commits("element_update", shape, "{}"));
}

// An end needs a line to end, but clearing one adds no outline to a shape that has none.
// The array form needs a null in the place of an alpha that it leaves out; an object leaves the key out.
TEST_F(Elements, APatternOfAnObjectTakesNoNullAlpha) {
  const auto shape = add();
  const std::string fault =
      "invalid-element: patternFill must be null or { preset, foreground, background, foregroundAlpha?, "
      "backgroundAlpha? } with a preset from ST_PresetPatternVal, colours as fill takes them and whole percents 0…100";
  // In the object form a null alpha is refused for the foreground and the background alike, with
  // the same sentence.
  expect_refusals(
      "element_update",
      {
          {shape,
           R"({"patternFill":{"preset":"dkDnDiag","foreground":"#000","background":"lt1","foregroundAlpha":50,
               "backgroundAlpha":null}})",
           fault},
          {shape,
           R"({"patternFill":{"preset":"dkDnDiag","foreground":"#000","background":"lt1","foregroundAlpha":null}})",
           fault},
      });
  // The array goes by position: preset, foreground, background, foreground alpha, background
  // alpha. The null in fourth place leaves foregroundAlpha out, and the 50 in fifth becomes
  // backgroundAlpha.
  const auto patched = edit("element_update", shape, R"({"patternFill":["dkDnDiag","#000","lt1",null,50]})");
  EXPECT_EQ(patched["patternFill"], R"({"preset":"dkDnDiag","foreground":"#000","background":"lt1",
      "backgroundAlpha":50})"_json);
}

TEST_F(Elements, ClearingALineEndOfNoLineDrawsNone) {
  const auto shape = add();
  // Both ends are tried in turn on the same shape, so neither patch may leave a line behind for
  // the next one.
  for (const auto patch : {R"({"line":{"head":null}})", R"({"line":{"tail":null}})"}) {
    EXPECT_EQ(pick(edit("element_update", shape, patch), {"line", "lineHead", "lineTail"}), Value(Object())) << patch;
  }
  // Reading the saved file back shows that no outline was written either, which the answer to the
  // patch alone would not tell.
  EXPECT_EQ(pick(Host::with_package(host.save()).element(*shape.as_string()), {"line", "lineHead", "lineTail"}),
            Value(Object()));

  // Here the tail does need an outline, so a default one is added: dk1, solid, 9525 EMU, which is
  // three quarters of a point. The cleared head leaves no lineHead key.
  const auto ended =
      edit("element_update", shape, R"({"line":{"head":null,"tail":{"kind":"oval","width":"sm","length":"lg"}}})");
  EXPECT_EQ(pick(ended, {"line", "lineHead", "lineTail"}), R"({"line":{"color":"dk1","dash":"solid","width":9525},
      "lineTail":{"kind":"oval","width":"sm","length":"lg"}})"_json);
  // Clearing the tail again does not take back the outline that was added for it.
  EXPECT_EQ(pick(edit("element_update", shape, R"({"line":{"tail":null}})"), {"line", "lineTail"}),
            R"({"line":{"color":"dk1","dash":"solid","width":9525}})"_json);
}

TEST_F(Elements, AMovedPlaceholderNoLongerFollowsItsLayout) {
  // An empty transform moves nothing, so the placeholder stays tied to its layout. A single
  // member, as in the next patch, is enough to cut the tie.
  EXPECT_EQ(edit("element_update", title, R"({"text":"T","transform":{}})")["inherited"], true);
  EXPECT_EQ(edit("element_update", title, R"({"transform":{"x":7}})")["inherited"], false);
}

// The corners of a rounded rectangle stay round when it is stretched, as the saved file has them.
TEST_F(Elements, AResizedPresetHasTheOutlineOfItsNewSize) {
  // The corner radius of a roundRect is its shorter side times adj over 100000: 2000000 gives
  // 600000 here, and 1000000 gives 300000 after the resize. Stretching the old outline would
  // instead make corners 1200000 wide and 300000 high, so the paths must be worked out anew from
  // the formulas.
  const auto shape = add(R"({"preset":"roundRect","adjust":[{"name":"adj","formula":"val 30000"}],
                             "transform":{"x":0,"y":0,"width":4000000,"height":2000000,"rotation":0}})");
  const auto resized = edit("element_update", shape, R"({"transform":{"width":8000000,"height":1000000}})");
  const auto reopened = Host::with_package(host.save()).element(*shape.as_string());
  EXPECT_EQ(pick(resized, {"paths", "textRect"}), pick(reopened, {"paths", "textRect"}));
  // Two empty outlines would also be equal, so the comparison above needs this check to mean
  // anything.
  EXPECT_NE(resized["paths"], Value(Array()));
}

TEST_F(Elements, EffectsAreReplacedOneByOneAndRounded) {
  const auto shape = add();
  // Both values of the shadow that are not whole get rounded: alpha 12.5 becomes 13, and direction
  // 359.9 becomes 360, which is stored as 0.
  run("element_update", shape, R"({"effects":{"softEdges":{"radius":5},
      "shadow":{"kind":"outer","color":"dk1","alpha":12.5,"blur":1,"distance":2,"direction":359.9}}})");
  // A null removes the one effect it is given for and leaves the shadow. When the shadow, the last
  // effect, goes too, the effects key itself must disappear.
  EXPECT_EQ(edit("element_update", shape, R"({"effects":{"softEdges":null}})")["effects"],
            R"({"shadow":{"kind":"outer","color":"dk1","alpha":13,"blur":1,"distance":2,"direction":0}})"_json);
  EXPECT_FALSE(edit("element_update", shape, R"({"effects":{"shadow":null}})").find("effects"));

  // The list of names a shadow must have depends on what was sent: kind preset adds preset, and a
  // given scaleY is listed too. The direction 90.0 is refused although 90 is allowed, just as
  // fillAlpha refuses 50.0, so not each whole value may be written with a fraction.
  expect_refusals(
      "element_update",
      {
          {shape, R"({"effects":{}})",
           "invalid-element: effects names no effect: shadow, reflection, glow, softEdges, fillOverlay"},
          {shape, R"({"effects":{"glow":{"color":"dk1","alpha":1}}})",
           "invalid-element: glow must name exactly color, alpha, radius"},
          {shape, R"({"effects":{"shadow":{"kind":"preset","scaleY":1}}})",
           "invalid-element: shadow must name exactly kind, preset, color, alpha, blur, distance, direction, scaleY"},
          {shape,
           R"({"effects":{"shadow":{"kind":"inner","color":"dk1","alpha":1,"blur":1,"distance":2,"direction":0,"scaleX":1}}})",
           "invalid-element: shadow scale (scaleX, scaleY) belongs to an outer shadow only"},
          {shape, R"({"effects":{"reflection":{"alpha":1,"size":1,"blur":1,"distance":2,"direction":90.0}}})",
           "invalid-element: reflection.direction must be one of 0, 90, 180, 270"},
          {shape, R"({"effects":{"fillOverlay":{"blend":"over","color":"dk1"}}})",
           "invalid-element: fillOverlay must name blend and either color and alpha, or a gradient"},
      });
}

TEST_F(Elements, APatchMustSuitTheKindOfItsElement) {
  const auto table = add_table(2, 3);
  const auto chart = added("chart_insert");
  const auto line = add(R"({"preset":"line"})");
  // Whether a member suits the element is settled before its value is looked at: a line of 1 on a
  // table is called not applicable, not malformed. Null and false get no exemption, as patternFill
  // null and flipV false show. Where a row has two faults, patternFill comes before line, line
  // before fill, and text before link and transform. A cell index counts from 0, so row 2 of two
  // rows is out of range, and that is found before the text that is no string.
  expect_refusals(
      "element_update",
      {
          {title, R"({"patternFill":null,"line":1})", "fill-not-applicable: text has no fill"},
          {table, R"({"line":1})", "line-not-applicable: table has no outline"},
          {title, R"({"line":{"head":null}})", "line-not-applicable: text takes no line ends"},
          {title, R"({"line":null,"fill":1})", "invalid-element: line must be an object"},
          {line, R"({"line":{"tail":null,"width":0}})",
           "invalid-element: line.width must be a whole number of EMU from 1 to 20116800"},
          {chart, R"({"text":1,"link":1})", "text-not-applicable: opaque has no text"},
          {table, R"({"link":null})", "link-not-applicable: a table takes links in its text, not as an object"},
          {title, R"({"link":{"kind":"slide","slideId":"gone"}})", "slide-not-found: no slide gone"},
          {table, R"({"text":"a"})", "text-not-applicable: a table keeps its text in cells: name the cell"},
          {table, R"({"text":1,"cell":{"row":2.0,"column":0}})", "index-out-of-range: no cell 2:0 in a 2×3 table"},
          {line, R"({"text":"a","transform":1})", "text-not-applicable: line is stroke-only"},
          {table, R"({"transform":{"rotation":5}})", "invalid-element: a table does not rotate"},
          {title, R"({"flipV":false})", "invalid-element: a text does not flip"},
          {chart, R"({"lockAspect":true})", "invalid-element: opaque keeps no aspect lock"},
      });
}

TEST_F(Elements, SeveralPatchesAreOneStepOrNone) {
  // Two updates without an elementId count as the same element named twice, and this is noticed
  // before the text of 1 is.
  expect_refusals("elements_update",
                  {
                      {nullptr, R"({"updates":[{"text":1},{}]})", "invalid-params: each element is changed once"},
                      {nullptr, R"({"updates":[{"elementId":"slide2-2","text":"a"},{"elementId":7}]})",
                       "element-not-found: no element 7"},
                  });
  const auto before = slide();
  // The updates name the subtitle first, though it lies above the title on the slide, and the
  // answer keeps the order of the request.
  const auto answer = run("elements_update", R"({"updates":[{"elementId":"slide2-3","text":"b"},
                                                            {"elementId":"slide2-2","text":"a"}]})"_json);
  EXPECT_EQ(answer["elements"], (Array{element(subtitle), element(title)}));
  // One undo has to bring back the whole slide, which shows that both patches went into a single
  // history step.
  host.ok("history_undo");
  EXPECT_EQ(slide(), before);
}

TEST_F(Elements, ArrangingCommitsOnlyARealMove) {
  const auto shape = add();
  // A new element is put on top and the title lies at the bottom, so these two moves lead nowhere
  // and must not commit.
  EXPECT_FALSE(commits("element_arrange", shape, R"({"to":"forward"})"));
  EXPECT_FALSE(commits("element_arrange", title, R"({"to":"backward"})"));
  // The answer lists the slide from back to front. Back goes all the way down, whereas forward
  // passes just one neighbour, the title.
  EXPECT_EQ(run("element_arrange", shape, R"({"to":"back"})")["elementIds"], (Array{shape, title, subtitle}));
  EXPECT_EQ(run("element_arrange", shape, R"({"to":"forward"})")["elementIds"], (Array{title, shape, subtitle}));
  expect_refusals("element_arrange", {{shape, "{}", "invalid-params: unknown direction undefined"}});
}

TEST_F(Elements, AGroupGathersAtItsTopMemberAndTakesItsAnimationsWithIt) {
  const auto lower = add();
  const auto top = add();
  // The repeated id counts once, and the members come back in slide order, not as requested. The
  // two shapes took 4 and 5, and the group takes the next number, 6, from the same count.
  const auto group = run("element_group", Object{{"elementIds", Array{lower, title, lower}}});
  EXPECT_EQ(pick(group, {"groupId", "elementIds"}),
            R"({"groupId":"slide2-g6","elementIds":["slide2-2","slide2-4"]})"_json);
  // The element top is already in front, so this call serves to read the order. The title has
  // moved up over the subtitle to lie directly beneath lower, the highest member of the group.
  EXPECT_EQ(run("element_arrange", top, R"({"to":"front"})")["elementIds"], (Array{subtitle, title, lower, top}));
  // A repeated id does not make two elements, and that is checked before whether the element
  // exists at all.
  expect_refusals(
      "element_group",
      {
          {nullptr, R"({"elementIds":["a","a"]})", "invalid-params: group needs two different elements"},
          {nullptr, R"({"elementIds":["slide2-2",2]})", "element-not-found: no element 2"},
          {nullptr, R"({"elementIds":["slide2-3","slide2-2"]})", "invalid-params: element slide2-2 is already grouped"},
      });

  // One animation targets the group and one its member. Removing the title leaves the group with a
  // single member but keeps both animations; ungrouping then takes away the one that targets the
  // group.
  for (const auto& target : {group["groupId"], lower}) run("animation_add", target, R"({"effect":"fade"})");
  run("element_remove", title, "{}");
  EXPECT_EQ(slide()["animations"].items().size(), 2U);
  EXPECT_EQ(run("element_ungroup", pick(group, {"groupId"}))["elementIds"], Value(Array{lower}));
  ASSERT_EQ(slide()["animations"].items().size(), 1U);

  // The animation still left is the one on lower, and top is made its trigger. Lower outlives the
  // removal below, yet its animation has to go, because the element that sets it off is gone.
  run("animation_trigger", top, R"({"animationId":"anim4"})");
  EXPECT_EQ(run("elements_remove", Object{{"elementIds", Array{top, subtitle, top}}})["elementIds"],
            Value(Array{lower}));
  EXPECT_TRUE(slide()["animations"].items().empty());
}

TEST_F(Elements, FlagsAreStoredOnlyWhenSet) {
  // Neither call changes a title that has no lock and no alternative text, so nothing is
  // committed.
  EXPECT_FALSE(commits("element_lock", title, "{}"));
  EXPECT_FALSE(commits("element_alt_text", title, R"({"altText":""})"));
  run("element_lock", title, R"({"noSelect":true})");
  run("element_decorative", title, R"({"decorative":true})");
  run("element_visibility", title, R"({"hidden":true})");
  run("element_alt_text", title, R"({"altText":" a "})");
  // A flag set back to false loses its key and is not stored as false. The other members stay, and
  // the spaces around the alternative text are kept.
  EXPECT_EQ(
      pick(edit("element_visibility", title, R"({"hidden":false})"), {"noSelect", "decorative", "hidden", "altText"}),
      R"({"noSelect":true,"decorative":true,"altText":" a "})"_json);
  expect_refusals("element_visibility",
                  {{title, R"({"hidden":"yes"})", "invalid-params: hidden must be a boolean or null"}});
  // Leaving altText out is refused, though the sentence lists null as allowed: a missing member is
  // not read as null.
  expect_refusals("element_alt_text", {{title, "{}", "invalid-params: altText must be a string or null"}});
}

}  // namespace
}  // namespace korvelin::test
