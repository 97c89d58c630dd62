// Requests with parameters that once showed a session and its file apart on one deck each, played on those decks
// beside the examples.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "harness/host.h"
#include "json/value.h"
#include "operations/consistency/later_requests.h"

namespace korvelin::test {

// A session in which a case sets its scene, keeping the requests to play them again.
struct Scene {
  Host host;
  json::Array before;

  // The answer, or none for a refusal, which the scene does not keep.
  std::optional<json::Value> send(std::string_view op, const json::Value& params);
};

struct ExtraCase {
  json::Array before;  // Requests that set the scene, played first and not compared.
  std::string op;
  json::Value params;
  std::vector<LaterRequest> later;  // What it is followed by always, beside the deck's later requests by share.
};

// Those of the deck of that name ("theme NAME" for a new deck); `open` gives a session of it to aim them in.
std::vector<ExtraCase> extra_cases(std::string_view deck, const std::function<Host()>& open);

}  // namespace korvelin::test
