#include "vba/interpreter/calls/library_call.h"

#include <fmt/format.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "support/saturating.h"
#include "support/utf.h"
#include "vba/interpreter/calls/intrinsics.h"
#include "vba/interpreter/calls/record_size.h"
#include "vba/interpreter/calls/setting_functions.h"
#include "vba/interpreter/execution/file_statements.h"
#include "vba/interpreter/execution/host_access.h"
#include "vba/interpreter/execution/operands.h"
#include "vba/runtime/values/array.h"

namespace korvelin::vba {
namespace {

using Served = Fallible<std::optional<Variant>>;

Served served(Fallible<Variant> result) { return Served(std::move(result)); }

// None for the arguments that are the library's to measure.
std::optional<Variant> byte_length(const Frame& frame, Special function, Arguments arguments) {
  if (arguments.size() != 1) return std::nullopt;
  const auto& value = arguments.front();
  if (value.is(VariantKind::record)) {
    return Variant::long_integer(TRY_OPTIONAL(record_size(frame.interpreter.program.types(), value.as_record())));
  }
  if (function != Special::len_b) return std::nullopt;
  if (value.is_null()) return value;
  if (!value.is_string()) return std::nullopt;
  return Variant::long_integer(saturating_cast<std::int32_t>(value.as_string().size() * sizeof(char16_t)));
}

Fallible<Variant> free_file(const Frame& frame, std::string_view spelling, Arguments arguments) {
  if (!arguments.empty()) return fail(argument_count_failure(spelling, "0", arguments.size()));
  return free_file_number(frame.interpreter);
}

Fallible<Variant> environment_entry(const Frame& frame, std::string_view spelling, Arguments arguments) {
  const auto& settings = frame.interpreter.settings.library;
  if (!settings.environment)
    return fail(RunFailure{RuntimeErrorKind::environment_source_pending, std::string(spelling)});
  if (arguments.empty()) return fail(argument_count_failure(spelling, "1", 0));
  const auto& key = arguments.front();
  if (key.is_string()) return Variant::string(environ_lookup(settings, to_utf8(key.as_string())).value_or(""));
  const auto position = TRY(key.to_long(settings.locale));
  return Variant::string(environ_entry(settings, position).value_or(""));
}

// What only the program or the host can say of an object's type.
Served object_type(Frame& frame, Special function, Arguments arguments) {
  if (arguments.empty()) return std::nullopt;
  const auto& value = arguments.front();
  if (value.is(VariantKind::form_control) && value.as_control().kind == ControlKind::other) {
    return fail(feature_pending("form-control-type-name: " + value.as_control().name));
  }
  if (function != Special::type_name) return std::nullopt;
  const auto& modules = frame.interpreter.program.modules();
  std::optional<std::string> name;
  if (value.is(VariantKind::class_instance)) name = modules[value.as_instance().class_module].name();
  if (value.is(VariantKind::user_form)) name = modules[value.as_form().module].name();
  if (value.is(VariantKind::host_object) && frame.interpreter.host) name = frame.interpreter.host->type_name(value);
  if (!name) return std::nullopt;
  return Variant::string(*name);
}

template <class Request>
Fallible<Variant> show_dialog(Frame& frame, std::string_view dialog, Fallible<Request> checked,
                              HostAnswer<std::optional<Variant>> (RuntimeHost::*ask)(const Request&)) {
  const auto request = TRY(std::move(checked));
  if (auto* host = frame.interpreter.host) {
    if (auto answer = TRY(trappable((host->*ask)(request)))) return std::move(*answer);
  }
  return fail(interaction_failure(dialog, request.prompt));
}

Served call_special(Frame& frame, Special function, std::string_view spelling, Arguments arguments) {
  switch (function) {
    case Special::typeof_is:
      return served(typeof_is(frame.interpreter.program, arguments));
    case Special::for_start:
      return served(for_start(arguments, frame.locale()));

    case Special::len:
    case Special::len_b:
      return byte_length(frame, function, arguments);
    case Special::free_file:
      return served(free_file(frame, spelling, arguments));
    case Special::environment:
      return served(environment_entry(frame, spelling, arguments));
    case Special::get_setting:
    case Special::save_setting:
    case Special::delete_setting:
    case Special::get_all_settings:
      return served(call_setting_function(frame.interpreter, function, spelling, arguments));
    case Special::array:
      return served(array_from_list({arguments.begin(), arguments.end()}, frame.module.ir().option_base));
    case Special::type_name:
    case Special::type_query:
      return object_type(frame, function, arguments);
    case Special::msgbox:
      return served(show_dialog(frame, "MsgBox", msgbox_arguments(arguments, frame.locale()), &RuntimeHost::msgbox));
    case Special::inputbox:
      return served(
          show_dialog(frame, "InputBox", inputbox_arguments(arguments, frame.locale()), &RuntimeHost::inputbox));
    case Special::do_events:
      return Variant::integer(0);
    default:
      return std::nullopt;
  }
}

bool takes_objects(const LibraryName& name) {
  return name.special == Special::type_name || name.special == Special::type_query ||
         name.builtin->family == BuiltinFamily::date;
}

}  // namespace

Served call_library(Frame& frame, const LibraryName& name, std::string_view spelling, Arguments arguments) {
  auto& interpreter = frame.interpreter;
  const auto& settings = interpreter.settings.library;
  if (name.special != Special::none) {
    if (auto result = TRY(call_special(frame, name.special, spelling, arguments))) return result;
  }
  if (name.clock) return served(clock_builtin(*name.clock, spelling, arguments, settings, interpreter.rnd));
  if (!name.builtin) return std::nullopt;
  std::vector<Variant> plain;
  if (!takes_objects(name) && std::ranges::any_of(arguments, &Variant::is_object)) {
    for (const auto& argument : arguments) plain.push_back(TRY(plain_value_of(frame, argument)));
    arguments = plain;
  }
  return served(call_builtin(*name.builtin, arguments, settings, frame.module.compare_mode()));
}

Served call_unqualified_library(Frame& frame, const Symbol& symbol, std::string_view spelling, Arguments arguments) {
  if (symbol.library.clock && symbol.variable && symbol.variable->declaration) {
    return fail(feature_pending(fmt::format("unresolved-module-variable: {}", spelling)));
  }
  return call_library(frame, symbol.library, spelling, arguments);
}

}  // namespace korvelin::vba
