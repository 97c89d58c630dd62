/*
 * Checks the JSON that surrounds an operation: which fault of a request is named, what an answer
 * carries besides its result, and what the ready answer lists. Requests go in as raw text where
 * their exact spelling matters, and through the helpers of Host elsewhere. Every test starts with
 * a Host that has no deck, so there is a document key only once deck_new has run.
 */
#include <gmock/gmock.h>

#include "harness/host.h"

namespace korvelin {
namespace {

using test::Host;
using testing::MatchesRegex;
using testing::StartsWith;

TEST(Envelope, RefusesAMalformedRequestInOrder) {
  constexpr std::string_view no_op = "в запросе нет строкового поля op";
  constexpr std::string_view bad_author = "поле author конверта — непустая строка";
  constexpr std::string_view bad_revision = "поле expectedRevision конверта — целое неотрицательное число";
  // A request with two faults gets the reason of the one judged first: op comes before author, and
  // author before expectedRevision. The spelling of a number counts too: 3.0 is refused although
  // its value is whole. 9007199254740992 is 2^53, where a double can no longer tell neighbouring
  // integers apart.
  const std::pair<std::string_view, std::string_view> cases[] = {
      {"", "строка запроса не JSON: "},
      {"\xEF\xBB\xBF{\"op\":\"deck_new\"}", "строка запроса не JSON: "},
      {"[]", no_op},
      {R"({"op":5,"author":null})", no_op},
      {R"({"op":"deck_new","author":"","expectedRevision":-1})", bad_author},
      {R"({"op":"deck_new","author":null})", bad_author},
      {R"({"op":"deck_new","expectedRevision":3.0})", bad_revision},
      {R"({"op":"deck_new","expectedRevision":null})", bad_revision},
      {R"({"op":"deck_new","expectedRevision":9007199254740992})", bad_revision},
  };
  Host host;
  for (const auto& [request, reason] : cases) {
    const auto answer = host.request_text(request);
    EXPECT_EQ(answer["code"], "invalid-request") << request;
    EXPECT_THAT(std::string(*answer["reason"].as_string()), StartsWith(std::string(reason))) << request;
  }
}

TEST(Envelope, CompletesAnswersAndRefusals) {
  Host host;
  EXPECT_EQ(host.request_text(R"({"op":"history_state","requestId":"7"})"),
            R"({"ok":false,"code":"no-deck","reason":"open or create a deck first","requestId":"7"})"_json);
  // An array is no usable requestId and is left out of the answer, while the string above and the
  // number below come back as they were sent.
  EXPECT_FALSE(host.request_text(R"({"op":"history_state","requestId":[7]})").find("requestId"));

  const auto key = host.ok("deck_new")["documentKey"];
  EXPECT_EQ(host.request_text(R"({"op":"notes_get","params":{"slideId":"slide2"},"requestId":7})"),
            test::merged(R"({"ok":true,"backendUsed":"korvelin","notes":"","requestId":7,"rev":0,"warnings":[]})"_json,
                         json::Object{{"documentKey", key}}));
}

TEST(Ready, ListsTheProtocolAndTheCurrentDocumentKey) {
  Host host;
  const auto ready = host.ready();
  EXPECT_FALSE(ready.find("documentKey"));
  EXPECT_EQ(ready["implemented"].items().size(), 131U);
  EXPECT_EQ(ready["refusalCodes"].items().size(), 66U);
  EXPECT_EQ(
      ready["operations"][44],
      R"({"name":"history_batch","kind":"write","expectsRevision":true,"replicable":true,"batchable":false})"_json);

  const auto key = host.ok("deck_new")["documentKey"];
  EXPECT_THAT(std::string(*key.as_string()), MatchesRegex("doc-[0-9a-f]{32}"));
  // A preview leaves the current document in place, so its key stays; a real deck_new replaces
  // both.
  host.ok("deck_new", R"({"preview":true})"_json);
  EXPECT_EQ(host.ready()["documentKey"], key);
  EXPECT_NE(host.ok("deck_new")["documentKey"], key);
}

}  // namespace
}  // namespace korvelin
