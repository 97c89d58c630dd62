/*
 * Drives one activation of a procedure from its first block until it returns or fails. A Position,
 * a block and an index into it, is handed from step to step: statements advance the index, and the
 * block's terminator names the next block. An error in a statement or a branch condition goes to
 * trap_error, which yields the position to go on from or a failure that ends the activation. Steps
 * are counted in the interpreter, so nested activations draw on the same budget and cancel token.
 */
#include "vba/interpreter/execution/step_loop.h"

#include <optional>
#include <string_view>
#include <utility>

#include "vba/interpreter/execution/error_handling.h"
#include "vba/interpreter/execution/operands.h"
#include "vba/interpreter/execution/statements.h"
#include "vba/runtime/values/coercion.h"
#include "vba/runtime/work_meter.h"

namespace korvelin::vba {
namespace {

// Where the activation goes on; none when it returns.
using Transfer = Fallible<std::optional<Position>>;

std::string_view reason_text(CancelReason reason) {
  if (reason == CancelReason::host_shutdown) return "host-shutdown";
  return reason == CancelReason::step_trigger ? "step-trigger" : "user-request";
}

Fallible<void> check_limits(const Interpreter& interpreter) {
  const auto steps = interpreter.steps;
  // Has to stay ahead of the token: count_step also comes here over the budget without a token,
  // and the line after this test dereferences it. With a budget of 100, step 100 still runs and
  // step 101 fails.
  if (const auto budget = interpreter.settings.instruction_budget; steps > budget) {
    return fail(budget_failure(budget));
  }
  auto& token = *interpreter.settings.cancel_token;
  token.step_count.store(steps, std::memory_order_release);
  const auto threshold = token.threshold.load(std::memory_order_acquire);
  // A threshold of 0 means that none is set. The cancelled flag is read after this, so reaching
  // the threshold stops the run at this same step.
  if (threshold != 0 && steps >= threshold) token.cancel(CancelReason::step_trigger);
  if (!token.cancelled.load(std::memory_order_acquire)) return {};
  return fail(cancelled_failure(reason_text(token.reason), steps));
}

// A step is an entry to a procedure, a statement or a transfer of control.
inline Fallible<void> count_step(Interpreter& interpreter) {
  const auto& settings = interpreter.settings;
  // Without a token, a step within the budget costs an increment and a comparison. With one, each
  // step takes the full check, which also publishes the count.
  if (++interpreter.steps <= settings.instruction_budget && !settings.cancel_token) return {};
  return check_limits(interpreter);
}

Fallible<bool> is_true(Frame& frame, IrValue condition) {
  if (const auto* scalar = peek_scalar(frame, condition); scalar && scalar->is(VariantKind::boolean))
    return scalar->as_boolean();
  // A condition that was never written counts as False here, where evaluate_operand would report
  // malformed IR.
  if (condition.is_temp() && !frame.temp(condition.index).defined) return false;
  const auto value = TRY(evaluate_operand(frame, condition));

  // Null counts as False, and a string is read as Boolean text in the run's locale. Other values
  // are compared with zero unrounded, so 0.5 is True.
  if (value.is_null()) return false;
  if (value.is_string()) return text_to_boolean(value.as_string(), frame.locale());
  return TRY(value.to_double(frame.locale())) != 0;
}

// Widens a position to a Transfer. It never gives the empty one, which would mean a return.
Transfer continue_at(Fallible<Position> position) {
  if (!position) return fail(std::move(position).error());
  return *position;
}

Transfer leave_block(Frame& frame, const Terminator& terminator, Position end) {
  if (const auto* jump = std::get_if<ir::Jump>(&terminator)) return Position{jump->target};
  if (const auto* branch = std::get_if<ir::Branch>(&terminator)) {
    auto taken = is_true(frame, branch->condition);
    // The end position has an index one past the last statement, so trap_error learns that the
    // terminator failed and not a statement.
    if (!taken) return continue_at(trap_error(frame, std::move(taken).error(), end));
    return Position{*taken ? branch->then_block : branch->else_block};
  }
  if (const auto* statement = std::get_if<ir::Resume>(&terminator)) return continue_at(resume(frame, *statement));
  // End travels as a failure that is not passed to trap_error here, so it leaves this activation
  // without meeting its handlers.
  if (std::holds_alternative<ir::EndRun>(terminator)) return fail(EndRun{});
  if (const auto* unlowered = std::get_if<ir::Unlowered>(&terminator)) {
    return fail(unsupported_path_failure(unlowered->code, unlowered->line));
  }
  // What remains is the ordinary return. If an error was still being handled, Err is cleared on
  // the way out.
  if (frame.errors.resume_point) frame.interpreter.err = {};
  return std::nullopt;
}

// The commonest ends of a block, a jump and a branch on a Boolean, which need no evaluating.
std::optional<BlockId> plain_successor(Frame& frame, const Terminator& terminator) {
  if (const auto* jump = std::get_if<ir::Jump>(&terminator)) return jump->target;
  const auto* branch = std::get_if<ir::Branch>(&terminator);
  if (!branch) return std::nullopt;
  const auto* condition = peek_scalar(frame, branch->condition);
  // The peek leaves the temporary intact, so leave_block can still evaluate the condition.
  if (!condition || !condition->is(VariantKind::boolean)) return std::nullopt;
  return condition->as_boolean() ? branch->then_block : branch->else_block;
}

// Moves the position to where the activation goes on; false when it returns.
Fallible<bool> go_on(Transfer transfer, Position& at) {
  if (!transfer) return fail(std::move(transfer).error());
  if (!*transfer) return false;
  at = **transfer;
  return true;
}

// Runs the block at the position, and moves the position to where the activation goes on; false when it returns.
Fallible<bool> run_block(Frame& frame, Position& at) {
  // Looked at only on entry to a block, not when resuming in the middle. The extraction uses the
  // redirect up, so the next entry runs the block itself.
  if (at.index == 0 && !frame.block_redirects.empty()) {
    if (const auto redirect = frame.block_redirects.extract(at.block)) {
      at = Position{redirect.mapped()};
      return true;
    }
  }
  const auto& block = frame.procedure.ir->blocks[at.block];
  for (; at.index < block.statements.size(); ++at.index) {
    // A spent budget or a cancellation returns directly instead of going through trap_error, so no
    // handler of this activation sees it.
    TRY(count_step(frame.interpreter));
    if (auto done = execute_statement(frame, block.statements[at.index]); !done) {
      // The index has not moved yet, so the position passed on is that of the failing statement.
      return go_on(continue_at(trap_error(frame, std::move(done).error(), at)), at);
    }
  }
  if (const auto next = plain_successor(frame, block.terminator)) {
    at = Position{*next};
    return true;
  }
  return go_on(leave_block(frame, block.terminator, at), at);
}

}  // namespace

Fallible<void> run_steps(Frame& frame) {
  Position at{};
  for (bool goes_on = true; goes_on;) {
    // Counts the entry and each later pass to another block, while run_block counts the
    // statements. A block of three statements costs four steps, and a loop of empty blocks still
    // uses up the budget.
    TRY(count_step(frame.interpreter));
    goes_on = TRY(run_block(frame, at));
  }
  return {};
}

}  // namespace korvelin::vba
