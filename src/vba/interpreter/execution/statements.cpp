/*
 * Executes IR statements: a visitor picks the overload of execute for the statement's type, either
 * from this file or from the headers for arrays, files, loops and errors. Results go to
 * temporaries together with hints, facts about the operands that later operators use to choose
 * between overflowing and widening, for example. Frequent statements first try a short way that
 * peeks at scalars without using them up, then fall back to a general way that evaluates the
 * operands. Temporaries are written last, after everything that can fail.
 */
#include "vba/interpreter/execution/statements.h"

#include <cmath>
#include <cstdint>
#include <limits>
#include <optional>
#include <utility>

#include "vba/interpreter/calls/named_call.h"
#include "vba/interpreter/execution/array_statements.h"
#include "vba/interpreter/execution/error_handling.h"
#include "vba/interpreter/execution/file_statements.h"
#include "vba/interpreter/execution/for_each.h"
#include "vba/interpreter/execution/operands.h"
#include "vba/interpreter/execution/variables.h"
#include "vba/interpreter/objects/creation.h"
#include "vba/interpreter/objects/forms.h"
#include "vba/interpreter/paths/walker.h"
#include "vba/runtime/operators.h"

namespace korvelin::vba {
namespace {

Fallible<void> execute(Frame& frame, const ir::LoadConst& statement) {
  auto hints = operand_hints(frame, statement.value);
  // The temporary keeps the literal's other hints but does not count as a Boolean.
  hints.boolean = false;
  frame.set_temp(statement.dest, TRY(evaluate_operand(frame, statement.value)), hints);
  return {};
}

// Inlined, as the executors of the commonest statements are run at nearly every step.
[[gnu::always_inline]] inline Hints loaded_hints(Frame& frame, const ir::LoadName& statement, const Variant& value) {
  auto hints = frame.binding(statement.name.slot).hints;
  // The binding's hints describe the variable, so each of these two is kept only if the value at
  // hand bears it out.
  hints.boolean = hints.boolean && value.is(VariantKind::boolean);
  hints.integral = hints.integral && value.is_whole();
  return hints;
}

Fallible<void> execute(Frame& frame, const ir::LoadName& statement) {
  const auto name = statement.name.slot;
  // Skips the name lookup for a bound local that holds a plain scalar.
  if (const auto* scalar = peek_scalar(frame, {IrValue::Kind::name, name})) {
    frame.set_scalar_temp(statement.dest, *scalar, loaded_hints(frame, statement, *scalar));
    return {};
  }
  auto value = TRY(resolve_name(frame, name, statement.name.text));
  // Computed before the value is moved into the temporary.
  const auto hints = loaded_hints(frame, statement, value);
  frame.set_temp(statement.dest, std::move(value), hints);
  // Remembers which variable the value came from, for temporaries that ask for it. Scalars loaded
  // by the short way above return without this.
  if (frame.tracks_source(statement.dest)) {
    if (const auto variable = find_variable(frame, name)) frame.set_source(statement.dest, variable.place());
  }
  return {};
}

// Stores a scalar into a bound local of a built-in type where it needs no conversion; false where it needs one. A
// declared number holds a number, so the value it replaces has nothing to release.
[[gnu::always_inline]] inline bool stored_as_is(Slot& local, const VariableType& type, const Variant& value) {
  // Named types are left to assign_variable.
  if (type.is_named()) return false;
  switch (type.kind) {
    case VariableType::Kind::variant:
      local.assign(value);
      return true;
    case VariableType::Kind::long_integer:
      // A whole number of a smaller kind widens: an Integer 5 is stored as a Long 5. The storage
      // test guards assign_scalar, which does not release an old value.
      if (!value.is_whole() || local.value.owns_storage()) return false;
      local.assign_scalar(Variant::long_integer(value.as_whole()));
      return true;
    case VariableType::Kind::integer:
      // Only an Integer qualifies. A Long such as 40000 does not fit in 16 bits, so it has to go
      // through the general conversion, which can fail.
      if (!value.is(VariantKind::integer) || local.value.owns_storage()) return false;
      local.assign_scalar(value);
      return true;
    case VariableType::Kind::double_precision:
      // An infinity or a NaN also takes the general way.
      if (!value.is(VariantKind::double_precision) || !std::isfinite(value.as_real())) return false;
      if (local.value.owns_storage()) return false;
      local.assign_scalar(value);
      return true;
    default:
      return false;
  }
}

Fallible<void> execute(Frame& frame, const ir::StoreName& statement) {
  const auto name = statement.name.slot;
  // Set is kept out because it has to reject a scalar. Nothing is used up by the peek, so the
  // operand can still be evaluated below.
  if (const auto* scalar = peek_scalar(frame, statement.value); scalar && !statement.is_set) {
    if (auto& local = frame.local(name); local.bound && stored_as_is(local, frame.binding(name).type, *scalar)) {
      return {};
    }
  }
  auto value = TRY(evaluate_operand(frame, statement.value));
  // A Let of a plain value skips this call, which would return it unchanged.
  if (statement.is_set || value.is_object()) value = TRY(assigned_value(frame, std::move(value), statement.is_set));
  return assign_variable(frame, name, std::move(value), statement.is_set);
}

// Inlined for the same reason as load.
[[gnu::always_inline]] inline Hints result_hints(BinaryOp op, Hints left, Hints right, const Variant& result) {
  // Both sides have to be known as numbers or Booleans. If either could be a string, the result is
  // not marked as numeric.
  const bool computes = is_arithmetic(op) && (left.numeric || left.boolean) && (right.numeric || right.boolean);
  // The operands alone do not settle it: 7 / 2 has two integral sides, but 3.5 is not whole and
  // loses the hint.
  return {.integral = left.integral && right.integral && result.is_whole(),
          .numeric = computes && !result.is_string(),
          .string = op == BinaryOp::concat && result.is_string()};
}

// Those of a number or a Boolean that the short way gave, without branches, so that operands whose hints all hold
// cost no more than those whose hints do not.
[[gnu::always_inline]] inline Hints quick_result_hints(BinaryOp op, Hints left, Hints right, const Variant& result) {
  const bool integral = left.integral & right.integral & result.is_whole();
  const bool numeric = is_arithmetic(op) & (left.numeric | left.boolean) & (right.numeric | right.boolean);
  return {.integral = integral, .numeric = numeric};
}

// Takes the operands by reference, and they may lie in temporaries of the frame. The hints are
// read from the frame again, which works even after the values were moved out.
Fallible<void> apply(Frame& frame, const ir::Binary& statement, const Variant& left, const Variant& right) {
  const auto left_hints = operand_hints(frame, statement.left);
  const auto right_hints = operand_hints(frame, statement.right);
  // One side without the integral hint clears that fact for the whole operation.
  const OperandFacts facts{left_hints.boolean, right_hints.boolean, left_hints.integral && right_hints.integral,
                           left_hints.numeric, right_hints.numeric, left_hints.string,
                           right_hints.string};
  auto result = binary_op(statement.op, left, right, frame.locale(), facts, frame.module.compare_mode());
  if (!result) return fail(std::move(result).error());
  const auto hints = result_hints(statement.op, left_hints, right_hints, *result);
  // Comes after the last use of left and right, since the destination could be a temporary that
  // one of them refers to.
  frame.set_temp(statement.dest, std::move(*result), hints);
  return {};
}

Fallible<void> evaluate_and_apply(Frame& frame, const ir::Binary& statement) {
  auto left = TRY(evaluate_operand(frame, statement.left));
  auto right = TRY(evaluate_operand(frame, statement.right));
  // Is compares the object references themselves, so its operands must not be replaced by their
  // default values. Both sides are evaluated before either default value is fetched.
  if (statement.op != BinaryOp::is) {
    if (left.is_object()) left = TRY(plain_value_of(frame, std::move(left)));
    if (right.is_object()) right = TRY(plain_value_of(frame, std::move(right)));
  }
  return apply(frame, statement, left, right);
}

// Numbers of the commonest kinds take the short way; any other operands, and any error, the general one.
Fallible<void> execute(Frame& frame, const ir::Binary& statement) {
  const auto* left = peek_scalar(frame, statement.left);
  const auto* right = peek_scalar(frame, statement.right);
  // One peeked side is not enough. The peeks moved nothing, so both operands are still there to
  // evaluate.
  if (!left || !right) return evaluate_and_apply(frame, statement);
  const auto left_hints = operand_hints(frame, statement.left);
  const auto right_hints = operand_hints(frame, statement.right);
  auto result = quick_binary_op(statement.op, *left, *right, left_hints.integral && right_hints.integral);
  if (!result) return apply(frame, statement, *left, *right);
  frame.set_scalar_temp(statement.dest, *result, quick_result_hints(statement.op, left_hints, right_hints, *result));
  return {};
}

// Recognises -32768 as an Integer and -2147483648 as a Long. Their negations, 32768 and
// 2147483648, are one above the largest value of the kind.
bool is_smallest_whole(const Variant& value) {
  return value == Variant::integer(std::numeric_limits<std::int16_t>::min()) ||
         value == Variant::long_integer(std::numeric_limits<std::int32_t>::min());
}

Fallible<void> execute(Frame& frame, const ir::Unary& statement) {
  const auto source = operand_hints(frame, statement.operand);
  const auto operand = TRY(evaluate_operand(frame, statement.operand));
  // A Variant widens here; a declared Integer or Long cannot.
  if (statement.op == UnaryOp::negate && source.integral && is_smallest_whole(operand)) {
    return fail(ErrorNumber::overflow);
  }
  auto result = TRY(unary_op(statement.op, operand, frame.locale()));
  // A Not never yields the numeric hint, though it can keep the integral one when the result is
  // whole.
  const Hints hints{.integral = source.integral && result.is_whole(),
                    .numeric = source.numeric && statement.op != UnaryOp::logical_not};
  frame.set_temp(statement.dest, std::move(result), hints);
  return {};
}

Fallible<void> execute(Frame& frame, const ir::NewObject& statement) {
  frame.set_temp(statement.dest, TRY(new_object(frame, statement.class_name)));
  return {};
}

// The object itself is made by the first read.
Fallible<void> execute(Frame& frame, const ir::DimAsNew& statement) {
  // Running the declaration again, as in a loop, finds the slot bound and keeps the object already
  // made.
  if (auto& slot = frame.local(statement.variable.slot); !slot.bound) slot.bind(Variant::nothing());
  return {};
}

}  // namespace

Fallible<void> execute_statement(Frame& frame, const IrStatement& statement) {
  // The overload is chosen at compile time for each kind of statement, so a new kind without an
  // execute function does not build.
  return std::visit([&](const auto& kind) { return execute(frame, kind); }, statement);
}

}  // namespace korvelin::vba
