// One session, driven through the C interface with as little work as possible on the host's side.
#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <string_view>

#include "json/value.h"
#include "korvelin.h"
#include "support/bytes.h"

namespace korvelin::bench {

std::string request_text(std::string_view op, const json::Value& params = json::Object());
std::string open_request(ByteView package);

// A refusal ends the program, since a benchmark of refusals would measure nothing.
class Engine {
 public:
  Engine();

  // For timed code: the answer is made and freed, but not parsed.
  void run(std::string_view request);
  // For setting up.
  json::Value send(std::string_view op, const json::Value& params = json::Object());

 private:
  ResultBuffer call(std::string_view request);

  std::unique_ptr<KorvelinSession, decltype(&korvelin_session_free)> session_;
};

// The bytes that the process holds from the allocator.
std::size_t allocated_bytes();

}  // namespace korvelin::bench
