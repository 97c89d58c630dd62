/*
 * Tests the operations that change how shapes, pictures, letters and slide backgrounds look, from
 * fills and transparency to geometry and crops. A test adds elements to the fixture's slide, sends
 * requests through the fixture's helpers and compares the answer or the slide's state with
 * expected JSON. Refusals stand in tables of target, parameters and exact message, which pin the
 * wording and, where a request has two faults, which one is named. Ids such as slide2-4 depend on
 * the order in which a test adds its elements.
 */
#include "operations/slide_fixture.h"

namespace korvelin::test {
namespace {

// Two stops share the position 12.5, so equal positions must pass the order check. Tests also
// compare stored gradients with this text, so it serves as both request and expected result.
constexpr auto radial =
    R"({"gradient":{"angle":90.0,"scaled":true,"path":{"kind":"circle","left":0.0,"top":0.0,"right":0.0,"bottom":0.0},
    "stops":[{"position":12.5,"color":"#F00"},{"position":12.5,"color":"accent1","alpha":5}]}})";

class Looks : public SlideFixture {
 protected:
  static Value picture(const Value& more) { return merged(Object{{"name", "p"}, {"data", gif_data(1, 1)}}, more); }
  // Names the same slide twice, so that a request also shows that a repeated id counts once.
  Value on_slides(const Value& params) const { return merged(Object{{"slideIds", Array{slide_id, slide_id}}}, params); }
};

TEST_F(Looks, TransparencyIsStoredAsOpacityUnlessThatIsFull) {
  const auto shape = add();
  const auto photo = add_picture();
  // Opacity is 100 less the transparency, here 100 - 37 = 63. A whole number written as 37.0 is
  // accepted, while 37.5 is refused below.
  EXPECT_EQ(edit("shape_fill_alpha", title, R"({"transparency":37.0})")["fillAlpha"], 63);
  EXPECT_EQ(edit("shape_line_alpha", shape, R"({"transparency":100})")["lineAlpha"], 0);
  // The line before stored an opacity of 0, so this shows that full opacity removes the member
  // rather than storing 100.
  EXPECT_FALSE(edit("shape_line_alpha", shape, R"({"transparency":0})").find("lineAlpha"));
  // The photo has no alpha yet, so asking for full opacity changes nothing and commits nothing.
  EXPECT_FALSE(commits("picture_transparency", photo, R"({"transparency":0})"));
  EXPECT_EQ(edit("picture_transparency", photo, R"({"transparency":1})")["alpha"], 99);
  EXPECT_EQ(host.ok("slide_background_alpha", on_slides(Object{{"transparency", 30}}))["slideIds"],
            Value(Array{slide_id}));
  EXPECT_EQ(slide()["backgroundAlpha"], 70);
  // The title is refused for its kind although its parameters are empty as well, so the kind of
  // element is the fault named.
  expect_refusals("shape_line_alpha",
                  {{title, "{}", "line-not-applicable: slide2-2 is not a shape"},
                   {shape, R"({"transparency":37.5})", "invalid-params: transparency must be a whole percent 0…100"}});
  expect_refusals("picture_transparency", {{shape, "{}", "picture-not-applicable: slide2-4 is not a picture"}});
}

TEST_F(Looks, OneKindOfFillReplacesTheOthers) {
  const auto shape = add(R"({"fill":"dk1"})");
  const auto fills = [&] { return pick(element(shape), {"fill", "gradient", "pictureFill"}); };
  // Clearing a gradient that the shape does not have must not commit, nor count as a change of its
  // plain fill.
  EXPECT_FALSE(commits("shape_gradient_fill", shape, R"({"gradient":null})"));
  run("shape_gradient_fill", shape, radial);
  EXPECT_EQ(fills(), merged(parsed(radial), Object{{"fill", nullptr}}));
  // A line's gradient keeps the angle, scaling and stops but drops the path, which only the fill
  // stores.
  EXPECT_EQ(edit("shape_gradient_line", shape, radial)["lineGradient"],
            pick(parsed(radial)["gradient"], {"angle", "scaled", "stops"}));

  const auto tile = R"({"x":-10,"y":0,"scaleX":100.0,"scaleY":50.5,"flip":"xy","align":"ctr"})"_json;
  // The shape comes first and twice here, yet the answer lists title then shape: once each, and
  // not in the order of the request.
  const auto request = picture(Object{{"elementIds", Array{shape, title, shape}}, {"tile", tile}});
  EXPECT_EQ(run("shape_picture_fill", request)["elementIds"], (Array{title, shape}));
  EXPECT_EQ(fills(),
            (Object{{"fill", nullptr}, {"pictureFill", Object{{"mediaId", "/ppt/media/image1.gif"}, {"tile", tile}}}}));
  // The same picture and tile again leave both elements as they are, so the answer names none.
  EXPECT_EQ(run("shape_picture_fill", request)["elementIds"], Value(Array()));
}

TEST_F(Looks, FillsNameTheirFaults) {
  constexpr auto malformed =
      "invalid-params: gradient must be null or { angle, scaled, stops: [{ position, color }, …] } with two stops at "
      "least";
  // Stops written as arrays pass the form check, as the last two rows show by reaching later ones.
  // The stops at 120 and 50 are both out of order and out of range, and the order is reported; 0
  // and 120 are in order, so the range is.
  expect_refusals(
      "shape_gradient_fill",
      {
          {title, "{}", malformed},
          {title, R"({"gradient":{"angle":0,"scaled":true,"stops":[[0,"dk1"]]}})", malformed},
          {title, R"({"gradient":{"angle":0,"scaled":true,"stops":[[0,"dk1"],[1,"red"]]}})", malformed},
          {title, R"({"gradient":{"angle":0,"scaled":true,"stops":[[0,"dk1"],[1,"dk1",101]]}})", malformed},
          {title, R"({"gradient":{"angle":0,"scaled":true,"stops":[[0,"dk1"],[1,"dk1"]],"path":["star",0,0,0,0]}})",
           malformed},
          {title, R"({"gradient":{"angle":0,"scaled":true,"stops":[[120,"dk1"],[50,"dk1"]]}})",
           "invalid-params: gradient stops must go by position"},
          {title, R"({"gradient":{"angle":0,"scaled":true,"stops":[[0,"dk1"],[120,"dk1"]]}})",
           "invalid-params: gradient stop positions are percents 0…100"},
      });
  add_picture();
  // In the first row the picture is unfit and "gone" is missing; the missing element is reported
  // although it comes second. The targets are null because the ids stand in the parameters.
  expect_refusals(
      "shape_picture_fill",
      {
          {nullptr, R"({"elementIds":["slide2-4","gone"]})", "element-not-found: no element gone"},
          {nullptr, R"({"elementIds":["slide2-4"]})",
           "invalid-element: slide2-4 is not a shape: a picture fill lies inside a shape outline"},
          {nullptr, R"({"elementIds":["slide2-2"],"name":"","data":"?","tile":null})",
           "invalid-params: tile must be { x, y: whole EMU; scaleX, scaleY: percent above 0; flip; align }"},
      });
}

TEST_F(Looks, ABackgroundKeepsAPlainColourUnderItsGradientOrPicture) {
  const auto background = [&] { return pick(slide(), {"background", "backgroundGradient", "backgroundPicture"}); };
  host.ok("slide_background_gradient", on_slides(parsed(radial)));
  // The plain colour under a gradient is that of its first stop; under a picture, below, it is
  // lt1.
  EXPECT_EQ(slide()["background"], "#F00");
  host.ok("slide_background_picture", on_slides(picture(Object())));
  EXPECT_EQ(background(), R"({"background":"lt1","backgroundPicture":{"mediaId":"/ppt/media/image1.gif"}})"_json);
  EXPECT_EQ(host.ok("slide_background_picture", on_slides(picture(Object())))["slideIds"], Value(Array()));
  host.ok("slide_background_gradient", on_slides(parsed(radial)));
  // Removing the gradient leaves the plain colour taken from its first stop, not the lt1 that the
  // picture had left before it.
  host.ok("slide_background_gradient", on_slides(Object{{"gradient", nullptr}}));
  EXPECT_EQ(background(), R"({"background":"#F00"})"_json);
  host.ok("slide_hide_master_shapes", on_slides(Object{{"hidden", true}}));
  EXPECT_EQ(slide()["hidesMasterShapes"], true);
}

TEST_F(Looks, ATransparentBackgroundTakesOverThePlainColourThatTheSlideShows) {
  // The fixture's slide() reads slide_id, so pointing it at the new deck's first slide makes the
  // later checks look there.
  slide_id = *host.ok("deck_new", R"({"themeId":"circuit"})"_json)["deck"]["slides"][0]["id"].as_string();
  const auto section = host.ok("slide_add", R"({"layoutId":"section-header"})"_json)["slide"]["id"];
  host.ok("slide_background_alpha", Object{{"slideIds", Array{slide_id, section}}, {"transparency", 30}});
  const auto background = [](const Value& slide) { return pick(slide, {"background", "backgroundAlpha"}); };
  EXPECT_EQ(background(slide()), R"({"background":"dk2","backgroundAlpha":70})"_json);
  EXPECT_EQ(background(host.slide(*section.as_string())), R"({"background":"dk1","backgroundAlpha":70})"_json);
  // The opacity must also survive saving and reopening, on both slides.
  const Value reopened = Host::with_package(host.save()).deck();
  for (const Value& slide : *reopened["slides"].as_array()) EXPECT_EQ(slide["backgroundAlpha"], 70);
}

TEST_F(Looks, ANewGeometryDropsWhatBelongedToTheOld) {
  const auto custom = spec(R"({"preset":"custGeom","paths":[{"d":"M0 0 Z"}],"textRect":[0,0,9,9],"text":"a",
                               "adjust":[{"name":"adj","formula":"val 1"}]})");
  const auto shape = run("element_paste", Object{{"elements", Array{custom}}})["elements"][0]["id"];
  // The shape holds the text "a", which a stroke-only line could not show, so that preset is
  // refused. A missing preset is reported as "undefined".
  expect_refusals("shape_geometry", {{shape, "{}", "preset-not-found: no shape preset undefined"},
                                     {shape, R"({"preset":"line"})", "text-not-applicable: line is stroke-only"},
                                     {title, "{}", "invalid-element: slide2-2 is not a shape"}});
  EXPECT_EQ(pick(edit("shape_geometry", shape, R"({"preset":"ellipse"})"), {"preset", "paths", "adjust", "textRect"}),
            R"({"preset":"ellipse"})"_json);
}

TEST_F(Looks, LettersTakeAnOutlineAGradientAndEffects) {
  run("text_outline", title, R"({"line":{"width":19050}})");
  run("text_effects", title, R"({"effects":{"softEdges":{"radius":1}}})");
  run("text_gradient_fill", title, radial);
  // Clearing the letters' gradient leaves its first stop's colour as their plain colour. The
  // outline was given only a width, so dk1 and solid are defaults filled in by the operation.
  EXPECT_EQ(
      pick(edit("text_gradient_fill", title, R"({"gradient":null})")["style"],
           {"color", "gradient", "outline", "effects"}),
      R"({"color":"#F00","outline":{"color":"dk1","dash":"solid","width":19050},"effects":{"softEdges":{"radius":1}}})"_json);
  run("text_outline", title, R"({"line":null})");
  EXPECT_EQ(pick(edit("text_effects", title, R"({"effects":null})")["style"], {"outline", "effects"}), Value(Object()));
  expect_refusals("text_effects", {{add(), "{}", "text-not-applicable: slide2-4 has no text of its own"},
                                   {title, "{}", "invalid-params: effects must be named effects or null"}});
  // The largest width is 20116800 EMU, which is 1584 points of 12700 EMU each; this is one more.
  expect_refusals("text_outline", {{title, R"({"line":{"width":20116801}})",
                                    "invalid-params: width must be a positive whole number of EMU"}});
}

TEST_F(Looks, ACropMustLeaveSomethingVisible) {
  const auto photo = add_picture();
  // Left and right take 0.5 + 0.49 = 0.99 of the width, which leaves a hundredth visible; 0.5 +
  // 0.5 is refused below. A negative share reaches beyond the picture's edge. The transform gives
  // only x, so the other members of the frame stay.
  const auto cropped =
      edit("picture_crop", photo, R"({"crop":{"left":0.5,"top":-1,"right":0.49,"bottom":0},"transform":{"x":3}})");
  EXPECT_EQ(cropped["crop"], R"({"left":0.5,"top":-1.0,"right":0.49,"bottom":0.0})"_json);
  EXPECT_EQ(cropped["transform"], frame(3, 0, 914400, 914400));
  // A crop of four zeros hides nothing, so it is removed rather than stored.
  EXPECT_FALSE(edit("picture_crop", photo, R"({"crop":{"left":0,"top":0,"right":0,"bottom":0}})").find("crop"));
  expect_refusals(
      "picture_crop",
      {
          {photo, R"({"crop":[0,0,0,0]})",
           "invalid-params: crop must be null or { left, top, right, bottom } finite shares"},
          {photo, R"({"crop":{"left":0.5,"top":0,"right":0.5,"bottom":0}})",
           "invalid-params: crop must leave a visible part of the picture"},
          {photo, R"({"crop":null,"transform":{"width":0}})", "invalid-params: width and height must be positive"},
      });
}

}  // namespace
}  // namespace korvelin::test
