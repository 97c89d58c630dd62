/*
 * Checks how a shape's fill, outline and effects are read from its own properties, from the style
 * it refers to and from the theme. Tests wrap short fragments of markup as a shape, pass them with
 * the fixture's context_ to a reader and compare the model that comes back. What the model can't
 * hold is checked through take_losses, which hands over the losses gathered since it was last
 * called. A test that reads more than once therefore takes them in between, or they would count
 * towards the next check.
 */
#include "drawingml/effects.h"
#include "drawingml/lines.h"
#include "fixture.h"

namespace korvelin::drawingml {
namespace {

class LookTest : public DrawingTest {
 protected:
  // An empty style still makes a p:style element, so the readers meet a style that refers to
  // nothing.
  ShapeLook look(std::string_view properties, std::string_view style = "") {
    return {parse(concat({"<p:spPr>", properties, "</p:spPr>"})), parse(concat({"<p:style>", style, "</p:style>"})),
            "S"};
  }
};

constexpr std::string_view green = "<solidFill><srgbClr val='00ff00'/></solidFill>";

// The shape's own fill wins whole: with green, index 9 leaves no loss, and noFill or grpFill keeps
// out the #010203 of index 1001. Index 1 takes its colour from the reference, so without one its
// phClr stands for nothing and is a loss. Index 1000 means no fill and is silent, while -1 is
// reported as a missing style.
TEST_F(LookTest, AFillComesFromTheShapeOrElseFromItsStyle) {
  const struct {
    std::string_view properties, style, color, losses;
  } cases[] = {
      {green, "<fillRef idx='9'/>", "#00FF00", ""},
      {"<noFill/>", "<fillRef idx='1001'/>", "", ""},
      {"", "<fillRef idx='1'><schemeClr val='accent1'><lumMod val='60000'/></schemeClr></fillRef>", "#8FAADC", ""},
      {"", "<fillRef idx='1001'/>", "#010203", ""},
      {"", "<fillRef idx='1000'/>", "", ""},
      {"", "<fillRef idx='1'/>", "", "color-phClr"},
      {"", "<fillRef idx='2'/>", "", "fill-gradFill fill-style-gradFill"},
      {"", "<fillRef idx='3'/>", "", "fill-style-pattFill"},
      {"", "<fillRef idx='-1'/>", "", "fill-style--1"},
      {"<grpFill/>", "<fillRef idx='1001'/>", "", ""},
      {"<gradFill/>", "", "", "fill-gradFill"},
      {"<pattFill prst='Pct50'/>", "", "", "fill-pattFill"},
      {"<blipFill><blip r:link='rId1'/></blipFill>", "", "", "fill-blipFill-linked"},
  };
  for (const auto& [properties, style, color, losses] : cases) {
    SCOPED_TRACE(concat({properties, style}));
    EXPECT_EQ(read_fill(context_, look(properties, style)).color.value_or(""), color);
    EXPECT_EQ(take_losses(), losses);
  }
}

TEST_F(LookTest, AThemeStyleTooLargeToReadForEveryShapeCountsAsMissing) {
  // The fill is valid and its colour is literal, so only the 20,000 spaces can make the reader
  // turn it down.
  theme_.fill_styles[0] = parse("<solidFill><srgbClr val='010203'/>" + std::string(20'000, ' ') + "</solidFill>");
  EXPECT_EQ(read_fill(context_, look("", "<fillRef idx='1'/>")).color, std::nullopt);
  EXPECT_EQ(take_losses(), "fill-style-1");
}

TEST_F(LookTest, AGroupFillClimbsToTheFirstGroupThatPaints) {
  // The shape and the inner group both say grpFill, so the search has to pass two levels before it
  // meets green.
  const xml::Node outer = parse(concat({"<p:grpSp><p:grpSpPr>", green, "</p:grpSpPr><p:grpSp><p:grpSpPr><grpFill/>",
                                        "</p:grpSpPr><p:sp><p:spPr><grpFill/></p:spPr></p:sp></p:grpSp></p:grpSp>"}));
  // The node is found inside the whole tree instead of made by look, because grpFill is resolved
  // through the ancestors of the node.
  EXPECT_EQ(read_fill(context_, {outer.find(p::spPr), {}, ""}).color, "#00FF00");
}

TEST_F(LookTest, GradientStopsAreSortedAndPicturesKeepTheirPlacement) {
  // Both "70%" and "70000" mean 70, and stops at the same place keep the order of the markup, so
  // #111111 stays ahead of #333333. A path without a kind is read as a circle.
  const auto gradient = read_fill(context_, look(R"(<gradFill><gsLst><gs pos="70%"><srgbClr val="111111"/></gs>
      <gs pos="0"><srgbClr val="222222"><alpha val="50000"/></srgbClr></gs><gs pos="70000"><srgbClr val="333333"/></gs>
      </gsLst><path><fillToRect l="50000"/></path></gradFill>)"))
                            .gradient.value();
  EXPECT_EQ(gradient.stops, (std::vector<GradientStop>{{0, "#222222", 50}, {70, "#111111", {}}, {70, "#333333", {}}}));
  EXPECT_EQ(gradient.path, (GradientPath{"circle", 50}));

  const opc::Relationship image{{opc::RelationshipTarget::Kind::part, "/m.png"}, "rId1", ""};
  // The blip names rId1, which leads to a picture only once the index holds it.
  relationships_ = opc::RelationshipIndex({image});
  // Omitted tile attributes get defaults: sx is 50 here, while sy is 100 and the alignment top
  // left. The crop is a fraction, so 25% is 0.25, whereas the alpha of 60 is a percentage.
  EXPECT_EQ(read_fill(context_, look(R"(<blipFill><blip r:embed="rId1"><alphaModFix amt="60000"/><grayscl/></blip>
      <srcRect t="25%"/><tile flip="xy" sx="50000"/></blipFill>)"))
                .picture_fill,
            (PictureFill{
                "/m.png", Crop{0, 0.25}, {}, PictureTile{0, 0, 50, 100, TileFlip::both, TileAlign::top_left}, 60, {}}));
  EXPECT_EQ(take_losses(), "picture-fill-effect");
}

// An alphaMod that every colour of a fill shares is the alpha of the whole fill; one that differs is each colour's own.
TEST_F(LookTest, AFillIsTransparentAsAWholeOverTheAlphaOfItsColours) {
  const auto stop = [](std::string_view alphas) {
    return concat({R"(<gs pos="0"><srgbClr val="111111">)", alphas, "</srgbClr></gs>"});
  };
  const auto gradient = [&](std::string_view first, std::string_view second) {
    return read_fill(context_, look(concat({"<gradFill><gsLst>", stop(first), stop(second), "</gsLst></gradFill>"})));
  };
  // Both colours carry an alphaMod of 40, so it moves to the fill and leaves 50 on the first stop
  // and nothing on the second.
  FillResult shared = gradient(R"(<alpha val="50000"/><alphaMod val="40000"/>)", R"(<alphaMod val="40000"/>)");
  EXPECT_EQ(shared.alpha, 40);
  EXPECT_EQ(shared.gradient->stops, (std::vector<GradientStop>{{0, "#111111", 50}, {0, "#111111", {}}}));
  // 40 and 60 differ, so each goes into its own colour: 50 * 40 / 100 = 20 for the first, and 60
  // for the second, which has no other alpha.
  FillResult each = gradient(R"(<alpha val="50000"/><alphaMod val="40000"/>)", R"(<alphaMod val="60000"/>)");
  EXPECT_EQ(each.alpha, std::nullopt);
  EXPECT_EQ(each.gradient->stops, (std::vector<GradientStop>{{0, "#111111", 20}, {0, "#111111", 60}}));

  const FillResult pattern = read_fill(context_, look(R"(<pattFill prst="cross"><fgClr><srgbClr val="111111">
      <alphaMod val="30000"/></srgbClr></fgClr><bgClr><srgbClr val="222222"><alpha val="50000"/>
      <alphaMod val="30000"/></srgbClr></bgClr></pattFill>)"));
  EXPECT_EQ(pattern.alpha, 30);
  EXPECT_EQ(pattern.pattern_fill, (PatternFill{"cross", "#111111", "#222222", {}, 50}));

  const opc::Relationship image{{opc::RelationshipTarget::Kind::part, "/m.png"}, "rId1", ""};
  relationships_ = opc::RelationshipIndex({image});
  // Repeated alphaModFix multiply: 100% * 50% * 50% = 25%, which lands on the fill and not on the
  // picture.
  const FillResult picture = read_fill(context_, look(R"(<blipFill><blip r:embed="rId1"><alphaModFix amt="100000"/>
      <alphaModFix amt="50000"/><alphaModFix amt="50000"/></blip><stretch/></blipFill>)"));
  EXPECT_EQ(picture.alpha, 25);
  EXPECT_EQ(picture.picture_fill->alpha, std::nullopt);
  EXPECT_EQ(take_losses(), "");
}

TEST_F(LookTest, ALineFallsBackOnItsStyleMemberByMember) {
  const std::string_view red_style = "<lnRef idx='1'><schemeClr val='accent2'/></lnRef>";
  // A member that the shape gives but that can't be used isn't taken from the style: a width of -1
  // becomes the default 9525, not 25400, and an unsupported dash becomes solid. A missing style is
  // a loss only where the line needs it, so index 9 goes unreported beside a colour of the shape's
  // own.
  const struct {
    // Owns its text, unlike the views beside it, because one case is built by concat and a view of
    // that temporary would dangle.
    std::string properties;
    std::string_view style;
    std::optional<ShapeLine> line;
    std::string_view losses;
  } cases[] = {
      {"", red_style, ShapeLine{"#FF0000", 25400, LineDash::dash}, ""},
      {"<ln w='0'><custDash/></ln>", red_style, ShapeLine{"#FF0000", 0, LineDash::solid}, "outline-dash"},
      {"<ln w='-1'/>", red_style, ShapeLine{"#FF0000", 9525, LineDash::dash}, ""},
      {"<ln><noFill/></ln>", red_style, ShapeLine{{}, 9525, LineDash::solid}, ""},
      {concat({"<ln w='7'>", green, "<prstDash val='dot'/></ln>"}), "<lnRef idx='9'/>",
       ShapeLine{"#00FF00", 7, LineDash::solid}, "outline-dash"},
      {"<ln w='7'/>", "<lnRef idx='9'/>", {}, "outline-style"},
      {"<ln w='7'/>", "<lnRef idx='0'/>", {}, ""},
      {"<ln><pattFill/></ln>", red_style, {}, "outline"},
  };
  for (const auto& [properties, style, line, losses] : cases) {
    SCOPED_TRACE(concat({properties, style}));
    EXPECT_EQ(read_line(context_, look(properties, style)).line, line);
    EXPECT_EQ(take_losses(), losses);
  }
}

TEST_F(LookTest, EffectsKeepWhatTheModelHoldsAndReportTheRest) {
  // A negative direction is brought into the full circle: -2690000 / 60000 is about -44.8, and 360
  // - 44.8 rounds to 315. The second glow is the effect-color loss, as phClr has no style colour
  // behind it, and the first glow stands.
  const ShapeEffects effects = read_shape_effects(context_, look(R"(<effectLst><blur/>
      <glow rad="1"><srgbClr val="111111"/></glow><glow rad="2"><schemeClr val="phClr"/></glow>
      <outerShdw blurRad="4" dist="3" dir="-2690000" sx="90500"><srgbClr val="000000"><alpha val="35000"/></srgbClr></outerShdw>
      <prstShdw prst="shdw21"/><reflection dir="0" fadeDir="0" sx="-100000" algn="tr" stA="52000"/></effectLst>)"))
                                   .value();
  EXPECT_EQ(effects.glow, (ShapeGlow{"#111111", 100, 1}));
  EXPECT_EQ(effects.shadow, (ShapeShadow{ShadowKind::outer, {}, "#000000", 35, 4, 3, 315, 90, {}}));
  EXPECT_EQ(effects.reflection, (ShapeReflection{52, 100, 0, 0, 0}));
  EXPECT_EQ(take_losses(), "effects effect-color effects effects");

  const std::string_view style = "<effectRef idx='1'><schemeClr val='accent2'/></effectRef>";
  EXPECT_EQ(read_shape_effects(context_, look("", style))->glow, (ShapeGlow{"#FF0000", 40, 5}));
  EXPECT_EQ(take_losses(), "shape-3d");
  // An effect list that is present but empty overrides the style, so the result is no effects
  // rather than the red glow.
  EXPECT_FALSE(read_shape_effects(context_, look("<effectLst/>", style)));
}

}  // namespace
}  // namespace korvelin::drawingml
