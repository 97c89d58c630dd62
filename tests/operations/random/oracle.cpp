/*
 * Works out from two snapshots what an answer should report, and plays such a report back onto a
 * deck. `diff_snapshots` sends a slide whole or as element changes, and `diff_lists` adds removals
 * and order; `apply_answer` and `patched_list` read the same members back, so both sides must
 * change together. `RevisionOracle` alone keeps state between calls, so it has to see the accepted
 * changes one after another.
 */
#include "operations/random/oracle.h"

#include "harness/host.h"
#include "support/names.h"

namespace korvelin::test {
namespace {

using json::Array;
using json::Object;
using json::Value;

// The value is a copy, so the caller's snapshot stays whole. A null, such as a lookup that found
// no slide, passes through unchanged.
Value without(Value value, std::initializer_list<std::string_view> keys) {
  for (const std::string_view key : keys) {
    if (value.is_object()) value.as_object()->erase(key);
  }
  return value;
}

// The ids of `list` that `other` has too, or that it lacks.
Array ids_where(const Value& list, const Value& other, bool in_other) {
  Array ids;
  for (const Value& item : list.items()) {
    // With `list` a, b, c and `other` b, d, true gives b and false gives a, c, in the order of
    // `list`.
    if (with_id(other, item["id"]).is_null() != in_other) ids.push_back(item["id"]);
  }
  return ids;
}

void diff_lists(const Value& before, const Value& after, Object& change) {
  change["removed"] = ids_where(before, after, false);
  // An order is needed only if an item was added or the shared ones moved. From a, b, c to a, c
  // only the removal of b is noted; from a, b to b, a, c the order is b, a, c.
  if (!ids_where(after, before, false).empty() || ids_where(before, after, true) != ids_where(after, before, true)) {
    change["order"] = ids_where(after, after, true);
  }
}

Object diff_elements(const Value& before, const Value& after) {
  Array put;
  for (const Value& element : after["elements"].items()) {
    // An element that is new finds null here, so it counts as different and is put whole.
    if (with_id(before["elements"], element["id"]) != element) put.push_back(element);
  }
  Object change{{"slideId", after["id"]}, {"put", put}};
  diff_lists(before["elements"], after["elements"], change);
  return change;
}

Object new_or_different(const Value& before, const Value& after) {
  Object members;
  for (const auto& [key, value] : *after.as_object()) {
    if (before[key] != value) members[key] = value;
  }
  return members;
}

// `list` with the items of `put` in the place of their namesakes, and with the change's removals and order.
Array patched_list(const Value& list, const Value& put, const Value& change) {
  Array items;
  // Without an order the old one stands and only removals thin it out: a, b, c without b, and with
  // a new c, gives a and the new c. An item that is only in `put` needs an order to appear at all,
  // which is why `diff_lists` writes one for every addition.
  const Value* order = change.find("order");
  const Array ids = order ? order->items() : ids_where(list, list, true);
  for (const Value& id : ids) {
    if (contains(change["removed"].items(), id)) continue;
    items.push_back(with_id(with_id(put, id).is_null() ? list : put, id));
  }
  return items;
}

// Everything in the deck that the slide's picture depends on.
Array fingerprint(const Value& deck, const Value& slide_id, const Value& layout_id, const Value& master_id) {
  const Value& master = with_id(deck["masters"], master_id);
  const Value& own_theme = with_id(deck["masterThemes"], master["themeId"]);
  // A master whose theme is not listed, or is the deck's own, is drawn with the deck's theme, so a
  // change to that theme must count for its slides.
  const bool uses_deck_theme = own_theme.is_null() || master["themeId"] == deck["theme"]["id"];
  return {without(with_id(deck["slides"], slide_id), {"notes", "comments", "animations", "transition", "hidden"}),
          with_id(deck["layouts"], layout_id),
          master,
          master.is_null()  ? master
          : uses_deck_theme ? deck["theme"]
                            : own_theme,
          deck["pageSize"],
          deck["tableStyles"]};
}

}  // namespace

Value diff_snapshots(const Value& before, const Value& after) {
  const Value old_members = without(before, {"rev", "slides", "slideRevisions"});
  const Value new_members = without(after, {"rev", "slides", "slideRevisions"});
  Array unset;
  // Members that vanished need a list of their own, since `new_or_different` walks only what is
  // there afterwards.
  for (const auto& [key, value] : *old_members.as_object()) {
    if (!new_members.find(key)) unset.emplace_back(key);
  }
  Array slides;
  Array elements;
  for (const Value& slide : after["slides"].items()) {
    const Value& old = with_id(before["slides"], slide["id"]);
    if (old == slide) continue;
    // A slide that differs in more than its elements goes whole, elements included. A new slide
    // lands here too, as its old value is null.
    if (without(old, {"elements"}) != without(slide, {"elements"})) {
      slides.push_back(slide);
    } else {
      elements.emplace_back(diff_elements(old, slide));
    }
  }
  Object all{{"deck", new_or_different(old_members, new_members)},
             {"unset", unset},
             {"slides", slides},
             {"elements", elements},
             {"revisions", new_or_different(before["slideRevisions"], after["slideRevisions"])}};
  diff_lists(before["slides"], after["slides"], all);

  Object changed;
  for (const auto& [key, value] : all) {
    if (value != Value(Array()) && value != Value(Object())) changed[key] = value;
  }
  // "from" is added only after this test; otherwise it would make every unchanged deck look
  // changed.
  if (changed.empty()) return nullptr;
  changed["from"] = before["rev"];
  return changed;
}

Value apply_answer(Value deck, const Value& answer) {
  const Value& changed = answer["changed"];
  Object& members = *deck.as_object();
  members["rev"] = answer["rev"];
  if (changed.is_null()) return deck;
  if (const Object* replaced = changed["deck"].as_object()) {
    for (const auto& [key, value] : *replaced) members[key] = value;
  }
  for (const Value& key : changed["unset"].items()) members.erase(*key.as_string());
  members["slides"] = patched_list(deck["slides"], changed["slides"], changed);
  Object revisions;
  for (Value& slide : *members["slides"].as_array()) {
    for (const Value& change : changed["elements"].items()) {
      if (change["slideId"] != slide["id"]) continue;
      (*slide.as_object())["elements"] = patched_list(slide["elements"], change["put"], change);
    }
    const std::string_view id = *slide["id"].as_string();
    // The answer's revisions come second so that they win: 2 in the deck and 3 in the answer
    // leaves 3. Slides that are gone are not visited, so their revisions drop out.
    for (const Value* known : {&deck["slideRevisions"], &changed["revisions"]}) {
      if (known->find(id)) revisions[id] = (*known)[id];
    }
  }
  members["slideRevisions"] = std::move(revisions);
  return deck;
}

Value content_of(const Value& deck) { return without(deck, {"rev", "slideRevisions"}); }

Value RevisionOracle::advance(const Value& before, const Value& after) {
  // `emplace` leaves counts that exist alone, so this only makes slides already in the deck known,
  // at 0.
  for (const Value& slide : before["slides"].items()) revisions_.emplace(*slide["id"].as_string(), 0);
  Object shown;
  for (const Value& slide : after["slides"].items()) {
    const Value& master_id = with_id(after["layouts"], slide["layoutId"])["masterId"];
    // Entries outlive their slides. One removed at revision 2 and brought back by an undo is not
    // new, differs from the null in `before`, and so shows 3.
    const auto [entry, is_new] = revisions_.emplace(*slide["id"].as_string(), 0);
    // Both sides use the ids from `after`. A slide that switches layout still differs, because its
    // `layoutId` is part of the slide compared.
    if (!is_new && fingerprint(before, slide["id"], slide["layoutId"], master_id) !=
                       fingerprint(after, slide["id"], slide["layoutId"], master_id)) {
      ++entry->second;
    }
    if (entry->second > 0) shown[entry->first] = entry->second;
  }
  return shown;
}

}  // namespace korvelin::test
