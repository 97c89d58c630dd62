/*
 * Drives transition, animation and media operations through a host session and compares their JSON
 * answers, the slide as it then stands and the texts of refusals with exact values. Each test
 * builds its state request by request, so ids such as anim3 and the expected lists hold only for
 * the order in which the requests are written. Repeated requests are checked to commit nothing,
 * and some tests save and open the deck again to show that the package carries the same timing.
 * Refusal cases often hold two faults at once, which pins down the check that answers first.
 */
#include "json/writer.h"
#include "operations/slide_fixture.h"

namespace korvelin::test {
namespace {

class Timing : public SlideFixture {
 protected:
  // Passes no element, since a transition belongs to the slide, and returns just that member of
  // the answer, so that a test can compare all of it or index one value.
  Value transition(std::string_view op, std::string_view params) { return run(op, nullptr, params)["transition"]; }

  // Each animation of an answer as its values of these members.
  static Value sequence(const Value& answer, std::initializer_list<std::string_view> keys) {
    // Each row follows the order of the keys, and a value that is not there shows as null, as
    // triggeredBy does for a play that no element triggers. A slide can be passed as well as an
    // answer, because both hold an animations list.
    Array rows;
    for (const auto& animation : answer["animations"].items()) {
      Array row;
      for (const auto key : keys) row.push_back(animation[key]);
      rows.emplace_back(std::move(row));
    }
    return rows;
  }
};

// Sound and advance are set before there is a kind, so the first expectation shows that choosing
// fade fills in option and duration and leaves the other members alone.
TEST_F(Timing, ATransitionStartsFromTheDefaultsOfItsKindAndKeepsItsSound) {
  run("transition_sound", nullptr, R"({"sound":"chime","loop":true})");
  run("slide_advance", nullptr, R"({"onClick":false,"after":86399000})");
  EXPECT_EQ(transition("transition_set", R"({"kind":"fade"})"), R"({"kind":"fade","option":"smoothly","duration":700,
      "sound":"chime","soundLoop":true,"advanceOnClick":false,"advanceAfter":86399000})"_json);
  // A new option brings its own duration: the 700 of smoothly becomes 1000 for through-black.
  EXPECT_EQ(transition("transition_options", R"({"option":"through-black"})")["duration"], 1000);
  EXPECT_EQ(transition("transition_duration", R"({"duration":1500.0})")["duration"], 1500);
  // Kind and option are already fade and through-black, so naming them again must not bring back
  // the defaults; otherwise the 1500 just set would be lost and both requests would commit.
  EXPECT_FALSE(commits("transition_set", nullptr, R"({"kind":"fade"})"));
  EXPECT_FALSE(commits("transition_options", nullptr, R"({"option":"through-black"})"));

  const auto other = host.ok("slide_add")["slide"]["id"];
  // The answer lists the source slide along with the added one. Once both slides hold the same
  // transition, applying it again commits nothing.
  EXPECT_EQ(run("transition_apply_all")["slideIds"], (Array{slide_id, other}));
  EXPECT_EQ(host.slide(*other.as_string())["transition"], slide()["transition"]);
  EXPECT_FALSE(commits("transition_apply_all", nullptr, "{}"));

  // The change to fade kept sound and advance time, so both are cleared with null before the kind
  // none is checked for empty members and a duration of 0.
  run("transition_sound", nullptr, R"({"sound":null})");
  run("slide_advance", nullptr, R"({"after":null})");
  const auto none = transition("transition_set", R"({"kind":"none"})");
  EXPECT_EQ((Array{none["option"], none["sound"], none["advanceAfter"], none["duration"]}), "[null,null,null,0]"_json);
}

TEST_F(Timing, TransitionsNameTheirFaults) {
  expect_refusals("transition_set", {{nullptr, "{}", "unknown-transition: no transition undefined"}});
  // The empty option leaves two spaces in the message, and the slide has no transition yet, hence
  // "for none".
  expect_refusals("transition_options",
                  {{nullptr, R"({"option":""})", "unknown-transition-option: no option  for none"}});
  // Sound names are matched by case: chime is accepted above and Chime is not. The sound is
  // refused before the loop of 1 is looked at.
  expect_refusals("transition_sound", {{nullptr, R"({"sound":"Chime","loop":1})", "unknown-sound: no sound Chime"}});
  // The checks run from type to wholeness to range: "10" is no number, 10.5 is not whole, and 9
  // lies one below the lower bound.
  expect_refusals(
      "transition_duration",
      {
          {nullptr, R"({"duration":"10"})", "invalid-params: duration must be a number of milliseconds"},
          {nullptr, R"({"duration":10.5})", "invalid-params: duration must be a whole number of milliseconds"},
          {nullptr, R"({"duration":9})", "time-out-of-range: duration 9 is outside 10..=86399000"},
      });
}

TEST_F(Timing, AnElementHasOneEffectOfEachClassInTheMainSequence) {
  run("animation_add", title, R"({"effect":"fade"})");
  run("animation_add", title, R"({"effect":"spin","trigger":"with-previous"})");
  // The fly-in takes the place of the fade, with its id anim3 and its position, because both are
  // entrances. The spin is of another class and stays as anim4.
  const auto answer = run("animation_add", title, R"({"effect":"fly-in","duration":70})");
  EXPECT_EQ(sequence(answer, {"id", "effect", "trigger", "duration"}),
            R"([["anim3","fly-in","on-click",70],["anim4","spin","with-previous",2000]])"_json);
  EXPECT_EQ(answer["animation"], answer["animations"][0]);
  EXPECT_FALSE(commits("animation_add", title, R"({"effect":"fly-in","duration":70})"));

  // A click on the subtitle now triggers anim3, which takes it out of the main sequence. The
  // appear added below therefore does not replace it, although both are entrances of the title,
  // and becomes anim5.
  run("animation_trigger", subtitle, R"({"animationId":"anim3"})");
  run("animation_options", nullptr, R"({"animationId":"anim3","direction":"from-left"})");
  run("animation_duration", nullptr, R"({"animationId":"anim3","duration":10})");
  run("animation_start", nullptr, R"({"animationId":"anim3","trigger":"after-previous"})");
  run("animation_add", title, R"({"effect":"appear"})");
  // Three animations give the places 0 to 2, so index 2 puts anim3 last. Removing anim4 then
  // leaves anim5 before anim3.
  const auto moved = run("animation_reorder", nullptr, R"({"animationId":"anim3","index":2})");
  EXPECT_EQ(moved["animation"], R"({"id":"anim3","elementId":"slide2-2","effect":"fly-in","trigger":"after-previous",
                                    "duration":10,"direction":"from-left","triggeredBy":"slide2-3"})"_json);
  EXPECT_EQ(sequence(run("animation_remove", nullptr, R"({"animationId":"anim4"})"), {"id"}),
            R"([["anim5"],["anim3"]])"_json);
}

TEST_F(Timing, AnEffectReopensAsLongAsItIsShown) {
  run("animation_add", title, R"({"effect":"appear"})");
  run("animation_add", title, R"({"effect":"exit-disappear"})");
  run("animation_add", subtitle, R"({"effect":"fly-in"})");
  run("animation_add", subtitle, R"({"effect":"exit-fade"})");
  const auto shown = sequence(slide(), {"effect", "duration"});
  EXPECT_EQ(shown, R"([["appear",1],["exit-disappear",1],["fly-in",500],["exit-fade",500]])"_json);
  // Ids are left out of the comparison, which holds only effects and durations to what was shown
  // before saving.
  EXPECT_EQ(sequence(host.open(host.save())["deck"]["slides"][0], {"effect", "duration"}), shown);
}

// The file holds no length for an effect that only switches something, so it has none but its own to set.
TEST_F(Timing, AnInstantEffectTakesNoDuration) {
  // A duration equal to the effect's own is accepted: 1 for appear here, and 500 for transparency
  // further down, where it commits nothing. Other lengths are refused, even 500 for appear.
  run("animation_add", title, R"({"effect":"appear","duration":1})");
  run("animation_add", title, R"({"effect":"transparency"})");
  expect_refusals("animation_add",
                  {
                      {title, R"({"effect":"appear","duration":500})",
                       "animation-not-applicable: appear takes no time, so it has no duration to set"},
                      {subtitle, R"({"effect":"bold-reveal","duration":250})",
                       "animation-not-applicable: bold-reveal takes no time, so it has no duration to set"},
                  });
  expect_refusals("animation_duration",
                  {{nullptr, R"({"animationId":"anim4","duration":250})",
                    "animation-not-applicable: transparency takes no time, so it has no duration to set"}});
  EXPECT_FALSE(commits("animation_duration", nullptr, R"({"animationId":"anim4","duration":500})"));
  const auto shown = sequence(slide(), {"effect", "duration"});
  // Two rows also show that the refused bold-reveal left nothing on the subtitle.
  EXPECT_EQ(shown, R"([["appear",1],["transparency",500]])"_json);
  EXPECT_EQ(sequence(host.open(host.save())["deck"]["slides"][0], {"effect", "duration"}), shown);
}

TEST_F(Timing, AnimationsNameTheirFaults) {
  run("animation_add", title, R"({"effect":"fly-in"})");
  expect_refusals(
      "animation_add",
      {
          {title, R"({"effect":"zoom"})", "unknown-animation-effect: no animation effect zoom"},
          {title, R"({"effect":"path-up"})", "unknown-animation-effect: no animation effect path-up"},
          {title, R"({"effect":"play","trigger":1})", "animation-not-applicable: play applies only to video or audio"},
          {title, R"({"effect":"fade","duration":0})",
           "invalid-params: duration must be a whole positive number of milliseconds"},
      });
  // Neither the numeric slideId nor the absent animationId is named, so the trigger is checked
  // before the slide and the animation are looked up.
  expect_refusals("animation_start",
                  {{nullptr, R"({"slideId":1})", "unknown-animation-trigger: no animation trigger undefined"}});
  // 1000.0 lies within the range but is refused for being written with a fraction, unlike the
  // 1500.0 that transition_duration accepts.
  expect_refusals("animation_duration",
                  {{nullptr, R"({"duration":1000.0})",
                    "invalid-params: duration must be a whole number of milliseconds from 10 to 59000"}});
  expect_refusals("animation_options", {{nullptr, R"({"animationId":"anim3","direction":"from-bottom"})",
                                         "unknown-animation-direction: no direction from-bottom for fly-in"}});
  // The element is looked up before the animation: with an unknown element and no animationId, the
  // element is named.
  expect_refusals("animation_trigger",
                  {{"gone", "{}", "invalid-element: no element gone on slide slide2"},
                   {nullptr, "{}", "animation-not-found: no animation undefined on slide slide2"}});
  // The slide has one animation, so 0 is the only place and index 1 is already past the end.
  expect_refusals("animation_reorder", {{nullptr, R"({"animationId":"anim3","index":1})",
                                         "invalid-params: index must be a whole place from 0 to 0"}});
}

TEST_F(Timing, TheStartOfAClipIsWrittenAsAnimations) {
  const auto sound = add_sound(5000);
  // Each call works on what the previous one left, so the order of the expectations below matters.
  const auto start = [&](std::string_view how) {
    return sequence(host.ok("media_start", on(sound, Object{{"start", how}})),
                    {"id", "effect", "trigger", "duration", "triggeredBy"});
  };
  EXPECT_EQ(start("in-click-sequence"), R"([["anim3","play","on-click",5000,null]])"_json);
  // The play is changed in place and keeps the id anim3. Its 5000 is the length of the clip.
  EXPECT_EQ(start("automatically"), R"([["anim3","play","after-previous",5000,null]])"_json);
  // The play gives way to a pause triggered by the clip itself, slide2-4, with a new id.
  EXPECT_EQ(start("when-clicked-on"), R"([["anim4","pause","on-click",500,"slide2-4"]])"_json);
  EXPECT_FALSE(commits("media_start", sound, R"({"start":"when-clicked-on"})"));
  // Going back to automatically adds a play and leaves the pause, which makes two.
  EXPECT_EQ(start("automatically").items().size(), 2U);
  expect_refusals("media_start", {{title, "{}", "animation-not-applicable: the start applies only to video or audio"}});
}

TEST_F(Timing, PlaybackOptionsAreStoredOnlyWhereTheyDifferFromTheDefault) {
  const auto sound = add_sound(5000);
  // Of 5000 milliseconds, 2000 and 2999 are cut, which leaves 1. The trimEnd of 3000 refused below
  // would leave 0, since the trimStart of 2000 still counts.
  run("media_trim", sound, R"({"trimStart":2000,"trimEnd":2999})");
  run("media_options", sound, R"({"hideDuringShow":true,"loop":true,"mute":true,"fadeIn":5,"fadeOut":6})");
  // Values back at their default disappear from the answer: mute, fadeOut and volume are absent,
  // while hideDuringShow and loop show as showWhenStopped and loopPlay.
  EXPECT_EQ(
      run("media_options", sound, R"({"mute":false,"fadeOut":0,"volume":null})")["media"],
      R"({"kind":"audio","mediaId":"/ppt/media/media1.wav","trimStart":2000,"trimEnd":2999,"showWhenStopped":false,
                "loopPlay":true,"fadeIn":5})"_json);
  expect_refusals(
      "media_trim",
      {
          {sound, R"({"trimEnd":3000})", "time-out-of-range: trimStart and trimEnd must leave part of the media"},
          {sound, R"({"slideId":1,"trimEnd":1.0})", "invalid-params: trimEnd must be milliseconds from 0 to 3600000"},
          {"gone", R"({"trimEnd":1})", "element-not-found: no element gone on slide slide2"},
      });
  // The null loop is refused before the unknown element is noticed, so values are checked ahead of
  // the lookup.
  expect_refusals(
      "media_options",
      {
          {"gone", R"({"loop":null})", "invalid-params: loop must be true or false"},
          {title, R"({"volume":1})", "animation-not-applicable: playback options apply only to video or audio"},
          {sound, R"({"fullScreen":true,"loop":false})", "invalid-params: fullScreen applies only to video"},
      });
  // Turning fullScreen off is accepted for audio, where turning it on is refused, and nothing is
  // stored for it.
  EXPECT_FALSE(run("media_options", sound, R"({"fullScreen":false})")["media"].find("fullScreen"));
}

TEST_F(Timing, TheLengthOfAClipIsKnownInAnOpenedPackageToo) {
  add_sound(5000);
  const auto reopened = host.open(host.save())["deck"]["slides"][0];
  // Later requests go to the slide named by slide_id, so it has to follow the id that the reopened
  // deck gives.
  slide_id = *reopened["id"].as_string();
  const auto sound = reopened["elements"].items().back()["id"];
  EXPECT_EQ(run("animation_add", sound, R"({"effect":"play"})")["animation"]["duration"], 5000);
}

TEST_F(Timing, BookmarksAreNumberedAndKeptInTimeOrder) {
  const auto sound = add_sound(5000);
  for (const auto* time : {R"({"time":3000})", R"({"time":1000.5})"}) run("media_bookmark_add", sound, time);
  // The freed number is not given out again: the next bookmark is Bookmark 3, and its time of 0
  // puts it ahead of Bookmark 2.
  run("media_bookmark_remove", sound, R"({"name":"Bookmark 1"})");
  EXPECT_EQ(run("media_bookmark_add", sound, R"({"time":0})")["media"]["bookmarks"],
            R"([{"name":"Bookmark 3","time":0.0},{"name":"Bookmark 2","time":1000.5}])"_json);
  // The end of the clip itself is a valid time; 5000.001 is the first case beyond it.
  run("media_bookmark_add", sound, R"({"time":5000})");
  constexpr auto beyond = "time-out-of-range: time must lie within the 5000 milliseconds of the media";
  expect_refusals("media_bookmark_add", {{sound, R"({"time":0.0})", "invalid-params: bookmark already at this time"},
                                         {sound, R"({"time":5000.001})", beyond},
                                         {sound, R"({"time":1e308})", beyond}});
  expect_refusals("media_bookmark_remove",
                  {{sound, R"({"name":"x"})", "element-not-found: no bookmark x on this media"}});
}

TEST_F(Timing, CaptionsKeepTheirPartsAndIdsWhileTheyStayTheSame) {
  const auto sound = add_sound(5000);
  constexpr auto one = R"({"tracks":[{"label":"","lang":"en","vtt":"WEBVTT a"}]})";
  run("media_captions", sound, one);
  // The request carries the text again and not the part, so an equal text must be recognised as
  // the caption already stored.
  EXPECT_FALSE(commits("media_captions", sound, one));
  expect_refusals(
      "media_captions",
      {
          {sound, R"({"tracks":[{"label":"","lang":"de","vtt":"WEBVTT b"},{"label":"","lang":"en","part":"p"}]})",
           "invalid-params: p is not a caption of this media"},
          {sound, R"({"tracks":[{"label":"","lang":"en","vtt":" WEBVTT"}]})",
           "invalid-params: vtt must start with WEBVTT"},
      });
  // The relabelled caption keeps its part track3.vtt under the id track4, so the numbers of ids
  // and parts need not agree. The second caption gets a part of its own although its text equals
  // that of the first.
  EXPECT_EQ(run("media_captions", sound, R"({"tracks":[{"label":"A","lang":"en","part":"/ppt/media/track3.vtt"},
                                                       {"label":"","lang":"en","vtt":"WEBVTT a"}]})")["media"]
                                                                                                     ["captions"],
            R"([{"id":"track4","label":"A","lang":"en","part":"/ppt/media/track3.vtt"},
                {"id":"track5","label":"","lang":"en","part":"/ppt/media/track4.vtt"}])"_json);
}

TEST_F(Timing, ACaptionAddedAfterReopeningKeepsAnIdOfItsOwn) {
  const auto sound = add_sound(5000);
  run("media_captions", sound, R"({"tracks":[{"label":"","lang":"en","vtt":"WEBVTT a"}]})");
  const auto reopened = host.open(host.save())["deck"]["slides"][0];
  slide_id = *reopened["id"].as_string();
  const auto clip = reopened["elements"].items().back();
  // The kept caption is named by the part read from the reopened deck, while the new one brings
  // its text. The ids are compared after another save, when both come from the package.
  const auto kept = clip["media"]["captions"][0]["part"];
  run("media_captions", clip["id"],
      json::to_text(Object{{"tracks", Array{Object{{"label", ""}, {"lang", "en"}, {"part", kept}},
                                            Object{{"label", ""}, {"lang", "de"}, {"vtt", "WEBVTT b"}}}}}));
  const auto captions = host.open(host.save())["deck"]["slides"][0]["elements"].items().back()["media"]["captions"];
  ASSERT_EQ(captions.items().size(), 2u);
  EXPECT_NE(captions[0]["id"], captions[1]["id"]);
}

}  // namespace
}  // namespace korvelin::test
