// Plays the examples of docs/protocol.md and its pages, and checks that they leave nothing out.
#include <gmock/gmock.h>

#include <algorithm>
#include <cstdlib>
#include <string>

#include "harness/host.h"
#include "harness/protocol_examples.h"
#include "support/text.h"

namespace korvelin {
namespace {

using test::code_blocks;
using test::Example;
using test::Host;
using test::read_example;
using test::with_payloads;
using testing::HasSubstr;

// An example may leave out members, but no items of a list.
bool shows(const json::Value& shown, const json::Value& actual) {
  // "…" stands for any value. Numbers are compared as doubles, so a shown 1 matches 1.0.
  if (shown == "…") return true;
  if (shown.is_number()) return shown.as_f64() == actual.as_f64();
  if (shown.is_array()) return actual.is_array() && std::ranges::equal(shown.items(), actual.items(), shows);
  if (!shown.is_object()) return shown == actual;
  // Only the shown members are looked up: {"a":1} matches {"a":1,"b":2}, whereas [1] does not
  // match [1,2]. A shown member that the answer lacks is a mismatch.
  return std::ranges::all_of(*shown.as_object(), [&](const json::Member& member) {
    return actual.find(member.key) && shows(member.value, actual[member.key]);
  });
}

void play(Host& host, const Example& example) {
  for (const auto& [request, answer] : example) {
    const json::Value actual = host.request(with_payloads(request));
    const json::Value shown = with_payloads(answer);
    // An example need not show "ok". A shown "code" marks a refusal, and without one the request
    // must have succeeded.
    EXPECT_TRUE(actual["ok"] == !shown.find("code") && shows(shown, actual))
        << request << "\nshows " << answer << "\nbut answers " << actual;
  }
}

TEST(ProtocolDocument, ExamplesAnswerAsShown) {
  // Set before the first host exists and removed at the end, so that other tests in this process
  // do not run with it.
  setenv("DRAVENHOL_MACROS", "on", 1);
  for (const std::string& page : test::protocol_pages()) {
    const auto blocks = code_blocks(page, "js");
    // The first block of a page prepares the document for all the others. Each later block gets a
    // new host on which that first block is played again, so blocks do not depend on one another.
    // A page with fewer than two blocks plays nothing.
    for (std::size_t index = 1; index < blocks.size(); ++index) {
      Host host;
      play(host, read_example(blocks.front()));
      play(host, read_example(blocks[index]));
    }
  }
  unsetenv("DRAVENHOL_MACROS");
}

TEST(ProtocolDocument, HasAnExampleUnderTheHeadingOfEveryOperation) {
  const std::string text = join(test::protocol_pages(), "\n");
  const json::Value ready = Host().ready();
  for (const json::Value& operation : ready["implemented"].items()) {
    const std::string_view name = *operation.as_string();
    // The line breaks on both sides make the heading match as a whole line, so a name that merely
    // begins another one is not found there.
    const std::size_t start = text.find(concat({"\n### ", name, "\n"}));
    ASSERT_NE(start, std::string::npos) << name;
    // The section ends at the next heading; the search starts one character later to skip the line
    // break of its own. In the last section nothing is found, and substr stops at the end of the
    // text.
    EXPECT_THAT(text.substr(start, text.find("\n#", start + 1) - start),
                HasSubstr(concat({R"(→ {"op": ")", name, "\""})));
  }
}

TEST(ProtocolDocument, ExplainsEveryRefusalCode) {
  const std::string text = test::protocol_page("protocol/codes.md");
  // The code must be the first cell of a table row; a mention in running text does not count.
  for (const std::string_view code : refusal_codes())
    EXPECT_TRUE(text.contains(concat({"\n| `", code, "` | "}))) << code;
}

}  // namespace
}  // namespace korvelin
