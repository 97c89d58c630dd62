#include "operations/answer.h"

namespace korvelin {

Answer Answer::with_deck(const Deck& snapshot) && {
  deck = DeckSnapshot{snapshot};
  return std::move(*this);
}

Answer Answer::as_step() && {
  if (deck) set("deck", Deck(*std::exchange(deck, std::nullopt)));
  return std::move(*this);
}

void Answer::set_writer(std::string_view key, Write write) {
  members_.insert_or_assign(std::string(key), std::move(write));
}

void Answer::set_value(std::string_view key, json::Value value) {
  set_writer(key, [value = std::move(value)](json::Writer& out) { out.value(value); });
}

void Answer::write(json::Writer& out) const {
  auto member = members_.begin();
  const auto write_until = [&](auto end) {
    for (; member != end; ++member) {
      out.key(member->first);
      member->second(out);
    }
  };
  const auto write_typed = [&](std::string_view key, const auto& value) {
    if (!value) return;
    write_until(members_.lower_bound(key));
    out.plain_key(key);
    json::write(out, *value);
  };
  out.begin_object();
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
