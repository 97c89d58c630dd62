/*
 * Takes the first step of a path whose root is a name rather than a variable. walk_named_root
 * settles what the name means, and the order of its tests decides which meaning wins. A handler
 * gives the path a root value from which the walker goes on, finishes it with a result, fails, or
 * declines it, which leaves it to the host. Offsets count from the first step not yet taken. A
 * handler has to decline before it moves arguments out, since object_path reads the same steps.
 */
#include "vba/interpreter/paths/named_roots.h"

#include <fmt/format.h>

#include <string>
#include <utility>

#include "support/ascii.h"
#include "support/names.h"
#include "support/text.h"
#include "support/utf.h"
#include "vba/interpreter/calls/application.h"
#include "vba/interpreter/calls/library_call.h"
#include "vba/interpreter/calls/procedure_call.h"
#include "vba/interpreter/execution/operands.h"
#include "vba/interpreter/objects/controls.h"
#include "vba/interpreter/paths/form_paths.h"
#include "vba/interpreter/paths/members.h"
#include "vba/interpreter/paths/walker.h"
#include "vba/runtime/library/named_constants.h"

namespace korvelin::vba {
namespace {

// Whether the steps from the offset on are one member, read or called.
bool is_last_call(Path& path, std::size_t offset) {
  // `Debug.Print x` is a member and its argument list: 0 + 2 equals the 2 steps, so it passes.
  // `VBA.Left(s).Name` has three steps and does not.
  return !path.assigned && path.is_member_at(offset) && offset + path.call_length(offset) == path.steps().size();
}

Advance walk_me(Path& path) {
  auto& frame = path.frame;
  // Me goes on as a value when it stands alone, is a form, or is followed directly by an argument
  // list. Otherwise `Me.member` is looked up in the running module, private members included.
  if (auto me = me_value(frame); me && (path.steps().empty() || me->is(VariantKind::user_form) || path.index_at(0))) {
    return path.continue_from(std::move(*me), path.root_text(), 0);
  }
  return walk_module_member(path, frame.module, frame.instance, Visibility::all);
}

Advance walk_call_result(Path& path, const LinkedProcedure& procedure) {
  auto result = TRY(call_procedure(path.frame, path.frame.callee(procedure), path.take_arguments(0)));
  if (path.steps().size() == 1 && !path.assigned) return path.finish(std::move(result));
  // A record that a call returns lies in the path's own slot, where an assignment to its field
  // would be lost, so it may be read but not assigned. An object may be both.
  const bool has_members = result.is(VariantKind::record) ? !path.assigned : result.is_object();
  // A single step gets this far only in an assignment such as `F(1) = 2`; a plain call has
  // finished above.
  if (!has_members || result.is(VariantKind::nothing) || path.steps().size() == 1) {
    return fail(path.pending("call-result-path: "));
  }
  return path.continue_from(std::move(result), root_label::call_result, 1);
}

// `Split(text)(0)`, or the call alone as the collection of a For Each.
Advance walk_library_result(Path& path) {
  const auto steps = path.steps();
  const bool is_indexed = steps.size() == 2 && steps[1].is_final_call && steps[1].arguments.named.empty();
  if (path.assigned || (steps.size() > 1 && !is_indexed)) return Progress::declined;
  // As in a call on its own: the library's functions bind no named arguments, and leaving them out would call the
  // function with other values than the program gave.
  if (!path.index_at(0)->arguments.named.empty()) {
    return fail(feature_pending(fmt::format("named-arguments:{}", path.root_text())));
  }
  auto result = *TRY(call_library(path.frame, path.root_symbol()->library, path.root_text(), path.values_at(0)));
  if (is_indexed && !result.is_array()) return fail(path.pending("call-result-index: "));
  // With one list this finishes. With an index the array becomes the root, and the walker's next
  // round applies the index.
  return path.continue_or_finish(std::move(result), root_label::call_result, 1);
}

std::optional<Variant> enum_member(Interpreter& interpreter, const LinkedModule& module, std::string_view type,
                                   const std::string& member) {
  for (const auto& enumeration : module.ir().enums) {
    // The enumeration lists the keys of its members, but their values lie with the module's
    // constants, hence the second lookup. A member without a value there does not end the search.
    if (!equal_ignoring_ascii_case(enumeration.name.key, type) || !contains(enumeration.member_keys, member)) continue;
    if (const auto* value = interpreter.constants.find(module.index, member)) return *value;
  }
  return std::nullopt;
}

std::optional<Variant> qualified_enum_value(Path& path) {
  auto& interpreter = path.frame.interpreter;
  if (path.steps().size() != 1 || !is_last_call(path, 0)) return std::nullopt;
  const auto& member = path.steps().front().word->key;
  // A member that is no public constant leaves before the modules are scanned. Otherwise
  // `Color.Red` tries the enumerations of the running module, then the modules in program order,
  // where the first match wins.
  if (!interpreter.constants.find_public(member)) return std::nullopt;
  if (auto own = enum_member(interpreter, path.frame.module, path.root_text(), member)) return own;
  for (const auto& module : interpreter.program.modules()) {
    if (auto value = enum_member(interpreter, module, path.root_text(), member)) return value;
  }
  return std::nullopt;
}

Advance debug_print(Path& path) {
  std::vector<std::string> texts;
  std::size_t length = 0;
  for (const auto& value : path.values_at(1)) {
    texts.push_back(value.is_string() ? to_utf8(value.as_string()) : value.describe());
    // The running total is checked after each value, so texts of 3 and 4 bytes ask for 3 and then
    // 7.
    TRY(require_text_memory(length += texts.back().size()));
  }
  // Without a host the text is dropped and the statement still succeeds.
  if (auto* host = path.frame.interpreter.host) host->debug_print(join(texts, " "));
  return path.finish();
}

Advance debug_assert(Path& path) {
  const auto values = path.values_at(1);
  // An empty argument list passes, and only the first value is tested.
  if (values.empty() || TRY(values.front().to_boolean(path.frame.locale()))) return path.finish();
  return fail(vba_error(ErrorNumber::unsupported_member,
                        fmt::format("{}: условие Debug.Assert не выполнено; живой VBA останавливает макрос и"
                                    "                      открывает редактор, а редактора у этого прогона нет",
                                    path.text())));
}

Advance walk_debug(Path& path) {
  if (!is_last_call(path, 0)) return Progress::declined;
  if (path.steps().front().is_member("print")) return debug_print(path);
  return path.steps().front().is_member("assert") ? debug_assert(path) : Progress::declined;
}

// `VBA.Left(…)`, `Strings.Left(…)`, `VBA.Strings.Left(…)` and `VBA.vbCrLf`.
Advance walk_library_module(Path& path) {
  const auto steps = path.steps();
  // `VBA.Strings.Left(s, 2)` has the steps Strings, Left and the list, so the function is at 1,
  // and 1 + 2 makes 3. In `VBA.Left(s, 2)` the first member names no library module, so the
  // function is at 0.
  const bool has_two_qualifiers = equal_ignoring_ascii_case(path.root_text(), "VBA") && path.is_member_at(0) &&
                                  LibraryName(steps.front().word->key).special == Special::library_module;
  const std::size_t at = has_two_qualifiers ? 1 : 0;
  if (!is_last_call(path, at) || !steps.back().arguments.named.empty()) return Progress::declined;
  const auto& word = *steps[at].word;
  if (auto constant = path.index_at(at + 1) ? std::nullopt : lookup_named_constant(word.key))
    return path.finish(*constant);
  const LibraryName name(word.key);
  if (name.special == Special::call_by_name) {
    return path.finish(TRY(run_callbyname(path.frame, path.take_arguments(at + 1).values, path.wanted)));
  }
  if (!name.is_function() && !name.clock) return Progress::declined;
  return path.finish(*TRY(call_library(path.frame, name, word.text, path.values_at(at + 1))));
}

Advance walk_application(Path& path) {
  if (!is_last_call(path, 0)) return Progress::declined;
  const auto& member = path.steps().front();
  if (member.is_member("run")) return path.finish(TRY(application_run(path.frame, path.take_arguments(1).values)));
  // Tested before the arguments are moved out, so that a declined path still has them.
  if (!member.is_member("ontime")) return Progress::declined;
  auto arguments = path.take_arguments(1);
  return path.finish(TRY(application_on_time(path.frame, arguments, path.text())));
}

Advance walk_module(Path& path, const LinkedModule& module) {
  if (module.kind() == ModuleKind::form) return walk_form(path, {module.index});
  if (module.kind() == ModuleKind::class_module) return Progress::declined;
  return walk_module_member(path, module, std::nullopt, Visibility::public_only);
}

// The program's own names win over these.
Advance walk_library_root(Path& path) {
  switch (path.root_symbol()->library.special) {
    case Special::debug:
      return walk_debug(path);
    case Special::library_module:
      return walk_library_module(path);
    case Special::application:
      return walk_application(path);
    default:
      return Progress::declined;
  }
}

}  // namespace

Advance walk_named_root(Path& path) {
  auto& frame = path.frame;
  const auto& symbol = *path.root_symbol();
  if (symbol.library.special == Special::me) return walk_me(path);
  if (frame.module.kind() == ModuleKind::form) {
    // Inside a form, a control's name comes before procedures, enumerations and modules. A name
    // that is no control falls through to them.
    auto control = make_control_reference(frame.interpreter, {frame.module.index, frame.instance}, path.root_text());
    if (control) return path.continue_from(std::move(*control), path.root_text(), 0);
  }
  // An argument list makes the name a call: the program's procedure comes first, then the library
  // function.
  if (path.index_at(0)) {
    if (const auto* procedure = symbol.procedures.for_reading()) return walk_call_result(path, *procedure);
    return symbol.library.is_function() ? walk_library_result(path) : Progress::declined;
  }
  // An enumeration's member is tried before a module of the same name.
  if (auto value = qualified_enum_value(path)) return path.finish(std::move(*value));
  return symbol.module ? walk_module(path, *symbol.module) : walk_library_root(path);
}

}  // namespace korvelin::vba
