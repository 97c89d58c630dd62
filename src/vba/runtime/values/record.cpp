/*
 * Builds records charged to the run's memory allowance and hands out their fields for writing, by
 * the index that a linear search over the names yields.
 */
#include "vba/runtime/values/record.h"

#include <utility>

#include "support/ascii.h"
#include "vba/runtime/values/copy_on_write.h"

namespace korvelin::vba {

std::optional<std::size_t> RecordShape::find(std::string_view name) const {
  for (std::size_t i = 0; i < field_names.size(); ++i) {
    if (equal_ignoring_ascii_case(field_names[i], name)) return i;
  }
  return std::nullopt;
}

Fallible<Variant> record_new(std::shared_ptr<const RecordShape> shape, std::vector<Variant> fields) {
  const auto record = make_cell<VbaRecord>();
  TRY(record->charge.resize(sizeof(VbaRecord) + fields.size() * sizeof(Variant)));
  // Has to read the fields before they are moved away below. If it fails, the Ref frees the record
  // and its charge.
  record->nesting = TRY(nesting_around(fields));
  record->shape = std::move(shape);
  record->fields = std::move(fields);
  return Variant(record);
}

// The index is not checked here, so it must be below the record's field count.
Fallible<Variant*> record_field_mut(Variant& record, std::size_t field, int nesting) {
  VbaRecord* storage = TRY(storage_for_write(record, record.as_record(), nesting));
  return &storage->fields[field];
}

}  // namespace korvelin::vba
