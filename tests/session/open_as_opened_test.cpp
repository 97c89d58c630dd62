/*
 * Checks that open_as_opened gives a session the state that opening the same package again would
 * give, and that both sessions then go separate ways. The yardstick is a session that really opens
 * the package a second time: the copy must match it right after opening, after the same edits, and
 * in the saved bytes. Requests pass through handle_request as JSON text, so what is compared is
 * what a client would see.
 */
#include <gmock/gmock.h>

#include "harness/deck_builder.h"
#include "json/reader.h"
#include "json/writer.h"
#include "session/envelope.h"
#include "session/open.h"
#include "support/base64.h"

namespace korvelin {
namespace {

json::Value answer_to(Session& session, const json::Value& request) {
  return json::parse(handle_request(session, json::to_text(request)).text()).value();
}

// Two sessions have different document keys even when their documents are equal, so the key has to
// go before answers are compared. The answer is taken by value, which leaves the caller's own
// untouched; it must be an object.
json::Value without_key(json::Value answer) {
  answer.as_object()->erase("documentKey");
  return answer;
}

const json::Value snapshot = json::Object{{"op", "deck_snapshot"}};
const json::Value save = json::Object{{"op", "deck_save"}};

json::Value open_request() {
  test::DeckBuilder deck;
  deck.add_slide(
      test::shape({2, R"(<p:ph type="title"/>)", "", test::text_body("<a:p><a:r><a:t>A</a:t></a:r></a:p>")}));
  return json::Object{{"op", "deck_open"},
                      {"params", json::Object{{"name", "a.pptx"}, {"data", base64_encode(deck.bytes())}}}};
}

// The session shares what was read with the one that read it, so an edit of either must not reach the other.
TEST(OpenAsOpened, StartsAsOpeningThePackageAgainAndEditsApart) {
  Session opened;
  Session reopened;
  Session copied;
  ASSERT_EQ(answer_to(opened, open_request())["ok"], true);
  ASSERT_EQ(answer_to(reopened, open_request())["ok"], true);
  ASSERT_TRUE(open_as_opened(copied, opened).has_value());
  // Kept with its key, because it is compared later with the same session, which is left alone
  // while the copy is edited.
  const json::Value first = answer_to(opened, snapshot);
  const json::Value as_read = without_key(answer_to(reopened, snapshot));
  EXPECT_EQ(without_key(answer_to(copied, snapshot)), as_read);
  EXPECT_NE(*copied.document_key, *opened.document_key);

  const json::Value edits[] = {
      json::Object{{"op", "slide_add"}},
      json::Object{{"op", "element_update"},
                   {"params", json::Object{{"slideId", "slide2"}, {"elementId", "slide2-2"}, {"text", "B"}}}},
  };
  // The copy and the yardstick get the same edits in the same order. An edit that failed in one of
  // them would make the comparisons below meaningless, hence the ASSERT.
  for (const json::Value& edit : edits) {
    ASSERT_EQ(answer_to(copied, edit)["ok"], true) << json::to_text(edit);
    ASSERT_EQ(answer_to(reopened, edit)["ok"], true) << json::to_text(edit);
  }
  EXPECT_EQ(without_key(answer_to(copied, snapshot)), without_key(answer_to(reopened, snapshot)));
  EXPECT_EQ(answer_to(copied, save)["data"], answer_to(reopened, save)["data"]);
  EXPECT_EQ(answer_to(opened, snapshot), first);

  // What the other session edited does not count either.
  ASSERT_EQ(answer_to(opened, edits[0])["ok"], true);
  // The source now has one slide more, yet a session made from it still starts with the document
  // as it was read from the package.
  Session later;
  ASSERT_TRUE(open_as_opened(later, opened).has_value());
  EXPECT_EQ(without_key(answer_to(later, snapshot)), as_read);
}

TEST(OpenAsOpened, RefusesASessionWithoutAPackage) {
  Session created;
  Session copied;
  ASSERT_EQ(answer_to(created, json::Object{{"op", "deck_new"}})["ok"], true);
  // A deck made by deck_new was not read from a package, so there is nothing to start from. The
  // target must stay without a deck rather than be left half filled.
  EXPECT_FALSE(open_as_opened(copied, created).has_value());
  EXPECT_FALSE(copied.document.has_deck());
}

}  // namespace
}  // namespace korvelin
