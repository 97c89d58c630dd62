/*
 * Stamps each thing a change touches with the revision of that change, and later compares those
 * stamps with the revision that a request expected. `record` writes the stamps and `conflicts`
 * reads them, so a change has to be tested before it is recorded. A stamp equal to the expected
 * revision is no conflict: with 5 expected, 5 passes and 6 does not. What has no stamp counts as
 * unchanged.
 */
#include "session/touch_index.h"

#include <algorithm>
#include <string>

namespace korvelin {
namespace {

using std::ranges::any_of;

// A removal counts as a change of order even when `change.order` is not set.
bool touches_order(const DeckChange& change) { return change.order || !change.removed.empty(); }

bool changed_since(const StringMap<Revision>& revisions, std::string_view key, Revision expected) {
  const Revision* last = find_value(revisions, key);
  return last && *last > expected;
}

}  // namespace

void TouchIndex::record(const DeckChange& change, Revision rev) {
  for (const DeckMember* member : change.set) deck_members_[std::string(member->key)] = rev;
  for (const DeckMember* member : change.unset) deck_members_[std::string(member->key)] = rev;
  if (touches_order(change)) slide_order_ = rev;

  // Both stamps are set, since `slide_changed` looks at `anything` alone. Removed slides keep
  // their entry, so a later request against an older revision still meets the removal.
  const auto touch_whole = [&](const std::string& slide_id) {
    SlideTouches& slide = slides_[slide_id];
    slide.whole = slide.anything = rev;
  };
  for (const std::string& id : change.removed) touch_whole(id);
  for (const Shared<Slide>& slide : change.slides) touch_whole(slide->id);

  for (const ElementsChange& elements : change.elements) {
    SlideTouches& slide = slides_[elements.slide_id];
    // `whole` stays as it was, or edits of two different elements of the slide would conflict.
    slide.anything = rev;
    if (elements.order) slide.stacking = rev;
    for (const Shared<Element>& element : elements.put) slide.elements[element->id] = rev;
    for (const std::string& id : elements.removed) slide.elements[id] = rev;
  }
}

bool TouchIndex::conflicts(const DeckChange& change, Revision expected) const {
  const auto member_changed = [&](const DeckMember* member) {
    return changed_since(deck_members_, member->key, expected);
  };
  // Removing or replacing a slide conflicts even with an edit of one element: if that came at 7
  // and 5 was expected, the change would overwrite it.
  const auto slide_changed = [&](const std::string& id) {
    const SlideTouches* slide = find_value(slides_, id);
    return slide && slide->anything > expected;
  };
  // Slides that are only added go wherever they were asked to, however the others have moved.
  const bool order_conflicts = touches_order(change) && !change.only_adds() && slide_order_ > expected;
  return order_conflicts || any_of(change.set, member_changed) || any_of(change.unset, member_changed) ||
         any_of(change.removed, slide_changed) || any_of(change.slides, slide_changed, &Slide::id) ||
         any_of(change.elements, [&](const ElementsChange& elements) { return conflicts(elements, expected); });
}

// Edits of different elements of one slide do not conflict.
bool TouchIndex::conflicts(const ElementsChange& change, Revision expected) const {
  const SlideTouches* slide = find_value(slides_, change.slide_id);
  if (!slide) return false;
  const auto element_changed = [&](const std::string& id) { return changed_since(slide->elements, id, expected); };
  // With 5 expected and element "a" stamped 7, a change that puts "b" passes and one that puts "a"
  // does not. A new stacking matters only to a change that restacks too.
  return slide->whole > expected || (change.order && slide->stacking > expected) ||
         any_of(change.put, element_changed, &Element::id) || any_of(change.removed, element_changed);
}

}  // namespace korvelin
