/*
 * Lists what differs between an edited deck and its reopened file without a reported loss to
 * account for it. Both snapshots are first reduced to what a file can hold, then the reopened one
 * takes over the ids of the edited one, since pages and elements are matched by id. The comparison
 * walks both trees and collects differences with their page, element and path. A difference is
 * dropped when a loss of a known kind covers that place.
 */
#include "harness/silent_losses.h"

#include <fmt/core.h>

#include <algorithm>
#include <map>
#include <set>

#include "harness/shown.h"
#include "json/writer.h"
#include "support/names.h"
#include "support/text.h"

namespace korvelin::test {
namespace {

using json::Array;
using json::Value;

constexpr auto page_lists = name_table("masters", "layouts", "slides");

// Anything but a string gives an empty text, so a missing member needs no check by the caller.
std::string text_of(const Value& value) { return value.is_string() ? std::string(*value.as_string()) : ""; }

// A file numbers its parts and shapes as it must, so the reopened deck is given the ids of the edited one.
class Renaming {
 public:
  // Pages are paired by their position in the list, and elements only within a pair of pages.
  Renaming(const Value& edited, const Value& reopened) {
    for (const std::string_view list : page_lists) {
      for (std::size_t index = 0; index < edited[list].items().size(); ++index) {
        pair(edited[list][index]["id"], reopened[list][index]["id"]);
        pair_elements(edited[list][index]["elements"].items(), reopened[list][index]["elements"].items());
      }
    }
  }

  // Only members that hold ids are renamed, so a text that happens to read like an id stays. A
  // list hands its key down to its items, which covers the lists under keys ending in "Ids". Each
  // value is looked up once, so two ids that changed places are swapped back correctly.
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
  void pair(const Value& edited, const Value& reopened) {
    if (edited.is_string() && reopened.is_string()) ids_.emplace(text_of(reopened), text_of(edited));
  }

  // By the number that an id ends in, which is kept wherever it is free; the rest in their order.
  void pair_elements(const Array& edited, const Array& reopened) {
    // The number is what follows the last hyphen, so "shape-7" and "picture-7" count as the same.
    const auto number = [](const Value* element) { return split(*(*element)["id"].as_string(), '-').back(); };
    const auto pair_up = [&](const Value& one, const Value& other) {
      for (const char* key : {"id", "groupId"}) pair(one[key], other[key]);
    };
    std::vector<const Value*> unpaired, free;
    for (const Value& element : reopened) free.push_back(&element);
    for (const Value& element : edited) {
      if (const auto twin = std::ranges::find(free, number(&element), number); twin != free.end()) {
        pair_up(element, **twin);
        // A twin leaves the free ones, so no reopened element is paired twice.
        free.erase(twin);
      } else {
        unpaired.push_back(&element);
      }
    }
    // With edited numbers 1, 5, 9 and reopened 5, 2, 3, the fives are paired above; here 1 goes
    // with 2 and 9 with 3. What is left over on the longer side keeps its id and shows up as a
    // difference.
    for (std::size_t i = 0; i < std::min(unpaired.size(), free.size()); ++i) pair_up(*unpaired[i], *free[i]);
  }

  // From the reopened id to the edited one. The first pairing of an id stays, which matters for a
  // group id that several elements share.
  std::map<std::string, std::string> ids_;
};

struct Difference {
  std::string page;     // Empty for a member of the deck.
  std::string element;  // Empty for a member of the page.
  std::string path;     // Such as ".rows[2].cells[0].fill".
  // For a change of order, this and `reopened` hold the two lists of ids.
  Value edited;
  Value reopened;
};

void compare(const Value& edited, const Value& reopened, Difference at, std::vector<Difference>& found);

void compare_members(const Value& edited, const Value& reopened, const Difference& at, std::vector<Difference>& found) {
  // The keys of both sides together, so a member that only one of them has is found too.
  std::set<std::string> keys;
  for (const Value* side : {&edited, &reopened}) {
    for (const json::Member& member : *side->as_object()) keys.insert(member.key);
  }
  for (const std::string& key : keys) {
    compare(edited[key], reopened[key], {at.page, at.element, concat({at.path, ".", key})}, found);
  }
}

// Pages and elements are compared with their namesakes, and their order apart from that.
void compare_named(const Value& edited, const Value& reopened, const Difference& at, std::vector<Difference>& found) {
  Array order, reopened_order;
  for (const Value& item : reopened.items()) reopened_order.push_back(item["id"]);
  for (const Value& item : edited.items()) {
    order.push_back(item["id"]);
    const auto twin = std::ranges::find(reopened_order, item["id"]);
    // An item without a twin is not compared, but its id makes the two orders differ below.
    if (twin == reopened_order.end()) continue;
    // The path starts again from empty inside each page and element, so it is relative to the
    // innermost one named.
    Difference inner{at.page};
    (at.page.empty() ? inner.page : inner.element) = text_of(item["id"]);
    compare(item, reopened.items().begin()[twin - reopened_order.begin()], inner, found);
  }
  if (order != reopened_order) found.push_back({at.page, "", at.path, order, reopened_order});
}

// Goes down as far as both sides have the same shape, so a difference names the smallest part that
// changed. The objects must be handled before the path is looked at: the path of a whole deck,
// page or element is empty, and `substr(1)` would throw on it.
void compare(const Value& edited, const Value& reopened, Difference at, std::vector<Difference>& found) {
  if (edited == reopened) return;
  if (edited.is_object() && reopened.is_object()) return compare_members(edited, reopened, at, found);
  if (at.path == ".elements" || contains(page_lists, at.path.substr(1))) {
    return compare_named(edited, reopened, at, found);
  }
  // Lists of different lengths are reported whole, as their items can't be matched by position:
  // three rows against two give one difference at ".rows".
  if (!edited.is_array() || edited.items().size() != reopened.items().size()) {
    return found.push_back({at.page, at.element, at.path, edited, reopened});
  }
  for (std::size_t i = 0; i < edited.items().size(); ++i) {
    compare(edited[i], reopened[i], {at.page, at.element, fmt::format("{}[{}]", at.path, i)}, found);
  }
}

enum class Reach : std::uint8_t { named_element, page, deck };

// What each kind of loss says may differ: the members with any of these words in their path.
struct Account {
  std::string_view kind;
  Reach reach;
  std::string_view members;
};

// The words are separated by spaces and may stand anywhere in the path. ".first" therefore covers
// any member whose name begins so, and "." any member at all.
constexpr Account accounts[] = {
    {"ambiguous-id", Reach::page, "."},
    {"animation", Reach::page, ".animations"},
    {"animation-target", Reach::page, ".animations"},
    {"comment-anchor", Reach::page, ".comments"},
    {"geometry", Reach::named_element, ".transform .flip"},
    {"group", Reach::page, ".elements .groupId"},
    {"group-child-geometry", Reach::named_element, ".transform .flip .columns .height"},
    {"link", Reach::named_element, ".link"},
    {"link-slide", Reach::page, ".link .runs"},
    {"notes-body-missing", Reach::page, ".notes"},
    {"opaque-origin", Reach::page, ".elements"},
    {"select-lock", Reach::named_element, ".noSelect"},
    {"table-cell-fill", Reach::named_element, ".fill"},
    {"table-style", Reach::named_element, ".first .last .band"},
    {"text-body", Reach::named_element, ".text .runs .body"},
    {"text-style", Reach::named_element, ".runs"},
    {"transition", Reach::page, ".transition"},
    {"transition-sound", Reach::page, ".transition.sound"},
};

bool accounts_for(const Value& loss, const Difference& difference) {
  const Account* account = find_row(accounts, &Account::kind, text_of(loss["kind"]));
  // A loss of a kind that has no row accounts for nothing, so its differences are still listed.
  // The location can be compared directly because differences carry the page ids of the edited
  // deck.
  if (!account || (account->reach != Reach::deck && loss["location"] != difference.page)) return false;
  if (account->reach == Reach::named_element && loss["name"] != difference.element) return false;
  return std::ranges::any_of(split(account->members, ' '),
                             [&](std::string_view word) { return difference.path.contains(word); });
}

}  // namespace

std::vector<std::string> silent_losses(const Value& edited, const Value& unsaved, const Value& reopened) {
  Value renamed = shown(reopened);
  // The pairs come from the snapshots as they were read, and the renaming must be done before
  // `compare`, or pages and elements would find no namesakes.
  Renaming(edited, reopened).apply(renamed);
  std::vector<Difference> differences;
  compare(shown(edited), renamed, {}, differences);
  std::vector<std::string> lines;
  for (const Difference& it : differences) {
    if (std::ranges::any_of(unsaved.items(), [&](const Value& loss) { return accounts_for(loss, it); })) continue;
    lines.push_back(fmt::format("{}{}: {} became {}", it.element.empty() ? it.page : it.element, it.path,
                                json::to_text(it.edited), json::to_text(it.reopened)));
  }
  // The reported losses are added only to a list that has lines, so an empty result means that all
  // differences are accounted for.
  if (!lines.empty()) lines.push_back("unsaved: " + json::to_text(unsaved));
  return lines;
}

}  // namespace korvelin::test
