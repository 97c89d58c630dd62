// The examples of docs/protocol.md and its pages: requests with the parts of their answers that matter.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "json/value.h"

namespace korvelin::test {

struct Exchange {
  std::string request;
  std::string answer = "{}";
};
using Example = std::vector<Exchange>;

// The text of a page under docs/.
std::string protocol_page(std::string_view name);
// protocol.md, then its pages.
std::vector<std::string> protocol_pages();

// The bodies of the fenced blocks of that language.
std::vector<std::string_view> code_blocks(std::string_view text, std::string_view language);

// The first block of a page sets the scene that each of the others starts from.
Example read_example(std::string_view block);

// The text as JSON, with "<png>" and the other placeholders replaced by their files.
json::Value with_payloads(std::string text);

}  // namespace korvelin::test
