// Arrays: values that are shared until one of their holders writes.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "vba/runtime/values/variant.h"

namespace korvelin::vba {

inline constexpr std::size_t max_array_elements = std::size_t{1} << 22;

struct Dimension {
  std::int32_t lower = 0;
  std::int32_t upper = -1;

  std::uint64_t extent() const {
    return upper < lower ? 0 : static_cast<std::uint64_t>(std::int64_t{upper} - lower + 1);
  }
  bool operator==(const Dimension&) const = default;
};

using Bounds = std::vector<Dimension>;
using Indices = std::span<const std::int32_t>;

// The user-defined type of an array's elements.
struct RecordTemplate {
  std::string type_name{};
  Variant initial{};
};

struct VbaArray final : Cell {
  std::vector<Variant> elements;  // The first index varies fastest, as For Each visits them.
  Bounds bounds;                  // Empty until the array is dimensioned.
  std::optional<RecordTemplate> record_type;
  ElementKind element_kind = ElementKind::variant;
  bool fixed = false;
  int nesting = 1;
  MemoryCharge charge;

  bool is_dimensioned() const { return !bounds.empty(); }
};

enum class ArraySizing : std::uint8_t { dynamic, fixed };
enum class Preserve : bool { no, yes };

// Bounds beyond `max_array_elements` or the run's memory raise 7; an empty list of bounds raises 9.
Fallible<Variant> array_new_default(ElementKind kind, Bounds bounds, ArraySizing sizing);
Fallible<Variant> array_new_records(RecordTemplate type, Bounds bounds, ArraySizing sizing);
Fallible<Variant> array_from_values(ElementKind kind, Bounds bounds, std::vector<Variant> values);
// One dimension that starts at `lower`; with the Option Base this is the Array function.
Fallible<Variant> array_from_list(std::vector<Variant> values, std::int32_t lower = 0,
                                  ElementKind kind = ElementKind::variant);
// Not dimensioned yet.
Variant array_new_dynamic(ElementKind kind);
Variant array_new_records_dynamic(RecordTemplate type);

Fallible<Dimension> array_dimension_bounds(const VbaArray& array, std::int32_t dimension);
Fallible<std::size_t> array_flat_index(const VbaArray& array, Indices indices);
Fallible<Variant> array_get(const VbaArray& array, Indices indices);
// The element at `step` (below the element count) when the last index varies fastest.
const Variant& array_item_by_rows(const VbaArray& array, std::size_t step);

// These change the array value in place, cloning it first while it is shared. A failure leaves it as it was.
Fallible<void> array_set(Variant& array, Indices indices, Variant value, const RunLocale& locale);
Fallible<void> array_redim(Variant& array, Bounds bounds, Preserve preserve);
Fallible<void> array_erase(Variant& array);
// For a write further down. `nesting` is what the element's own will be: the steps that remain plus the nesting of
// the value written.
Fallible<Variant*> array_element_mut(Variant& array, Indices indices, int nesting);

}  // namespace korvelin::vba
