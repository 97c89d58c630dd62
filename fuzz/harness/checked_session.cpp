#include "fuzz/harness/checked_session.h"

#include <simdjson.h>

#include "bindings/handle.h"
#include "fuzz/harness/libfuzzer.h"
#include "fuzz/harness/memo.h"
#include "json/writer.h"
#include "operations/table.h"
#include "session/open.h"
#include "support/base64.h"
#include "support/limits.h"
#include "support/text.h"

namespace korvelin::fuzz {
namespace {

constexpr std::string_view snapshot_request = R"({"op":"deck_snapshot"})";

// Answers are read with a parser of their own, which keeps its buffers from one answer to the next and adds no
// coverage of the engine's reader to that of the code under test. It takes no more depth than the engine's reader.
simdjson::dom::element read_answer(std::string_view text, std::string_view request) {
  static simdjson::dom::parser parser = [] {
    constexpr std::size_t first_capacity = 1 << 16;
    simdjson::dom::parser made;
    require(!made.allocate(first_capacity, limits::json_depth), "the answers' parser has its memory");
    return made;
  }();
  simdjson::dom::element answer;
  bool ok = false;
  const bool readable = !parser.parse(text.data(), text.size()).get(answer) && !answer["ok"].get(ok);
  // The evidence is put together only when it is needed: it copies the whole answer.
  if (!readable) require(false, "the answer is JSON", concat({request.substr(0, 200), "\n", text}));
  return answer;
}

json::Value value_of(simdjson::dom::element element) {
  switch (element.type()) {
    case simdjson::dom::element_type::ARRAY: {
      const simdjson::dom::array array = element.get_array().value_unsafe();
      json::Array items;
      items.reserve(array.size());
      for (const simdjson::dom::element item : array) items.push_back(value_of(item));
      return items;
    }
    case simdjson::dom::element_type::OBJECT: {
      const simdjson::dom::object object = element.get_object().value_unsafe();
      std::vector<json::Member> members;
      members.reserve(object.size());
      for (const auto [key, value] : object) {
        members.push_back({.key = std::string(key), .value = value_of(value)});
      }
      return json::Object(std::move(members));
    }
    case simdjson::dom::element_type::INT64:
      return element.get_int64().value_unsafe();
    case simdjson::dom::element_type::UINT64:
      return element.get_uint64().value_unsafe();
    case simdjson::dom::element_type::DOUBLE:
      return element.get_double().value_unsafe();
    case simdjson::dom::element_type::STRING:
      return std::string(element.get_string().value_unsafe());
    case simdjson::dom::element_type::BOOL:
      return element.get_bool().value_unsafe();
    case simdjson::dom::element_type::NULL_VALUE:
      return nullptr;
  }
  return nullptr;
}

}  // namespace

std::optional<json::Value> read_json(std::string_view text) {
  static simdjson::dom::parser parser;
  simdjson::dom::element element;
  if (parser.parse(text.data(), text.size()).get(element)) return std::nullopt;
  return value_of(element);
}

namespace {

// Whether the request may have changed the deck: all but the queries of the operation table may. A query that changes
// it all the same is found by the next refusal, which is compared with the deck from before the query.
bool may_write(std::string_view request) {
  static simdjson::dom::parser parser;
  std::string_view op;
  if (parser.parse(request.data(), request.size())["op"].get(op)) return true;
  const OperationEntry* operation = find_operation(op);
  return !operation || operation->flags.writes;
}

// Base64 needs no escapes, which spares writing a whole package through the JSON writer.
std::string open_request(std::string_view base64) {
  require(base64.find_first_of("\"\\") == std::string_view::npos, "a package is given as base64", base64);
  return concat({R"({"op":"deck_open","params":{"data":")", base64, R"(","name":"fuzzed.pptx"}})"});
}

// Of the packages that opened in this process, as an input or saved. Most of what the fuzzers save opened before, byte
// for byte, and opening it again would cost as much as the save.
DigestSet& opened_packages() {
  constexpr std::size_t capacity_bits = 20;
  static DigestSet digests(capacity_bits);
  return digests;
}

}  // namespace

CheckedSession::CheckedSession() : session_(korvelin_session_open(), korvelin_session_free) {}

CheckedSession::Text& CheckedSession::Text::operator=(Text&& other) noexcept {
  std::swap(buffer_, other.buffer_);
  return *this;
}

CheckedSession::Text CheckedSession::call(std::string_view text) {
  const ResultBuffer buffer =
      korvelin_session_call(session_.get(), reinterpret_cast<const std::uint8_t*>(text.data()), text.size());
  require(buffer.pointer != nullptr, "every text is answered", text);
  return Text(buffer);
}

std::string_view CheckedSession::snapshot() {
  if (!snapshot_) snapshot_ = call(snapshot_request);
  return snapshot_->view();
}

CheckedSession::Answer CheckedSession::checked_answer(std::string_view text) {
  const std::string_view before = snapshot();
  Answer answer{.text = call(text)};
  answer.ok = read_answer(answer.text.view(), text)["ok"].get_bool().value_unsafe();
  if (answer.ok) {
    if (may_write(text)) snapshot_.reset();
  } else {
    require(call(snapshot_request).view() == before, "a refusal changes nothing", text);
  }
  return answer;
}

bool CheckedSession::request_text(std::string_view text) { return checked_answer(text).ok; }

bool CheckedSession::request(const json::Value& envelope) { return request_text(json::to_text(envelope)); }

bool CheckedSession::send(std::string_view op, const json::Value& params) {
  return request(json::Object{{"op", op}, {"params", params}});
}

void CheckedSession::replay(std::string_view text) {
  call(text);
  snapshot_.reset();
}

bool CheckedSession::open(ByteView package) {
  const std::string base64 = base64_encode(package);
  const bool opened = request_text(open_request(base64));
  if (opened) opened_packages().insert(Digest(base64));
  return opened;
}

void CheckedSession::open_as(const CheckedSession& opened) {
  const auto answer = open_as_opened(session_->session, opened.session_->session);
  require(answer.has_value(), "a deck opens again as it opened", answer ? "" : answer.error().message);
  snapshot_.reset();
}

json::Value CheckedSession::deck() { return deck_in(snapshot()); }

json::Value CheckedSession::deck_in(std::string_view snapshot) {
  return value_of(read_answer(snapshot, snapshot_request)["deck"]);
}

Result<void, std::string> CheckedSession::save_then(FunctionRef<void(std::string_view base64)> take) {
  const std::string request = json::to_text(json::Object{{"op", "deck_save"}, {"params", json::Object()}});
  const Answer answer = checked_answer(request);
  if (!answer.ok) return fail(std::string(answer.text.view()));
  std::string_view data;
  require(!read_answer(answer.text.view(), request)["data"].get(data), "a saved deck comes with its package",
          answer.text.view());
  // The data lies in the parser's buffer, which the next answer that is read takes back.
  const Digest digest(data);
  take(data);
  if (!opened_packages().contains(digest)) {
    const std::string reopen = open_request(data);
    const Text reopened = CheckedSession().call(reopen);
    require(read_answer(reopened.view(), reopen)["ok"].get_bool().value_unsafe(), "what was saved opens again",
            reopened.view());
    opened_packages().insert(digest);
  }
  return {};
}

Result<Bytes, std::string> CheckedSession::save() {
  Result<Bytes, std::string> package;
  TRY(save_then([&](std::string_view base64) { package = base64_decode(base64); }));
  return package;
}

// What opened before, byte for byte, was decoded then, and what did not is decoded by opening it.
Result<void, std::string> CheckedSession::save_unread() {
  return save_then([](std::string_view) {});
}

}  // namespace korvelin::fuzz
