/*
 * Turns the protocol pages into exchanges that tests can replay. `code_blocks` cuts fenced blocks
 * out of a page, `read_example` splits a block into requests and answers, and `with_payloads`
 * fills in the placeholders and parses the result. Blocks are views, so the page's text must
 * outlive them.
 */
#include "harness/protocol_examples.h"

#include <filesystem>
#include <map>

#include "harness/host.h"
#include "harness/sample_media.h"
#include "harness/samples.h"
#include "harness/vba_builder.h"
#include "json/reader.h"
#include "support/base64.h"
#include "support/hash.h"
#include "support/text.h"

namespace korvelin::test {
namespace {

std::map<std::string_view, std::string> make_payloads() {
  const Bytes deck = Host::with_new_deck().save();
  // The page is a temporary, so the block is copied within this statement. `at` throws when the
  // page has no such block.
  const std::string source(code_blocks(protocol_page("protocol/deck.md"), "vb").at(0));
  const Bytes project = compound_file(project_streams({.modules = {{"Tools", source}}}));
  return {{"<png>", png_data(400, 300)},
          {"<wav>", wav_data(2000)},
          {"<mp4>", mp4_data()},
          {"<pptx>", base64_encode(deck)},
          {"<pptm>", base64_encode(with_vba_project(deck, project))},
          {"<sha256>", sha256_hex(project)}};
}

}  // namespace

std::string protocol_page(std::string_view name) { return read_file(project_path(concat({"docs/", name}))); }

std::vector<std::string> protocol_pages() {
  std::vector<std::string> texts{protocol_page("protocol.md")};
  for (const auto& file : std::filesystem::directory_iterator(project_path("docs/protocol"))) {
    texts.push_back(read_file(file.path()));
  }
  return texts;
}

std::vector<std::string_view> code_blocks(std::string_view text, std::string_view language) {
  const std::string opening = concat({"```", language, "\n"});
  std::vector<std::string_view> blocks;
  while (text.contains(opening)) {
    text.remove_prefix(text.find(opening) + opening.size());
    // Without a closing fence, `find` gives npos and the block runs to the end of the text.
    blocks.push_back(text.substr(0, text.find("\n```")));
  }
  return blocks;
}

// A line without an arrow continues the one before.
Example read_example(std::string_view block) {
  // `open` points to the string that a continuation line extends, so a block must start with a
  // request line. Continuations are joined without a line break. A request without an answer keeps
  // "{}".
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

json::Value with_payloads(std::string text) {
  // Built on the first call and then shared, since it opens a session and saves a deck.
  static const auto payloads = make_payloads();
  for (const auto& [name, payload] : payloads) text = replace_all(text, name, payload);
  return json::parse(text).value_or("not JSON");
}

}  // namespace korvelin::test
