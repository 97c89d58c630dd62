/*
 * Builds a two-slide package and opens a session on it, each once per process, then gives every
 * caller a session of its own set up from the opened one. Both results sit in function-local
 * statics, so the first call to on_starting_deck also builds the package and later calls do
 * neither. save_shortened stands apart: it reads the deck of the session it is given, lists what
 * to remove, sends that as a single batch and saves.
 */
#include "fuzz/harness/starting_deck.h"

#include <algorithm>

#include "fuzz/harness/libfuzzer.h"
#include "harness/deck_builder.h"
#include "json/value.h"

namespace korvelin::fuzz {

const Bytes& starting_deck() {
  static const Bytes package = [] {
    test::DeckBuilder deck;
    deck.add_slide(test::shape({2, R"(<p:ph type="title"/>)", "",
                                test::text_body("<a:p><a:r><a:rPr lang=\"en-US\"/><a:t>Title</a:t></a:r></a:p>")}));
    deck.add_slide(test::shape({2, R"(<p:ph type="title"/>)", "", test::text_body("<a:p/>")}) +
                   test::shape({3, R"(<p:ph type="body" idx="1"/>)", "",
                                test::text_body("<a:p><a:r><a:t>One</a:t></a:r></a:p><a:p><a:pPr lvl=\"1\"/>"
                                                "<a:r><a:t>Two</a:t></a:r></a:p>")}));
    return deck.bytes();
  }();
  return package;
}

CheckedSession on_starting_deck() {
  static const CheckedSession opened = [] {
    CheckedSession session;
    require(session.open(starting_deck()), "the starting deck opens");
    return session;
  }();
  CheckedSession session;
  session.open_as(opened);
  return session;
}

Result<Bytes, std::string> save_shortened(CheckedSession& session) {
  constexpr std::size_t kept_slides = 1;
  const json::Value deck = session.deck();
  json::Array removals;
  const auto remove = [&](std::string_view op, std::string_view key, const json::Value& id) {
    removals.emplace_back(json::Object{{"op", op}, {"params", json::Object{{std::string(key), id}}}});
  };
  const json::Array& slides = deck["slides"].items();
  // std::min keeps the iterator in range when the deck has no slides. With three slides, kept_end
  // points at the second, so the second and third are removed.
  const auto kept_end = slides.begin() + static_cast<std::ptrdiff_t>(std::min(kept_slides, slides.size()));
  for (auto slide = kept_end; slide != slides.end(); ++slide) remove("slide_remove", "slideId", (*slide)["id"]);
  // Layout removals are listed after those of the slides that may use them. Only kept slides are
  // asked, so a layout that just a removed slide uses goes too.
  for (const json::Value& layout : deck["layouts"].items()) {
    const auto uses_it = [&](const json::Value& slide) { return slide["layoutId"] == layout["id"]; };
    if (std::none_of(slides.begin(), kept_end, uses_it)) remove("layout_remove", "layoutId", layout["id"]);
  }
  session.send("history_batch", json::Object{{"steps", removals}});
  return session.save();
}

}  // namespace korvelin::fuzz
