/*
 * Creates, indexes, resizes and erases arrays whose storage several values may share. Creation
 * starts from a cell without dimensions, then checks the element count, charges memory and work,
 * and fills in defaults. Element access turns one index per dimension into a single position,
 * which is computed before anything is written. Writes then go through `storage_for_write`, which
 * clones shared storage and puts the clone into the owning value, so references to the old storage
 * must not be used after that call.
 */
#include "vba/runtime/values/array.h"

#include <fmt/format.h>

#include <algorithm>
#include <ranges>
#include <utility>

#include "vba/runtime/values/copy_on_write.h"
#include "vba/runtime/work_meter.h"

namespace korvelin::vba {
namespace {

// The limit holds for every prefix of the dimensions, even when a later one is empty.
Fallible<std::size_t> element_count(const Bounds& bounds) {
  if (bounds.empty()) return fail(ErrorNumber::subscript_out_of_range);
  std::uint64_t count = 1;
  for (const Dimension& dimension : bounds) {
    // The product cannot wrap: the count is at most 2^22 before this step and an extent at most
    // 2^32, which gives 2^54 at worst.
    count *= dimension.extent();
    if (count > max_array_elements) return fail(ErrorNumber::out_of_memory);
  }
  return static_cast<std::size_t>(count);
}

std::size_t bytes_for(std::size_t elements, const Bounds& bounds) {
  return sizeof(VbaArray) + elements * sizeof(Variant) + bounds.size() * sizeof(Dimension);
}

Variant element_default(const VbaArray& array) {
  return array.record_type ? array.record_type->initial : Variant::default_of(array.element_kind);
}

Ref<VbaArray> undimensioned(ElementKind kind, std::optional<RecordTemplate> record_type, bool fixed) {
  auto array = make_cell<VbaArray>();
  array->element_kind = kind;
  array->fixed = fixed;
  // Reads the template's nesting before the next line moves the template away. An initial value
  // nested 1 deep makes the array 2 deep.
  if (record_type) array->nesting += record_type->initial.nesting();
  array->record_type = std::move(record_type);
  array->charge.record(sizeof(VbaArray));
  return array;
}

Ref<VbaArray> undimensioned_like(const VbaArray& model) {
  return undimensioned(model.element_kind, model.record_type, model.fixed);
}

Fallible<Ref<VbaArray>> dimensioned(Ref<VbaArray> array, Bounds bounds) {
  const std::size_t count = TRY(element_count(bounds));
  // The charges come before the allocation, so a refused size costs no element storage. `bounds`
  // is still needed here and may be moved only at the end.
  TRY(array->charge.resize(bytes_for(count, bounds)));
  TRY(charge_work(count));
  array->elements.assign(count, element_default(*array));
  array->bounds = std::move(bounds);
  return array;
}

// Only the last dimension may change, and that one varies slowest, so the elements stay where they are.
Fallible<void> redim_preserve(Variant& value, Bounds bounds) {
  const std::size_t count = TRY(element_count(bounds));
  const Bounds& old = value.as_array().bounds;
  // The sizes are compared first, and `element_count` has already refused an empty list, so `end()
  // - 1` and `back()` are valid. Going from (0 To 2, 0 To 4) to (0 To 2, 0 To 9) passes: 15
  // elements become 30, and element (1, 3) stays at position 1 + 3 * 3 = 10.
  if (bounds.size() != old.size() || !std::equal(bounds.begin(), bounds.end() - 1, old.begin()) ||
      bounds.back().lower != old.back().lower) {
    return fail(ErrorNumber::subscript_out_of_range);
  }
  VbaArray* array = TRY(storage_for_write(value, value.as_array(), 0));
  // Only added elements count as work; when the array shrinks, the minimum is `count` and this is
  // 0.
  const std::size_t grown = count - std::min(count, array->elements.size());
  TRY(array->charge.resize(bytes_for(count, bounds)));
  TRY(charge_work(grown));
  array->elements.resize(count, element_default(*array));
  // Well below half, or a stack that hovers at one size would move with every push and pop.
  if (count < array->elements.capacity() / 3) array->elements.shrink_to_fit();
  array->bounds = std::move(bounds);
  return {};
}

}  // namespace

Fallible<Variant> array_new_default(ElementKind kind, Bounds bounds, ArraySizing sizing) {
  return Variant(TRY(dimensioned(undimensioned(kind, {}, sizing == ArraySizing::fixed), std::move(bounds))));
}

Fallible<Variant> array_new_records(RecordTemplate type, Bounds bounds, ArraySizing sizing) {
  auto array = undimensioned(ElementKind::variant, std::move(type), sizing == ArraySizing::fixed);
  return Variant(TRY(dimensioned(std::move(array), std::move(bounds))));
}

Fallible<Variant> array_from_values(ElementKind kind, Bounds bounds, std::vector<Variant> values) {
  const std::size_t count = TRY(element_count(bounds));
  // Checked before `values` is moved. Bounds of 0 To 1 and 0 To 2 need exactly 6 values, listed
  // with the first index varying fastest.
  if (count != values.size()) {
    return fail(RunFailure{RuntimeErrorKind::malformed_ir,
                           fmt::format("array of {} elements built from {} values", count, values.size())});
  }
  const auto array = undimensioned(kind, {}, false);
  TRY(array->charge.resize(bytes_for(count, bounds)));
  array->nesting = TRY(nesting_around(values));
  array->elements = std::move(values);
  array->bounds = std::move(bounds);
  return Variant(array);
}

Fallible<Variant> array_from_list(std::vector<Variant> values, std::int32_t lower, ElementKind kind) {
  // This check also keeps the cast below within 32 bits. Three values from `lower` 1 give 1 To 3,
  // and an empty list from 0 gives 0 To -1, a dimension of extent 0.
  if (values.size() > max_array_elements) return fail(ErrorNumber::out_of_memory);
  const Dimension dimension{lower, lower + static_cast<std::int32_t>(values.size()) - 1};
  return array_from_values(kind, {dimension}, std::move(values));
}

Variant array_new_dynamic(ElementKind kind) { return Variant(undimensioned(kind, {}, false)); }

Variant array_new_records_dynamic(RecordTemplate type) {
  return Variant(undimensioned(ElementKind::variant, std::move(type), false));
}

Fallible<Dimension> array_dimension_bounds(const VbaArray& array, std::int32_t dimension) {
  // Dimensions are numbered from 1. An array without dimensions has none to ask for, so every
  // number fails.
  if (dimension < 1 || std::cmp_greater(dimension, array.bounds.size())) {
    return fail(ErrorNumber::subscript_out_of_range);
  }
  return array.bounds[static_cast<std::size_t>(dimension - 1)];
}

Fallible<std::size_t> array_flat_index(const VbaArray& array, Indices indices) {
  // Without the test for an empty list, no indices would match an undimensioned array and yield
  // position 0 of no elements.
  if (indices.empty() || indices.size() != array.bounds.size()) return fail(ErrorNumber::subscript_out_of_range);
  std::uint64_t position = 0;
  std::uint64_t stride = 1;
  for (std::size_t i = 0; i < indices.size(); ++i) {
    const Dimension& dimension = array.bounds[i];
    if (indices[i] < dimension.lower || indices[i] > dimension.upper) return fail(ErrorNumber::subscript_out_of_range);
    // For bounds (0 To 2, 1 To 4), indices (2, 3) give 2 * 1 + (3 - 1) * 3 = 8. The subtraction is
    // done in 64 bits because the distance from a negative lower bound can exceed 32.
    position += stride * static_cast<std::uint64_t>(std::int64_t{indices[i]} - dimension.lower);
    stride *= dimension.extent();
  }
  return static_cast<std::size_t>(position);
}

Fallible<Variant> array_get(const VbaArray& array, Indices indices) {
  return array.elements[TRY(array_flat_index(array, indices))];
}

const Variant& array_item_by_rows(const VbaArray& array, std::size_t step) {
  std::size_t position = 0;
  for (const Dimension& dimension : std::views::reverse(array.bounds)) {
    const auto extent = static_cast<std::size_t>(dimension.extent());
    // Peels indices off `step` from the last dimension backwards while building the stored
    // position. With extents 2 and 3, step 4 leaves 1 for the last index and 1 for the first, so
    // the position is 1 * 2 + 1 = 3.
    position = position * extent + step % extent;
    step /= extent;
  }
  return array.elements[position];
}

Fallible<void> array_set(Variant& array, Indices indices, Variant value, const RunLocale& locale) {
  const VbaArray& current = array.as_array();
  // The index is checked before the value is converted, so a bad subscript is reported ahead of a
  // type mismatch.
  const std::size_t position = TRY(array_flat_index(current, indices));
  if (current.element_kind != ElementKind::variant) value = TRY(value.convert_to_kind(current.element_kind, locale));
  if (value.owns_storage()) TRY(require_memory(0));
  VbaArray* storage = TRY(storage_for_write(array, current, value.nesting()));
  storage->elements[position] = std::move(value);
  return {};
}

Fallible<Variant*> array_element_mut(Variant& array, Indices indices, int nesting) {
  const std::size_t position = TRY(array_flat_index(array.as_array(), indices));
  VbaArray* storage = TRY(storage_for_write(array, array.as_array(), nesting));
  // Points into the element vector, so a later resize or erase of the array invalidates it. Unlike
  // `array_set`, nothing here converts what the caller writes to the element kind.
  return &storage->elements[position];
}

Fallible<void> array_redim(Variant& array, Bounds bounds, Preserve preserve) {
  if (preserve == Preserve::yes && array.as_array().is_dimensioned()) return redim_preserve(array, std::move(bounds));
  // Preserve on an array without dimensions also ends up here, as there is nothing to keep. The
  // value is replaced only after the new array has been built.
  array = Variant(TRY(dimensioned(undimensioned_like(array.as_array()), std::move(bounds))));
  return {};
}

Fallible<void> array_erase(Variant& array) {
  // A fixed array keeps its bounds and gets default elements again, while a dynamic one loses its
  // dimensions. The bounds are copied into the parameter, so they outlast the array being
  // replaced.
  if (array.as_array().fixed) return array_redim(array, array.as_array().bounds, Preserve::no);
  array = Variant(undimensioned_like(array.as_array()));
  return {};
}

}  // namespace korvelin::vba
