// Plays the examples of docs/protocol.md and its pages, and checks that they leave nothing out.
#include <gmock/gmock.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "harness/host.h"
#include "harness/sample_media.h"
#include "harness/samples.h"
#include "harness/vba_builder.h"
#include "json/reader.h"
#include "support/base64.h"
#include "support/hash.h"
#include "support/text.h"

namespace korvelin {
namespace {

using test::Host;
using testing::HasSubstr;

struct Exchange {
  std::string request;
  std::string answer = "{}";
};
using Example = std::vector<Exchange>;

std::string page_text(std::string_view name) { return test::read_file(test::project_path(concat({"docs/", name}))); }

std::vector<std::string> pages() {
  std::vector<std::string> texts{page_text("protocol.md")};
  for (const auto& file : std::filesystem::directory_iterator(test::project_path("docs/protocol"))) {
    texts.push_back(test::read_file(file.path()));
  }
  return texts;
}

std::vector<std::string_view> code_blocks(std::string_view text, std::string_view language) {
  const std::string opening = concat({"```", language, "\n"});
  std::vector<std::string_view> blocks;
  while (text.contains(opening)) {
    text.remove_prefix(text.find(opening) + opening.size());
    blocks.push_back(text.substr(0, text.find("\n```")));
  }
  return blocks;
}

std::map<std::string_view, std::string> make_payloads() {
  const Bytes deck = Host::with_new_deck().save();
  const std::string source(code_blocks(page_text("protocol/deck.md"), "vb").at(0));
  const Bytes project = test::compound_file(test::project_streams({.modules = {{"Tools", source}}}));
  return {{"<png>", test::png_data(400, 300)},
          {"<wav>", test::wav_data(2000)},
          {"<mp4>", test::mp4_data()},
          {"<pptx>", base64_encode(deck)},
          {"<pptm>", base64_encode(test::with_vba_project(deck, project))},
          {"<sha256>", sha256_hex(project)}};
}

json::Value with_payloads(std::string text) {
  static const auto payloads = make_payloads();
  for (const auto& [name, payload] : payloads) text = replace_all(text, name, payload);
  return json::parse(text).value_or("not JSON");
}

// A line without an arrow continues the one before.
Example read_example(std::string_view block) {
  Example example;
  std::string* open = nullptr;
  for (const std::string_view line : split(block, '\n')) {
    if (const auto request = strip_prefix(line, "→ ")) {
      open = &example.emplace_back(std::string(*request)).request;
    } else if (const auto answer = strip_prefix(line, "← ")) {
      open = &(example.back().answer = *answer);
    } else {
      open->append(line);
    }
  }
  return example;
}

// An example may leave out members, but no items of a list.
bool shows(const json::Value& shown, const json::Value& actual) {
  if (shown == "…") return true;
  if (shown.is_number()) return shown.as_f64() == actual.as_f64();
  if (shown.is_array()) return actual.is_array() && std::ranges::equal(shown.items(), actual.items(), shows);
  if (!shown.is_object()) return shown == actual;
  return std::ranges::all_of(*shown.as_object(), [&](const json::Member& member) {
    return actual.find(member.key) && shows(member.value, actual[member.key]);
  });
}

void play(Host& host, const Example& example) {
  for (const auto& [request, answer] : example) {
    const json::Value actual = host.request(with_payloads(request));
    const json::Value shown = with_payloads(answer);
    EXPECT_TRUE(actual["ok"] == !shown.find("code") && shows(shown, actual))
        << request << "\nshows " << answer << "\nbut answers " << actual;
  }
}

TEST(ProtocolDocument, ExamplesAnswerAsShown) {
  setenv("DRAVENHOL_MACROS", "on", 1);
  for (const std::string& page : pages()) {
    const auto blocks = code_blocks(page, "js");
    for (std::size_t index = 1; index < blocks.size(); ++index) {
      Host host;
      play(host, read_example(blocks.front()));
      play(host, read_example(blocks[index]));
    }
  }
  unsetenv("DRAVENHOL_MACROS");
}

TEST(ProtocolDocument, HasAnExampleUnderTheHeadingOfEveryOperation) {
  const std::string text = join(pages(), "\n");
  const json::Value ready = Host().ready();
  for (const json::Value& operation : ready["implemented"].items()) {
    const std::string_view name = *operation.as_string();
    const std::size_t start = text.find(concat({"\n### ", name, "\n"}));
    ASSERT_NE(start, std::string::npos) << name;
    EXPECT_THAT(text.substr(start, text.find("\n#", start + 1) - start),
                HasSubstr(concat({R"(→ {"op": ")", name, "\""})));
  }
}

TEST(ProtocolDocument, ExplainsEveryRefusalCode) {
  const std::string text = page_text("protocol/codes.md");
  for (const std::string_view code : refusal_codes())
    EXPECT_TRUE(text.contains(concat({"\n| `", code, "` | "}))) << code;
}

}  // namespace
}  // namespace korvelin
