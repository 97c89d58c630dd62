/*
 * Registers one generator of text splices, counted in UTF-16 units, that insert, delete or replace
 * a little text.
 */
#include "harness/requests/generator.h"
#include "support/utf.h"

namespace korvelin::test {
namespace {

// Mostly at the end of the deck's first text, so that keystrokes meet and fold.
Object keystroke(Dice& dice) {
  Dice::Target target = dice.from_slides("elements", [](const Value& element) { return element["text"].is_string(); });
  if (const Value& slide = dice.deck["slides"][0]; !dice.one_in(4) && slide["elements"][0]["text"].is_string()) {
    target = {slide["id"], slide["elements"][0]};
  }
  const std::size_t length = utf16_length(target.item["text"].as_string().value_or(""));
  const std::size_t end = dice.one_in(4) ? dice.below(length + 1) : length;
  // Capped at end because the sizes are unsigned and the splice starts at end - remove: with end 1
  // and a draw of 2, one unit goes and the start is 0.
  const std::size_t remove = dice.one_in(3) ? std::min(end, 1 + dice.below(2)) : 0;
  // If nothing is removed, some text is inserted, so no splice is without effect.
  return {{"slideId", target.slide_id}, {"elementId", target.item["id"]},
          {"at", end - remove},         {"remove", remove},
          {"fresh", dice.one_in(6)},    {"insert", remove == 0 || dice.one_in(4) ? dice.text() : ""}};
}

const bool registered = add_generators({{"text_splice", keystroke, 25}});

}  // namespace
}  // namespace korvelin::test
