// Headers, footers, notes pages and comments.
#include "harness/samples.h"
#include "opc/package.h"
#include "operations/refusals.h"
#include "support/text.h"

namespace korvelin::test {
namespace {

using json::Object;

// Drives the host with named operations and compares its answers, refusal texts and snapshots, and
// for comment times the saved package too, with literal JSON. Each test makes its own new deck,
// whose first slide is slide2. Ids such as slide3-4 or cm3 follow from the calls made before them,
// so adding or reordering calls shifts the expected ids. The comment tests lay their own members
// over the request from post() with merged().
TEST(Footers, AreAddedEditedAndRemovedButSkipTitleSlides) {
  Host host = Host::with_new_deck();
  host.ok("slide_add");
  const auto all = R"({"date":{"text":"1 May","field":"datetime13"},"footer":"Draft","number":true})"_json;
  // Without skipTitle the title slide is included. On both slides the date, footer and number
  // become elements 4, 5 and 6, in that order.
  EXPECT_EQ(host.ok("header_footer_set", all)["slideIds"], R"(["slide2","slide3"])"_json);
  EXPECT_EQ(host.element("slide3-4")["runs"], R"([{"text":"1 May","field":"datetime13"}])"_json);
  EXPECT_EQ(host.element("slide3-6")["runs"], R"([{"text":"2","field":"slidenum"}])"_json);
  // Repeating the same request changes no slide, so the list of changed slides is empty.
  EXPECT_EQ(host.ok("header_footer_set", all)["slideIds"], "[]"_json);

  // Three cases in one request: a null date removes the element, a new footer replaces the text,
  // and the number, which is not named, stays as it was. With skipTitle, slide2 loses its footer
  // slide2-5 but keeps its number slide2-6, since only named items are touched.
  host.ok("header_footer_set", R"({"date":null,"footer":"Final","skipTitle":true})"_json);
  EXPECT_EQ(host.element("slide3-4"), nullptr);
  EXPECT_EQ(host.element("slide3-5")["text"], "Final");
  EXPECT_EQ(host.element("slide2-5"), nullptr);
  EXPECT_EQ(host.element("slide2-6")["text"], "1");
}

TEST(NotesPages, SettingsAndMasterStayInStepAndDefaultsAreNotStored) {
  Host host = Host::with_new_deck();
  // The answer holds the full settings, so pageNumber appears although the request names only the
  // header.
  EXPECT_EQ(host.ok("header_footer_notes", R"({"header":"H"})"_json)["changed"]["deck"],
            R"({"notesHeaderFooter":{"header":"H","pageNumber":true}})"_json);
  // Switching the header placeholder off also drops the header text. What is left equals the
  // defaults, so the deck member is reported under "unset" instead of being stored.
  EXPECT_EQ(host.ok("notes_master_edit", R"({"placeholders":{"header":false}})"_json)["changed"]["unset"],
            R"(["notesHeaderFooter"])"_json);
  EXPECT_EQ(
      host.ok("page_orientation_set",
              R"({"notes":"landscape"})"_json)["changed"]["deck"]["notesMaster"]["placeholders"][2],
      R"({"kind":"body","transform":{"x":914400,"y":3300412,"width":7315200,"height":2700337,"rotation":0.0}})"_json);
  // Setting a header text brings the header placeholder back, and the master is at its defaults
  // again. The page is still landscape here, so those defaults are the ones for the current
  // orientation; notesSize itself goes only with the return to portrait below.
  EXPECT_EQ(host.ok("header_footer_notes", R"({"header":"H"})"_json)["changed"]["unset"], R"(["notesMaster"])"_json);
  EXPECT_EQ(host.ok("page_orientation_set", R"({"notes":"portrait"})"_json)["changed"]["unset"],
            R"(["notesSize"])"_json);

  const auto handout = host.ok("handout_master_edit", R"({"placeholders":{"header":false}})"_json);
  // The expected value is built from the answer itself: this checks that handoutMaster is the sole
  // deck member changed, not what it contains. The count below covers that, as one of the four
  // kinds header, date, footer and pageNumber is off.
  EXPECT_EQ(handout["changed"]["deck"], (Object{{"handoutMaster", handout["handoutMaster"]}}));
  EXPECT_EQ(handout["handoutMaster"]["placeholders"].items().size(), 3u);
}

// Parsed once and shared by reference; tests merge their changes into a new value. The blanks
// around the text and the missing seconds are deliberate inputs: the thread test expects the
// blanks to be kept and ":00" to be added.
const json::Value& post() {
  static const auto params = R"({"slideId":"slide2","text":" Why? ","author":"Ann","created":"2024-05-01T09:30"})"_json;
  return params;
}

TEST(Comments, AThreadFromStartToEnd) {
  Host host = Host::with_new_deck();
  // Each request carries all members of post() and the comment's id, even where the operation
  // needs fewer, as with comment_delete.
  const auto on_comment = [](const json::Value& more) {
    return merged(merged(post(), Object{{"commentId", "cm3"}}), more);
  };
  host.ok("comment_add", post());
  host.ok("comment_reply", on_comment(Object{{"author", "Bob"}}));
  // This request also carries the author Ann from post(), yet the reply is expected to stay Bob's:
  // an edit changes the text alone.
  host.ok("comment_edit", on_comment(Object{{"replyId", "cm4"}, {"text", "Because."}}));
  EXPECT_EQ(
      host.ok("comment_resolve", on_comment(Object{{"resolved", true}}))["comment"],
      R"({"id":"cm3","author":"Ann","created":"2024-05-01T09:30:00","text":" Why? ","position":{"x":0,"y":0},"resolved":true,
                "replies":[{"id":"cm4","author":"Bob","created":"2024-05-01T09:30:00","text":"Because."}]})"_json);
  // With a replyId just the reply goes and the comment stays; a second try finds no such reply.
  EXPECT_EQ(host.ok("comment_delete", on_comment(Object{{"replyId", "cm4"}}))["comments"][0]["replies"], "[]"_json);
  EXPECT_EQ(host.refusal("comment_delete", on_comment(Object{{"replyId", "cm4"}})),
            "comment-not-found: no reply cm4 in comment cm3");
  EXPECT_EQ(host.ok("comments_clear")["slideIds"], R"(["slide2"])"_json);
  // None of the comment operations above leaves an entry in slideRevisions.
  EXPECT_EQ(host.deck()["slideRevisions"], "{}"_json);
}

TEST(Comments, AreChecked) {
  Host host = Host::with_new_deck();
  // The cases sit on the limits: an offset of 14:00 passes and 14:01 does not, nine fraction
  // digits pass and ten do not, and 29 February needs a leap year. A fraction is taken only after
  // seconds. The first entry spells out std::pair to give the list its type.
  for (const auto& [created, passes] : {std::pair{"2024-12-01T09:30:15.123456789+02:00", true},
                                        {"2024-05-01T09:30Z", true},
                                        {"2024-02-29T23:59:59-14:00", true},
                                        {"2024-13-99T99:99Z", false},
                                        {"2024-02-30T10:00:00Z", false},
                                        {"2023-02-29T10:00", false},
                                        {"0000-01-01T00:00", false},
                                        {"2024-04-31T10:00", false},
                                        {"2024-05-00T10:00", false},
                                        {"2024-05-01T24:00", false},
                                        {"2024-05-01T09:60", false},
                                        {"2024-05-01T09:30:60", false},
                                        {"2024-05-01T09:30+14:01", false},
                                        {"2024-05-01T09:30-01:60", false},
                                        {"2024-05-01T09:30.5", false},
                                        {"2024-05-01T09:30:15.", false},
                                        {"2024-05-01T09:30:15.1234567890", false},
                                        {"2024-05-01 09:30", false}}) {
    EXPECT_EQ(host.send("comment_add", merged(post(), Object{{"created", created}}))["ok"], passes) << created;
  }
  // Presence counts, not value: elementId and position together are refused even when both are
  // null, and a null elementId alone is looked up as an element. Text of nothing but white space
  // counts as empty.
  for (const auto& [more, refusal] : {
           std::pair{R"({"text":" \n"})"_json, "invalid-params: text must be a non-empty string"},
           {R"({"elementId":null,"position":null})"_json,
            "invalid-params: a comment is anchored to an element or to a point, not both"},
           {R"({"elementId":null})"_json, "element-not-found: no element null"},
           {R"({"position":{"x":1e18,"y":0}})"_json, "invalid-params: position x and y must be whole EMU"},
       }) {
    EXPECT_EQ(host.refusal("comment_add", merged(post(), more)), refusal);
  }
}

// The file's time has seconds: a request's time without them gets ":00", whatever its zone, and the answer and the
// snapshot hold what the file does.
TEST(Comments, ATimeToTheMinuteIsSavedWithSeconds) {
  std::vector<PackageToCheck> saved;
  for (const auto& [given, held] :
       {std::pair<std::string_view, std::string_view>{"2024-05-01T09:30Z", "2024-05-01T09:30:00Z"},
        {"2024-05-01T09:30", "2024-05-01T09:30:00"},
        {"2024-05-01T09:30+02:00", "2024-05-01T09:30:00+02:00"},
        {"2024-05-01T09:30:15.25-01:00", "2024-05-01T09:30:15.25-01:00"}}) {
    SCOPED_TRACE(given);
    // A new host for each case restarts the ids, so the comment is cm3 every time, and the package
    // holds a single comment part.
    Host host = Host::with_new_deck();
    const Object created{{"created", given}};
    EXPECT_EQ(host.ok("comment_add", merged(post(), created))["comment"]["created"], held);
    const auto reply = merged(merged(post(), created), Object{{"commentId", "cm3"}});
    EXPECT_EQ(host.ok("comment_reply", reply)["comment"]["replies"][0]["created"], held);
    EXPECT_EQ(host.slide("slide2")["comments"][0]["created"], held);

    Bytes package = host.save();
    const auto opened = opc::Package::open(package).value();
    const auto parts = opened.part_names("/ppt/comments/modernComment_");
    // An assertion that ends the test, because parts[0] is read next.
    ASSERT_EQ(parts.size(), 1u);
    const std::string markup(opened.get(parts[0])->view());
    // The closing quote belongs to the search: without it 09:30:00 would also match inside
    // 09:30:00Z. The two hits expected are the comment and its reply.
    const std::string attribute = concat({"created=\"", held, "\""});
    std::size_t count = 0;
    for (auto at = markup.find(attribute); at != std::string::npos; at = markup.find(attribute, at + 1)) ++count;
    EXPECT_EQ(count, 2u);
    // A copy, not a reference, because the host it is read from is a temporary that ends with this
    // statement.
    const json::Value reread = Host::with_package(package).deck()["slides"][0]["comments"][0];
    EXPECT_EQ(reread["created"], held);
    EXPECT_EQ(reread["replies"][0]["created"], held);
    // The package is moved away only here, after the last read of it in this round.
    saved.push_back({std::string(given), std::move(package), std::nullopt});
  }
  EXPECT_EQ(package_faults(saved), "");
}

TEST(Comments, RefusalsComeInTheOrderOfTheChecks) {
  Host host = Host::with_new_deck();
  host.ok("comment_add", post());
  // Several requests have more than one fault, and the refusal shows which check comes first:
  // slide, then comment, then the text and author, then the time. An edit checks its text before
  // it looks up the reply. A null replyId is looked up as a reply and does not fall back to
  // deleting the whole comment.
  expect_refusals(
      host,
      {
          {"comment_reply", R"({"slideId":"x","commentId":"y","text":""})", "slide-not-found: no slide x"},
          {"comment_reply", R"({"slideId":"slide2","commentId":3,"text":""})", "comment-not-found: no comment 3"},
          {"comment_reply", R"({"slideId":"slide2","commentId":"cm3","text":"a","author":" "})",
           "invalid-params: author must be a non-empty string"},
          {"comment_reply", R"({"slideId":"slide2","commentId":"cm3","text":"a","author":"b"})",
           "invalid-params: created must be an ISO 8601 date and time"},
          {"comment_reply",
           R"({"slideId":"slide2","commentId":"cm3","text":"a","author":"b","created":"2024-02-30T10:00:00Z"})",
           "invalid-params: created must be an ISO 8601 date and time"},
          {"comment_edit", R"({"slideId":"slide2","commentId":"cm3","replyId":"cm3"})",
           "invalid-params: text must be a non-empty string"},
          {"comment_edit", R"({"slideId":"slide2","commentId":"cm3","replyId":"cm3","text":"a"})",
           "comment-not-found: no reply cm3 in comment cm3"},
          {"comment_delete", R"({"slideId":"slide2","commentId":"cm3","replyId":null})",
           "comment-not-found: no reply null in comment cm3"},
          {"comment_resolve", R"({"slideId":"slide2","commentId":"cm3","resolved":"yes"})",
           "invalid-params: resolved must be a boolean"},
          {"comment_add", R"({"slideId":"slide2","text":"a","author":"b","created":"2024-05-01T09:30","position":[]})",
           "invalid-params: position must be an object"},
          {"comments_clear", R"({"slideId":null})", "slide-not-found: no slide null"},
      });
  EXPECT_EQ(host.deck()["slides"][0]["comments"].items().size(), 1u);
  // The comment was never resolved, so setting resolved to false changes nothing and must keep the
  // revision.
  const auto rev = host.deck()["rev"];
  EXPECT_EQ(host.ok("comment_resolve", R"({"slideId":"slide2","commentId":"cm3","resolved":false})"_json)["rev"], rev);
}

TEST(Footers, Refusals) {
  Host host = Host::with_new_deck();
  // The first two requests fix the order of checks: an empty slideIds is reported before the bad
  // date, and a request that names no item is refused before the unknown slide x is looked up. A
  // field name must match exactly, so datetime01 does not pass for datetime1. The body placeholder
  // is accepted by the notes master but not by the handout master.
  expect_refusals(host, {
                            {"header_footer_set", R"({"slideIds":[],"date":1})",
                             "invalid-params: slideIds must be a non-empty list of slide names"},
                            {"header_footer_set", R"({"slideIds":["x"],"skipTitle":true})",
                             "invalid-params: name date, number or footer"},
                            {"header_footer_set", R"({"date":{"text":"x","lang":"en"}})",
                             "invalid-params: date.text must be a string of at most 1024 characters"},
                            {"header_footer_notes", R"({"date":{"text":"","field":"datetime01"}})",
                             "invalid-params: date.field must be datetime or datetime1…datetime13"},
                            {"header_footer_notes", R"({"header":1})",
                             "invalid-params: header must be a string of at most 1024 characters or null"},
                            {"notes_master_edit", R"({"placeholders":{"zz":true,"body":1}})",
                             "invalid-params: placeholders.body must be a boolean"},
                            {"handout_master_edit", R"({"placeholders":{"body":true}})",
                             "invalid-params: placeholders.body is not one of header, date, footer, pageNumber"},
                        });
}

}  // namespace
}  // namespace korvelin::test
