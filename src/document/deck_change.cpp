#include "document/deck_change.h"

#include <algorithm>

#include "model/json.h"
#include "model/lookup.h"

namespace korvelin {
namespace {

// `old_ids` indexes `before` once it is needed, and is then left for the caller.
template <class T>
void compare_ids(const std::vector<Shared<T>>& before, const std::vector<Shared<T>>& after,
                 std::optional<IdIndex<T>>& old_ids, ListChange& change) {
  if (std::ranges::equal(before, after, [](const auto& a, const auto& b) { return same(a, b) || a->id == b->id; }))
    return;
  old_ids.emplace(before);
  const IdIndex<T> new_ids(after);
  std::vector<std::string_view> stayed;
  std::vector<std::string_view> stayed_in_new_order;
  for (const auto& item : before) {
    if (new_ids.find(after, item->id)) {
      stayed.push_back(item->id);
    } else {
      change.removed.push_back(item->id);
    }
  }
  for (const auto& item : after) {
    if (old_ids->find(before, item->id)) stayed_in_new_order.push_back(item->id);
  }
  change.reordered = stayed != stayed_in_new_order;
  if (change.reordered || stayed_in_new_order.size() < after.size()) change.order = ids_of(after);
}

ElementsChange compare_elements(const Slide& before, const Slide& after) {
  ElementsChange change;
  change.slide_id = after.id;
  std::optional<IdIndex<Element>> old_ids;
  compare_ids(before.elements, after.elements, old_ids, change);
  if (!old_ids) old_ids.emplace(before.elements);
  for (const Shared<Element>& element : after.elements) {
    const auto position = old_ids->find(before.elements, element->id);
    if (!position || before.elements[*position] != element) change.put.push_back(element);
  }
  return change;
}

void write_member(json::Writer& out, std::string_view key, const auto& value) {
  out.plain_key(key);
  json::write(out, value);
}

void write_unless_empty(json::Writer& out, std::string_view key, const auto& items) {
  if (!items.empty()) write_member(out, key, items);
}

}  // namespace

template <>
struct json::Codec<ElementsChange> {
  static void write(Writer& out, const ElementsChange& change) {
    out.begin_object();
    if (change.order) write_member(out, "order", change.order);
    write_member(out, "put", change.put);
    write_member(out, "removed", change.removed);
    write_member(out, "slideId", change.slide_id);
    out.end_object();
  }
};

std::optional<DeckChange> describe_change(const DeckEdits& edits, const Deck& deck, SlideRevisions revisions) {
  DeckChange change;
  change.from = edits.from;
  change.revisions = std::move(revisions);
  if (edits.before) {
    std::optional<IdIndex<Slide>> old_ids;
    compare_ids(edits.before->slides, deck.slides, old_ids, change);
    for (const DeckMember& member : deck_members()) {
      if (!member.same_in(*edits.before, deck))
        (member.is_written(deck) ? change.set : change.unset).push_back(&member);
    }
    if (!change.set.empty()) change.deck = deck;
  }
  for (const auto& [before, after] : edits.slides) {
    if (!before || !same_but_for_elements(**before, *after)) {
      change.slides.push_back(after);
    } else if ((*before)->elements != after->elements) {
      change.elements.push_back(compare_elements(**before, *after));
    }
  }
  const bool is_empty = change.set.empty() && change.unset.empty() && !change.order && change.removed.empty() &&
                        change.slides.empty() && change.elements.empty();
  return is_empty ? std::nullopt : std::optional(std::move(change));
}

void json::Codec<DeckChange>::write(Writer& out, const DeckChange& change) {
  out.begin_object();
  if (!change.set.empty()) {
    out.plain_key("deck");
    out.begin_object();
    for (const DeckMember* member : change.set) member->write(out, *change.deck);
    out.end_object();
  }
  write_unless_empty(out, "elements", change.elements);
  write_member(out, "from", change.from);
  if (change.order) write_member(out, "order", change.order);
  write_unless_empty(out, "removed", change.removed);
  write_unless_empty(out, "revisions", change.revisions);
  write_unless_empty(out, "slides", change.slides);
  if (!change.unset.empty()) {
    out.plain_key("unset");
    out.begin_array();
    for (const DeckMember* member : change.unset) out.string(member->key);
    out.end_array();
  }
  out.end_object();
}

}  // namespace korvelin
