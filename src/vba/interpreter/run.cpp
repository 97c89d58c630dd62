/*
 * Runs one macro from lookup to result. It finds the entry procedure, prepares the storage of all
 * modules, binds the arguments, runs the steps and turns the way the run ended into an outcome.
 * Errors travel upwards as return values until they are sorted into VBA errors and other failures,
 * and a cancel token, if given, is told of the start and the end.
 */
#include "vba/interpreter/run.h"

#include <fmt/format.h>

#include <algorithm>
#include <span>
#include <utility>

#include "support/ascii.h"
#include "vba/interpreter/calls/parameters.h"
#include "vba/interpreter/calls/procedure_call.h"
#include "vba/interpreter/execution/step_loop.h"
#include "vba/interpreter/state/initial_values.h"
#include "vba/runtime/work_meter.h"

namespace korvelin::vba {
namespace {

Result<const LinkedProcedure*, RunFailure> find_entry(const Program& program, const MacroCall& call) {
  const auto* module = program.find_module(call.module);
  if (!module)
    return fail(RunFailure{RuntimeErrorKind::unknown_procedure, fmt::format("{}.{}", call.module, call.procedure)});
  // A diagnostic in any module stops the run, even if the entry never uses that module. It is
  // checked before the procedure is looked up, so it is reported ahead of an unknown procedure.
  for (const auto& compiled : program.compiled()) {
    if (compiled.ir.diagnostics.empty()) continue;
    const auto& first = compiled.ir.diagnostics.front();
    if (compiled.ir.refused) return fail(refused_compile_failure(compiled.name, first.message));
    return fail(compile_failure(compiled.name, first.line, first.source, first.message));
  }
  // Looks only among the module's own procedures and takes the first of that name, whatever its
  // kind or parameters.
  if (const auto* procedure = module->find_procedures(ascii_lowercase(call.procedure)).any()) return procedure;
  return fail(RunFailure{RuntimeErrorKind::unknown_procedure, std::string(call.procedure)});
}

// The entry procedure does not count towards the call depth.
Fallible<Completed> run_entry(Interpreter& interpreter, const LinkedProcedure& entry, std::span<Variant> arguments) {
  for (const auto& module : interpreter.program.modules()) {
    // An enumeration that overflows surfaces as a VBA overflow error before any code of the entry
    // runs.
    if (std::ranges::any_of(module.ir().enums, &EnumDecl::overflows)) return fail(ErrorNumber::overflow);
    TRY(reset_module_storage(interpreter, module, interpreter.modules[module.index]));
  }
  TRY(check_module_entry(interpreter, *entry.module));
  Frame frame(interpreter, {entry});
  TRY(bind_parameters(frame, arguments));
  TRY(run_steps(frame));
  const auto& result = frame.local(own_name_slot);
  // A result that was never bound completes the run without a value.
  return result.bound ? Completed{result.value} : Completed{};
}

RunOutcome outcome_of(Fallible<Completed> run) {
  if (run) return std::move(*run);
  if (const auto* error = run.error().vba()) return *error;
  if (const auto* failure = run.error().failure()) return *failure;
  // An early end that is neither a VBA error nor a failure counts as completion without a value.
  return Completed{};
}

RunResult run_program(const Program& program, MacroCall& call, const RunSettings& settings, RuntimeHost* host) {
  const auto entry = find_entry(program, call);
  if (!entry) return {.outcome = entry.error(), .settings_store = settings.settings_store};
  // Declared before the interpreter and therefore destroyed after it; the meter comes last because
  // it refers to the interpreter's step count.
  RunHeap heap(settings.memory_allowance);
  Interpreter interpreter(program, settings, host);
  WorkMeter meter(interpreter.steps, settings.instruction_budget);
  // Kept in a variable so that the run is over before the state is moved out of the interpreter
  // below.
  auto outcome = outcome_of(run_entry(interpreter, **entry, call.arguments));
  return {std::move(outcome), std::move(interpreter.err), std::move(interpreter.settings_store),
          std::move(interpreter.audit)};
}

}  // namespace

RunResult run_macro(const Program& program, MacroCall call, const RunSettings& settings, RuntimeHost* host) {
  const auto publish = [&](CancelState state) {
    // The release order lets a thread that reads the state with acquire also see what this one
    // wrote before.
    if (settings.cancel_token) settings.cancel_token->state.store(state, std::memory_order_release);
  };
  publish(CancelState::running);
  auto result = run_program(program, call, settings, host);
  // By now the interpreter and its heap are already destroyed.
  publish(CancelState::finished);
  return result;
}

}  // namespace korvelin::vba
