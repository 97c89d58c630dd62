/*
 * Puts the session engine behind plain C functions. A call checks its pointers, lets the engine
 * answer in JSON and gives the caller the memory of that text. A faulty call instead leaves its
 * reason in a string of its own thread and returns a null pointer, so an empty result needs a
 * pointer other than null.
 */
#include <fmt/core.h>

#include <cstdlib>
#include <string>
#include <string_view>

#include "bindings/handle.h"
#include "json/writer.h"
#include "session/envelope.h"
#include "session/ready.h"
#include "support/utf.h"

namespace korvelin {
namespace {

constexpr std::string_view null_session = "session pointer is null";

thread_local std::string last_error;

ResultBuffer failure(std::string_view reason) {
  last_error = reason;
  return {};
}

ResultBuffer hand_over(json::Writer text) {
  // Null would read as a failure, so empty text points at this byte. Its length of 0 keeps
  // korvelin_buffer_free from passing it to std::free.
  static constexpr std::uint8_t nothing = 0;
  const std::size_t length = text.text().size();
  if (length == 0) return {.pointer = const_cast<std::uint8_t*>(&nothing), .length = 0};
  return {.pointer = reinterpret_cast<std::uint8_t*>(std::move(text).release()), .length = length};
}

// next_code_point moves `end` past the faulty bytes. In a text of 3 bytes with a lead byte at 1,
// an `end` of 3 means a sequence cut off by the end of the text, and an `end` of 2 an invalid one
// of 1 byte.
std::string describe_utf8_fault(std::string_view text, std::size_t start) {
  std::size_t end = start;
  next_code_point(text, end);
  if (end == text.size() && is_lead_byte(text[start])) {
    return fmt::format("incomplete utf-8 byte sequence from index {}", start);
  }
  return fmt::format("invalid utf-8 sequence of {} bytes from index {}", end - start, start);
}

// Exhausted memory is the only exception there can be. It ends the process here instead of unwinding into C.
ResultBuffer call(KorvelinSession* handle, const std::uint8_t* request, std::size_t length) noexcept {
  if (!handle) return failure(null_session);
  if (!request) return failure("request pointer is null");
  const std::string_view text(reinterpret_cast<const char*>(request), length);
  auto answer = handle_any_request(handle->session, text);
  if (!answer) return failure("request is not UTF-8: " + describe_utf8_fault(text, answer.error()));
  return hand_over(std::move(*answer));
}

ResultBuffer ready(const KorvelinSession* handle) noexcept {
  return handle ? hand_over(session_ready(handle->session)) : failure(null_session);
}

// The copy leaves the reason in place, so it can be read again.
ResultBuffer copy_of_last_error() noexcept {
  json::Writer copy;
  if (!last_error.empty()) copy.raw(last_error);
  return hand_over(std::move(copy));
}

KorvelinSession* open() noexcept { return new KorvelinSession(); }

}  // namespace
}  // namespace korvelin

KorvelinSession* korvelin_session_open(void) { return korvelin::open(); }

ResultBuffer korvelin_session_call(KorvelinSession* session, const uint8_t* request, size_t length) {
  return korvelin::call(session, request, length);
}

ResultBuffer korvelin_session_ready(const KorvelinSession* session) { return korvelin::ready(session); }

void korvelin_session_free(KorvelinSession* session) { delete session; }

void korvelin_buffer_free(uint8_t* pointer, size_t length) {
  if (length != 0) std::free(pointer);
}

ResultBuffer korvelin_last_error(void) { return korvelin::copy_of_last_error(); }
