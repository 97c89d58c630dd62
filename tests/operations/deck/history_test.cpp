/*
 * Runs edits from several authors against one shared deck and checks what undo and redo then do to
 * it. Operations are sent by name with JSON parameters through a host, and host.as(name) gives the
 * same deck as seen by one author, whose steps have their own undo depth. Most tests interleave
 * two authors, undo a step that lies beneath another's, and compare the deck with an expected
 * value or an earlier state. Several also save and reopen the package, so that session and file
 * must agree. The last tests cover batches, previews and the exact wording of refusals.
 */
#include "harness/samples.h"
#include "operations/refusals.h"
#include "operations/typing.h"

namespace korvelin::test {
namespace {

using json::Array;
using json::Object;

// Compared whole with the refusal, so a change to either the code before the colon or the sentence
// after it fails the tests that use it.
constexpr std::string_view conflict =
    "undo-conflict: someone else has changed what this step changed: undoing it would overwrite their work";

// One entry for the steps of a history_batch. The table-driven tests also take it apart again,
// sending its op and params as an operation of their own; params is filled in even when left out,
// so both lookups can be dereferenced.
Object step(std::string_view op, json::Value params = Object()) { return {{"op", op}, {"params", std::move(params)}}; }

// googletest builds a new fixture for each test, but not for each round of a loop. Where a case
// must not see the steps of the one before, the loop assigns a new host itself.
class HistoryTest : public testing::Test {
 protected:
  // Looked up again on each call, so no reference to an author outlives the host that a loop
  // replaces.
  Host& ann() { return host.as("ann"); }
  Host& bob() { return host.as("bob"); }

  // The tests rely on the ids of a new deck: its slide is slide2, with the title slide2-2 and the
  // subtitle slide2-3, and the next slide added is slide3.
  Host host = Host::with_new_deck();
};

TEST_F(HistoryTest, KeystrokesFoldIntoOneStepUntilTheyCancelOut) {
  type(host, 0, "a");
  // The emoji counts as two UTF-16 units, so after "a" at 0 it fills 1 and 2, and the next letter
  // goes in at 3.
  type(host, 1, "😀");
  const auto answer = host.ok("text_splice", on_title(R"({"at":3,"insert":"c"})"_json));
  EXPECT_EQ(answer["splice"], R"({"at":3,"insert":"c","remove":0})"_json);
  // Each splice raises the revision, here to 3, although the three of them make one undo step.
  EXPECT_EQ(answer["rev"], 3);
  EXPECT_EQ(host.ok("history_state")["history"], R"({"mark":1,"redoDepth":0,"undoDepth":1})"_json);

  // Takes out three units, the emoji and "c", and leaves "a". A deletion within the step's own
  // typing folds into it as well.
  host.ok("text_splice", splice(1, 3, ""));
  EXPECT_EQ(undo_depth(host), 1);
  // With the last letter gone the step has no effect left, so it leaves the stack instead of
  // staying as an undo that does nothing.
  host.ok("text_splice", splice(0, 1, ""));
  EXPECT_EQ(undo_depth(host), 0);
}

TEST_F(HistoryTest, AnyOtherSpliceIsAStepOfItsOwn) {
  type(host, 0, "abc");
  // At 3 the "d" directly continues "abc" and would fold into it; fresh makes it start a step of
  // its own.
  host.ok("text_splice", merged(splice(3, 0, "d"), Object{{"fresh", true}}));
  // Removes "cd", which reaches past the newest step, the "d", into the older typing, so it cannot
  // fold.
  host.ok("text_splice", splice(2, 2, ""));
  type(host, 0, "x");
  // The text was "abc", "abcd", "ab" and then "xab"; four undos walk back through these to the
  // empty title.
  for (const std::string_view text : {"ab", "abcd", "abc", ""}) {
    host.ok("history_undo");
    EXPECT_EQ(title(host), text);
  }
  EXPECT_EQ(host.refusal("history_undo"), "nothing-to-undo: undo stack is empty");
}

TEST_F(HistoryTest, AnAuthorsTypingMovesWithWhatOthersTypeBeforeIt) {
  type(host, 0, "0123");
  type(ann(), 4, "ab");
  type(bob(), 1, "XY");
  // Bob's two letters turn "0123ab" into "0XY123ab" and shift the end of Ann's typing from 6 to 8.
  // Typing at 8 therefore still continues her step.
  type(ann(), 8, "c");
  EXPECT_EQ(undo_depth(ann()), 1);
  ann().ok("history_undo");
  EXPECT_EQ(title(host), "0XY123");
  bob().ok("history_undo");
  // With "XY" gone, the redo must put "abc" in at 4 again, not at 6 where it stood when it was
  // undone.
  ann().ok("history_redo");
  EXPECT_EQ(title(host), "0123abc");
}

// Undone and redone beneath another author's typing, each letter keeps the format that it had, even where a letter
// stands beside its twin.
TEST_F(HistoryTest, TypingUndoneBeneathAnotherAuthorKeepsItsFormats) {
  type(ann(), 0, "hello world");
  ann().ok("text_format", on_title(R"({"format":{"bold":true},"range":{"start":0,"end":3}})"_json));
  // Goes in at the end of the bold "hel", just before the plain "l" of "hello". The text alone
  // cannot tell which of the two letters an undo should take; only the formats show a wrong
  // choice.
  type(ann(), 3, "l");
  type(bob(), 12, "!");
  // Bob's "!" went in after Ann's letter, yet "x" at 4 still joins it, so a single undo takes back
  // "lx" from beneath his step.
  type(ann(), 4, "x");
  const auto runs = [&] { return host.element("slide2-2")["runs"]; };
  ann().ok("history_undo");
  EXPECT_EQ(runs(), R"([{"bold":true,"text":"hel"},{"text":"lo world!"}])"_json);
  ann().ok("history_redo");
  EXPECT_EQ(runs(), R"([{"bold":true,"text":"hellx"},{"text":"lo world!"}])"_json);
}

TEST_F(HistoryTest, UndoNeverOverwritesAnotherAuthor) {
  type(ann(), 0, "abc");
  // Lands inside Ann's letters, giving "aXbc", so her typing no longer stands as she left it.
  type(bob(), 1, "X");
  EXPECT_EQ(ann().refusal("history_undo"), conflict);
  ann().ok("slide_add");
  type(bob(), 0, "Y");
  // Ann's newest step is now the added slide, and Bob's typing after it brings the same refusal.
  // An author without steps is told that the stack is empty, not that there is a conflict.
  EXPECT_EQ(ann().refusal("history_undo"), conflict);
  EXPECT_EQ(host.as("cy").refusal("history_undo"), "nothing-to-undo: undo stack is empty");
}

TEST_F(HistoryTest, NothingIsTypedBeneathAStepWhoseUndoWouldEraseIt) {
  // Each case pairs Bob's step with the undo depth that Ann should have afterwards: 2 where his
  // step covers the title or its whole slide, 1 where it touches just the subtitle.
  const std::tuple<Object, int> cases[] = {
      {step("slide_hide", R"({"slideId":"slide2","hidden":true})"_json), 2},
      {step("element_alt_text", on_title(R"({"altText":"x"})"_json)), 2},
      {step("element_alt_text", R"({"slideId":"slide2","elementId":"slide2-3","altText":"x"})"_json), 1},
      {step("text_splice", R"({"slideId":"slide2","elementId":"slide2-3","at":0,"insert":"x"})"_json), 1},
  };
  for (const auto& [between, ann_steps] : cases) {
    SCOPED_TRACE(json::Value(between));
    host = Host::with_new_deck();
    type(ann(), 0, "a");
    bob().ok(*between.find("op")->as_string(), *between.find("params"));
    // Without Bob's step between, "b" at 1 would fold into "a". Folded beneath a step that
    // restores the title or the slide, it would be lost when Bob undoes that step, so there it has
    // to become a step on top.
    type(ann(), 1, "b");
    EXPECT_EQ(undo_depth(ann()), ann_steps);
    // Bob's step is undone unchecked only when it lies on top, and then it spares the typing.
    EXPECT_EQ(bob().send("history_undo")["ok"], ann_steps == 1);
    // Holds in both kinds of case: Bob's undo was either refused or left the title alone.
    EXPECT_EQ(title(host), "ab");
  }
}

TEST_F(HistoryTest, UndoingAStepDoesNotBringBackWhatWasUndoneBeneathIt) {
  // The second slide gives the reorder to index 1 somewhere to move slide2.
  host.ok("slide_add");
  const json::Value before = host.deck()["slides"];
  // The host is not replaced between rounds: each ends with the slides equal to the state before
  // it, which is where the next one starts.
  for (const Object& later : {step("slide_reorder", R"({"slideId":"slide2","index":1})"_json),
                              step("slide_hide", R"({"slideId":"slide2","hidden":true})"_json),
                              step("theme_fonts", R"({"fontsId":"corbel"})"_json),
                              step("element_arrange", on_title(R"({"to":"front"})"_json)),
                              step("element_lock", on_title(R"({"noSelect":true})"_json))}) {
    SCOPED_TRACE(json::Value(later));
    type(ann(), 0, "a");
    ann().ok("chart_insert", R"({"slideId":"slide2"})"_json);
    bob().ok(*later.find("op")->as_string(), *later.find("params"));
    ann().ok("history_undo");
    ann().ok("history_undo");
    // Ann's chart and letter were undone after Bob's step ran. If his undo put back the slides as
    // he had found them, both would return.
    EXPECT_EQ(bob().ok("history_undo")["deck"]["slides"], before);
  }
}

// Ann takes back her removal of the subtitle from beneath Bob's step, which shifts what his step put in place. Undone
// and redone, his step puts it back where it stood, and not where it first went.
TEST_F(HistoryTest, AStepUndoneAndRedoneAfterOthersUndidBeneathItKeepsTheStackingOrder) {
  // The title starts at the bottom of the stack, so bringing it to the front is a real move past
  // the chart inserted first.
  const Object to_front = step("element_arrange", on_title(R"({"to":"front"})"_json));
  for (const Object& later : {step("chart_insert", R"({"slideId":"slide2"})"_json), to_front,
                              step("history_batch", Object{{"steps", Array{to_front}}})}) {
    SCOPED_TRACE(json::Value(later));
    host = Host::with_new_deck();
    host.ok("chart_insert", R"({"slideId":"slide2"})"_json);
    ann().ok("element_remove", R"({"slideId":"slide2","elementId":"slide2-3"})"_json);
    bob().ok(*later.find("op")->as_string(), *later.find("params"));
    ann().ok("history_undo");
    // Taken after Ann's undo, as that is the order to be kept. Bob's inserted chart went in at
    // index 2, above the title and the first chart; with the subtitle back it stands at 3, and the
    // redo must use 3.
    const json::Value elements = host.slide("slide2")["elements"];
    bob().ok("history_undo");
    bob().ok("history_redo");
    EXPECT_EQ(host.slide("slide2")["elements"], elements);
  }
}

// Ann takes back her removal of the subtitle from beneath Bob's change of the chart, which shifts the chart down the
// stack. His step never moved the chart, so undone and redone it leaves the chart where it stands.
TEST_F(HistoryTest, AStepThatChangesElementsInPlaceLeavesThemWhereTheyStand) {
  const json::Value chart = R"({"slideId":"slide2","elementId":"slide2-4"})"_json;
  const Object lock = step("element_lock", merged(chart, R"({"noSelect":true})"_json));
  const auto ids = [&] {
    const json::Value slide = host.slide("slide2");
    std::vector<std::string> ids;
    for (const json::Value& element : slide["elements"].items()) ids.emplace_back(*element["id"].as_string());
    return ids;
  };
  // When Bob's step runs, the subtitle is gone and the chart stands at index 1; the subtitle's
  // return moves it to 2. An undo that put the chart back at 1 would give slide2-2, slide2-4,
  // slide2-3.
  const std::vector<std::string> order{"slide2-2", "slide2-3", "slide2-4"};
  for (const Object& later : {lock, step("element_update", merged(chart, R"({"transform":{"x":5}})"_json)),
                              step("history_batch", Object{{"steps", Array{lock}}})}) {
    SCOPED_TRACE(json::Value(later));
    host = Host::with_new_deck();
    host.ok("chart_insert", R"({"slideId":"slide2"})"_json);
    ann().ok("element_remove", R"({"slideId":"slide2","elementId":"slide2-3"})"_json);
    bob().ok(*later.find("op")->as_string(), *later.find("params"));
    ann().ok("history_undo");
    // Stops here if Ann's undo did not restore the order, since the two checks after it would then
    // say nothing about Bob's step.
    ASSERT_EQ(ids(), order);
    bob().ok("history_undo");
    EXPECT_EQ(ids(), order);
    bob().ok("history_redo");
    EXPECT_EQ(ids(), order);
  }
}

// Ann adds an element or a group, and Bob animates it and the title. Taking her step back from beneath his takes the
// animation of what goes with it, as a removal does, and leaves the title's.
TEST_F(HistoryTest, WhatAStepTakesBackBeneathOthersTakesItsAnimationsWithIt) {
  const json::Value text_box = R"({"slideId":"slide2","element":{"kind":"text","text":"Note",
      "transform":{"x":0,"y":0,"width":914400,"height":914400,"rotation":0}}})"_json;
  for (const Object& own :
       {step("element_insert", text_box),
        step("element_group", R"({"slideId":"slide2","elementIds":["slide2-2","slide2-3"]})"_json)}) {
    SCOPED_TRACE(json::Value(own));
    host = Host::with_new_deck();
    const json::Value added = ann().ok(*own.find("op")->as_string(), *own.find("params"));
    // Grouping answers with a groupId, an insertion with the element itself.
    const json::Value target = added.find("groupId") ? added["groupId"] : added["element"]["id"];
    // The title outlives both undos, also as a former member of the group, so its animation shows
    // that no more is taken than belongs to the step.
    bob().ok("animation_add", on_title(R"({"effect":"spin"})"_json));
    bob().ok("animation_add", Object{{"slideId", "slide2"}, {"elementId", target}, {"effect", "fade"}});
    ann().ok("history_undo");
    Array animated;
    const json::Value slide = host.slide("slide2");
    for (const json::Value& animation : slide["animations"].items()) {
      animated.push_back(animation["elementId"]);
    }
    EXPECT_EQ(animated, Array{"slide2-2"});
    EXPECT_EQ(host.send("deck_save")["unsaved"], Array());
  }
}

TEST_F(HistoryTest, AnUndoneStepGivesAPlaceholderTheFrameItsLayoutGivesNow) {
  // Removing the title and giving it a position of its own both end its inherited frame, in
  // different ways; undoing either must make it inherit again.
  for (const Object& own :
       {step("element_remove", on_title()), step("element_update", on_title(R"({"transform":{"x":5}})"_json))}) {
    SCOPED_TRACE(json::Value(own));
    host = Host::with_new_deck();
    ann().ok(*own.find("op")->as_string(), *own.find("params"));
    bob().ok("page_orientation_set", R"({"slides":"portrait"})"_json);
    ann().ok("history_undo");
    const json::Value title = host.element("slide2-2");
    EXPECT_EQ(title["inherited"], true);
    EXPECT_EQ(title["transform"], Host::with_package(host.save()).element("slide2-2")["transform"]);
    // Pins the portrait width, because the comparison with the reopened file would also pass if
    // both had kept the landscape frame.
    EXPECT_EQ(title["transform"]["width"], 5143500);
  }
}

// Bob's step lies on top, and is undone beneath the title that Ann brought back since.
TEST_F(HistoryTest, AStepUndoneBeneathARestoredPlaceholderGivesItTheFrameOfTheLayoutItBringsBack) {
  const std::tuple<Object, bool> cases[] = {
      {step("theme_apply", R"({"themeId":"circuit"})"_json), false},
      {step("page_orientation_set", R"({"slides":"portrait"})"_json), false},
      {step("slide_apply_layout", R"({"slideId":"slide2","layoutId":"title-and-content"})"_json), false},
      // Without placeholders the slide is one that the step leaves as it was.
      {step("theme_apply", R"({"themeId":"circuit"})"_json), true},
  };
  for (const auto& [later, bare] : cases) {
    SCOPED_TRACE(testing::Message() << json::Value(later) << (bare ? " on a bare slide" : ""));
    host = Host::with_new_deck();
    // Recorded before any step, so that in the end the whole element has to match, not just its
    // frame.
    const json::Value title = host.element("slide2-2");
    if (bare) ann().ok("element_remove", R"({"slideId":"slide2","elementId":"slide2-3"})"_json);
    ann().ok("element_remove", on_title());
    bob().ok(*later.find("op")->as_string(), *later.find("params"));
    // The title returns while Bob's theme, orientation or layout is in force and takes its frame
    // from there. His undo must then give the frame anew to an element that was not on the slide
    // when his step ran.
    ann().ok("history_undo");
    bob().ok("history_undo");
    EXPECT_EQ(host.element("slide2-2"), title);
    EXPECT_EQ(Host::with_package(host.save()).element("slide2-2")["transform"], title["transform"]);
  }
}

// Ann's chart comes back under the theme that Bob has given the deck, or taken away, since.
TEST_F(HistoryTest, AnElementBroughtBackUnderAnotherThemeTakesItsColours) {
  // Inserts a chart as Ann and returns its id as a string of its own, since the answer it is read
  // from is gone when the call ends.
  const auto chart_of = [&] {
    return std::string(*ann().ok("chart_insert", R"({"slideId":"slide2"})"_json)["element"]["id"].as_string());
  };
  const auto on_slide = [](std::string_view id) { return Object{{"slideId", "slide2"}, {"elementId", id}}; };
  const std::string removed = chart_of();
  const json::Value first_look = host.element(removed)["chart"];
  ann().ok("element_remove", on_slide(removed));
  bob().ok("theme_apply", R"({"themeId":"crop"})"_json);
  ann().ok("history_undo");
  const json::Value chart = host.element(removed)["chart"];
  EXPECT_NE(chart["axisColor"], first_look["axisColor"]);
  EXPECT_EQ(Host::with_package(host.save()).element(removed)["chart"], chart);

  const std::string inserted = chart_of();
  // The opposite case: this chart was made under Bob's theme and is redone after that theme is
  // undone, so it must take the look that the first chart had under the original theme.
  ann().ok("history_undo");
  bob().ok("history_undo");
  ann().ok("history_redo");
  EXPECT_EQ(host.element(inserted)["chart"], first_look);
}

// A text's own colour need not be what its theme reference gives on the slide, as after another layout. An element that
// an undo brings back keeps it, so that the steps beneath find the element as they left it.
TEST_F(HistoryTest, AnElementBroughtBackUnderTheSameThemeKeepsItsOwnColour) {
  SKIP_WITHOUT_SAMPLES();
  host = Host::with_package(read_deck("feature-samples/test.pptx"));
  const json::Value first = host.element("slide1-3");
  bob().ok("slide_apply_layout", R"({"slideId":"slide1","layoutId":"slideLayout10"})"_json);
  bob().ok("text_splice", R"({"slideId":"slide1","elementId":"slide1-3","at":0,"insert":"y"})"_json);
  // Empties the text, so that the undo has to bring back its colour along with its letters.
  ann().ok("element_update", R"({"slideId":"slide1","elementId":"slide1-3","text":""})"_json);
  // The empty name undoes steps whoever made them, newest first: Ann's, then Bob's two.
  for (int step = 0; step < 3; ++step) host.as("").ok("history_undo");
  EXPECT_EQ(host.element("slide1-3"), first);
}

TEST_F(HistoryTest, ABatchIsOneStepThatLeavesOlderTypingAlone) {
  type(host, 0, "a");
  // Sent alone, the "b" at 1 would fold into the "a" before it. In a batch it belongs to the
  // batch, and the three steps raise the revision by one, from 1 to 2. The reference takes the id
  // of the slide that step 1 adds, slide3.
  const auto answer = host.ok(
      "history_batch",
      Object{{"steps", Array{step("text_splice", splice(1, 0, "b")), step("slide_add"),
                             step("slide_hide", R"({"slideId":{"$ref":"1.slideIds.+1"},"hidden":true})"_json)}}});
  EXPECT_EQ(answer["rev"], 2);
  EXPECT_EQ(answer["history"], R"({"mark":2,"redoDepth":0,"undoDepth":2})"_json);
  EXPECT_EQ(answer["answers"][2]["slide"]["id"], "slide3");
  EXPECT_FALSE(answer["answers"][2].find("rev"));
  EXPECT_EQ(host.ok("history_undo")["changed"]["removed"], R"(["slide3"])"_json);
  EXPECT_EQ(title(host), "a");

  // A backspace in a batch does not cancel the typing before it.
  host.ok("history_batch", Object{{"steps", Array{step("text_splice", splice(0, 1, "")), step("slide_add")}}});
  // Without the batch's own step, deleting "a" would have cancelled the typing and left a depth of
  // 0.
  EXPECT_EQ(undo_depth(host), 2);
  host.ok("history_undo");
  EXPECT_EQ(title(host), "a");
}

TEST_F(HistoryTest, ARefusedBatchNamesItsStepAndUsesUpNothing) {
  // Puts a slide_add that succeeds before the step under test, so each refusal comes at step 1,
  // with step 0 there to be referred to.
  const auto batch = [](json::Value last) { return Object{{"steps", Array{step("slide_add"), std::move(last)}}}; };
  const auto removing = [&](const char* ref) {
    return batch(step("slide_remove", Object{{"slideId", Object{{"$ref", ref}}}}));
  };
  EXPECT_EQ(host.refusal("history_batch", batch(step("history_undo"))),
            "invalid-params: step 1: history_undo cannot go into a batch");
  // A step that is no object has no op, which the message shows as undefined.
  EXPECT_EQ(host.refusal("history_batch", batch(7)), "invalid-params: step 1: undefined cannot go into a batch");
  // Step 1 refers to itself here; a reference can reach just the answers of earlier steps.
  EXPECT_EQ(host.refusal("history_batch", removing("1.id")),
            "invalid-params: step 1: $ref 1.id names a step that has not run before this one");
  EXPECT_EQ(host.refusal("history_batch", removing("0.slideIds.2")),
            "invalid-params: step 1: $ref 0.slideIds.2 is empty in the answer of step 0");
  // A reference may yield a whole object. It is passed on as the slide id and refused by
  // slide_remove, whose message shows it as JavaScript would turn it into text.
  EXPECT_EQ(host.refusal("history_batch", removing("0.slide")), "slide-not-found: no slide [object Object]");
  EXPECT_EQ(host.send("history_batch", removing("0.slide"))["step"], 1);
  // The slides added by the refused batches used up no ids: the next is still slide3.
  EXPECT_EQ(host.ok("slide_add")["slide"]["id"], "slide3");
}

TEST_F(HistoryTest, ReferencesCannotDoubleATextWithoutEnd) {
  // The text starts at 1 MiB, and each later step inserts the whole of it into itself. Steps 1 to
  // 4 refer to 1, 2, 4 and 8 MiB, 15 in all, which is within the 16 MiB allowed; the 16 MiB of
  // step 5 would make 31.
  Array steps{step("text_splice", splice(0, 0, std::string(1 << 20, 'x')))};
  for (int i = 0; i < 40; ++i) {
    const Object previous_text{{"$ref", std::to_string(i) + ".element.text"}};
    steps.emplace_back(step("text_splice", on_title(Object{{"at", 0}, {"insert", previous_text}})));
  }
  EXPECT_EQ(host.refusal("history_batch", Object{{"steps", steps}}),
            "invalid-params: step 5: $ref 4.element.text takes the batch past 16777216 referenced bytes");
}

TEST_F(HistoryTest, PreviewsChangeNothing) {
  type(host, 0, "a");
  const auto before = host.deck();
  const auto batch = host.ok("history_batch", Object{{"steps", Array{step("slide_add")}}, {"preview", true}});
  EXPECT_EQ(batch["preview"], true);
  EXPECT_EQ(batch["rev"], 1);
  EXPECT_EQ(batch["history"]["undoDepth"], 1);
  EXPECT_EQ(batch["proposed"]["order"], R"(["slide2","slide3"])"_json);
  EXPECT_FALSE(batch.find("changed"));
  EXPECT_EQ(host.ok("deck_new", Object{{"preview", true}})["deck"]["id"], "deck3");
  EXPECT_EQ(host.deck(), before);
  host.ok("history_undo");
  // Neither preview used up a number. The deck that the preview called deck3 can take that id now,
  // and its slide comes next as slide4.
  EXPECT_EQ(host.ok("deck_new")["deck"]["slides"][0]["id"], "slide4");
  // The undo just before had left a step to redo; making a new deck drops it.
  EXPECT_EQ(host.refusal("history_redo"), "nothing-to-redo: redo stack is empty");
}

TEST_F(HistoryTest, ACheckedBatchWarnsOfEdgesAndContrast) {
  // Shape "a" starts at 1 and is as wide as the slide, so it passes the right edge by one unit,
  // while "b" fits exactly. The dark grey text of "a" on black is too faint; the black run of "b"
  // is a mere space and brings no warning.
  const auto paste = R"({"slides":[{"id":"s","layoutId":"blank","notes":"","hidden":false,"elements":[
    {"kind":"shape","id":"a","preset":"rect","fill":"#000000","text":"dim","runs":[{"text":"dim","color":"#333333"}],
     "transform":{"x":1,"y":0,"width":12192000,"height":9,"rotation":0}},
    {"kind":"shape","id":"b","preset":"rect","fill":"#000000","text":" x","runs":[{"text":" ","color":"#000000"},{"text":"x","color":"#FFFFFF"}],
     "transform":{"x":0,"y":0,"width":12192000,"height":6858000,"rotation":0}}]}]})"_json;
  const Object params{
      {"slides", Array{merged(paste["slides"][0], Object{{"transition", host.slide("slide2")["transition"]}})}}};
  EXPECT_EQ(
      host.ok("history_batch", Object{{"steps", Array{step("slide_paste", params)}}, {"check", true}})["quality"],
      R"(["slide3-2 on slide3 goes past the slide edge","slide3-2 on slide3 has low text contrast against its fill"])"_json);
}

TEST_F(HistoryTest, Refusals) {
  // Two units long, which the cases below need: position 1 falls inside the character and position
  // 2 is the end of the text.
  type(host, 0, "😀");
  expect_refusals(
      host,
      {
          {"Deck_new", "{}", "unknown-operation: operation Deck_new is not in the contract"},
          {"deck_new", R"({"preview":1})", "invalid-params: preview must be a boolean"},
          {"deck_new", R"({"themeId":null})", "invalid-params: themeId must be a string"},
          {"history_batch", R"({"check":1,"preview":"x"})", "invalid-params: check must be a boolean"},
          {"history_batch", R"({"steps":[]})", "invalid-params: steps must be a non-empty array of { op, params }"},
          {"notes_get", R"({"slideId":[null,"a",[2,1.0]]})", "slide-not-found: no slide ,a,2,1.0"},
          {"media_size", R"({"mediaId":"x"})", "media-not-found: the document holds no media of a package: x"},
          {"text_splice", R"({"slideId":"slide2"})", "element-not-found: no element undefined"},
      });
  // The order of the checks shows in the answers: with nothing to insert or remove, a wrong fresh
  // is not reached, and with a removal it is. The last count is the largest 64-bit number; added
  // to 2 it would wrap round to 1 and seem to lie within the text.
  for (const auto& [params, reason] : {
           std::pair{R"({"at":2.0,"insert":"a"})"_json, "at and remove are non-negative integers"},
           {R"({"at":0,"insert":null})"_json, "insert must be a string"},
           {R"({"at":0,"fresh":1})"_json, "the splice changes nothing"},
           {R"({"at":0,"remove":2,"fresh":1})"_json, "fresh must be a boolean"},
           {R"({"at":1,"insert":"a"})"_json, "the splice at 1 removing 0 is outside the text or splits a character"},
           {R"({"at":2,"remove":18446744073709551615})"_json,
            "the splice at 2 removing 18446744073709551615 is outside the text or splits a character"},
       }) {
    EXPECT_EQ(host.refusal("text_splice", on_title(params)), std::string("invalid-params: ") + reason);
  }
}

}  // namespace
}  // namespace korvelin::test
