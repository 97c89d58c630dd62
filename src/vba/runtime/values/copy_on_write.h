// Write access to the storage of arrays and records.
#pragma once

#include <algorithm>
#include <span>

#include "vba/runtime/values/variant.h"
#include "vba/runtime/work_meter.h"

namespace korvelin::vba {

// The nesting of an array or a record that holds these values.
inline Fallible<int> nesting_around(std::span<const Variant> values) {
  int deepest = 0;
  for (const Variant& value : values) deepest = std::max(deepest, value.nesting());
  if (deepest >= max_value_nesting) return fail(ErrorNumber::out_of_memory);
  return deepest + 1;
}

// The storage `current` of `owner`, made its own and ready for a part that is nested `nesting` deep.
template <typename Storage>
Fallible<Storage*> storage_for_write(Variant& owner, const Storage& current, int nesting) {
  if (nesting >= max_value_nesting) return fail(ErrorNumber::out_of_memory);
  auto* storage = const_cast<Storage*>(&current);
  if (current.is_shared()) {
    TRY(require_memory(current.charge.bytes()));
    TRY(charge_work(current.charge.bytes() / sizeof(Variant)));
    const auto clone = make_cell<Storage>(current);
    storage = clone.get();
    owner = Variant(clone);
  }
  storage->nesting = std::max(storage->nesting, nesting + 1);
  return storage;
}

}  // namespace korvelin::vba
