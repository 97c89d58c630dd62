/*
 * Writes requests as JSON text, passes them to a session through the C interface and deals with
 * the answers. Each successful call hands over a buffer that run and send must free exactly once,
 * with the length it came with.
 */
#include "harness/engine.h"

#include <fmt/core.h>
#include <malloc.h>

#include <cstdlib>

#include "json/reader.h"
#include "json/writer.h"
#include "support/base64.h"

namespace korvelin::bench {
namespace {

std::string_view text_of(ResultBuffer buffer) { return {reinterpret_cast<const char*>(buffer.pointer), buffer.length}; }

}  // namespace

std::string request_text(std::string_view op, const json::Value& params) {
  return json::to_text(json::Object{{"op", op}, {"params", params}});
}

// Base64 turns 3 bytes into 4 characters, so a 50 MB deck makes a request of about 67 MB.
std::string open_request(ByteView package) {
  return request_text("deck_open", json::Object{{"name", "bench.pptx"}, {"data", base64_encode(package)}});
}

Engine::Engine() : session_(korvelin_session_open(), korvelin_session_free) {}

ResultBuffer Engine::call(std::string_view request) {
  const ResultBuffer answer =
      korvelin_session_call(session_.get(), reinterpret_cast<const uint8_t*>(request.data()), request.size());
  // Keys are sorted, and a refusal's first is its code.
  if (!answer.pointer || text_of(answer).starts_with(R"({"code":)")) {
    // Cut to 300 characters, since an open request carries a whole deck.
    fmt::print(stderr, "{:.300} was refused: {}\n", request, text_of(answer));
    std::abort();
  }
  return answer;
}

void Engine::run(std::string_view request) {
  const ResultBuffer answer = call(request);
  korvelin_buffer_free(answer.pointer, answer.length);
}

json::Value Engine::send(std::string_view op, const json::Value& params) {
  const ResultBuffer answer = call(request_text(op, params));
  // Parsing comes before the free because text_of only views the buffer.
  auto value = json::parse(text_of(answer));
  korvelin_buffer_free(answer.pointer, answer.length);
  return std::move(value).value();
}

std::size_t allocated_bytes() {
  const auto heap = mallinfo2();
  // Large blocks are mapped outside the heap and counted apart, so both numbers are needed.
  return heap.uordblks + heap.hblkhd;
}

}  // namespace korvelin::bench
