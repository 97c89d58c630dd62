/*
 * Carries out Application.Run and Application.OnTime, and fires the workbook's events around a
 * save. Both calls take the macro's name through the same steps: macro_name trims it,
 * without_workbook strips a prefix that names this workbook, and find_macro looks the rest up in
 * the project. Run then calls the procedure at once, while OnTime hands the host a request that
 * names it. Failures travel back through TRY, so a later step can rely on the earlier ones.
 */
#include "vba/interpreter/calls/application.h"

#include <fmt/format.h>

#include <algorithm>
#include <optional>
#include <string>
#include <utility>

#include "support/ascii.h"
#include "support/text.h"
#include "support/utf.h"
#include "vba/interpreter/calls/procedure_call.h"
#include "vba/interpreter/execution/host_access.h"

namespace korvelin::vba {
namespace {

constexpr std::int32_t argument_not_optional = 449;
constexpr std::int32_t application_error = 1004;
constexpr std::int32_t error_value = 2015;  // #VALUE!

// The order matters: application_on_time reads the bound values by these positions, 0 to 3.
constexpr std::string_view on_time_parameters[] = {"earliesttime", "procedure", "latesttime", "schedule"};

// What differs in the messages of the two calls. The remark follows the bracketed workbook name,
// so Run's message goes on to say why it refuses, and OnTime's ends at the bracket.
struct Starter {
  std::string_view member;
  std::string_view other_workbook_remark;
};

constexpr Starter run_starter{"Run", ", and this run holds only its own project"};
constexpr Starter on_time_starter{"OnTime", ""};

VbaError starter_error(const Starter& starter, std::string_view problem) {
  return {application_error, fmt::format("Application.{} {}", starter.member, problem)};
}

bool is_this_workbook(Interpreter& interpreter, std::string_view name) {
  // A name that cannot be read or is not a string counts as no match, so the macro is refused
  // rather than looked up here.
  const auto own = host_read(interpreter, ObjectPath{PathStep::root("ThisWorkbook"), PathStep::member("Name")});
  return own && own->is_string() && equal_ignoring_ascii_case(to_utf8(own->as_string()), name);
}

// The caller must have checked that `given` is a string. A name of nothing but spaces is trimmed
// to empty and fails.
Fallible<std::string> macro_name(const Starter& starter, const Variant& given) {
  std::string name(trim(to_utf8(given.as_string())));
  if (name.empty()) return fail(starter_error(starter, "needs the name of a procedure to run"));
  return name;
}

// `'Book'!Name` must name the host's own document.
Fallible<std::string> without_workbook(Interpreter& interpreter, const Starter& starter, const std::string& name) {
  const auto parts = split_once(name, '!');
  if (!parts) return name;
  auto workbook = parts->first;
  while (workbook.starts_with('\'')) workbook.remove_prefix(1);
  while (workbook.ends_with('\'')) workbook.remove_suffix(1);
  // For 'Book1.xlsm'!Module1.Go in a workbook named Book1.xlsm this gives Module1.Go. The result
  // is a copy, because the parts are views into `name`, which the callers overwrite with it.
  if (is_this_workbook(interpreter, workbook)) return std::string(parts->second);
  return fail(starter_error(
      starter, fmt::format("names a procedure of another workbook ({}){}", workbook, starter.other_workbook_remark)));
}

// `Name` or `Module.Name`.
Fallible<const LinkedProcedure*> find_macro(Frame& frame, const Starter& starter, std::string_view name,
                                            std::size_t argument_count) {
  const auto& program = frame.interpreter.program;
  Overloads overloads;
  // A bare name is looked up as the calling module sees it, a qualified one in the named module
  // alone. An unknown module leaves `overloads` as it was made, and the lookup below then decides.
  if (const auto parts = split_once(name, '.'); !parts) {
    overloads = program.visible_procedures(frame.module, ascii_lowercase(name));
  } else if (const auto* module = program.find_module(parts->first)) {
    overloads = module->find_procedures(ascii_lowercase(parts->second));
  }
  if (const auto* procedure = overloads.for_reading(argument_count)) return procedure;
  return fail(starter_error(starter, fmt::format("cannot find a procedure named '{}' in this project", name)));
}

Fallible<void> check_arity(const LinkedProcedure& procedure, std::size_t count, std::string_view name) {
  // A parameter array lifts the upper bound but not the lower one. With two required parameters
  // and one optional, 2 or 3 arguments pass, 4 are too many and 1 gives error 449.
  if (count > procedure.arity() && !procedure.has_param_array()) return fail(ErrorNumber::wrong_arguments);
  const auto required = std::ranges::count(procedure.ir->parameters, IrParameter::Kind::required, &IrParameter::kind);
  if (std::cmp_less(count, required))
    return fail(VbaError{argument_not_optional, fmt::format("Argument not optional: {}", name)});
  return {};
}

// Empty counts as left out too, so such an argument leaves the request's default in place.
bool is_given(const Variant& value) { return !value.is_empty() && !value.is_missing(); }

Fallible<bool> events_enabled(Interpreter& interpreter) {
  const ObjectPath path{PathStep::root("Application"), PathStep::member("EnableEvents")};
  // The capability is checked before the read, so its error is the one reported. A value that is
  // not Boolean is an error as well and is not taken as True or False.
  TRY(check_host_capability(interpreter, path));
  const auto enabled = TRY(host_read(interpreter, path));
  if (!enabled.is(VariantKind::boolean))
    return fail(feature_pending("Application.EnableEvents did not return Boolean"));
  return enabled.as_boolean();
}

// Tells whether the handler, if it ran, left True in its last parameter.
Fallible<bool> fire_workbook_event(Frame& frame, const std::string& key, std::size_t argument_count) {
  auto& interpreter = frame.interpreter;
  const auto* workbook = interpreter.program.find_module("ThisWorkbook");
  const auto* handler =
      workbook && workbook->kind() == ModuleKind::document ? workbook->find_procedures(key).any() : nullptr;
  // The host is asked about events after a handler is found, so a project without one does not
  // depend on that property.
  if (!handler || !TRY(events_enabled(interpreter))) return false;
  // The frame is built here because the handler's last parameter is read from it after the call.
  // For two arguments both start as False, and a handler that sets the second to True makes this
  // return true.
  Frame callee(interpreter, {*handler});
  CallArguments arguments{.values = std::vector(argument_count, Variant::boolean(false))};
  TRY(call_in_frame(frame, callee, arguments));
  const auto& parameters = handler->ir->parameters;
  return !parameters.empty() && callee.local(parameters.back().slot).value == Variant::boolean(true);
}

}  // namespace

Fallible<Variant> application_run(Frame& frame, std::vector<Variant> values) {
  // This is handed back as a value and not raised, so the calling code goes on with an error value
  // in hand.
  if (values.empty() || !values.front().is_string()) return Variant::error(error_value);
  auto name = TRY(macro_name(run_starter, values.front()));
  name = TRY(without_workbook(frame.interpreter, run_starter, name));
  // The name must go before the lookup, which counts what is left: Run "Add", 2, 3 looks for a
  // procedure that takes two arguments.
  values.erase(values.begin());
  const auto& procedure = *TRY(find_macro(frame, run_starter, name, values.size()));
  TRY(check_arity(procedure, values.size(), name));
  return call_procedure(frame, frame.callee(procedure), {.values = std::move(values)});
}

Fallible<Variant> application_on_time(Frame& frame, CallArguments& arguments, std::string_view path_text) {
  auto& values = arguments.values;
  if (arguments.count() > std::size(on_time_parameters) ||
      bind_named_arguments(arguments, on_time_parameters, Repeated::refused)) {
    return fail(ErrorNumber::wrong_arguments);
  }
  // Padding to four makes every index below valid, and an argument that was left out reads as
  // missing.
  values.resize(std::size(on_time_parameters), Variant::missing());
  if (values[0].is_missing() || values[1].is_missing()) return fail(ErrorNumber::wrong_arguments);

  OnTimeRequest request;
  request.earliest_time = TRY(values[0].to_double(frame.locale()));
  if (!values[1].is_string()) return fail(ErrorNumber::type_mismatch);
  auto name = TRY(macro_name(on_time_starter, values[1]));
  if (is_given(values[2])) request.latest_time = TRY(values[2].to_double(frame.locale()));
  if (is_given(values[3])) request.schedule = TRY(values[3].to_boolean(frame.locale()));
  name = TRY(without_workbook(frame.interpreter, on_time_starter, name));
  const auto& procedure = *TRY(find_macro(frame, on_time_starter, name, 0));
  // The name is resolved now and sent as Module.Name, so an unknown macro fails at this call and
  // the host need not know which module asked.
  request.procedure = procedure.module->name() + '.' + procedure.ir->name;

  if (!frame.interpreter.host) return fail(host_missing(std::string(path_text)));
  TRY(trappable(frame.interpreter.host->on_time(request)));
  return Variant();
}

// True when the handler that runs before the save cancelled it. The event after the save is then
// fired here with False, and its answer is ignored; on a false result that event has not been
// fired.
Fallible<bool> workbook_save_is_cancelled(Frame& frame) {
  if (!TRY(fire_workbook_event(frame, "workbook_beforesave", 2))) return false;
  TRY(fire_workbook_event(frame, "workbook_aftersave", 1));
  return true;
}

}  // namespace korvelin::vba
