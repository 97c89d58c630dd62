#include "vba/interpreter/execution/array_statements.h"

#include <fmt/format.h>

#include <algorithm>
#include <utility>

#include "vba/interpreter/execution/operands.h"
#include "vba/interpreter/execution/variables.h"
#include "vba/interpreter/state/initial_values.h"

namespace korvelin::vba {
namespace {

Fallible<Bounds> bounds_list(Frame& frame, const std::vector<IrBound>& written) {
  Bounds bounds;
  for (const auto& bound : written) {
    const auto lower = TRY(evaluate_operand(frame, bound.lower));
    const auto upper = TRY(evaluate_operand(frame, bound.upper));
    auto& dimension = bounds.emplace_back();
    dimension.lower = TRY(lower.to_long(frame.locale()));
    dimension.upper = TRY(upper.to_long(frame.locale()));
    if (dimension.upper < dimension.lower) return fail(ErrorNumber::subscript_out_of_range);
  }
  return bounds;
}

VariableType resolve(const Frame& frame, const DeclaredType& type) {
  return frame.interpreter.program.types().resolve(type, frame.module.index);
}

RunFailure unsupported_redim(std::string_view what, const ir::ReDimArray& statement) {
  return feature_pending(fmt::format("redim-{}:{}", what, statement.name.text));
}

bool is_param_array(const Frame& frame, NameSlot name) {
  return std::ranges::any_of(frame.procedure.ir->parameters, [&](const IrParameter& parameter) {
    return parameter.slot == name && parameter.kind == IrParameter::Kind::param_array;
  });
}

Fallible<void> require_dynamic(const Variant& array) {
  if (array.as_array().fixed) return fail(ErrorNumber::array_fixed);
  return {};
}

Fallible<Place> field_to_redim(Frame& frame, const ir::ReDimArray& statement) {
  auto& root = frame.local(statement.name.slot);
  if (!root.bound) return fail(unsupported_redim("of-a-member-path", statement));
  Place place{&root, &frame.binding(statement.name.slot).type};
  for (const auto& field : statement.fields) place.steps.push_back({&field});
  const auto& value = *TRY(read_place(place));
  if (!value.is_array()) return fail(ErrorNumber::type_mismatch);
  TRY(require_dynamic(value));
  return place;
}

Fallible<Place> variable_to_redim(Frame& frame, const ir::ReDimArray& statement, const Variable& variable) {
  const auto& value = variable.slot->value;
  if (!value.is_array()) return fail(unsupported_redim("of-a-non-array-slot", statement));
  TRY(require_dynamic(value));
  if (statement.element_type) {
    const auto type = resolve(frame, *statement.element_type);
    if (const auto kind = value.as_array().element_kind; kind != type.element_kind() && kind != type.value_kind()) {
      return fail(unsupported_redim("changes-the-element-type", statement));
    }
  }
  return variable.place();
}

Fallible<void> declare_by_redim(Frame& frame, const ir::ReDimArray& statement, Bounds bounds) {
  const auto type = statement.element_type ? resolve(frame, *statement.element_type) : VariableType{};
  if (!type.makes_local_arrays()) return fail(unmodelled_type_failure(statement.name.text, type.declared->name + "()"));
  auto array = TRY(new_array(frame.interpreter, type, std::move(bounds), ArraySizing::dynamic));
  frame.local(statement.name.slot).assign(std::move(array));
  return {};
}

}  // namespace

Fallible<void> execute(Frame& frame, const ir::DimArray& statement) {
  const auto& binding = frame.binding(statement.name.slot);
  auto& slot = frame.local(statement.name.slot);
  if (binding.unmodelled_elements || (binding.is_static && slot.bound)) return {};
  auto bounds = TRY(bounds_list(frame, statement.bounds));
  const auto type = resolve(frame, statement.element_type);
  slot.bind(TRY(new_array(frame.interpreter, type, std::move(bounds), ArraySizing::fixed)));
  return {};
}

Fallible<void> execute(Frame& frame, const ir::ReDimArray& statement) {
  const bool is_variable = statement.fields.empty();
  if (is_variable && is_param_array(frame, statement.name.slot))
    return fail(unsupported_redim("of-paramarray", statement));
  auto bounds = TRY(bounds_list(frame, statement.bounds));
  const auto variable = find_variable(frame, statement.name.slot);
  if (is_variable && (!variable || !variable.slot->bound)) return declare_by_redim(frame, statement, std::move(bounds));
  const auto place =
      TRY(is_variable ? variable_to_redim(frame, statement, variable) : field_to_redim(frame, statement));
  auto* array = TRY(mutable_place(place));
  return array_redim(*array, std::move(bounds), Preserve{statement.preserve});
}

Fallible<void> execute(Frame& frame, const ir::EraseArrays& statement) {
  for (const auto& name : statement.names) {
    const auto variable = find_variable(frame, name.slot);
    if (!variable) return fail(RunFailure{RuntimeErrorKind::unbound_name, name.text});
    if (!variable.slot->value.is_array()) return fail(ErrorNumber::type_mismatch);
    TRY(array_erase(variable.slot->value));
    variable.slot->changed = true;
  }
  return {};
}

}  // namespace korvelin::vba
