/*
 * Wraps an ink trace in a slide and checks the points, size, pen and warnings that reading it
 * gives. One helper builds the deck, and the tests vary the channel attributes, the brush and the
 * trace.
 */
#include "reading.h"

namespace korvelin::test {
namespace {

// The same attributes go to both channels. The trace is pasted in raw, which lets a test close it
// and open a second one.
Reading read_ink(std::string_view channel_attributes, std::string_view brush, std::string_view trace) {
  DeckBuilder builder;
  const std::string slide = builder.add_slide(
      R"(<mc:AlternateContent><mc:Choice><p:contentPart r:id="rId2"><p14:nvContentPartPr><p14:cNvPr id="2" name="Ink"/></p14:nvContentPartPr>)" +
      frame(0, 0, 9, 9) + "</p:contentPart></mc:Choice></mc:AlternateContent>");
  builder.add_part(
      slide,
      {"/ppt/ink/ink1.xml", "customXml",
       fmt::format(
           R"(<ink xmlns="{0}"><traceFormat><channel name="X" {1}/><channel name="Y" {1}/></traceFormat><brush>{2}</brush><trace>{3}</trace></ink>)",
           xml::uri_of(xml::Ns::inkml), channel_attributes, brush, trace)});
  return Reading(builder);
}

TEST(ReadInk, DecodesDifferencesAndValuesWrittenWithoutBlanks) {
  // A single quote marks a difference, a double quote a difference of differences, and an
  // exclamation mark a plain value. Marks hold per channel until changed: in the second case the
  // step grows from 5 to 10, so 5 becomes 15. In the third, the lone 7 has no Y and makes no
  // point.
  const std::pair<std::string_view, std::vector<std::pair<int, int>>> cases[] = {
      {"0 0, '5 5, '5 5", {{0, 0}, {5, 5}, {10, 5}}},
      {R"(0 0, "5 "5, 5 5)", {{0, 0}, {5, 5}, {15, 15}}},
      {"10 20,'10'-5,3-2,7,!1!2", {{10, 20}, {20, 15}, {23, 13}, {1, 2}}},
  };
  for (const auto& [trace, millimetres] : cases) {
    json::Array points;
    // One millimetre is 36000 EMU, so the channel range of 100 gives a path width of 3600000.
    for (const auto& [x, y] : millimetres) points.push_back(json::Object{{"x", x * 36000}, {"y", y * 36000}});
    const Reading read =
        read_ink(R"(units="mm" min="0" max="100")",
                 R"(<brushProperty name="width" value="0.5"/><brushProperty name="color" value="#0a0"/>)", trace);
    EXPECT_THAT(read.element(), Fits(merged(R"({"path":{"width":3600000},"width":18000,"color":"#00AA00"})"_json,
                                            json::Object{{"points", points}})));
    EXPECT_EQ(read.warnings, Lines{});
  }
}

// Without a channel range the points set the size: 20 - 10 = 10 cm, or 3600000 EMU. The 40-digit
// number makes the height overflow, and it is held at the largest signed 64-bit value.
TEST(ReadInk, FallsBackToTheBoundingBoxAndAPlainPen) {
  const Reading read = read_ink(
      R"(units="cm")",
      R"(<brushProperty name="color" value="red"/><brushProperty name="tip"/><annotation type="themeColor"> accent2 </annotation>)",
      "10 10, 20 -" + std::string(40, '9'));
  EXPECT_THAT(read.element(),
              Fits(R"({"path":{"width":3600000,"height":9223372036854775807},"color":"accent2","width":12700})"_json));
  EXPECT_EQ(read.warnings, (Lines{"approximated slide1: ink-space Ink", "approximated slide1: ink-color Ink",
                                  "approximated slide1: ink-brush Ink", "approximated slide1: ink-width Ink"}));
}

// Each case fails for its own reason: a unit without a physical length, a single point, an
// exponent in a number, and two traces in one part.
TEST(ReadInk, SaysWhyAPartIsNoStroke) {
  EXPECT_EQ(read_ink(R"(units="px")", "", "0 0, 1 1").warnings, Lines{"skipped slide1: ink-units Ink"});
  EXPECT_EQ(read_ink(R"(units="cm")", "", "0 0").warnings, Lines{"skipped slide1: ink-points Ink"});
  EXPECT_EQ(read_ink(R"(units="cm")", "", "0 0, 1e3 1").warnings, Lines{"skipped slide1: ink-unreadable Ink"});
  EXPECT_EQ(read_ink(R"(units="cm")", "", "0 0</trace><trace>1 1").warnings, Lines{"skipped slide1: ink-traces Ink"});
}

}  // namespace
}  // namespace korvelin::test
