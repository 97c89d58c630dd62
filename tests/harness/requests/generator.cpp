/*
 * Draws random values and request parameters from a seeded engine and the current deck, and keeps
 * the registry of request generators. Other files register theirs through add_generators during
 * static initialization, and weighted_generators lists them afterwards. Picks of elements and
 * comments go through choose, which falls back to the id of some slide and a null item when
 * nothing fits.
 */
#include "harness/requests/generator.h"

#include <map>

#include "support/names.h"

namespace korvelin::test {
namespace {

// Made on first use, since files register during static initialization, in no set order among
// them. A name may occur more than once.
std::multimap<std::string_view, Generator>& registry() {
  static std::multimap<std::string_view, Generator> generators;
  return generators;
}

}  // namespace

Value Dice::text_or_empty() { return one_in(4) ? "" : text(); }

Value Dice::text() {
  return one_of({"a", "b", "aa", "word ", "\n", "one\ntwo", "ж", "😀", "😃", "<&>", " \t", "_x0041_", "\v", "\r\n"});
}

Value Dice::color() { return one_of({"#1a2B3c", "#abc", "#FFFFFF", "accent2", "dk1", "lt2"}); }

Object Dice::all_of(const Value& choices) {
  Object chosen;
  for (const auto& [key, list] : *choices.as_object()) chosen[key] = item_of(list);
  return chosen;
}

Object Dice::some_of(const Value& choices) {
  const Object all = all_of(choices);
  // This member is sure to be kept, so the result is empty only if there are no choices.
  const json::Member* certain = all.begin() + below(all.size());
  Object chosen;
  for (const json::Member& member : all) {
    if (&member == certain || one_in(4)) chosen[member.key] = member.value;
  }
  return chosen;
}

Dice::Target Dice::choose(std::string_view list, const auto& accept) {
  std::vector<std::pair<const Value*, const Value*>> candidates;
  for (const Value& slide : deck["slides"].items()) {
    for (const Value& item : slide[list].items()) {
      // Each fitting item weighs the same, whatever its slide: with one on the first slide and
      // three on the second, the second is chosen three times in four.
      if (accept(item)) candidates.emplace_back(&slide, &item);
    }
  }
  if (candidates.empty()) return {slide_id(), nullptr};
  const auto [slide, item] = candidates[below(candidates.size())];
  return {(*slide)["id"], *item};
}

Dice::Target Dice::from_slides(std::string_view list, bool (*accept)(const Value&)) {
  return choose(list, [&](const Value& item) { return !accept || accept(item); });
}

Object Dice::on_element(std::initializer_list<std::string_view> kinds, Object params) {
  const Target target = choose("elements", [&](const Value& element) {
    return kinds.size() == 0 || contains(kinds, element["kind"].as_string());
  });
  params["slideId"] = target.slide_id;
  params["elementId"] = target.item["id"];
  return params;
}

Object Dice::on_elements(std::initializer_list<std::string_view> kinds, Object params) {
  params = on_element(kinds, std::move(params));
  // The parentheses make a list of one id; braces would list the number 1 and the id.
  const Array ids(1, params["elementId"]);
  params["elementIds"] = ids;
  params.erase("elementId");
  return params;
}

bool add_generators(std::initializer_list<Generator> generators) {
  for (const Generator& generator : generators) registry().emplace(generator.op, generator);
  return true;
}

std::vector<Generator> weighted_generators() {
  std::vector<Generator> generators;
  // Weight 2 adds two copies, weight 0 none.
  for (const auto& [op, generator] : registry()) generators.insert(generators.end(), generator.weight, generator);
  return generators;
}

}  // namespace korvelin::test
