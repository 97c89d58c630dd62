// Transitions, animations and the playback of media.
#include <gmock/gmock.h>

#include "harness/deck_builder.h"
#include "harness/host.h"
#include "harness/printing.h"
#include "harness/sample_media.h"
#include "harness/samples.h"
#include "json/writer.h"
#include "pptx/vocabulary/animations.h"
#include "pptx/vocabulary/transitions.h"
#include "pptx/write/save/opened_deck.h"
#include "support/base64.h"
#include "support/text.h"

namespace korvelin::pptx {
namespace {

using namespace testing;

// Builds an animation of the element slide1-2. Each gets the same id, which does not survive a
// save: reading gives out ids of its own, so a test that compares whole animations has to take
// those over first.
Animation animation(std::string_view effect, std::string_view trigger = trigger_on_click,
                    std::uint32_t duration = 1000) {
  return {"anim", "slide1-2", std::string(effect), std::string(trigger), duration};
}

// The text box, shape 2, that the timings of the decks below animate.
std::string box(std::string_view paragraphs) {
  return test::shape({2, "", test::frame(0, 0, 900000, 900000), test::text_body(paragraphs)});
}

OpenedDeck saved_with(std::vector<Animation> animations) {
  Deck deck = OpenedDeck::new_deck();
  deck.slides[0].edit().animations = std::move(animations);
  return OpenedDeck::saved_from(deck);
}

TEST(Transitions, EveryVariantReadsBack) {
  const auto variants = transition_variants();
  Deck deck = OpenedDeck::new_deck(static_cast<int>(variants.size()));
  for (std::size_t i = 0; i < variants.size(); ++i) {
    Transition& transition = deck.slides[i].edit().transition;
    transition = {.kind = variants[i].kind, .duration = 1234, .advance_after = 5000};
    // The option is set just where the variant names one, and the spokes just for a wheel, so that
    // each value compared below has a place in the variant's element.
    if (!variants[i].option.empty()) transition.option = variants[i].option;
    if (is_wheel_transition(variants[i].element)) transition.spokes = 3;
  }
  const OpenedDeck saved = OpenedDeck::saved_from(deck);
  EXPECT_EQ(saved.faults(), "");
  for (std::size_t i = 0; i < variants.size(); ++i) {
    EXPECT_EQ(saved.deck.slides[i]->transition, deck.slides[i]->transition)
        << name_of(variants[i].kind) << variants[i].option;
  }
}

TEST(Transitions, AreReplacedWithTheirWrapperAndKeepTheirSound) {
  const std::string sound = R"(<p:snd r:embed="rId1" name="chime.wav"/>)";
  OpenedDeck opened = OpenedDeck::with_slides().patched(
      first_slide_xml, "</p:sld>",
      "<p:transition><p:sndAc><p:stSnd>" + sound + "</p:stSnd></p:sndAc></p:transition></p:sld>");
  // The name chime is matched with chime.wav in the old transition, so that sound element is
  // reused as it was and its parent gains the loop. Flash is written inside a wrapper whose
  // fallback is a fade.
  opened.slide().transition = {.kind = TransitionKind::flash, .duration = 700, .sound = "chime", .sound_loop = true};
  OpenedDeck saved = opened.save();
  EXPECT_THAT(saved.text(first_slide_xml),
              HasSubstr(R"(<mc:Fallback><p:transition spd="med"><p:fade/><p:sndAc><p:stSnd loop="1">)" + sound));
  saved.slide().transition = {.kind = TransitionKind::dissolve};
  // The result of this save is dropped, so saved still holds the flash with its wrapper when the
  // next transition is set.
  EXPECT_EQ(saved.save().faults(), "");
  // The file has no sound named drum, and this transition cannot be written either, so both are
  // reported. The old transition must still go with its wrapper, which is why the slide ends right
  // after its colour map.
  saved.slide().transition = {.kind = TransitionKind::fade, .sound = "drum"};
  saved = saved.save();
  EXPECT_THAT(saved.losses, ElementsAre("slide1 transition-sound drum", "slide1 transition fade"));
  EXPECT_THAT(saved.text(first_slide_xml), EndsWith("</p:clrMapOvr></p:sld>"));
}

TEST(Animations, EveryEffectReadsBackWithItsDirectionAndDuration) {
  std::vector<Animation> written;
  for (const AnimationEffect& effect : animation_effects()) {
    // Effects without a preset are left out; the comparison below reads the base duration through
    // the preset.
    if (effect.preset) written.push_back(animation(effect.name, trigger_on_click, 730));
  }
  for (const EffectDirection& direction : effect_directions()) {
    written.emplace_back(animation(direction.effect, trigger_after_previous, 730)).direction = direction.direction;
  }
  const OpenedDeck saved = saved_with(written);
  EXPECT_EQ(saved.faults(), "");
  const auto& back = saved.deck.slides[0]->animations;
  ASSERT_EQ(back.size(), written.size());
  for (std::size_t i = 0; i < back.size(); ++i) {
    Animation expected = written[i];
    expected.id = back[i].id;
    // An instant emphasis switches nothing on or off, so nothing in the file tells how long it lasts.
    const AnimationEffect& effect = *find_animation_effect(expected.effect);
    if (effect.preset->base_duration == 0 && effect.effect_class == EffectClass::emphasis)
      expected.duration = back[i].duration;
    EXPECT_EQ(back[i], expected) << expected.effect << " " << expected.direction.value_or("");
  }
}

TEST(Animations, AreGroupedByClickAndByTime) {
  // None of the four waits for a click, so they share one click group. The fade of 1000 and the
  // wipe of 400 run side by side. The appear follows the effect just before it, the wipe, and so
  // starts at 400.
  const std::string text =
      saved_with({animation("fade", trigger_with_previous), animation("wipe", trigger_with_previous, 400),
                  animation("appear", trigger_after_previous), animation("exit-fade", trigger_after_previous)})
          .text(first_slide_xml);
  // With no click to begin it, the group has a second condition that starts it when node 2, the
  // main sequence, begins.
  EXPECT_THAT(text, HasSubstr(R"(<p:cTn id="3" fill="hold"><p:stCondLst><p:cond delay="indefinite"/>)"
                              R"(<p:cond evt="onBegin" delay="0"><p:tn val="2"/>)"));
  // Nodes are numbered in document order: 3 is the click group, 4 the time group inside it, and 5
  // to 7 the fade with its two behaviours, so the wipe is 8.
  EXPECT_THAT(
      text,
      HasSubstr(
          R"(<p:cTn id="8" presetID="22" presetClass="entr" presetSubtype="4" fill="hold" nodeType="withEffect">)"));
  // The shape appears in the last millisecond of its second, and what follows it waits until then.
  EXPECT_THAT(text, HasSubstr(R"(<p:cTn id="13" dur="1" fill="hold"><p:stCondLst><p:cond delay="999"/>)"));
  // The start is 400 + 999 = 1399: the wipe's length plus the appear's wait before its switch.
  EXPECT_THAT(text, HasSubstr(R"(<p:cTn id="14" fill="hold"><p:stCondLst><p:cond delay="1399"/>)"));
  // An exit runs the other way round: the shape fades out for the full 1000 and is hidden at 1000,
  // once the fade is over.
  EXPECT_THAT(
      text,
      HasSubstr(
          R"(<p:animEffect transition="out" filter="fade"><p:cBhvr additive="repl">)"
          R"(<p:cTn id="16" dur="1000"></p:cTn><p:tgtEl><p:spTgt spid="2"></p:spTgt></p:tgtEl></p:cBhvr>)"
          R"(</p:animEffect><p:set><p:cBhvr><p:cTn id="17" dur="1" fill="hold"><p:stCondLst><p:cond delay="1000"/>)"));
}

TEST(Animations, KeepParagraphsPathsAndTriggersAndReportTheRest) {
  // Four animations go in and two come back. The path-down is given no motion path, and the last
  // fade names paragraphs 1 to 2; both are reported as losses, and the other two keep their order.
  std::vector<Animation> written{animation("fade"), animation("path-custom"), animation("path-down"),
                                 animation("fade")};
  written[0].paragraphs = ParagraphRange{1, 1};
  written[1].motion =
      MotionPath{.commands = {{PathOp::move}, {PathOp::curve, 0.5, -0.25, 0.1, 0, 0.2, 0}}, .accelerate = 0.5};
  written[1].triggered_by = "slide1-2";
  written[3].paragraphs = ParagraphRange{1, 2};
  const OpenedDeck saved = saved_with(written);
  EXPECT_EQ(saved.faults(), "");
  EXPECT_THAT(saved.losses, ElementsAre("slide1 animation path-down", "slide1 animation-target slide1-2"));
  EXPECT_THAT(saved.deck.slides[0]->animations, ElementsAre(Field(&Animation::paragraphs, written[0].paragraphs),
                                                            AllOf(Field(&Animation::motion, written[1].motion),
                                                                  Field(&Animation::triggered_by, "slide1-2"))));
}

// A slide's timing whose main sequence holds these clicks, which build shape 2 by paragraph.
std::string main_sequence(std::string_view clicks) {
  // The root and the main sequence use node ids 1 and 2, so the clicks have to number theirs from
  // 3. Their effects need grpId 0 to match the bldP entry for shape 2.
  return concat(
      {R"(<p:timing><p:tnLst><p:par><p:cTn id="1" dur="indefinite" restart="never" nodeType="tmRoot">)",
       R"(<p:childTnLst><p:seq concurrent="1" nextAc="seek"><p:cTn id="2" dur="indefinite" nodeType="mainSeq">)",
       "<p:childTnLst>", clicks, "</p:childTnLst></p:cTn>",
       R"(<p:prevCondLst><p:cond evt="onPrev" delay="0"><p:tgtEl><p:sldTgt/></p:tgtEl></p:cond></p:prevCondLst>)",
       R"(<p:nextCondLst><p:cond evt="onNext" delay="0"><p:tgtEl><p:sldTgt/></p:tgtEl></p:cond></p:nextCondLst>)",
       R"(</p:seq></p:childTnLst></p:cTn></p:par></p:tnLst><p:bldLst><p:bldP spid="2" grpId="0" build="p"/>)",
       "</p:bldLst></p:timing>"});
}

// Each paragraph of the box appears half a second after its click, in groups that say what kind they are.
std::string appearing_paragraphs(std::string_view switch_delay) {
  std::string clicks;
  for (const int paragraph : {0, 1}) {
    // Ids must not repeat within a timing. Each paragraph uses four, so the first has 3 to 6 and
    // the second, from 3 + 4, has 7 to 10.
    const auto id = [&](int node) { return std::to_string(3 + (4 * paragraph) + node); };
    clicks +=
        concat({R"(<p:par><p:cTn id=")",
                id(0),
                R"(" fill="hold" nodeType="clickPar"><p:stCondLst>)",
                R"(<p:cond delay="indefinite"/></p:stCondLst><p:childTnLst><p:par><p:cTn id=")",
                id(1),
                R"(" fill="hold" nodeType="withGroup"><p:stCondLst><p:cond delay="0"/></p:stCondLst><p:childTnLst>)",
                R"(<p:par><p:cTn id=")",
                id(2),
                R"(" presetID="1" presetClass="entr" presetSubtype="0" fill="hold" )",
                R"(grpId="0" nodeType="clickEffect"><p:stCondLst><p:cond delay="0"/></p:stCondLst><p:childTnLst>)",
                R"(<p:set><p:cBhvr><p:cTn id=")",
                id(3),
                R"(" dur="1" fill="hold">)",
                R"(<p:stCondLst><p:cond delay=")",
                switch_delay,
                R"("/></p:stCondLst></p:cTn><p:tgtEl><p:spTgt spid="2">)",
                R"(<p:txEl><p:pRg st=")",
                std::to_string(paragraph),
                R"(" end=")",
                std::to_string(paragraph),
                R"("/></p:txEl></p:spTgt></p:tgtEl>)",
                R"(<p:attrNameLst><p:attrName>style.visibility</p:attrName></p:attrNameLst></p:cBhvr><p:to>)",
                R"(<p:strVal val="visible"/></p:to></p:set></p:childTnLst></p:cTn></p:par></p:childTnLst></p:cTn>)",
                R"(</p:par></p:childTnLst></p:cTn></p:par>)"});
  }
  return main_sequence(clicks);
}

TEST(Animations, AnInstantEffectKeepsItsMomentAndItsGroupsTheirKindsWhenTheTimingIsRebuilt) {
  using test::Host;
  test::DeckBuilder builder;
  builder.add_slide(box("<a:p><a:r><a:t>one</a:t></a:r></a:p><a:p><a:r><a:t>two</a:t></a:r></a:p>"),
                    appearing_paragraphs("499"));
  const Bytes source = builder.bytes();
  Host host = Host::with_package(source);
  // Position 3 is the end of the word "one", so the edit changes text that the animations aim at.
  const json::Object typing{{"slideId", "slide1"}, {"elementId", "slide1-2"}, {"at", 3}, {"insert", "!"}};
  host.ok("text_splice", typing);
  const json::Value shown = host.slide("slide1")["animations"];
  // The switch waits 499 and lasts 1, which is read as a duration of 500.
  ASSERT_EQ(shown[1]["duration"], 500);

  const Bytes saved = host.save();
  EXPECT_EQ(test::package_faults(saved, source), "");
  // The text is copied into a string while the opened package, a temporary, still exists. A view
  // kept past this statement would dangle.
  const std::string slide = std::string(opc::Package::open(saved).value().get(first_slide_xml).value().view());
  EXPECT_THAT(slide, HasSubstr(R"(<p:cTn id="6" dur="1" fill="hold"><p:stCondLst><p:cond delay="499"/>)"));
  // Groups written for a new deck carry no node type, as AreGroupedByClickAndByTime shows, so
  // these two have to be carried over from the source.
  EXPECT_THAT(slide, HasSubstr(R"(<p:cTn id="3" fill="hold" nodeType="clickPar">)"));
  EXPECT_THAT(slide, HasSubstr(R"(<p:cTn id="4" fill="hold" nodeType="withGroup">)"));
  Host reopened = Host::with_package(saved);
  EXPECT_EQ(reopened.slide("slide1")["animations"], shown);

  // The same edit is made on the host that has already saved once and on the one that opened its
  // result. Both must end with the same animations, so a saved timing has to stand a second
  // rebuild.
  for (Host* each : {&host, &reopened}) each->ok("text_splice", typing);
  EXPECT_EQ(Host::with_package(reopened.save()).slide("slide1")["animations"], host.slide("slide1")["animations"]);
}

// The first paragraph of the box appears on a click, with a sound of its relationship rId2.
std::string sounding_paragraph() {
  // The audio, node 7, sits in the effect's subTnLst, beside the childTnLst that makes the
  // paragraph appear. A slide with this timing needs rId2 to lead to a sound, unless the caller
  // replaces that target.
  return main_sequence(
      R"(<p:par><p:cTn id="3" fill="hold"><p:stCondLst><p:cond delay="indefinite"/></p:stCondLst><p:childTnLst>)"
      R"(<p:par><p:cTn id="4" fill="hold"><p:stCondLst><p:cond delay="0"/></p:stCondLst><p:childTnLst>)"
      R"(<p:par><p:cTn id="5" presetID="1" presetClass="entr" presetSubtype="0" fill="hold" grpId="0" )"
      R"(nodeType="clickEffect"><p:stCondLst><p:cond delay="0"/></p:stCondLst><p:childTnLst><p:set><p:cBhvr>)"
      R"(<p:cTn id="6" dur="1" fill="hold"><p:stCondLst><p:cond delay="0"/></p:stCondLst></p:cTn><p:tgtEl>)"
      R"(<p:spTgt spid="2"><p:txEl><p:pRg st="0" end="0"/></p:txEl></p:spTgt></p:tgtEl><p:attrNameLst>)"
      R"(<p:attrName>style.visibility</p:attrName></p:attrNameLst></p:cBhvr><p:to><p:strVal val="visible"/></p:to>)"
      R"(</p:set></p:childTnLst><p:subTnLst><p:audio><p:cMediaNode><p:cTn id="7" display="0" masterRel="sameClick">)"
      R"(<p:stCondLst><p:cond delay="0"/></p:stCondLst></p:cTn><p:tgtEl>)"
      R"(<p:sndTgt r:embed="rId2" name="camera.wav" builtIn="1"/></p:tgtEl></p:cMediaNode></p:audio></p:subTnLst>)"
      R"(</p:cTn></p:par></p:childTnLst></p:cTn></p:par></p:childTnLst></p:cTn></p:par>)");
}

TEST(Animations, KeepTheSoundOfTheirEffectWhenTheTimingIsRebuilt) {
  using test::Host;
  test::DeckBuilder builder;
  const std::string slide_part =
      builder.add_slide(box(R"(<a:p><a:r><a:rPr><a:latin typeface="Calibri"/></a:rPr><a:t>one</a:t></a:r></a:p>)"
                            "<a:p><a:r><a:t>two</a:t></a:r></a:p>"),
                        sounding_paragraph());
  constexpr std::string_view sound = "/ppt/media/audio1.wav";
  // The part has to get rId2, the relationship that the timing names.
  builder.add_part(slide_part, {sound, "audio", base64_decode(test::wav_data(300)).value(), "audio/wav"});
  const Bytes source = builder.bytes();

  // The edits reach the slide in different ways: typing changes the animated text itself, while
  // the inserted element is another shape. The font edit needs the run set in Calibri above, or it
  // would have nothing to replace.
  const std::pair<std::string_view, json::Value> edits[] = {
      {"text_splice", json::Object{{"slideId", "slide1"}, {"elementId", "slide1-2"}, {"at", 3}, {"insert", "!"}}},
      {"element_insert", R"({"slideId":"slide1","element":{"kind":"text","text":"x",
          "transform":{"x":1,"y":2,"width":300,"height":400,"rotation":0}}})"_json},
      {"fonts_replace", R"({"from":"Calibri","to":"Georgia"})"_json},
      {"theme_apply", R"({"themeId":"badge"})"_json},
  };
  for (const auto& [op, params] : edits) {
    Host host = Host::with_package(source);
    host.ok(op, params);
    const json::Value answer = host.ok("deck_save");
    EXPECT_EQ(answer["unsaved"], json::Value(json::Array())) << op;
    const Bytes saved = base64_decode(*answer["data"].as_string()).value();
    EXPECT_EQ(test::package_faults(saved, source), "") << op;
    const opc::Package package = opc::Package::open(saved).value();
    EXPECT_THAT(std::string(package.get(slide_part).value().view()),
                HasSubstr(R"(</p:childTnLst><p:subTnLst><p:audio><p:cMediaNode><p:cTn id="7" display="0" )"
                          R"(masterRel="sameClick"><p:stCondLst><p:cond delay="0"/></p:stCondLst></p:cTn><p:tgtEl>)"
                          R"(<p:sndTgt r:embed="rId2" name="camera.wav" builtIn="1"/>)"))
        << op;
    // The text alone is not enough: rId2 must still lead to the sound, and the sound must still be
    // in the package, or the element would point at nothing.
    EXPECT_EQ(package.relationship_index(slide_part).value().target_part("rId2"), sound) << op;
    EXPECT_TRUE(package.contains(sound)) << op;
    EXPECT_EQ(Host::with_package(saved).slide("slide1")["animations"], host.slide("slide1")["animations"]) << op;
  }
}

// What an effect plays beside it may aim at another shape, which it cannot follow once that is gone.
TEST(Animations, NameWhatTheirEffectPlayedBesideItWhereItAimsAtARemovedShape) {
  using test::Host;
  test::DeckBuilder builder;
  const std::string beside_shape(R"(<p:tgtEl><p:spTgt spid="3"/></p:tgtEl>)");
  std::string timing = sounding_paragraph();
  const std::string_view sound_target =
      R"(<p:tgtEl><p:sndTgt r:embed="rId2" name="camera.wav" builtIn="1"/></p:tgtEl>)";
  // The audio now aims at shape 3, so this slide needs no sound part. The searched text must match
  // sounding_paragraph letter for letter: otherwise find returns npos and replace throws.
  timing.replace(timing.find(sound_target), sound_target.size(), beside_shape);
  builder.add_slide(
      box("<a:p><a:r><a:t>one</a:t></a:r></a:p>") + test::shape({3, "", test::frame(0, 0, 9000, 9000), ""}), timing);
  const Bytes source = builder.bytes();
  Host host = Host::with_package(source);
  host.ok("element_remove", R"({"slideId":"slide1","elementId":"slide1-3"})"_json);
  const json::Value answer = host.ok("deck_save");
  // The whole subTnLst is given up and named once, because the shape it aims at is gone. The
  // animation of shape 2 is kept, as the last comparison shows.
  EXPECT_EQ(json::to_text(answer["unsaved"]), R"([{"kind":"timing-media","location":"slide1","name":"subTnLst"}])");
  const Bytes saved = base64_decode(*answer["data"].as_string()).value();
  EXPECT_EQ(test::package_faults(saved, source), "");
  EXPECT_EQ(Host::with_package(saved).slide("slide1")["animations"], host.slide("slide1")["animations"]);
}

TEST(MediaNodes, FollowTheirOptionsAndGoWithTheirClip) {
  const MediaLink plain{.kind = "video", .media_id = "/ppt/media/media1.mp4"};
  // Each option set here shows up in the XML: full screen as fullScrn, the loop as repeatCount,
  // rewind as fill="remove", and the rest as attributes of cMediaNode.
  MediaLink loud = plain;
  loud.full_screen = loud.loop_play = loud.mute = loud.rewind = true;
  loud.show_when_stopped = false;
  loud.volume = 20000;
  PictureElement clip;
  clip.media_id = "/ppt/media/image1.png";
  clip.media = loud;
  Deck deck = OpenedDeck::new_deck();
  deck.slides[0].edit().elements[0].edit().content = clip;
  OpenedDeck saved = OpenedDeck::saved_from(
      deck, {{plain.media_id, Bytes("clip"), "video/mp4"}, {clip.media_id, Bytes("poster"), "image/png"}});
  const std::string original = saved.text(first_slide_xml);
  EXPECT_THAT(original, HasSubstr(R"(<p:video fullScrn="1"><p:cMediaNode showWhenStopped="0" mute="1" vol="20000">)"
                                  R"(<p:cTn id="2" repeatCount="indefinite" fill="remove" display="0">)"));

  // Each call replaces saved with its result, so the steps build on one another: loud to plain,
  // then back to loud, which must give the first text exactly.
  const auto save_with = [&](const MediaLink& link) {
    saved.slide().elements[0].edit().as<PictureElement>()->media = link;
    saved = saved.save();
    return saved.text(first_slide_xml);
  };
  // Options that go back to their defaults lose their attributes, but fill is still written, now
  // as hold.
  EXPECT_THAT(save_with(plain), HasSubstr(R"(<p:video><p:cMediaNode><p:cTn id="2" fill="hold" display="0">)"));
  EXPECT_EQ(save_with(loud), original);
  // Without its clip the media node has no shape to aim at. Nothing else was in the timing, so all
  // of it goes, and so do the poster and the video.
  saved.slide().elements.clear();
  saved = saved.save();
  EXPECT_THAT(saved.text(first_slide_xml), Not(HasSubstr("p:timing")));
  EXPECT_THAT(saved.removed, ElementsAre(clip.media_id, plain.media_id));
}

}  // namespace
}  // namespace korvelin::pptx
