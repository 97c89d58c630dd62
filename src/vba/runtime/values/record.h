// Values of user-defined types, shared until one of their holders writes.
#pragma once

#include <cstddef>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "vba/runtime/values/variant.h"

namespace korvelin::vba {

// What all records of one type have in common.
struct RecordShape {
  std::vector<std::string> field_names{};  // As declared.
  std::size_t type_index = 0;              // The maker's own number for the type; the library does not read it.

  // Ignores ASCII case.
  std::optional<std::size_t> find(std::string_view name) const;
};

struct VbaRecord final : Cell {
  std::shared_ptr<const RecordShape> shape;
  std::vector<Variant> fields;  // In the order of the shape's names.
  int nesting = 1;
  MemoryCharge charge;
};

Fallible<Variant> record_new(std::shared_ptr<const RecordShape> shape, std::vector<Variant> fields);

// A field to write, in a record that is cloned first while it is shared. `nesting` is what the field's own will be:
// the steps that remain plus the nesting of the value written.
Fallible<Variant*> record_field_mut(Variant& record, std::size_t field, int nesting);

}  // namespace korvelin::vba
