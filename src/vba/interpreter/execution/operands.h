// Turns the operands of statements into values.
#pragma once

#include <optional>
#include <string_view>

#include "vba/interpreter/state/frame.h"

namespace korvelin::vba {

Fallible<Variant> evaluate_operand(Frame& frame, IrValue operand);
// Ask before evaluating the operand.
Hints operand_hints(Frame& frame, IrValue operand);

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
