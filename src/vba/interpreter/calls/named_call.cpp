#include "vba/interpreter/calls/named_call.h"

#include <fmt/format.h>

#include <utility>

#include "vba/interpreter/calls/declared_api.h"
#include "vba/interpreter/calls/intrinsics.h"
#include "vba/interpreter/calls/library_call.h"
#include "vba/interpreter/calls/procedure_call.h"
#include "vba/interpreter/execution/variables.h"
#include "vba/interpreter/objects/creation.h"
#include "vba/interpreter/paths/containers.h"
#include "vba/interpreter/paths/walker.h"
#include "vba/runtime/regexp/regexp.h"
#include "vba/runtime/sandbox/host_calls.h"

namespace korvelin::vba {
namespace {

constexpr std::string_view msgbox_parameters[] = {"prompt", "buttons", "title", "helpfile", "context"};
constexpr std::string_view inputbox_parameters[] = {"prompt", "title",    "default", "xpos",
                                                    "ypos",   "helpfile", "context"};

RunFailure named_arguments_failure(std::string_view problem, const Name& callee) {
  return feature_pending(fmt::format("named-arguments{}:{}", problem, callee.text));
}

// Of the library's functions only the two dialogs take named arguments.
Fallible<void> place_named_arguments(Frame& frame, const Name& callee, CallArguments& arguments) {
  const auto& symbol = frame.symbol(callee.slot);
  if (const auto* procedure = symbol.procedures.for_reading()) {
    if (procedure->has_param_array()) return fail(named_arguments_failure("-with-paramarray", callee));
    if (arguments.values.size() > procedure->arity())
      return fail(named_arguments_failure("-too-many-positional", callee));
    return bind_named_arguments(arguments, *procedure, Repeated::refused, callee.text);
  }
  std::span<const std::string_view> parameters;
  if (symbol.library.special == Special::msgbox) parameters = msgbox_parameters;
  if (symbol.library.special == Special::inputbox) parameters = inputbox_parameters;
  if (bind_named_arguments(arguments, parameters, Repeated::refused)) return fail(named_arguments_failure("", callee));
  return {};
}

Fallible<void> read_element(Frame& frame, const ir::CallNamed& statement, const Variable& array, Arguments subscripts) {
  AccessStep step{.indices = TRY(index_list(subscripts, frame.locale()))};
  const auto* element = TRY(read_step(array.slot->value, step));
  if (!statement.dest) return {};
  frame.set_temp(*statement.dest, Variant(*element));
  if (frame.tracks_source(*statement.dest))
    frame.set_source(*statement.dest, {array.slot, array.type, {std::move(step)}});
  return {};
}

Fallible<std::optional<Variant>> container_item(Frame& frame, const Variant& container, Arguments arguments) {
  switch (container.kind()) {
    case VariantKind::collection:
      return TRY(collection_item_call(container.as_collection(), arguments, frame.locale()));
    case VariantKind::dictionary:
      return TRY(dictionary_item_call(container.as_dictionary(), arguments));
    case VariantKind::regexp:
      return TRY(container.as_regexp().member({}, arguments, nullptr, frame.locale()));
    default:
      return std::nullopt;
  }
}

// Answers false when the callee names no array and no container.
Fallible<bool> index_variable(Frame& frame, const ir::CallNamed& statement, Arguments arguments) {
  const auto name = statement.callee.slot;
  // In its own body a function's name with arguments is a recursive call, whatever its result holds so far.
  if (name == own_name_slot && frame.procedure.arity() > 0) return false;
  const auto variable = TRY(read_variable(frame, name));
  if (!variable) return false;
  if (variable.slot->value.is_array() && name != own_name_slot) {
    TRY(read_element(frame, statement, variable, arguments));
    return true;
  }
  auto item = TRY(container_item(frame, variable.slot->value, arguments));
  if (item && statement.dest) frame.set_temp(*statement.dest, std::move(*item));
  return item.has_value();
}

Fallible<Variant> call_host(Frame& frame, const Name& callee, const Variant* object, CallArguments& arguments,
                            Wanted wanted) {
  const RunFailure unknown{RuntimeErrorKind::unknown_procedure, callee.text};
  if (!frame.interpreter.host) return fail(unknown);
  const ObjectPath path{object ? PathStep::root_value(*object) : PathStep::root(callee.text),
                        PathStep::call(std::move(arguments.values))};
  TRY(check_host_capability(frame.interpreter, path));
  auto value = host_read(frame.interpreter, path, wanted);
  // A host that faults the subscript, or that was granted the call, knows the name; any other error says it does not.
  if (value || value.error().vba()->number == std::to_underlying(ErrorNumber::subscript_out_of_range)) return value;
  if (classify_host_call(path) || capability_request_of_path(path)) return value;
  return fail(unknown);
}

Fallible<Variant> call_unknown_name(Frame& frame, const Name& callee, CallArguments& arguments, Wanted wanted) {
  const auto variable = find_variable(frame, callee.slot);
  const auto* object = variable && variable.slot->value.is_object() ? &variable.slot->value : nullptr;
  if (object && object->is(VariantKind::class_instance) &&
      frame.interpreter.program.modules()[object->as_instance().class_module].ir().default_member) {
    return call_default_member(frame, callee.text, *object, std::move(arguments));
  }
  return call_host(frame, callee, object, arguments, wanted);
}

Fallible<std::optional<Variant>> call_known_name(Frame& frame, const Name& callee, CallArguments& arguments) {
  const auto& symbol = frame.symbol(callee.slot);
  if (symbol.library.special == Special::mid_assign) return TRY(mid_assign(frame, arguments));
  if (symbol.library.special == Special::create_object)
    return create_builtin_object(frame.interpreter, arguments.values);
  if (symbol.declare) {
    if (auto result = TRY(call_declared_api(frame, *symbol.declare, arguments))) return result;
  }
  return call_unqualified_library(frame, symbol, callee.text, arguments.values);
}

}  // namespace

Fallible<Variant> call_by_name(Frame& frame, const Name& callee, CallArguments& arguments, Wanted wanted) {
  const auto& symbol = frame.symbol(callee.slot);
  if (const auto* procedure = symbol.procedures.for_reading()) {
    return call_procedure(frame, frame.callee(*procedure), std::move(arguments));
  }
  if (symbol.library.special == Special::call_by_name)
    return run_callbyname(frame, std::move(arguments.values), wanted);
  if (auto result = TRY(call_known_name(frame, callee, arguments))) return std::move(*result);
  return call_unknown_name(frame, callee, arguments, wanted);
}

Fallible<void> execute(Frame& frame, const ir::CallNamed& statement) {
  auto arguments = TRY(evaluate_arguments(frame, statement.arguments.positional, statement.arguments.named));
  if (!arguments.named.empty()) {
    TRY(place_named_arguments(frame, statement.callee, arguments));
  } else if (TRY(index_variable(frame, statement, arguments.values))) {
    return {};
  }
  auto result = TRY(call_by_name(frame, statement.callee, arguments, Wanted{statement.object_result}));
  if (!statement.dest) return {};
  auto hints = frame.binding(statement.callee.slot).result_hints;
  hints.integral = hints.integral && result.is_whole();
  frame.set_temp(*statement.dest, std::move(result), hints);
  return {};
}

}  // namespace korvelin::vba
