/*
 * Reads the timing markup of a slide, transitions as well as animation sequences, and checks the
 * model and the warnings that come out. effect and read_sequence build the nested p:cTn elements
 * around one text box, which is shape 2 and the usual target. Motion paths are parsed directly
 * from their text, without a slide.
 */
#include "pptx/read/timing/motion_path.h"
#include "reading.h"

namespace korvelin::test {
namespace {

// The default target is the text box that read_sequence puts on the slide; an effect aimed at
// paragraphs passes its own.
std::string effect(std::string_view attributes, std::string_view behaviours = "",
                   std::string_view target = R"(<p:spTgt spid="2"/>)") {
  return fmt::format("<p:cTn {}>{}{}</p:cTn>", attributes, behaviours, target);
}

// The other sequences stand before the main one in the markup, so numbering the main one first
// cannot follow from document order. The two empty paragraphs make 0 and 1 the valid paragraph
// indexes.
Reading read_sequence(std::string_view effects, std::string_view other_sequences = "") {
  return Reading(text_box("<a:p/><a:p/>"), fmt::format(R"(<p:timing>{}<p:cTn nodeType="mainSeq">{}</p:cTn></p:timing>)",
                                                       other_sequences, effects));
}

// The duration comes from spd, 2000 for slow, 750 for med and 500 when unstated, but p14:dur wins
// over it, as 1250 does over slow. The Choice is read, not the Fallback. A wheel without spokes
// has 4. An attribute or value that fits no variant turns the transition into none with a warning;
// an unknown sound is dropped with one and the transition stays.
TEST(ReadTiming, TransitionsAreMatchedWithTheirDefaultsFilledIn) {
  const struct {
    std::string_view markup;
    json::Value transition;
    Lines warnings;
  } cases[] = {
      {R"(<p:transition spd="slow"/>)", R"({"kind":"none","duration":2000})"_json, {}},
      {R"(<p:transition advTm="5000" advClick="0"/>)",
       R"({"kind":"none","duration":500,"advanceAfter":5000,"advanceOnClick":false})"_json,
       {}},
      {R"(<p:transition spd="med"><p:fade thruBlk="true"/></p:transition>)",
       R"({"option":"through-black","duration":750})"_json,
       {}},
      {R"(<mc:AlternateContent><mc:Choice><p:transition spd="slow" p14:dur="1250"><p14:prism/></p:transition></mc:Choice>)"
       R"(<mc:Fallback><p:transition><p:fade/></p:transition></mc:Fallback></mc:AlternateContent>)",
       R"({"kind":"cube","option":"from-right","duration":1250})"_json,
       {}},
      {R"(<p:transition><p:wheel/><p:sndAc><p:stSnd loop="1"><p:snd name="chime.wav"/></p:stSnd></p:sndAc></p:transition>)",
       R"({"kind":"clock","spokes":4,"sound":"chime","soundLoop":true})"_json,
       {}},
      {R"(<p:transition><p:wheel spokes="8"/><p:sndAc><p:stSnd><p:snd name="Mine.wav"/></p:stSnd></p:sndAc></p:transition>)",
       R"({"spokes":8,"sound":null})"_json,
       {"approximated slide1: transition-sound Mine.wav"}},
      {R"(<p:transition advTm="1"><p:wheel spokes="0"/></p:transition>)",
       R"({"kind":"none","advanceAfter":null})"_json,
       {"approximated slide1: transition wheel"}},
      {R"(<p:transition><p:fade extra="1"/></p:transition>)",
       R"({"kind":"none"})"_json,
       {"approximated slide1: transition fade"}},
  };
  for (const auto& [markup, transition, warnings] : cases) {
    const Reading read("", markup);
    EXPECT_THAT(read.slide()["transition"], Fits(transition));
    EXPECT_EQ(read.warnings, warnings) << markup;
  }
}

TEST(ReadTiming, EffectsAreNumberedAcrossSequencesWithTheMainOneFirst) {
  // Adding the delay of 9 to this duration would pass the largest 32-bit value, so the result
  // stays at 4294967295.
  const std::string on_click =
      R"(<p:cTn nodeType="interactiveSeq"><p:stCondLst><p:cond evt="onClick"><p:spTgt spid="2"/></p:cond></p:stCondLst>)" +
      effect(R"(presetClass="emph" presetID="8")",
             R"(<p:cTn dur="4294967295"><p:stCondLst><p:cond delay="9"/></p:stCondLst></p:cTn>)") +
      "</p:cTn>";
  // The exit's two behaviours overlap: one ends at 500, the other at 400 + 250 = 650, and the
  // later end is the duration. An effect without a nodeType starts on click.
  const Reading read = read_sequence(
      effect(R"(presetClass="exit" presetID="2" presetSubtype="8" nodeType="afterEffect")",
             R"(<p:cTn dur="500"/><p:cTn dur="250"><p:stCondLst><p:cond delay="400"/></p:stCondLst></p:cTn>)") +
          effect(R"(presetClass="entr" presetID="1")", R"(<p:cTn dur="1"/>)",
                 R"(<p:spTgt spid="2"><p:txEl><p:pRg st="0" end="1"/></p:txEl></p:spTgt>)") +
          effect(R"(presetClass="path" presetID="63" accel="50000" decel="25%")",
                 R"(<p:animMotion path="M 0 0 L 0.25 0 E" rAng="5400000"/>)"),
      on_click);
  // The spin is anim4 although its sequence comes first in the markup. The path's angle of 5400000
  // is 90 degrees, and 50000 and 25% are two ways to write a fraction, 0.5 and 0.25.
  EXPECT_THAT(read.slide()["animations"], Fits(R"([
      {"id":"slide1-anim1","elementId":"slide1-2","effect":"exit-fly-out","direction":"to-left","trigger":"after-previous","duration":650},
      {"effect":"appear","trigger":"on-click","duration":1,"paragraphs":{"start":0,"end":1}},
      {"effect":"path-right","motion":{"accelerate":0.5,"decelerate":0.25,"angle":90,"commands":[{"x":0},{"x":0.25}]}},
      {"id":"slide1-anim4","effect":"spin","triggeredBy":"slide1-2","duration":4294967295}])"_json));
  EXPECT_EQ(read.warnings, Lines{});
}

TEST(ReadTiming, EffectsThatCannotBeKeptAreReported) {
  // Paragraph 2 lies past the end of a box with two paragraphs, the media effect targets a text
  // box, and the interactive sequence names no trigger. The raw string with the command needs the
  // delimiter x, because the bracket and quote after 4.2 would end it.
  const Reading read = read_sequence(
      effect(R"(presetClass="emph" presetID="99")") + effect(R"(presetClass="entr" presetID="2" presetSubtype="5")") +
          effect(R"(presetClass="entr" presetID="1")", "",
                 R"(<p:spTgt spid="2"><p:txEl><p:pRg st="0" end="2"/></p:txEl></p:spTgt>)") +
          effect(R"(presetClass="mediacall")", R"x(<p:cmd cmd="playFrom(4.2)"/>)x") +
          effect(R"(presetClass="path" presetID="70")", R"(<p:animMotion path="M 0 0" origin="parent"/>)"),
      R"(<p:cTn nodeType="interactiveSeq"/>)");
  // Skipped effects are listed before approximated ones, not in markup order, and the comparison
  // is exact. The media effect gives a line of each kind.
  EXPECT_EQ(read.warnings,
            (Lines{"skipped slide1: animation emph:99", "skipped slide1: animation-target appear",
                   "skipped slide1: animation-target play", "skipped slide1: animation interactiveSeq",
                   "approximated slide1: animation-subtype fly-in", "approximated slide1: animation-media-command play",
                   "approximated slide1: animation-path-preset path:70",
                   "approximated slide1: animation-path-origin path-custom"}));
}

TEST(ReadTiming, MotionPathsBecomeAbsoluteCommands) {
  using enum PathOp;
  using Commands = std::vector<PathCommand>;
  // The first m counts from the origin and the extra pair is a relative line, to 3,1. After z the
  // position is back at 1,1, so l ends at 1.5,0.9.
  EXPECT_EQ(pptx::parse_motion_path("m 1 1 2 0 z l.5-1e-1"),
            (Commands{{move, 1, 1}, {line, 3, 1}, {close}, {line, 1.5, 0.9}}));
  // Both control points and the end of a relative curve count from 1,1. The L after the e adds no
  // command.
  EXPECT_EQ(pptx::parse_motion_path("M1,1c1,0,2,1,3,3e L"), (Commands{{move, 1, 1}, {curve, 4, 4, 2, 1, 3, 2}}));
  // A path fails as a whole when it does not open with a move, lacks a coordinate, has numbers
  // after Z, uses an unknown letter or leaves the range of a double, even by adding 1e308 to
  // 1e308.
  for (const std::string_view text : {"", "E", "L 0 0", "M 0", "M 0 0 Z 1 1", "M 0 0 Q 1 1", "M 0..5 0", "M 0 0 E ?",
                                      "M 1e999 0", "M 1e308 0 l 1e308 0"}) {
    EXPECT_EQ(pptx::parse_motion_path(text), std::nullopt) << text;
  }
}

}  // namespace
}  // namespace korvelin::test
