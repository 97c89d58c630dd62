// The built-in Collection.
#pragma once

#include <cstddef>
#include <memory>
#include <optional>

#include "vba/runtime/values/keyed_sequence.h"

namespace korvelin::vba {

// Where a For Each loop stands; it survives the removal of items.
struct CollectionCursor {
  bool started = false;
  std::weak_ptr<const KeyedSequence::Entry> current{};
  std::weak_ptr<const KeyedSequence::Entry> next{};
  std::size_t position = 0;  // Of the current item, unless items before it were added or removed.
};

// An index is a key when it is a String, and a position from 1 otherwise.
class VbaCollection final : public KeyedSequence {
 public:
  VbaCollection() : KeyedSequence(CompareMode::text) {}

  // An argument that was left out is Missing.
  Fallible<void> add(Variant value, const Variant& key, const Variant& before, const Variant& after,
                     const RunLocale& locale);
  Fallible<Variant> item(const Variant& index, const RunLocale& locale) const;
  Fallible<void> remove(const Variant& index, const RunLocale& locale);

  // The next item of a For Each loop, or none at its end.
  std::optional<Variant> for_each_next(CollectionCursor& cursor) const;

 private:
  Fallible<std::size_t> locate(const Variant& index, const RunLocale& locale) const;
};

Variant collection_new();

}  // namespace korvelin::vba
