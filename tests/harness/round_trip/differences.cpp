/*
 * Lists where two snapshots of a deck differ, once the reopened one has been given the ids of the
 * edited one. Renaming pairs pages by position and elements by the number in their ids, then
 * rewrites the ids it has paired. After that, compare walks both trees together; its helpers for
 * objects, lists with ids and text runs call back into it, and all add to one list. The holders in
 * that list point into the edited snapshot, which must outlive it.
 */
#include "harness/round_trip/differences.h"

#include <fmt/core.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <set>

#include "support/names.h"
#include "support/text.h"

namespace korvelin::test {
namespace {

using json::Array;
using json::Value;

constexpr auto page_lists = name_table("masters", "layouts", "slides");

std::string text_of(const Value& value) { return value.is_string() ? std::string(*value.as_string()) : ""; }

// Gives the reopened deck the ids of the edited one.
class Renaming {
 public:
  Renaming(const Value& edited, const Value& reopened) {
    for (const std::string_view list : page_lists) {
      for (std::size_t index = 0; index < edited[list].items().size(); ++index) {
        pair(edited[list][index]["id"], reopened[list][index]["id"]);
        pair_elements(edited[list][index]["elements"].items(), reopened[list][index]["elements"].items());
      }
    }
  }

  // The items of a list are visited under the key of the list, so the strings in "slideIds" count
  // as ids. Each value is looked up only once: if two ids have changed places, neither is turned
  // back.
  void apply(Value& value, std::string_view key = "") const {
    const bool holds_ids = key == "id" || key == "triggeredBy" || key.ends_with("Id") || key.ends_with("Ids");
    if (const auto renamed = ids_.find(text_of(value)); holds_ids && renamed != ids_.end()) value = renamed->second;
    if (Array* items = value.as_array()) {
      for (Value& item : *items) apply(item, key);
    } else if (json::Object* members = value.as_object()) {
      for (const json::Member& member : *members) apply(*members->find(member.key), member.key);
    }
  }

 private:
  // The first pairing of a reopened id stands, as emplace does not overwrite; the elements of a
  // group offer the same groupId repeatedly. Whatever is not a string is skipped.
  void pair(const Value& edited, const Value& reopened) {
    if (edited.is_string() && reopened.is_string()) ids_.emplace(text_of(reopened), text_of(edited));
  }

  // By the number that an id ends in, which is kept wherever it is free; the rest in their order.
  void pair_elements(const Array& edited, const Array& reopened) {
    const auto number = [](const Value* element) { return split(*(*element)["id"].as_string(), '-').back(); };
    const auto pair_up = [&](const Value& one, const Value& other) {
      for (const char* key : {"id", "groupId"}) pair(one[key], other[key]);
    };
    // All matches by number are settled before the rest are paired in order, so that no leftover
    // takes the twin of a later element. With s-4 and s-9 edited and x-12 and x-4 reopened, s-4
    // gets x-4, and s-9 then gets x-12.
    std::vector<const Value*> unpaired, free;
    for (const Value& element : reopened) free.push_back(&element);
    for (const Value& element : edited) {
      if (const auto twin = std::ranges::find(free, number(&element), number); twin != free.end()) {
        pair_up(element, **twin);
        free.erase(twin);
      } else {
        unpaired.push_back(&element);
      }
    }
    for (std::size_t i = 0; i < std::min(unpaired.size(), free.size()); ++i) pair_up(*unpaired[i], *free[i]);
  }

  std::map<std::string, std::string> ids_;
};

Difference within(const Difference& at, std::string_view step, const Value& holder) {
  return {at.page, at.element, concat({at.path, step}), &holder};
}

void compare(const Value& edited, const Value& reopened, Difference at, std::vector<Difference>& found);

void compare_members(const Value& edited, const Value& reopened, const Difference& at, std::vector<Difference>& found) {
  // The keys of both sides, each once, so that a member which only one side has is noticed too.
  std::set<std::string> keys;
  for (const Value* side : {&edited, &reopened}) {
    for (const json::Member& member : *side->as_object()) keys.insert(member.key);
  }
  for (const std::string& key : keys) {
    compare(edited[key], reopened[key], within(at, "." + key, edited), found);
  }
}

// Pages and elements are compared with their namesakes, and their order apart from that.
void compare_named(const Value& edited, const Value& reopened, const Difference& at, std::vector<Difference>& found) {
  Array order, reopened_order;
  for (const Value& item : reopened.items()) reopened_order.push_back(item["id"]);
  for (const Value& item : edited.items()) {
    order.push_back(item["id"]);
    const auto twin = std::ranges::find(reopened_order, item["id"]);
    // Not lost: an id without a twin makes the two orders unequal, which is reported after the
    // loop.
    if (twin == reopened_order.end()) continue;
    // The path starts empty again, which makes it relative to the page or element.
    Difference inner{at.page};
    (at.page.empty() ? inner.page : inner.element) = text_of(item["id"]);
    compare(item, reopened.items().begin()[twin - reopened_order.begin()], inner, found);
  }
  if (order != reopened_order) found.push_back({at.page, "", at.path, at.holder, order, reopened_order});
}

// The two texts may be cut into runs differently.
void compare_runs(const Value& edited, const Value& reopened, const Difference& at, std::vector<Difference>& found) {
  // Gives one pointer for each byte of the text, to the format of the run it is in, so that bytes
  // can be compared by position.
  const auto formats = [](const Value& runs) {
    std::vector<const Value*> of_bytes;
    for (const Value& run : runs.items())
      of_bytes.insert(of_bytes.end(), text_of(run["characters"]).size(), &run["format"]);
    return of_bytes;
  };
  const auto ours = formats(edited), theirs = formats(reopened);
  for (std::size_t i = 0; i < std::min(ours.size(), theirs.size()); ++i) {
    // Only a byte where a run starts on either side needs comparing. For "ab", "cd" against "abc",
    // "d" those are bytes 0, 2 and 3. The index in the path is therefore that of a byte, not of a
    // run.
    if (i > 0 && ours[i] == ours[i - 1] && theirs[i] == theirs[i - 1]) continue;
    compare(*ours[i], *theirs[i], within(at, fmt::format("[{}]", i), *ours[i]), found);
  }
}

void compare(const Value& edited, const Value& reopened, Difference at, std::vector<Difference>& found) {
  constexpr double precision = 0.001;
  if (edited == reopened) return;
  if (edited.is_number() && reopened.is_number() && std::abs(*edited.as_f64() - *reopened.as_f64()) < precision) return;
  if (edited.is_object() && reopened.is_object()) return compare_members(edited, reopened, at, found);
  // substr drops the leading dot and would throw on an empty path. Decks, pages and elements start
  // with one, but as objects they have been dealt with above.
  if (at.path == ".elements" || contains(page_lists, at.path.substr(1))) {
    return compare_named(edited, reopened, at, found);
  }
  if (at.path.ends_with(".runs")) return compare_runs(edited, reopened, at, found);
  // Single values, and lists of different lengths, make one entry that holds both sides whole.
  if (!edited.is_array() || edited.items().size() != reopened.items().size()) {
    return found.push_back({at.page, at.element, at.path, at.holder, edited, reopened});
  }
  for (std::size_t i = 0; i < edited.items().size(); ++i) {
    compare(edited[i], reopened[i], within(at, fmt::format("[{}]", i), edited), found);
  }
}

}  // namespace

bool Difference::touches(std::string_view words) const {
  // A word may match anywhere in the path: "olor" fits both ".color" and ".backgroundColor".
  return std::ranges::any_of(split(words, ' '), [&](std::string_view word) { return path.contains(word); });
}

std::vector<Difference> differences(const Value& edited, Value reopened) {
  // Has to come before the comparison, which finds the twins of pages and elements by their ids.
  Renaming(edited, reopened).apply(reopened);
  std::vector<Difference> found;
  compare(edited, reopened, {}, found);
  return found;
}

}  // namespace korvelin::test
