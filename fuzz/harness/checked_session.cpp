#include "fuzz/harness/checked_session.h"

#include "fuzz/harness/libfuzzer.h"
#include "json/reader.h"
#include "json/writer.h"
#include "support/base64.h"

namespace korvelin::fuzz {
namespace {

constexpr std::string_view snapshot_request = R"({"op":"deck_snapshot"})";

json::Object open_params(json::Value data) { return {{"name", "fuzzed.pptx"}, {"data", std::move(data)}}; }

}  // namespace

std::string CheckedSession::call(std::string_view text) {
  const ResultBuffer buffer =
      korvelin_session_call(session_.get(), reinterpret_cast<const std::uint8_t*>(text.data()), text.size());
  require(buffer.pointer != nullptr, "every text is answered", text);
  std::string answer(view_of(buffer.pointer, buffer.length));
  korvelin_buffer_free(buffer.pointer, buffer.length);
  return answer;
}

const std::string& CheckedSession::snapshot() {
  if (!snapshot_) snapshot_ = call(snapshot_request);
  return *snapshot_;
}

json::Value CheckedSession::request_text(std::string_view text) {
  const std::string& before = snapshot();
  const std::string answer_text = call(text);
  auto answer = json::parse(answer_text);
  require(answer && (*answer)["ok"].is_bool(), "the answer is JSON", answer_text);
  if ((*answer)["ok"] == true) {
    snapshot_.reset();
  } else {
    require(call(snapshot_request) == before, "a refusal changes nothing", text);
  }
  return std::move(*answer);
}

json::Value CheckedSession::request(const json::Value& envelope) { return request_text(json::to_text(envelope)); }

json::Value CheckedSession::send(std::string_view op, const json::Value& params) {
  return request(json::Object{{"op", op}, {"params", params}});
}

bool CheckedSession::open(ByteView package) {
  return send("deck_open", open_params(base64_encode(package)))["ok"] == true;
}

json::Value CheckedSession::deck() {
  auto answer = json::parse(snapshot());
  require(answer.has_value(), "the snapshot is JSON", snapshot());
  return std::move((*answer->as_object())["deck"]);
}

Result<Bytes, std::string> CheckedSession::save() {
  const json::Value saved = send("deck_save");
  if (saved["ok"] != true) return fail(json::to_text(saved));
  const json::Value reopened = CheckedSession().send("deck_open", open_params(saved["data"]));
  require(reopened["ok"] == true, "what was saved opens again", reopened["reason"].as_string().value_or(""));
  return base64_decode(*saved["data"].as_string());
}

}  // namespace korvelin::fuzz
