// A session, driven through the C interface, that ends the process when an answer breaks what every answer keeps to.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "json/value.h"
#include "korvelin.h"
#include "support/bytes.h"
#include "support/function_ref.h"
#include "support/result.h"

namespace korvelin::fuzz {

// JSON read by a parser of the fuzzers' own, which adds no coverage of the engine's reader to that of the code under
// test; none when the text is not JSON.
std::optional<json::Value> read_json(std::string_view text);

class CheckedSession {
 public:
  CheckedSession();

  // The answer must be a JSON object with "ok", and a refusal must leave the deck as it was. Gives whether the request
  // was accepted.
  bool request_text(std::string_view text);
  bool request(const json::Value& envelope);
  bool send(std::string_view op, const json::Value& params = json::Object());

  // Sends a request that a run has checked already, and checks nothing.
  void replay(std::string_view text);

  bool open(ByteView package);
  // Starts on the deck that `opened` read from its package, as opening that package again would, at a fraction of the
  // cost, since nothing is read again.
  void open_as(const CheckedSession& opened);
  json::Value deck();
  // The answer to "deck_snapshot" since the last accepted request, and the deck in such an answer.
  std::string_view snapshot();
  static json::Value deck_in(std::string_view snapshot);

  // The package or the reason why there is none. A package must open again; what opened once in this process does not
  // need to be opened again, since opening depends on nothing else.
  Result<Bytes, std::string> save();
  // Saves and checks as `save` does, for a caller that does not read the package, which is then not decoded.
  Result<void, std::string> save_unread();

 private:
  // An answer in the buffer that the engine handed over, which is kept as it is rather than copied.
  class Text {
   public:
    explicit Text(ResultBuffer buffer) : buffer_(buffer) {}
    Text(Text&& other) noexcept : buffer_(std::exchange(other.buffer_, {})) {}
    Text& operator=(Text&& other) noexcept;
    ~Text() { korvelin_buffer_free(buffer_.pointer, buffer_.length); }

    std::string_view view() const { return {reinterpret_cast<const char*>(buffer_.pointer), buffer_.length}; }

   private:
    ResultBuffer buffer_;
  };

  Text call(std::string_view text);
  struct Answer {
    Text text;
    bool ok = false;
  };
  Answer checked_answer(std::string_view text);
  // Hands `take` the package in base64, before it is checked.
  Result<void, std::string> save_then(FunctionRef<void(std::string_view base64)> take);

  std::unique_ptr<KorvelinSession, decltype(&korvelin_session_free)> session_;
  std::optional<Text> snapshot_;  // Since the last accepted request.
};

}  // namespace korvelin::fuzz
