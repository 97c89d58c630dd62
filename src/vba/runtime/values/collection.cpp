/*
 * Implements an ordered collection whose items can be reached by position or by String key.
 * Adding, removing and reading by position resolve the index through `locate`, which returns a
 * position from 0, and storage is left to the base class. A For Each loop keeps its place in a
 * cursor of weak references, so items may come and go between steps.
 */
#include "vba/runtime/values/collection.h"

#include <utility>

namespace korvelin::vba {

Fallible<std::size_t> VbaCollection::locate(const Variant& index, const RunLocale& locale) const {
  if (index.is_string()) {
    const Entry* entry = find(index);
    if (!entry) return fail(ErrorNumber::invalid_call);
    return position_of(*entry);
  }
  const std::int32_t position = TRY(index.to_long(locale));
  // An empty collection reports an invalid call for any numeric position, and a filled one a
  // subscript out of range.
  if (count() == 0) return fail(ErrorNumber::invalid_call);
  if (position < 1 || position > count()) return fail(ErrorNumber::subscript_out_of_range);
  return static_cast<std::size_t>(position - 1);
}

Fallible<void> VbaCollection::add(Variant value, const Variant& key, const Variant& before, const Variant& after,
                                  const RunLocale& locale) {
  if (!before.is_missing() && !after.is_missing()) return fail(ErrorNumber::invalid_call);
  if (!key.is_missing() && !key.is_string()) return fail(ErrorNumber::type_mismatch);
  // A position that is no number is reported before a duplicate key, one that is out of range after it.
  const Variant& neighbour = before.is_missing() ? after : before;
  if (!neighbour.is_missing() && !neighbour.is_string()) TRY(neighbour.to_long(locale));
  if (key.is_string() && find(key)) return fail(ErrorNumber::duplicate_key);

  std::size_t position = entries().size();
  // Inserting before item 2 uses position 1, and inserting after it position 2. Without a
  // neighbour the item goes to the end.
  if (!neighbour.is_missing()) position = TRY(locate(neighbour, locale)) + (after.is_missing() ? 0 : 1);
  return insert(position, key.is_string() ? std::optional(key) : std::nullopt, std::move(value));
}

Fallible<Variant> VbaCollection::item(const Variant& index, const RunLocale& locale) const {
  if (index.is_string()) {
    // A missing key falls through to `locate`, which raises the error.
    if (const Entry* entry = find(index)) return entry->value;
  }
  return entries()[TRY(locate(index, locale))]->value;
}

Fallible<void> VbaCollection::remove(const Variant& index, const RunLocale& locale) {
  erase(TRY(locate(index, locale)));
  return {};
}

std::optional<Variant> VbaCollection::for_each_next(CollectionCursor& cursor) const {
  std::size_t position = cursor.started ? entries().size() : 0;
  if (const auto current = cursor.current.lock()) {
    const bool in_place = cursor.position < entries().size() && entries()[cursor.position] == current;
    // The remembered position saves a search while it still matches. If B is removed from A, B, C
    // during its turn, the loop resumes at C through `next`; if both references have expired, the
    // position stays at the end and the loop stops.
    position = (in_place ? cursor.position : position_of(*current)) + 1;
  } else if (const auto next = cursor.next.lock()) {
    position = position_of(*next);
  }
  if (position >= entries().size()) return std::nullopt;
  cursor = {true, entries()[position], position + 1 < entries().size() ? entries()[position + 1] : nullptr, position};
  return entries()[position]->value;
}

Variant collection_new() { return Variant(make_cell<VbaCollection>()); }

}  // namespace korvelin::vba
