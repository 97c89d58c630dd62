#include "vba/interpreter/calls/procedure_call.h"

#include <algorithm>
#include <string>
#include <utility>

#include "vba/interpreter/calls/parameters.h"
#include "vba/interpreter/execution/host_access.h"
#include "vba/interpreter/execution/step_loop.h"
#include "vba/runtime/values/array.h"

namespace korvelin::vba {
namespace {

struct Loan {
  Slot* lender;
  Slot* borrower;
};

bool passes_by_reference(const IrParameter& parameter) {
  return !parameter.by_val && parameter.kind != IrParameter::Kind::param_array;
}

// An array shared with the caller's variable would be cloned by the callee's first write, on every call. So a local
// gives its value up for the length of the call. Nobody can tell: the caller is not running, and when the call fails
// a caller that cannot trap the error ends too.
std::vector<Loan> lend_arrays(Frame& caller, Frame& callee, const CallArguments& arguments) {
  std::vector<Loan> loans;
  if (caller.errors.can_trap()) return loans;
  const auto& parameters = callee.procedure.ir->parameters;
  for (std::size_t i = 0; i < std::min(parameters.size(), arguments.sources.size()); ++i) {
    const auto& source = arguments.sources[i];
    if (source.target != IrArgument::Target::variable || !passes_by_reference(parameters[i])) continue;
    const auto& binding = caller.binding(source.variable);
    auto& lender = caller.local(source.variable);
    auto& borrower = callee.local(parameters[i].slot);
    const bool is_aggregate = lender.value.is_array() || lender.value.is(VariantKind::record);
    if (!is_aggregate || binding.is_static || binding.is_constant || !lender.value.is_copy_of(borrower.value)) continue;
    lender.value = {};
    loans.push_back({&lender, &borrower});
  }
  return loans;
}

// The binding leaves the values of a ParamArray in `arguments`, to compare with.
Fallible<void> write_back_param_array(Frame& caller, const CallArguments& arguments, std::size_t first,
                                      const Variant& list) {
  if (!list.is_array()) return {};
  const auto& array = list.as_array();
  for (auto position = first; position < std::min(arguments.values.size(), first + array.elements.size()); ++position) {
    const auto& item = array.elements[position - first];
    if (!item.is_copy_of(arguments.values[position])) TRY(write_back(caller, arguments, position, item));
  }
  return {};
}

Fallible<void> write_back_parameters(Frame& caller, Frame& callee, const CallArguments& arguments) {
  const auto& parameters = callee.procedure.ir->parameters;
  for (std::size_t i = 0; i < std::min(parameters.size(), arguments.sources.size()); ++i) {
    const auto& slot = callee.local(parameters[i].slot);
    if (!slot.changed || parameters[i].by_val) continue;
    TRY(passes_by_reference(parameters[i]) ? write_back(caller, arguments, i, slot.value)
                                           : write_back_param_array(caller, arguments, i, slot.value));
  }
  return {};
}

Fallible<void> prepare(Frame& callee, CallArguments& arguments) {
  auto& interpreter = callee.interpreter;
  if (const auto limit = interpreter.settings.max_call_depth; interpreter.depth >= limit) {
    return fail(RunFailure{RuntimeErrorKind::call_depth, std::to_string(limit)});
  }
  TRY(bind_parameters(callee, arguments.values));
  return check_module_entry(interpreter, callee.module);
}

}  // namespace

Fallible<void> call_in_frame(Frame& caller, Frame& callee, CallArguments& arguments) {
  TRY(prepare(callee, arguments));
  const auto loans = lend_arrays(caller, callee, arguments);
  auto& interpreter = caller.interpreter;
  ++interpreter.depth;
  auto outcome = run_steps(callee);
  --interpreter.depth;
  TRY(check_module_entry(interpreter, caller.module));
  if (!outcome) return outcome;
  for (const auto& loan : loans) loan.lender->value = loan.borrower->value;
  return write_back_parameters(caller, callee, arguments);
}

Fallible<Variant> call_procedure(Frame& caller, const Callee& callee, CallArguments arguments) {
  Frame frame(caller.interpreter, callee);
  TRY(call_in_frame(caller, frame, arguments));
  return std::move(frame.local(own_name_slot).value);
}

Fallible<void> check_module_entry(Interpreter& interpreter, const LinkedModule& module) {
  if (!interpreter.host) return {};
  return trappable(interpreter.host->check_module_entry(module.name(), module.kind() == ModuleKind::document));
}

}  // namespace korvelin::vba
