/*
 * Works out what an edit changed in a deck and writes that as JSON. Each edited slide first gets
 * an outcome: sent whole, narrowed down to its elements, or unchanged. The outcomes then join the
 * changes to the slide list and to the deck's own members in one change, or in none when nothing
 * differs. Lists of shared objects are compared by identity first, and by ids and contents where
 * that fails.
 */
#include "document/deck_change.h"

#include <algorithm>
#include <optional>
#include <vector>

#include "document/id_index.h"
#include "model/json.h"
#include "model/lookup.h"
#include "theme/color_maps.h"

namespace korvelin {
namespace {

template <class T>
bool same_ids(const std::vector<Shared<T>>& before, const std::vector<Shared<T>>& after) {
  return std::ranges::equal(before, after, [](const auto& a, const auto& b) { return same(a, b) || a->id == b->id; });
}

// Fills in how the ids changed, and gives for each item of `after` the first place in `before` with its id, which
// `place_of` finds. An id that repeats is known by that first place, so that places compare as the ids would.
template <class T, class PlaceOf>
std::vector<std::optional<std::size_t>> compare_ids(const std::vector<Shared<T>>& before,
                                                    const std::vector<Shared<T>>& after, const PlaceOf& place_of,
                                                    bool has_repeats, ListChange& change) {
  // With ids A, B, C before and C, A, D after, the places are 2, 0 and none. B is removed, and the
  // kept places read 0, 2 in the old order but 2, 0 in the new one, so the list is reordered and
  // `order` becomes C, A, D.
  std::vector<std::optional<std::size_t>> places;
  places.reserve(after.size());
  std::vector<bool> kept(before.size());
  std::vector<std::size_t> stayed_in_new_order;
  stayed_in_new_order.reserve(after.size());
  for (const auto& item : after) {
    const auto place = places.emplace_back(place_of(item));
    if (!place) continue;
    kept[*place] = true;
    stayed_in_new_order.push_back(*place);
  }
  std::vector<std::size_t> stayed;
  stayed.reserve(before.size());
  for (std::size_t place = 0; place < before.size(); ++place) {
    // Each copy of a repeated id stands for its first place. With A, A before and a single A
    // after, the sequences are 0, 0 and 0, so a lost copy shows as a new order, not as a removal.
    const std::size_t first = has_repeats ? *place_of(before[place]) : place;
    if (kept[first]) {
      stayed.push_back(first);
    } else {
      change.removed.push_back(before[place]->id);
    }
  }
  change.reordered = stayed != stayed_in_new_order;
  // A shorter sequence means that some item is new, and only the order tells where it goes.
  // Removals alone leave the order out.
  if (change.reordered || stayed_in_new_order.size() < after.size()) change.order = ids_of(after);
  return places;
}

// Slide ids do not repeat, so a slide that is the very same object is found without reading its id.
void compare_slide_ids(const std::vector<Shared<Slide>>& before, const std::vector<Shared<Slide>>& after,
                       ListChange& change) {
  const PlaceIndex<Slide> same_slides(before);
  std::optional<IdIndex<Slide>> ids;
  const auto place_of = [&](const Shared<Slide>& slide) {
    // A slide replaced by a new object under its old id misses here. The id index is built at the
    // first miss, and not at all when slides were just moved or removed.
    if (const auto place = same_slides.find(slide)) return place;
    if (!ids) ids.emplace(before);
    return ids->find(before, slide->id);
  };
  compare_ids(before, after, place_of, false, change);
}

bool same_text(const Element& a, const Element& b) {
  const auto* old_text = a.as<RichText>();
  const auto* new_text = b.as<RichText>();
  return old_text && new_text && old_text->text == new_text->text;
}

// None when the elements are equal.
std::optional<ElementsChange> compare_elements(const Slide& before, const Slide& after) {
  const auto is_same = [](const Shared<Element>& a, const Shared<Element>& b) { return same(a, b); };
  if (std::ranges::equal(before.elements, after.elements, is_same)) return std::nullopt;
  const IdIndex<Element> old_ids(before.elements);
  const bool aligned = same_ids(before.elements, after.elements);
  // Lists whose ids differ are not equal, and with ids that keep their places and do not repeat, they are equal exactly
  // when no element is put. Only in the remaining case do the lists have to be compared as well.
  if (aligned && old_ids.has_repeats() && before.elements == after.elements) return std::nullopt;
  ElementsChange change;
  change.slide_id = after.id;
  std::vector<std::optional<std::size_t>> places;
  const auto place_of = [&](const Shared<Element>& element) { return old_ids.find(before.elements, element->id); };
  if (!aligned) places = compare_ids(before.elements, after.elements, place_of, old_ids.has_repeats(), change);
  for (std::size_t index = 0; index < after.elements.size(); ++index) {
    const Shared<Element>& element = after.elements[index];
    // Aligned lists pair up by index. With repeated ids, each element is held against the first
    // one of its id instead, so a second copy that differs from the first is put even if it did
    // not change.
    const auto place = !aligned ? places[index] : old_ids.has_repeats() ? place_of(element) : std::optional(index);
    if (place && before.elements[*place] == element) continue;
    change.put.push_back(element);
    // Runs parallel to `put`, one flag for each element there. Repeated ids make it false, since
    // the place found may belong to another element.
    change.kept_text.push_back(place && !old_ids.has_repeats() && same_text(*before.elements[*place], *element));
  }
  if (aligned && !old_ids.has_repeats() && change.put.empty()) return std::nullopt;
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
  // `put` and `removed` are written even when they are empty, while `kept_text` stays out of the
  // JSON.
  static void write(Writer& out, const ElementsChange& change) {
    out.begin_object();
    if (change.order) write_member(out, "order", change.order);
    write_member(out, "put", change.put);
    write_member(out, "removed", change.removed);
    write_member(out, "slideId", change.slide_id);
    out.end_object();
  }
};

// A slide without an earlier version, or with a change outside its elements, goes out whole.
// Otherwise it looks alike only if no element changed.
SlideOutcome compare_slide(const Slide* before, const Slide& after) {
  SlideOutcome outcome;
  if (before && same_but_for_elements(*before, after)) {
    outcome.elements = compare_elements(*before, after);
    outcome.looks_alike = !outcome.elements;
  } else {
    outcome.whole = true;
    outcome.looks_alike = before && looks_the_same(*before, after);
  }
  return outcome;
}

std::vector<SlideOutcome> compare_slides(const DeckEdits& edits, std::vector<EarlyOutcome> early) {
  std::vector<Shared<Slide>> compared;
  compared.reserve(early.size());
  for (const EarlyOutcome& it : early) compared.push_back(it.after);
  const PlaceIndex<Slide> early_places(compared);
  std::vector<SlideOutcome> outcomes;
  outcomes.reserve(edits.slides.size());
  for (const auto& [before, after] : edits.slides) {
    const auto place = early.empty() ? std::nullopt : early_places.find(after);
    // An early outcome holds only for the same pair of objects; against another earlier version
    // the slide is compared again. Using an outcome moves it out of `early`, so it can serve a
    // single edit.
    if (place && before && same(early[*place].before, *before)) {
      outcomes.push_back(std::move(early[*place].outcome));
    } else {
      outcomes.push_back(compare_slide(before ? before->get() : nullptr, *after));
    }
  }
  return outcomes;
}

// `outcomes` has to hold one entry for each of `edits.slides`, in the same order, as
// compare_slides gives them: the index alone ties the two together.
std::optional<DeckChange> describe_change(const DeckEdits& edits, std::vector<SlideOutcome> outcomes, const Deck& deck,
                                          RaisedRevisions revisions) {
  DeckChange change;
  change.from = edits.from;
  change.revisions = std::move(revisions);
  if (edits.before) {
    if (!same_ids(edits.before->slides, deck.slides)) compare_slide_ids(edits.before->slides, deck.slides, change);
    // Compared and written as the snapshot shows them.
    const auto shown_before = theme::with_layout_maps_shown(*edits.before);
    const auto shown_after = theme::with_layout_maps_shown(deck);
    const Deck& before = shown_before ? *shown_before : *edits.before;
    const Deck& after = shown_after ? *shown_after : deck;
    for (const DeckMember& member : deck_members()) {
      // A member that differs is set if the new deck writes it, and unset if the new deck leaves
      // it out.
      if (!member.same_in(before, after)) (member.is_written(after) ? change.set : change.unset).push_back(&member);
    }
    // The values of the set members are read from this copy when the change is written, so it must
    // be there whenever `set` is not empty.
    if (!change.set.empty()) change.deck = with_slides(after, {});
  }
  for (std::size_t index = 0; index < outcomes.size(); ++index) {
    if (outcomes[index].whole) {
      change.slides.push_back(edits.slides[index].after);
    } else if (outcomes[index].elements) {
      change.elements.push_back(std::move(*outcomes[index].elements));
    }
  }
  // Revisions do not count: if they were raised and nothing else changed, there is no change to
  // report.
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
  if (!change.revisions.empty()) {
    out.plain_key("revisions");
    out.begin_object();
    for (const auto& [id, revision] : change.revisions) {
      out.key(id);
      out.unsigned_integer(revision);
    }
    out.end_object();
  }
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
