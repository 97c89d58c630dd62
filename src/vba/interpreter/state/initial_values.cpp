/*
 * Builds the values that variables, record fields and arrays start with. reset_module_storage asks
 * initial_value about each variable of a module and binds what it returns. Records are copied from
 * a template that is built on first need and cached in the interpreter for the rest of the run.
 */
#include "vba/interpreter/state/initial_values.h"

#include <string>
#include <utility>

#include "support/saturating.h"
#include "vba/runtime/values/coercion.h"

namespace korvelin::vba {
namespace {

using Kind = VariableType::Kind;

Fallible<Variant> array_of_kind(ElementKind kind, Bounds bounds, ArraySizing sizing) {
  if (bounds.empty()) return array_new_dynamic(kind);
  return array_new_default(kind, std::move(bounds), sizing);
}

// Bounds that run backwards leave the array dynamic.
Fallible<Bounds> array_bounds(const std::vector<FixedBound>& declared) {
  Bounds bounds;
  for (const auto [lower, upper] : declared) {
    // One backward dimension drops them all: (1 To 3, 5 To 1) gives no bounds, which later means a
    // dynamic array.
    if (lower > upper) return Bounds{};
    if (!std::in_range<std::int32_t>(lower) || !std::in_range<std::int32_t>(upper))
      return fail(ErrorNumber::out_of_memory);
    bounds.push_back({static_cast<std::int32_t>(lower), static_cast<std::int32_t>(upper)});
  }
  return bounds;
}

std::optional<std::vector<FixedBound>> evaluate_bounds(const Interpreter& interpreter, const ModuleVariable& variable) {
  const auto limit = [&](const ConstExpr& expression) -> std::optional<std::int64_t> {
    const auto number =
        TRY_OPTIONAL(interpreter.constants.evaluate(expression, variable.module)).to_double(interpreter.locale());
    // Bounds round halves to even, so 2.5 becomes 2. A number too large for 64 bits sticks at the
    // limit, which array_bounds then refuses instead of meeting a wrapped value.
    return number ? std::optional(saturating_cast<std::int64_t>(round_half_even(*number))) : std::nullopt;
  };
  std::vector<FixedBound> bounds;
  for (const auto& bound : variable.array->bounds) {
    const auto lower = TRY_OPTIONAL(limit(bound.lower));
    // A single limit without a value discards all the bounds, and initial_value then makes the
    // array dynamic.
    bounds.push_back({lower, TRY_OPTIONAL(limit(bound.upper))});
  }
  return bounds;
}

Fallible<Variant> record_template(Interpreter& interpreter, std::uint32_t index) {
  // The reference stays good through the recursion below, because the vector got its full size
  // when the interpreter was made. A field that is itself a record comes back here through
  // default_value, so inner templates are finished first.
  auto& cached = interpreter.record_templates[index];
  if (!cached.is_empty()) return cached;
  const auto& record = interpreter.program.types().records()[index];
  std::vector<Variant> fields;
  for (const auto& type : record.fields) {
    // One field is added in each turn, so the count so far is also the index of the current
    // declaration.
    const auto& field = record.declaration->fields[fields.size()];
    auto bounds = TRY(array_bounds(field.bounds));
    fields.push_back(TRY(field.is_array ? array_of_kind(type.element_kind(), std::move(bounds), ArraySizing::fixed)
                                        : default_value(interpreter, type)));
  }
  // Stored only when complete: a failure on the way leaves the entry Empty, and the next use
  // builds it again.
  return cached = TRY(record_new(record.shape, std::move(fields)));
}

// None means that the variable's slot is to stay unbound. A constant without a known value goes on
// to the rules below.
Fallible<std::optional<Variant>> initial_value(Interpreter& interpreter, const ModuleVariable& variable) {
  if (variable.constant) {
    if (const auto* value = interpreter.constants.find(variable.module, variable.constant->name.key)) return *value;
  }
  if (const auto& elements = variable.element_type;
      variable.array && (elements.makes_local_arrays() || elements.holds_objects())) {
    auto bounds = TRY(array_bounds(evaluate_bounds(interpreter, variable).value_or(std::vector<FixedBound>{})));
    return TRY(new_array(interpreter, elements, std::move(bounds), ArraySizing::fixed));
  }
  if (!variable.declaration || variable.type.kind == Kind::unmodelled) return std::nullopt;
  // No instance is made here; the variable starts as Nothing.
  if (!variable.declaration->auto_new_class.empty()) return Variant::nothing();
  return TRY(default_value(interpreter, variable.type));
}

}  // namespace

Fallible<Variant> default_value(Interpreter& interpreter, const VariableType& type) {
  if (type.kind == Kind::record) return record_template(interpreter, type.record);
  if (type.kind != Kind::fixed_string) return Variant::default_of(type.value_kind());
  TRY(require_text_memory(type.declared->length));
  // A fixed string of length 4 starts as four null characters. Spaces appear only when an
  // assignment pads it.
  return Variant::string(std::u16string(type.declared->length, u'\0'));
}

Fallible<Variant> new_array(Interpreter& interpreter, const VariableType& element_type, Bounds bounds,
                            ArraySizing sizing) {
  if (element_type.kind != Kind::record) return array_of_kind(element_type.value_kind(), std::move(bounds), sizing);
  RecordTemplate record{element_type.declared->name, TRY(record_template(interpreter, element_type.record))};
  if (bounds.empty()) return array_new_records_dynamic(std::move(record));
  return array_new_records(std::move(record), std::move(bounds), sizing);
}

Fallible<void> reset_module_storage(Interpreter& interpreter, const LinkedModule& module, Storage& storage) {
  if (storage.empty()) TRY(storage.allocate(module.variables.size()));
  for (const auto& variable : module.variables) {
    // Cleared first, so a variable without an initial value loses its old binding too. If a later
    // variable fails, those after it keep what they held.
    storage[variable.slot] = {};
    if (auto value = TRY(initial_value(interpreter, variable))) storage[variable.slot].bind(std::move(*value));
  }
  return {};
}

}  // namespace korvelin::vba
