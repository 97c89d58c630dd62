/*
 * Reads colour markup, resolves it against the fixture's small theme and compares the outcome with
 * a hex text or with the code of what could not be resolved. The usual path is parse, read_color
 * and context_.resolve; two tests also look at the Color itself or at the direct slot resolver.
 * The context points at theme_ and map_, so a test that changes them changes what it resolves.
 */
#include "fixture.h"

namespace korvelin::drawingml {
namespace {

using ColorTest = DrawingTest;

TEST_F(ColorTest, ElementsResolveToTheColoursOfficeShows) {
  // Angles count 60000 to the degree and shares 1000 to the percent, though "60%" is read too. So
  // hueOff -7200000 turns red by -120 degrees to blue, and inv makes that yellow, #FFFF00. A share
  // of 200000 is held at full strength, FF.
  const std::pair<std::string_view, std::string_view> cases[] = {
      {"<schemeClr val='accent1'><lumMod val='75000'/></schemeClr>", "#2F5597"},
      {"<schemeClr val='accent1'><lumMod val='60%'/><lumOff val='40%'/></schemeClr>", "#8FAADC"},
      {"<schemeClr val='accent1'><shade val='50000'/></schemeClr>", "#2F528F"},
      {"<schemeClr val='accent1'><tint val='40000'/></schemeClr>", "#CFD5EA"},
      {"<schemeClr val='accent1'><gamma/></schemeClr>", "#8DB2E3"},
      {"<schemeClr val='accent1'><invGamma/></schemeClr>", "#0F2B8D"},
      {"<schemeClr val='bg1'><lumMod val='50000'/></schemeClr>", "#7F7F7F"},
      {"<srgbClr val='ff0000'><comp/><alphaOff val='0'/></srgbClr>", "#00FFFF"},
      {"<srgbClr val='ff0000'><satMod val='50000'/></srgbClr>", "#BF4040"},
      {"<srgbClr val='ff0000'><hueOff val='-7200000'/><inv/></srgbClr>", "#FFFF00"},
      {"<srgbClr val='3366CC'><gray/></srgbClr>", "#616161"},
      {"<hslClr hue='0' sat='0' lum='50000'/>", "#7F7F7F"},
      {"<scrgbClr r='50000' g='50%' b='200000'/>", "#BCBCFF"},
      {"<prstClr val='dkGoldenrod'/>", "#B8860B"},
      {"<prstClr val='mediumPurple'/>", "#9370DB"},
      {"<sysClr val='window'/>", "#FFFFFF"},
      {"<sysClr val='highlight'/>", "color-sysClr"},
      {"<scrgbClr r='1' g='1'/>", "color-scrgbClr"},
      {"<srgbClr val='12'/>", "color-rgb"},
      {"<srgbClr val='-10000'/>", "color-rgb"},
      {"<schemeClr val='BG1'/>", "color-scheme-BG1"},
      {"<srgbClr val='000000'><alphaMod val='1'/></srgbClr>", "color-alphaMod"},
  };
  for (const auto& [markup, expected] : cases) {
    const ColorResult result = context_.resolve(read_color(parse(markup)));
    EXPECT_EQ(result ? *result : result.error().text(), expected) << markup;
  }
}

TEST_F(ColorTest, AColourTooLargeToHandToEveryShapeIsUnsupported) {
  std::string transforms;
  for (int i = 0; i < 65; ++i) transforms += "<inv/>";
  const std::string name(65, 'F');
  // Each text closes the open tag itself and makes one thing too large: the number of transforms,
  // the colour value or the name of a transform.
  for (const std::string& rest : {"000000'>" + transforms, name + "'>", "000000'><" + name + "/>"}) {
    EXPECT_EQ(context_.resolve(read_color(parse("<srgbClr val='" + rest + "</srgbClr>"))),
              ColorResult(fail(LossCode(LossKind::color_family, "oversized"))));
  }
}

TEST_F(ColorTest, TheFirstAlphaCountsAndAllAreRemoved) {
  Color color =
      read_color(parse("<srgbClr val='0'><alpha val='40999'/><lumMod val='5'/><alpha val='70000'/></srgbClr>"));
  // 40999 is 40.999 percent and is cut to 40, not rounded to 41.
  EXPECT_EQ(color.take_alpha(), 40);
  EXPECT_THAT(color.modifiers, testing::ElementsAre(ColorOp{"lumMod", 5}));
  // 150 percent is out of range and gives no alpha instead of a clamped one.
  EXPECT_EQ(read_color(parse("<srgbClr val='0'><alpha val='150000'/></srgbClr>")).take_alpha(), std::nullopt);
}

TEST_F(ColorTest, AMapIsAppliedOnceAndTheDirectResolverKeepsTheStoredText) {
  map_ = read_color_map(parse("<clrMap bg1='dk1' tx1='bg2'/>"));
  theme_.colors.dk1 = "#abc";
  EXPECT_EQ(resolve_color_direct_slot(theme_.colors, Color::scheme("bg1"), map_), "#abc");
  // The direct resolver above returns the slot's text as it stands, but here "#abc" is refused
  // because it lacks six digits.
  EXPECT_EQ(context_.resolve(Color::scheme("bg1")).error().text(), "color-rgb");
  // The map turns tx1 into bg2, which is no slot of the theme and is not mapped a second time. The
  // error names the colour that was asked for.
  EXPECT_EQ(context_.resolve(Color::scheme("tx1")).error().text(), "color-scheme-tx1");
}

}  // namespace
}  // namespace korvelin::drawingml
