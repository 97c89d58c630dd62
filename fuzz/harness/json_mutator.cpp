/*
 * Changes one randomly drawn value of a JSON tree in place. The tree is first walked into a list
 * of candidate places, then one is drawn and changed according to its type. Replacements come from
 * extremes, from libFuzzer's own mutations, or from a table of examples that is built once and
 * shared by all calls. The places point into the tree, so the list serves for a single change and
 * is then dropped.
 */
#include "fuzz/harness/json_mutator.h"

#include <map>
#include <string>
#include <vector>

#include "fuzz/harness/libfuzzer.h"
#include "fuzz/harness/test_literals.h"
#include "json/reader.h"
#include "operations/table.h"
#include "support/limits.h"
#include "support/utf.h"

namespace korvelin::fuzz {
namespace {

using json::Array;
using json::Object;
using json::Value;
using test::Dice;

// Every value that the tests write, by the key that it stands under; the items of a list count under the list's.
class Examples {
 public:
  Examples() {
    // An object literal is filed under the last operation name that came before it, or under the
    // empty key when there was none. This is how parameters are found again by the name of their
    // operation.
    std::string op;
    for (const std::string& literal : test_literals("")) {
      if (find_operation(literal)) op = literal;
      if (const auto value = json::parse(literal); value && value->is_object()) learn(op, *value);
    }
    learn("", full_deck());
    for (const Value& element : values_["elements"]) learn("element", element);
    for (const auto& [key, values] : values_) in_key_order_.push_back(&values);
  }

  // Null when there is none.
  Value under(std::string_view key, Dice& dice) const {
    const auto found = values_.find(key);
    return found == values_.end() ? Value() : dice.one_of(found->second);
  }

  // Draws the key first and then one of its values, so a key seen once is as likely as one seen a
  // thousand times.
  Value any(Dice& dice) const { return dice.one_of(*in_key_order_[dice.below(in_key_order_.size())]); }

 private:
  // Files the value, then everything inside it. Under "op", {"size":[3,4]} leaves the object under
  // "op", and the list, 3 and 4 all under "size".
  void learn(const std::string& key, const Value& value) {
    values_[key].push_back(value);
    for (const Value& item : value.items()) learn(key, item);
    if (!value.is_object()) return;
    for (const auto& [inner, member] : *value.as_object()) learn(inner, member);
  }

  // The transparent comparison lets `under` search by a string_view without making a string.
  std::map<std::string, Array, std::less<>> values_;
  std::vector<const Array*> in_key_order_;  // The values of each key, to be drawn without walking the map.
};

const Examples& examples() {
  static const Examples learnt;
  return learnt;
}

Value extreme_number(Dice& dice) {
  // The ends of the machine's types, and of the schema's coordinates, percentages and angles.
  constexpr std::int64_t edges[] = {0,
                                    1,
                                    2,
                                    8,
                                    75,
                                    100,
                                    255,
                                    360,
                                    1000,
                                    4000,
                                    65'535,
                                    100'000,
                                    21'600'000,
                                    51'206'400,
                                    INT32_MAX,
                                    UINT32_MAX,
                                    27'273'042'316'900,
                                    limits::safe_integer,
                                    INT64_MAX - 1};
  if (dice.one_in(4))
    return dice.one_of({0.5, -0.0, 1e-300, 0.999999, 99.9999, 1e18, 1e300, -1e300, UINT64_MAX, INT64_MIN});
  // Gives the edge, one less or one more: 255 becomes 254, 255 or 256. The cast comes before the
  // subtraction so that 0 - 1 is negative. The last edge is INT64_MAX - 1, so adding 1 cannot
  // overflow, nor can the negation below.
  const std::int64_t near_edge = edges[dice.below(std::size(edges))] + (static_cast<std::int64_t>(dice.below(3)) - 1);
  return dice.one_in(4) ? -near_edge : near_edge;
}

Value extreme_string(std::string_view text, Dice& dice) {
  constexpr std::size_t long_length = 300;
  // Mutated bytes may no longer be UTF-8, so they are repaired before they become a JSON string.
  if (dice.flip()) return utf8_lossy(mutate_bytes(text));
  return dice.one_of({"", " ", "\n", "\r\n\v\t", std::string(1, '\0'), "\x01", "\uFFFE\uFFFF", "]]><&\"'", "_x000D_",
                      "😀", "ßİŉ", "../../x", "%zz#?", "slide18446744073709551615", "slide2-4294967295",
                      std::string(long_length, 'w')});
}

void mutate_list(Array& items, std::string_view key, Dice& dice) {
  const auto place = [&] { return items.begin() + static_cast<std::ptrdiff_t>(dice.below(items.size())); };
  if (items.empty() || dice.one_in(3)) {
    items.insert(place(), examples().under(key, dice));
  } else if (dice.one_in(3)) {
    items.erase(place());
  } else {
    const Value repeated = *place();
    // Usually one copy, at a place drawn anew and so not always beside the original; one time in
    // eight 0 to 99 copies, where 0 leaves the list as it was.
    items.insert(place(), dice.one_in(8) ? dice.below(100) : 1, repeated);
  }
}

void mutate_members(Object& members, std::string_view key, Dice& dice) {
  // Returns the member by value, so the key given to `erase` does not lie in the object that is
  // losing it.
  const auto any_member = [&](const Object& object) { return object.begin()[dice.below(object.size())]; };
  if (!members.empty() && dice.one_in(5)) return members.erase(any_member(members).key);
  const Value example = dice.one_in(8) ? examples().any(dice) : examples().under(key, dice);
  // The drawn member replaces one of the same name or is added. An example that is no object, or
  // an empty one, changes nothing.
  if (const Object* offered = example.as_object(); offered && !offered->empty()) {
    const auto [added, value] = any_member(*offered);
    members[added] = value;
  }
}

void mutate_here(Value& value, std::string_view key, Dice& dice) {
  if (dice.one_in(20)) {
    value = dice.one_of({nullptr, true, "", 0, Array(), Object(), examples().any(dice)});
  } else if (value.is_null() || dice.one_in(value.is_string() ? 2 : 6)) {
    // A null has no content to vary, so it always comes here unless the first roll took it. The
    // value becomes null when no example is known for its key.
    value = examples().under(key, dice);
  } else if (Object* members = value.as_object()) {
    mutate_members(*members, key, dice);
  } else if (Array* items = value.as_array()) {
    mutate_list(*items, key, dice);
  } else if (const auto text = value.as_string()) {
    value = extreme_string(*text, dice);
  } else {
    value = value.is_bool() ? Value(value != true) : extreme_number(dice);
  }
}

// Both members refer to memory held elsewhere, the key to the caller's text or to a member's name,
// and are good only until the tree changes.
struct Site {
  Value* value;
  std::string_view key;
};

// A changed id is mostly just refused, so few are offered; an object has more ways to change than a number.
void collect_sites(Site site, Dice& dice, std::vector<Site>& sites) {
  const bool is_id = site.key.ends_with("Id") || site.key.ends_with("Ids");
  // An id that is left out is still walked into, so each item of a list of ids gets its own roll.
  // The match needs a capital I: a key that is just "id" counts in full.
  if (!is_id || dice.one_in(4)) sites.insert(sites.end(), site.value->is_object() ? 2 : 1, site);
  if (Array* items = site.value->as_array()) {
    for (Value& item : *items) collect_sites({&item, site.key}, dice, sites);
  } else if (Object* members = site.value->as_object()) {
    // The object gives its members to be read only, lest a key change, but their values may change: that spares a
    // search by key for each member.
    for (const json::Member& member : *members) {
      collect_sites({const_cast<Value*>(&member.value), member.key}, dice, sites);
    }
  }
}

}  // namespace

void mutate_json(Value& value, std::string_view key, Dice& dice) {
  std::vector<Site> sites;
  collect_sites({&value, key}, dice, sites);
  // Happens only when the outermost value stands under an id's key, has nothing below it that was
  // listed, and was itself left out.
  if (sites.empty()) return;
  const Site site = sites[dice.below(sites.size())];
  mutate_here(*site.value, site.key, dice);
}

}  // namespace korvelin::fuzz
