// The requests that follow an edit to see that what the session left to the theme, its saved file leaves to it too.
#pragma once

#include <span>
#include <string>
#include <vector>

#include "json/value.h"

namespace korvelin::test {

struct LaterRequest {
  std::string op;
  json::Value params;
  // Requests, each {op, params}, sent to both after it, where only they show what it left: words typed into an empty
  // paragraph show the size that the paragraph kept.
  json::Array then = {};
};

// A theme of the catalog, a set of colours and a set of fonts, each other than the deck's own. Decks take them in
// turn, so that over many decks every theme and every set is met.
std::vector<LaterRequest> later_requests(const json::Value& deck, std::size_t turn,
                                         std::span<const std::string> themes);

}  // namespace korvelin::test
