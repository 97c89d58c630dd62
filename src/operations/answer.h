// What an operation answers. Model values are held as they are and streamed only if the answer is written, so a
// snapshot never becomes a JSON tree and an answer that nobody reads costs next to nothing.
//
//   return Answer("slide", slide).with("slideIds", ids_of(deck.slides));
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

#include "document/deck_change.h"
#include "document/history.h"
#include "model/json.h"

namespace korvelin {

class Answer {
 public:
  using Write = std::function<void(json::Writer&)>;

  Answer() = default;
  template <class T>
  Answer(std::string_view key, T value) {
    set(key, std::move(value));
  }

  // Adds or replaces a member: a model value, a JSON value or anything that converts to one, another answer, an
  // optional or a vector of those, or a function that writes it.
  template <class T>
  void set(std::string_view key, T value) {
    if constexpr (std::invocable<const T&, json::Writer&>) {
      set_writer(key, std::move(value));
    } else if constexpr (std::constructible_from<json::Value, T> && !requires { value.has_value(); }) {
      set_value(key, std::move(value));
    } else {
      set_writer(key, [value = std::move(value)](json::Writer& out) { json::write(out, value); });
    }
  }

  template <class T>
  Answer with(std::string_view key, T value) && {
    set(key, std::move(value));
    return std::move(*this);
  }

  bool has(std::string_view key) const;

  // The member "deck", which borrows the document's deck: the answer is written before the deck changes again. The
  // slide revisions are added to it when the request ends.
  Answer with_deck(const Deck& deck) &&;
  // Makes the deck the answer's own, for an answer that outlives the deck as it is now.
  void keep_deck();

  // As a step of a batch, whose deck belongs to no revision and so has no slide revisions.
  Answer as_step() &&;

  void write(json::Writer& out) const;
  json::Value to_value() const;

  // The members "rev", "changed" and "deck", which their readers need in typed form. Handlers leave them alone.
  std::optional<Revision> rev;
  std::optional<DeckChange> changed;
  std::optional<DeckSnapshot> deck;

 private:
  // A JSON value is held as it is, which spares a function and its allocation for each of the many small members.
  struct Member {
    std::string key;
    std::variant<json::Value, Write> content;
  };

  void set_writer(std::string_view key, Write write);
  void set_value(std::string_view key, json::Value value);
  void set_content(std::string_view key, std::variant<json::Value, Write> content);

  std::vector<Member> members_;            // In the byte order of their keys.
  std::shared_ptr<const Deck> kept_deck_;  // What `deck` borrows once it has been kept.
};

template <>
struct json::Codec<Answer> {
  static void write(Writer& out, const Answer& answer) { answer.write(out); }
};

template <>
struct json::Codec<HistoryState> {
  static void write(Writer& out, const HistoryState& state);
};

}  // namespace korvelin
