// Request generators for the random tests. Each family of operations registers its own in a file beside this:
//
//   const bool registered = add_generators({
//       {"slide_hide", [](Dice& dice) { return Object{{"slideId", dice.slide_id()}, {"hidden", dice.flip()}}; }},
//   });
//
// A generator should usually make a request that succeeds: the tests spoil some by themselves, and fail when one
// never does.
#pragma once

#include <cstddef>
#include <initializer_list>
#include <random>
#include <string_view>
#include <vector>

#include "json/value.h"

namespace korvelin::test {

using json::Array;
using json::Object;
using json::Value;

// Random choices, among them from the deck as it now stands. A choice from nothing gives null.
class Dice {
 public:
  explicit Dice(unsigned seed) : engine_(seed) {}

  std::size_t below(std::size_t count) { return count == 0 ? 0 : engine_() % count; }
  bool one_in(std::size_t count) { return below(count) == 0; }
  bool flip() { return one_in(2); }

  Value one_of(const Array& choices) { return choices.empty() ? Value() : choices[below(choices.size())]; }
  const Value& item_of(const Value& list) { return list[below(list.items().size())]; }

  // From an object that lists the choices for each member: one choice for every member, or for at least one of them.
  Object all_of(const Value& choices);
  Object some_of(const Value& choices);

  const Value& slide() { return item_of(deck["slides"]); }
  Value slide_id() { return slide()["id"]; }
  Value text();  // Short, and now and then with a line feed or a character outside the Basic Multilingual Plane.

  Value text_or_empty();
  Value color();  // In any of its spellings.

  // A member of a slide's "elements", "animations" or "comments", chosen from all slides.
  struct Target {
    Value slide_id;
    Value item;
  };
  Target from_slides(std::string_view list, bool (*accept)(const Value&) = nullptr);

  // Adds the "slideId" of any slide.
  Object on_slide(Object params = {}) {
    params["slideId"] = slide_id();
    return params;
  }

  // Adds the "slideId" and "elementId" of an element of one of these kinds, or of any kind.
  Object on_element(std::initializer_list<std::string_view> kinds, Object params = {});

  // The same with a list of "elementIds".
  Object on_elements(std::initializer_list<std::string_view> kinds, Object params = {});

  Value deck;

 private:
  Target choose(std::string_view list, const auto& accept);

  std::mt19937 engine_;
};

struct Generator {
  std::string_view op;
  Object (*params)(Dice& dice);
  std::size_t weight = 1;  // How often it is asked in each round.
};

bool add_generators(std::initializer_list<Generator> generators);

// In the order of their names, each as often as its weight.
std::vector<Generator> weighted_generators();

}  // namespace korvelin::test
