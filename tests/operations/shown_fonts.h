// The fonts that a text element shows, character by character, as a host draws them from its snapshot.
#pragma once

#include <vector>

#include "json/value.h"

namespace korvelin::test {

inline std::vector<json::Value> shown_fonts(const json::Value& element) {
  const json::Value& family = element["style"]["fontFamily"];
  if (element["runs"].items().empty()) return std::vector(element["text"].as_string()->size(), family);
  std::vector<json::Value> fonts;
  for (const json::Value& run : element["runs"].items()) {
    fonts.insert(fonts.end(), run["text"].as_string()->size(), run["font"].is_null() ? family : run["font"]);
  }
  return fonts;
}

}  // namespace korvelin::test
