#include "fuzz/harness/starting_deck.h"

#include <algorithm>

#include "json/value.h"

namespace korvelin::fuzz {

const Bytes& starting_deck() {
  static const Bytes package = [] {
    CheckedSession session;
    session.send("deck_new");
    session.send("slide_add");
    return save_shortened(session).value();
  }();
  return package;
}

Result<Bytes, std::string> save_shortened(CheckedSession& session) {
  constexpr std::size_t kept_slides = 3;
  const json::Value deck = session.deck();
  json::Array removals;
  const auto remove = [&](std::string_view op, std::string_view key, const json::Value& id) {
    removals.emplace_back(json::Object{{"op", op}, {"params", json::Object{{std::string(key), id}}}});
  };
  const json::Array& slides = deck["slides"].items();
  const auto kept_end = slides.begin() + static_cast<std::ptrdiff_t>(std::min(kept_slides, slides.size()));
  for (auto slide = kept_end; slide != slides.end(); ++slide) remove("slide_remove", "slideId", (*slide)["id"]);
  for (const json::Value& layout : deck["layouts"].items()) {
    const auto uses_it = [&](const json::Value& slide) { return slide["layoutId"] == layout["id"]; };
    if (std::none_of(slides.begin(), kept_end, uses_it)) remove("layout_remove", "layoutId", layout["id"]);
  }
  session.send("history_batch", json::Object{{"steps", removals}});
  return session.save();
}

}  // namespace korvelin::fuzz
