/*
 * Assembles an operation's answer and streams it as one JSON object. Untyped members lie in a
 * vector sorted by key, which lookups search by halves and insertions keep in order, and writing
 * merges the three typed members among them. The deck is held by pointer, either to the caller's
 * or to a copy that the answer shares ownership of.
 */
#include "operations/answer.h"

#include <algorithm>

#include "theme/color_maps.h"

namespace korvelin {

Answer Answer::with_deck(const Deck& snapshot) && {
  // A deck whose layouts show a mapping that the model derives is the answer's own.
  if (auto shown = theme::with_layout_maps_shown(snapshot)) {
    kept_deck_ = std::make_shared<const Deck>(*std::move(shown));
    deck = DeckSnapshot{.deck = kept_deck_.get()};
  } else {
    deck = DeckSnapshot{.deck = &snapshot};
  }
  return std::move(*this);
}

void Answer::keep_deck() {
  // A deck that is already the answer's own is not copied again.
  if (!deck || deck->deck == kept_deck_.get()) return;
  kept_deck_ = std::make_shared<const Deck>(*deck->deck);
  // Only the pointer changes, so slide revisions added before stay in place.
  deck->deck = kept_deck_.get();
}

Answer Answer::as_step() && {
  // Emptying the typed member matters: left set, it would make write give "deck" twice.
  if (deck) set("deck", Deck(*std::exchange(deck, std::nullopt)->deck));
  return std::move(*this);
}

namespace {

auto position_of(auto& members, std::string_view key) {
  return std::ranges::lower_bound(members, key, {}, [](const auto& member) { return std::string_view(member.key); });
}

}  // namespace

bool Answer::has(std::string_view key) const {
  const auto member = position_of(members_, key);
  return member != members_.end() && member->key == key;
}

void Answer::set_writer(std::string_view key, Write write) { set_content(key, std::move(write)); }

void Answer::set_value(std::string_view key, json::Value value) { set_content(key, std::move(value)); }

void Answer::set_content(std::string_view key, std::variant<json::Value, Write> content) {
  // An operation's few members and the envelope's four fit at once, where growing one by one took an allocation for
  // each.
  constexpr std::size_t usual_members = 8;
  if (members_.empty()) members_.reserve(usual_members);
  const auto member = position_of(members_, key);
  if (member != members_.end() && member->key == key) {
    member->content = std::move(content);
  } else {
    members_.insert(member, {.key = std::string(key), .content = std::move(content)});
  }
}

void Answer::write(json::Writer& out) const {
  auto member = members_.begin();
  const auto write_until = [&](auto end) {
    for (; member != end; ++member) {
      out.key(member->key);
      if (const auto* value = std::get_if<json::Value>(&member->content)) {
        out.value(*value);
      } else {
        std::get<Write>(member->content)(out);
      }
    }
  };
  const auto write_typed = [&](std::string_view key, const auto& value) {
    if (!value) return;
    // Writes the untyped members that sort before this key. With "history" and "slide", the first
    // comes out before "rev" and the second after it.
    write_until(position_of(members_, key));
    out.plain_key(key);
    json::write(out, *value);
  };
  out.begin_object();
  // These calls must stay in key order, because the shared position only moves forward and would
  // run past the end if a later key came first.
  write_typed("changed", changed);
  write_typed("deck", deck);
  write_typed("rev", rev);
  write_until(members_.end());
  out.end_object();
}

json::Value Answer::to_value() const { return json::to_value(*this); }

void json::Codec<HistoryState>::write(Writer& out, const HistoryState& state) {
  out.value(Object{{"mark", state.mark}, {"redoDepth", state.redo_depth}, {"undoDepth", state.undo_depth}});
}

}  // namespace korvelin
