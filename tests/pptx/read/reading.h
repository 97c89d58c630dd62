// Opens a built deck as a host would, and compares parts of the answer with patterns.
#pragma once

#include <fmt/core.h>
#include <gmock/gmock.h>

#include <string>
#include <string_view>
#include <vector>

#include "harness/deck_builder.h"
#include "harness/host.h"
#include "harness/printing.h"
#include "xml/namespaces.h"

namespace korvelin::test {

using Lines = std::vector<std::string>;

struct Reading {
  explicit Reading(DeckBuilder& builder);
  // Of a deck with one slide.
  explicit Reading(std::string_view shapes, std::string_view after = "");

  const json::Value& slide() const { return deck["slides"][0]; }
  const json::Value& element(std::size_t index = 0) const { return slide()["elements"][index]; }

  json::Value deck;
  Lines warnings;
};

// Objects need only the members of the pattern, where null stands for an absent one. Numbers compare by value.
bool fits(const json::Value& value, const json::Value& pattern);

MATCHER_P(Fits, pattern, "fits " + testing::PrintToString(pattern)) { return fits(arg, pattern); }

// Such as ` xmlns:c="…"`.
std::string bind(xml::Ns ns);

std::string solid(std::string_view scheme_color, std::string_view transforms = "");
std::string run(std::string_view text, std::string_view attributes = "", std::string_view properties = "");
// A shape without geometry or fill.
std::string text_box(std::string_view paragraphs, int id = 2);
// Has the id 2 and the name "Frame".
std::string graphic_frame(std::string_view uri, std::string_view content);

}  // namespace korvelin::test
