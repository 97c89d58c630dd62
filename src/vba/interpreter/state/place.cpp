/*
 * Reads and writes values through a place: a slot followed by field and index steps. Reads walk
 * const pointers and copy nothing. Writes go down to the holder of the last step, unsharing each
 * container on the way, and then convert and store the value there.
 */
#include "vba/interpreter/state/place.h"

#include <fmt/format.h>

#include <utility>

#include "vba/interpreter/state/conversions.h"
#include "vba/runtime/values/array.h"

namespace korvelin::vba {
namespace {

Fallible<std::size_t> field_index(const Variant& value, const Word& field) {
  if (!value.is(VariantKind::record)) {
    return fail(feature_pending(fmt::format("record path: .{} on a non-record value", field.text)));
  }
  // An unknown field, like a value that is no record, ends as a pending feature and not as a type
  // mismatch.
  if (const auto index = value.as_record().shape->find(field.key)) return *index;
  return fail(feature_pending(fmt::format("record has no field named {}", field.text)));
}

Fallible<void> require_array(const Variant& value) {
  if (!value.is_array()) return fail(ErrorNumber::type_mismatch);
  return {};
}

// Makes each array and record on the way unshared. `nesting` is that of the value which will lie at the end.
Fallible<Variant*> descend(Slot& slot, std::span<const AccessStep> steps, int nesting) {
  // Set before the first step, so the slot counts as changed even when a later step fails.
  slot.changed = true;
  auto* target = &slot.value;
  // Counts the levels that will lie beneath the current step. Writing a plain number to a(1).x.y
  // descends two steps with nesting 1: below starts at 3, is 2 at a(1) and 1 at x, and write_field
  // passes 0 for y.
  auto below = static_cast<int>(steps.size()) + nesting;
  for (const auto& step : steps) {
    --below;
    if (step.field) {
      const auto index = TRY(field_index(*target, *step.field));
      target = TRY(record_field_mut(*target, index, below));
    } else {
      TRY(require_array(*target));
      target = TRY(array_element_mut(*target, step.indices, below));
    }
  }
  return target;
}

Fallible<void> write_element(Variant& array, Indices indices, Variant value, const RunLocale& locale) {
  TRY(require_array(array));
  if (array.as_array().record_type && !value.is(VariantKind::record)) return fail(ErrorNumber::type_mismatch);
  return array_set(array, indices, std::move(value), locale);
}

Fallible<void> write_field(Interpreter& interpreter, Variant& record, const Word& field, Variant value) {
  const auto index = TRY(field_index(record, field));
  const auto& type = interpreter.program.types().type_of(record.as_record());
  // For an array field the type list holds the element type, so a whole array must not be
  // converted to it.
  if (!type.declaration->fields[index].is_array) {
    value = TRY(convert_for_variable(value, type.fields[index], interpreter.program, interpreter.locale()));
  }
  // The nesting is taken after the conversion, from the value that is really stored.
  auto* target = TRY(record_field_mut(record, index, value.nesting()));
  *target = std::move(value);
  return {};
}

}  // namespace

Fallible<IndexList> index_list(Arguments subscripts, const RunLocale& locale) {
  IndexList indices;
  indices.reserve(subscripts.size());
  for (const auto& subscript : subscripts) indices.push_back(TRY(subscript.to_long(locale)));
  return indices;
}

Fallible<const Variant*> read_step(const Variant& value, const AccessStep& step) {
  if (step.field) {
    const auto index = TRY(field_index(value, *step.field));
    return &value.as_record().fields[index];
  }
  TRY(require_array(value));
  const auto position = TRY(array_flat_index(value.as_array(), step.indices));
  return &value.as_array().elements[position];
}

// The result points into the slot's own storage, so it must be used before that storage is written
// or released. A place without steps gives the slot's value itself.
Fallible<const Variant*> read_place(const Place& place) {
  const auto* value = &place.slot->value;
  for (const auto& step : place.steps) value = TRY(read_step(*value, step));
  return value;
}

Fallible<void> write_place(Interpreter& interpreter, const Place& place, Variant value) {
  // Values are charged as they are made; keeping one is what an overdrawn run may not do.
  if (value.owns_storage()) TRY(require_memory(0));
  if (place.steps.empty()) {
    // A Variant takes the value unconverted, so an instance keeps the interface view it came with.
    if (place.type->kind != VariableType::Kind::variant) {
      value = TRY(convert_for_variable(value, *place.type, interpreter.program, interpreter.locale()));
    }
    place.slot->assign(std::move(value));
    return {};
  }
  const auto& last = place.steps.back();
  // The last step is held back because its field or element type decides how the value is
  // converted. The extra 1 stands for the holder's own level; with a single step the holder is the
  // slot's value.
  auto& holder = *TRY(descend(*place.slot, std::span(place.steps).first(place.steps.size() - 1), value.nesting() + 1));
  if (last.field) return write_field(interpreter, holder, *last.field, std::move(value));
  return write_element(holder, last.indices, std::move(value), interpreter.locale());
}

// Unshares the whole path and marks the slot changed, even if the caller then writes nothing.
Fallible<Variant*> mutable_place(const Place& place) { return descend(*place.slot, place.steps, 0); }

}  // namespace korvelin::vba
