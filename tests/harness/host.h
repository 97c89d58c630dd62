// A host for tests: one session, driven through the C interface.
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "harness/printing.h"
#include "json/value.h"
#include "korvelin.h"
#include "support/bytes.h"

namespace korvelin::test {

// `base` with the members of `more` added or replaced.
json::Value merged(json::Value base, const json::Value& more);

// The item of the list that has this "id"; null when there is none.
const json::Value& with_id(const json::Value& list, const json::Value& id);

class Host {
 public:
  Host();                       // without a deck
  static Host with_new_deck();  // the deck "deck1": one title slide "slide2" with "slide2-2" and "slide2-3"
  static Host with_package(ByteView package);

  // The answer or the refusal, as it came.
  json::Value request(const json::Value& envelope);
  json::Value request_text(std::string_view text);
  json::Value send(std::string_view op, const json::Value& params = json::Object());
  json::Value ready();

  // The answer; a refusal fails the test.
  json::Value ok(std::string_view op, const json::Value& params = json::Object());
  // "code: reason"; fails the test if the request succeeds or changes the deck.
  std::string refusal(std::string_view op, const json::Value& params = json::Object());

  // The author of the requests that follow; empty for none.
  Host& as(std::string_view author);
  const std::string& author() const { return author_; }

  json::Value deck();
  json::Value slide(std::string_view slide_id);
  json::Value element(std::string_view element_id);  // on any slide; null when there is none

  json::Value open(ByteView package);  // the answer or the refusal of deck_open
  Bytes save();

 private:
  std::unique_ptr<KorvelinSession, decltype(&korvelin_session_free)> session_;
  std::string author_;
};

}  // namespace korvelin::test
