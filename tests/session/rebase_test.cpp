/*
 * Checks what happens to a write request that was prepared for an older revision. If nothing it
 * touches has changed since, it is applied and the answer says "rebased"; otherwise it is refused
 * as stale and the document stays as it is. Text edits go further: they are shifted over later
 * edits of the same text as long as the two do not collide. The fixture keeps an old revision in
 * seen, the tests change the document through host, and send_stale then sends a request that still
 * expects seen.
 */
#include <gmock/gmock.h>

#include "harness/host.h"
#include "json/reader.h"

namespace korvelin {
namespace {

using test::Host;

// Two slides, "slide2" and "slide3", each with the elements "-2" and "-3". The first title reads "Hello world".
class Rebase : public testing::Test {
 protected:
  void SetUp() override {
    host.ok("slide_add", R"({"layoutId":"title"})"_json);
    // A new deck is at revision 0; the added slide and this splice bring it to 2, the number that
    // the expected messages below quote.
    seen = host.ok("text_splice", title(R"({"at":0,"insert":"Hello world"})"_json))["rev"];
  }

  static json::Value title(const json::Value& more) {
    return test::merged(R"({"slideId":"slide2","elementId":"slide2-2"})"_json, more);
  }

  // A request that was prepared before anything that the test has done since.
  json::Value send_stale(std::string_view op, const json::Value& params) {
    // Goes through request, which hands back refusals as well as successes, since the tests expect
    // both.
    return host.request(json::Object{{"op", op}, {"params", params}, {"expectedRevision", seen}});
  }

  json::Value title_text() { return host.element("slide2-2")["text"]; }

  Host host = Host::with_new_deck();
  // The revision that stale requests claim to know. A test may move it forward to start from a
  // later state.
  json::Value seen;
};

TEST_F(Rebase, TheGateComparesRevisions) {
  const auto gate = [&](std::string_view op, int expected) {
    return host.request(json::Object{{"op", op}, {"expectedRevision", expected}});
  };
  // Revision 2 is the current one, and the request is refused all the same: an operation that only
  // reads may not expect a revision.
  EXPECT_EQ(gate("deck_snapshot", 2), R"({"ok":false,"code":"invalid-params",
      "reason":"expectedRevision: operation deck_snapshot does not write the document"})"_json);
  // A revision that is still to come cannot be rebased from, so this is refused without a try.
  EXPECT_EQ(gate("slide_add", 7), R"({"ok":false,"code":"stale-revision","rev":2,
      "reason":"the document is at revision 2, the request expected 7"})"_json);
  EXPECT_EQ(gate("deck_new", 1)["reason"], "the document is at revision 2, the request expected 1");
  EXPECT_EQ(gate("no_such_operation", 1)["code"], "unknown-operation");
  // The stale removal was tried on the current document and failed there, since no slide was
  // given. The reason tells both, in contrast to deck_new above, which is not tried at all.
  EXPECT_EQ(gate("slide_remove", 1)["reason"],
            "the document is at revision 2, the request expected 1, and on the current document it was refused: "
            "slide-not-found: no slide undefined");
  // This one comes last because it succeeds and moves the document on. It also shows that the
  // refusals before it left the revision at 2. A request with the current revision is not marked
  // as rebased.
  EXPECT_FALSE(gate("slide_add", 2).find("rebased"));
}

TEST_F(Rebase, AStaleRequestStandsUnlessItTouchesALaterChange) {
  struct Request {
    std::string_view op;
    json::Value params;
  };
  const Request type_title{"text_splice", title(R"({"at":0,"remove":5})"_json)};
  const Request type_subtitle{"text_splice", R"({"slideId":"slide2","elementId":"slide2-3","at":0,"insert":"x"})"_json};
  const Request hide_first{"slide_hide", R"({"slideId":"slide2","hidden":true})"_json};
  const Request hide_second{"slide_hide", R"({"slideId":"slide3","hidden":true})"_json};
  const Request move_first{"slide_reorder", R"({"slideId":"slide2","index":1})"_json};
  const Request add{"slide_add", "{}"_json};
  const Request nudge_title{"element_alt_text", title(R"({"altText":"x"})"_json)};
  const Request raise_title{"element_arrange", title(R"({"to":"front"})"_json)};
  const Request add_shape{
      "element_insert",
      R"({"slideId":"slide2","element":{"kind":"shape","preset":"rect","fill":null,"line":null,"text":"",
      "transform":{"x":0,"y":0,"width":10,"height":10,"rotation":0}}})"_json};
  const Request number_from_3{"slide_number_start", R"({"from":3})"_json};
  const Request number_from_1{"slide_number_start", R"({"from":1})"_json};

  // Each case names the change made in between, the stale request, and whether that request
  // stands. Order matters: a slide may be added after a move, but a move does not stand once a
  // slide was added. Likewise a new shape on the slide blocks a change of the stacking order
  // there, but not the alternative text of another element.
  const std::tuple<Request, Request, bool> cases[] = {
      {type_title, type_subtitle, true}, {type_title, nudge_title, false},
      {type_title, hide_first, false},   {type_title, hide_second, true},
      {hide_first, nudge_title, false},  {move_first, add, true},
      {add, move_first, false},          {add_shape, raise_title, false},
      {add_shape, nudge_title, true},    {number_from_3, number_from_1, false},
  };
  for (const auto& [between, stale, stands] : cases) {
    SCOPED_TRACE(testing::Message() << stale.op << " after " << between.op);
    // Every case needs the same start at revision 2, so the deck and seen are set up again by
    // hand; the change in between then makes it revision 3.
    host = Host::with_new_deck();
    SetUp();
    host.ok(between.op, between.params);
    const auto before = host.deck();
    const auto answer = send_stale(stale.op, stale.params);
    if (stands) {
      EXPECT_EQ(answer["rebased"], true) << answer;
    } else {
      EXPECT_EQ(answer["reason"],
                "the document is at revision 3, the request expected 2, and what it touches was changed since");
      EXPECT_EQ(host.deck(), before);
    }
  }
}

TEST_F(Rebase, ARefusedNewDeckKeepsWhatWasTouched) {
  host.ok("text_splice", title(R"({"at":0,"remove":11,"insert":"Mine"})"_json));
  // Both requests fail and the old document stays, so the record of what was changed in it has to
  // stay too. If it were dropped on the attempt, the stale update below would find no conflict and
  // overwrite "Mine".
  host.refusal("deck_new", R"({"themeId":7})"_json);
  host.refusal("deck_open", R"({"name":"a.pptx","data":"AAAA"})"_json);
  EXPECT_EQ(send_stale("element_update", title(R"({"text":"Theirs"})"_json))["code"], "stale-revision");
  EXPECT_EQ(title_text(), "Mine");
}

TEST_F(Rebase, CarriesATextEditOverLaterOnes) {
  host.ok("element_update", title(R"({"text":"Hello brave world"})"_json));
  host.ok("text_splice", title(R"({"at":0,"insert":"😀 "})"_json));
  // Compared with "Hello world", which the sender knew, this update only adds "!" at offset 11.
  // That insertion is carried to the end of the present text, so "brave " and the emoji survive.
  EXPECT_EQ(send_stale("element_update", title(R"({"text":"Hello world!"})"_json))["rebased"], true);
  // Offsets refer to "Hello world" as well: 1 to 5 is "ello", which becomes "i" wherever that word
  // stands now.
  EXPECT_EQ(send_stale("text_splice", title(R"({"at":1,"remove":4,"insert":"i"})"_json))["rebased"], true);
  EXPECT_EQ(title_text(), "😀 Hi brave world!");

  // Offsets 2 to 8 of the old text are "llo wo", and "brave " was typed in the middle of that, so
  // there is no single stretch left to remove.
  EXPECT_EQ(send_stale("text_splice", title(R"({"at":2,"remove":6})"_json))["code"], "stale-revision");
  // The offset is 2^64 - 1, and adding 2 to it in 64 bits wraps around to 1. The range must not
  // pass for a small one near the start.
  EXPECT_EQ(send_stale("text_splice", title(R"({"at":18446744073709551615,"remove":2})"_json))["code"],
            "stale-revision");
  // This update sets the alignment as well as the text, so it is more than a text edit and is not
  // carried over as one.
  EXPECT_EQ(send_stale("element_update", title(R"({"text":"Hello world?","align":"right"})"_json))["code"],
            "stale-revision");
}

// "Hello " typed before "Hello world" looks like "Hello " typed after its "Hello ", which would leave a late splice
// into that word where it was.
TEST_F(Rebase, CarriesASpliceOverLaterTypingAsItWasTyped) {
  host.ok("text_splice", title(R"({"at":0,"insert":"Hello "})"_json));
  // The insertion of 6 characters at 0 moves offset 2 to 8, inside the second "Hello". Taken as an
  // insertion at 6, it would leave the offset at 2 and give "HeXllo Hello world".
  EXPECT_EQ(send_stale("text_splice", title(R"({"at":2,"insert":"X"})"_json))["rebased"], true);
  EXPECT_EQ(title_text(), "Hello HeXllo world");
}

TEST_F(Rebase, SeesATextThatChangedTogetherWithItsSlide) {
  // Hiding marks the slide as changed, and the splice in the same batch changes a text on it. The
  // text change must not be lost behind that of the slide: the stale "." has to move from 11 to
  // 15, and "Oh! " has to remain.
  const json::Array steps = {
      json::Object{{"op", "slide_hide"}, {"params", R"({"slideId":"slide2","hidden":true})"_json}},
      json::Object{{"op", "text_splice"}, {"params", title(R"({"at":0,"insert":"Oh! "})"_json)}}};
  host.ok("history_batch", json::Object{{"steps", steps}});
  send_stale("element_update", title(R"({"text":"Hello world."})"_json));
  EXPECT_EQ(title_text(), "Oh! Hello world.");
}

TEST_F(Rebase, CarriesATextEditIntoACopiedSlide) {
  const json::Value answer = host.ok("slide_duplicate", R"({"slideId":"slide2"})"_json);
  const std::string copy(answer["slide"]["id"].as_string().value());
  // The stale edit is meant for the copy, so it has to start from the revision in which the copy
  // first existed.
  seen = answer["rev"];
  const auto copied_title = [&](std::string_view splice) {
    return test::merged(json::Object{{"slideId", copy}, {"elementId", copy + "-2"}}, json::parse(splice).value());
  };
  host.ok("text_splice", copied_title(R"({"at":0,"insert":"Oh! "})"));
  // "Oh! " moved the end of the copied title from 11 to 15, which is where the "!" must land.
  EXPECT_EQ(send_stale("text_splice", copied_title(R"({"at":11,"insert":"!"})"))["rebased"], true);
  EXPECT_EQ(host.element(copy + "-2")["text"], "Oh! Hello world!");
}

TEST_F(Rebase, ForgetsTheOldestTexts) {
  for (int i = 0; i < 256; ++i) host.ok("text_splice", title(R"({"at":0,"insert":"x"})"_json));
  // The text of revision 2 now lies 256 edits back and is no longer kept, so the offset cannot be
  // carried over and even a harmless insertion is refused.
  EXPECT_EQ(send_stale("text_splice", title(R"({"at":11,"insert":"!"})"_json))["code"], "stale-revision");
  // Revision 3 lies 255 edits back and is still known. Its title was "xHello world", so the end is
  // at 12 instead of 11.
  seen = 3;
  EXPECT_EQ(send_stale("text_splice", title(R"({"at":12,"insert":"!"})"_json))["rebased"], true);
  EXPECT_EQ(title_text(), std::string(256, 'x') + "Hello world!");
}

}  // namespace
}  // namespace korvelin
