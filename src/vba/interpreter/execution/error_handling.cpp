#include "vba/interpreter/execution/error_handling.h"

#include <optional>
#include <string>
#include <utility>

#include "support/overloaded.h"
#include "vba/interpreter/execution/operands.h"

namespace korvelin::vba {
namespace {

constexpr std::int32_t largest_error_number = 65535;

Position skip_region(Frame& frame, const Region& region, BlockId block) {
  return match(
      region.construct, [](Region::ConditionTarget condition) { return Position{condition.target}; },
      [&](Region::WithObject with) {
        frame.set_temp(with.object, Variant::nothing());
        return Position{block, region.span.end};
      },
      [&](Region::ForInit loop) {
        frame.block_redirects[loop.increment] = loop.exit;
        return Position{loop.body};
      });
}

// An error in the condition of an If goes on in its Then part, and one in the head of a For Each in its body.
std::optional<Position> enter_guarded_block(Frame& frame, const IrBlock& block) {
  if (const auto* branch = std::get_if<ir::Branch>(&block.terminator)) return Position{branch->then_block};
  const auto* jump = std::get_if<ir::Jump>(&block.terminator);
  const auto* start = block.statements.empty() ? nullptr : std::get_if<ir::ForEachStart>(&block.statements.back());
  if (!jump || !start) return std::nullopt;
  const auto* test = std::get_if<ir::Branch>(&frame.procedure.ir->blocks[jump->target].terminator);
  if (!test) return std::nullopt;
  frame.enumerations[start->iterator].emplace();
  return Position{test->then_block};
}

Position retry_position(const Frame& frame, Position at) {
  const auto& block = frame.procedure.ir->blocks[at.block];
  if (const auto* span = block.find_statement_span(at.index)) return {at.block, span->start};
  if (const auto* region = block.find_region(at.index)) return {at.block, region->span.start};
  return {at.block, block.end_of_previous_span(at.index)};
}

Fallible<Position> next_position(Frame& frame, Position at) {
  const auto& block = frame.procedure.ir->blocks[at.block];
  if (const auto* span = block.find_statement_span(at.index)) return Position{at.block, span->end};
  if (const auto* region = block.find_region(at.index)) return skip_region(frame, *region, at.block);
  if (const auto position = enter_guarded_block(frame, block)) return *position;
  return fail(resume_point_failure(frame.procedure.ir->name, at.block, at.index));
}

std::string source_of(Frame& frame, const VbaError& error, Position at) {
  auto& interpreter = frame.interpreter;
  auto source = std::exchange(interpreter.pending_source, std::nullopt);
  if (!source && interpreter.host) {
    source = interpreter.host->error_source(error, {frame.procedure.ir->name, at.block, at.index});
  }
  if (source) return std::move(*source);
  const bool passes_on = interpreter.err.number == error.number && interpreter.err.description == error.description;
  return passes_on ? interpreter.err.source : interpreter.settings.project_name;
}

Fallible<std::optional<std::string>> optional_text(Frame& frame, std::optional<IrValue> operand) {
  if (!operand) return std::nullopt;
  const auto value = TRY(evaluate_operand(frame, *operand));
  if (value.is_missing()) return std::nullopt;
  return TRY(value.to_text(frame.locale())).utf8();
}

}  // namespace

Fallible<Position> trap_error(Frame& frame, RunError error, Position at) {
  const auto* trappable = error.vba();
  if (trappable) frame.interpreter.err = {trappable->number, trappable->description, source_of(frame, *trappable, at)};
  if (!trappable || !frame.errors.can_trap()) return fail(std::move(error));
  if (frame.errors.mode == OnErrorMode::resume_next) return next_position(frame, at);
  frame.errors.resume_point = at;
  return Position{frame.errors.handler};
}

Fallible<Position> resume(Frame& frame, const ir::Resume& statement) {
  const auto failed_at = std::exchange(frame.errors.resume_point, std::nullopt);
  if (!failed_at) return fail(ErrorNumber::resume_without_error);
  Position position{statement.label};
  if (statement.mode == ResumeMode::retry) position = retry_position(frame, *failed_at);
  if (statement.mode == ResumeMode::next) position = TRY(next_position(frame, *failed_at));
  frame.interpreter.err = {};
  return position;
}

Fallible<void> execute(Frame& frame, const ir::OnError& statement) {
  frame.errors.mode = statement.mode;
  frame.errors.handler = statement.handler;
  if (statement.mode == OnErrorMode::disable) frame.errors.resume_point.reset();
  frame.interpreter.err = {};
  return {};
}

Fallible<void> execute(Frame& frame, const ir::ErrRead& statement) {
  const auto& err = frame.interpreter.err;
  const auto& text = statement.property == ErrProperty::description ? err.description : err.source;
  frame.set_temp(statement.dest,
                 statement.property == ErrProperty::number ? Variant::long_integer(err.number) : Variant::string(text));
  return {};
}

Fallible<void> execute(Frame& frame, const ir::ErrClear&) {
  frame.interpreter.err = {};
  return {};
}

Fallible<void> execute(Frame& frame, const ir::ErrWrite& statement) {
  auto& err = frame.interpreter.err;
  const auto value = TRY(evaluate_operand(frame, statement.value));
  if (statement.property == ErrProperty::number) {
    err.number = TRY(value.to_long(frame.locale()));
    err.description.clear();
  } else {
    auto& text = statement.property == ErrProperty::description ? err.description : err.source;
    text = TRY(value.to_text(frame.locale())).utf8();
  }
  return {};
}

Fallible<void> execute(Frame& frame, const ir::ErrRaise& statement) {
  const auto value = TRY(evaluate_operand(frame, statement.number));
  auto error = vba_error(TRY(value.to_long(frame.locale())));
  if (error.number == 0 || error.number > largest_error_number) return fail(ErrorNumber::invalid_call);
  if (auto description = TRY(optional_text(frame, statement.description))) error.description = std::move(*description);
  auto& interpreter = frame.interpreter;
  interpreter.pending_source = TRY(optional_text(frame, statement.source)).value_or(interpreter.settings.project_name);
  return fail(std::move(error));
}

}  // namespace korvelin::vba
