/*
 * Runs requests through one session of the C interface and gives back parsed JSON. Named
 * operations pass through `send`, which builds the envelope, then `request_text`, which calls the
 * session, and `take_answer`, which parses the answer and frees its buffer. `ok`, `refusal` and
 * `open` build on `send`. Unexpected answers fail an expectation, so the test carries on with
 * whatever came back.
 */
#include "harness/host.h"

#include <gtest/gtest.h>

#include "json/reader.h"
#include "json/writer.h"
#include "support/base64.h"
#include "support/text.h"

namespace korvelin::test {
namespace {

// Takes ownership of the buffer. Text that is not JSON becomes null, which then fails the
// comparison below unless the text was "null".
json::Value take_answer(ResultBuffer buffer) {
  const std::string_view text(reinterpret_cast<const char*>(buffer.pointer), buffer.length);
  auto answer = json::parse(text).value_or(nullptr);
  // Writing the value again shows keys that were repeated or out of order.
  EXPECT_TRUE(json::to_text(answer) == text) << "not compact JSON with sorted keys: " << text.substr(0, 2000);
  // `text` views this buffer, so freeing waits until the comparison and its message are done.
  korvelin_buffer_free(buffer.pointer, buffer.length);
  return answer;
}

}  // namespace

// Both values must be objects. The merge is shallow: {"a":1,"b":{"c":2}} with {"b":{"d":3}} gives
// {"a":1,"b":{"d":3}}.
json::Value merged(json::Value base, const json::Value& more) {
  for (const auto& [key, value] : *more.as_object()) (*base.as_object())[key] = value;
  return base;
}

// The reference points into `list`, so callers that pass a temporary must copy the item at once,
// as `slide` does.
const json::Value& with_id(const json::Value& list, const json::Value& id) {
  std::size_t index = 0;
  while (index < list.items().size() && list[index]["id"] != id) ++index;
  return list[index];
}

Host::Host() : session_(korvelin_session_open(), korvelin_session_free) {}

Host Host::with_new_deck() {
  Host host;
  host.ok("deck_new");
  return host;
}

Host Host::with_package(ByteView package) {
  Host host;
  const auto answer = host.open(package);
  EXPECT_EQ(answer["ok"], true) << answer;
  return host;
}

json::Value Host::request(const json::Value& envelope) { return request_text(json::to_text(envelope)); }

json::Value Host::request_text(std::string_view text) {
  return take_answer(korvelin_session_call(session_.get(), reinterpret_cast<const uint8_t*>(text.data()), text.size()));
}

json::Value Host::send(std::string_view op, const json::Value& params) {
  json::Object envelope{{"op", op}, {"params", params}};
  if (!author_.empty()) envelope["author"] = author_;
  return request(std::move(envelope));
}

json::Value Host::ready() { return take_answer(korvelin_session_ready(session_.get())); }

json::Value Host::ok(std::string_view op, const json::Value& params) {
  auto answer = send(op, params);
  EXPECT_EQ(answer["ok"], true) << op << ' ' << json::to_text(params).substr(0, 2000) << "\nanswered " << answer;
  return answer;
}

// Snapshots go through `send`, not `ok`: whatever the first one answers, even a refusal, only has
// to come back unchanged.
std::string Host::refusal(std::string_view op, const json::Value& params) {
  const auto before = send("deck_snapshot");
  const auto answer = send(op, params);
  EXPECT_EQ(answer["ok"], false) << op << ' ' << params;
  EXPECT_TRUE(send("deck_snapshot") == before) << op << ' ' << params << " changed the deck";
  return concat({answer["code"].as_string().value_or(""), ": ", answer["reason"].as_string().value_or("")});
}

Host& Host::as(std::string_view author) {
  author_ = author;
  return *this;
}

json::Value Host::deck() { return ok("deck_snapshot")["deck"]; }

json::Value Host::slide(std::string_view slide_id) { return with_id(deck()["slides"], slide_id); }

// The first match in slide order wins; it is copied out before `snapshot` goes.
json::Value Host::element(std::string_view element_id) {
  const auto snapshot = deck();
  for (const json::Value& slide : snapshot["slides"].items()) {
    if (const json::Value& found = with_id(slide["elements"], element_id); !found.is_null()) return found;
  }
  return nullptr;
}

json::Value Host::open(ByteView package) {
  return send("deck_open", json::Object{{"name", "test.pptx"}, {"data", base64_encode(package)}});
}

// An answer without readable base64 data gives empty bytes.
Bytes Host::save() { return base64_decode(ok("deck_save")["data"].as_string().value_or("")).value_or(""); }

}  // namespace korvelin::test
