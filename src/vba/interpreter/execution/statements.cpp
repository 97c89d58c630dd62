#include "vba/interpreter/execution/statements.h"

#include <cstdint>
#include <limits>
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
  hints.boolean = false;
  frame.set_temp(statement.dest, TRY(evaluate_operand(frame, statement.value)), hints);
  return {};
}

Fallible<void> execute(Frame& frame, const ir::LoadName& statement) {
  const auto name = statement.name.slot;
  auto value = TRY(resolve_name(frame, name, statement.name.text));
  auto hints = frame.binding(name).hints;
  hints.boolean = hints.boolean && value.is(VariantKind::boolean);
  hints.integral = hints.integral && value.is_whole();
  frame.set_temp(statement.dest, std::move(value), hints);
  if (frame.tracks_source(statement.dest)) {
    if (const auto variable = find_variable(frame, name)) frame.set_source(statement.dest, variable.place());
  }
  return {};
}

Fallible<void> execute(Frame& frame, const ir::StoreName& statement) {
  auto value = TRY(evaluate_operand(frame, statement.value));
  if (statement.is_set || value.is_object()) value = TRY(assigned_value(frame, std::move(value), statement.is_set));
  return assign_variable(frame, statement.name.slot, std::move(value), statement.is_set);
}

Hints result_hints(BinaryOp op, Hints left, Hints right, const Variant& result) {
  const bool computes = is_arithmetic(op) && (left.numeric || left.boolean) && (right.numeric || right.boolean);
  return {.integral = left.integral && right.integral && result.is_whole(),
          .numeric = computes && !result.is_string(),
          .string = op == BinaryOp::concat && result.is_string()};
}

Fallible<void> execute(Frame& frame, const ir::Binary& statement) {
  const auto left_hints = operand_hints(frame, statement.left);
  const auto right_hints = operand_hints(frame, statement.right);
  auto left = TRY(evaluate_operand(frame, statement.left));
  auto right = TRY(evaluate_operand(frame, statement.right));
  if (statement.op != BinaryOp::is) {
    if (left.is_object()) left = TRY(plain_value_of(frame, std::move(left)));
    if (right.is_object()) right = TRY(plain_value_of(frame, std::move(right)));
  }
  const OperandFacts facts{left_hints.boolean, right_hints.boolean, left_hints.integral && right_hints.integral,
                           left_hints.numeric, right_hints.numeric, left_hints.string, right_hints.string};
  auto result = TRY(binary_op(statement.op, left, right, frame.locale(), facts, frame.module.compare_mode()));
  const auto hints = result_hints(statement.op, left_hints, right_hints, result);
  frame.set_temp(statement.dest, std::move(result), hints);
  return {};
}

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
  if (auto& slot = frame.local(statement.variable.slot); !slot.bound) slot.bind(Variant::nothing());
  return {};
}

}  // namespace

Fallible<void> execute_statement(Frame& frame, const IrStatement& statement) {
  return std::visit([&](const auto& kind) { return execute(frame, kind); }, statement);
}

}  // namespace korvelin::vba
