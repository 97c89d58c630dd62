#include "vba/interpreter/objects/creation.h"

#include <fmt/format.h>

#include <string>
#include <utility>

#include "support/ascii.h"
#include "support/utf.h"
#include "vba/interpreter/calls/procedure_call.h"
#include "vba/interpreter/execution/host_access.h"
#include "vba/interpreter/objects/forms.h"
#include "vba/interpreter/state/initial_values.h"
#include "vba/runtime/regexp/regexp.h"
#include "vba/runtime/values/dictionary.h"

namespace korvelin::vba {
namespace {

struct LibraryClass {
  std::string_view prog_id;
  std::string_view short_name{};
  std::string_view library_name{};
};

constexpr LibraryClass library_classes[] = {
    {"VBScript.RegExp", "RegExp"},
    {"Scripting.Dictionary", "Dictionary"},
    {"Scripting.FileSystemObject", "FileSystemObject"},
    {"System.Collections.ArrayList", "ArrayList", "mscorlib.ArrayList"},
    {"System.Text.StringBuilder", "StringBuilder", "mscorlib.StringBuilder"},
    {"MSXML2.DOMDocument.6.0", "DOMDocument60", "MSXML2.DOMDocument60"},
    {"MSXML2.DOMDocument"},
    {"MSXML2.XMLHTTP"},
    {"MSXML2.ServerXMLHTTP"},
    {"ADODB.Connection"},
    {"ADODB.Recordset"},
    {"ADODB.Stream"},
    {"WScript.Shell"},
    {"WScript.Network"},
    {"Scriptlet.TypeLib"},
    {"Excel.Application"},
    {"Word.Application"},
    {"Outlook.Application"},
};

std::optional<std::string_view> normalize_prog_id(std::string_view class_name) {
  for (const auto& entry : library_classes) {
    for (const auto name : {entry.prog_id, entry.short_name, entry.library_name}) {
      if (equal_ignoring_ascii_case(name, class_name)) return entry.prog_id;
    }
  }
  return std::nullopt;
}

std::optional<Variant> builtin_object(std::string_view prog_id) {
  if (equal_ignoring_ascii_case(prog_id, "Scripting.Dictionary")) return dictionary_new();
  if (equal_ignoring_ascii_case(prog_id, "VBScript.RegExp")) return regexp_new();
  return std::nullopt;
}

Fallible<Variant> new_library_object(Interpreter& interpreter, std::string_view class_name) {
  if (is_collection_class(class_name)) return collection_new();
  if (const auto prog_id = normalize_prog_id(class_name)) {
    if (auto object = builtin_object(*prog_id)) return std::move(*object);
    if (interpreter.host) {
      const auto path = create_object_path(*prog_id);
      TRY(check_host_capability(interpreter, path));
      return host_read(interpreter, path, Wanted::object);
    }
  }
  return fail(feature_pending(fmt::format("new-class:{}", class_name)));
}

Fallible<Variant> new_module_instance(Frame& frame, const LinkedModule& module) {
  auto& interpreter = frame.interpreter;
  const auto id = static_cast<std::uint32_t>(interpreter.instances.size());
  Storage storage;
  TRY(reset_module_storage(interpreter, module, storage));
  interpreter.instances.push_back(std::move(storage));
  if (const auto* initialize = module.find_procedures("class_initialize").any()) {
    TRY(call_procedure(frame, {*initialize, id}, {}));
  }
  if (module.kind() == ModuleKind::form) TRY(load_form(frame, {module.index, id}));
  return Variant::class_instance({module.index, id});
}

}  // namespace

Fallible<Variant> new_object(Frame& frame, std::string_view class_name) {
  const auto* module = frame.interpreter.program.find_module(class_name);
  if (module && module->is_instantiable()) return new_module_instance(frame, *module);
  return new_library_object(frame.interpreter, class_name);
}

Fallible<std::optional<Variant>> create_builtin_object(Interpreter& interpreter, Arguments arguments) {
  if (arguments.empty() || !arguments.front().is_string()) return std::nullopt;
  const auto prog_id = to_utf8(arguments.front().as_string());
  auto object = builtin_object(prog_id);
  if (object && interpreter.settings.check_builtin_objects) {
    TRY(require_capability(interpreter, {Capability::external_object, prog_id},
                           fmt::format("CreateObject(\"{}\")", prog_id)));
  }
  return object;
}

}  // namespace korvelin::vba
