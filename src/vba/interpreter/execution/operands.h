// Turns the operands of statements into values.
#pragma once

#include <optional>
#include <string_view>

#include "vba/interpreter/state/frame.h"

namespace korvelin::vba {

Fallible<Variant> evaluate_operand(Frame& frame, IrValue operand);

// The short way for the commonest operands: a number, a Boolean or the like that needs no evaluating, read where it
// lies. Null for any other.
inline const Variant* peek_scalar(Frame& frame, IrValue operand) {
  const Variant* value = nullptr;
  if (operand.is_temp()) {
    if (const auto& temp = frame.temp(operand.index); temp.defined) value = &temp.value;
  } else if (operand.kind == IrValue::Kind::literal) {
    if (const auto& literal = frame.module.literals[operand.index].value) value = &*literal;
  } else if (const auto& local = frame.local(operand.index); local.bound) {
    value = &local.value;
  }
  return value && !value->owns_storage() && !value->is_object() ? value : nullptr;
}

inline Hints operand_hints(Frame& frame, IrValue operand) {
  if (operand.is_temp()) return frame.temp(operand.index).hints;
  if (operand.kind == IrValue::Kind::literal) return frame.module.literals[operand.index].hints;
  return {.boolean = frame.binding(operand.index).hints.boolean};
}

// The value of a bare name: a variable, Me, a control, a call without arguments, a constant or one of the host's.
Fallible<Variant> resolve_name(Frame& frame, NameSlot name, std::string_view spelling);

// The instance or the form whose code is running; none in any other module.
std::optional<Variant> me_value(const Frame& frame);

// An object's default value; any other value as it is.
Fallible<Variant> plain_value_of(Frame& frame, Variant value);
// What an assignment stores: Set needs an object, and Let takes an object's default value.
Fallible<Variant> assigned_value(Frame& frame, Variant value, bool is_set);

RunFailure unmodelled_type_failure(std::string_view name, std::string_view type);

}  // namespace korvelin::vba
