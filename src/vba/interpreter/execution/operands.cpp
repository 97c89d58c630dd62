/*
 * Turns an operand of the IR into a value, whether it is a literal, a temporary or a name. A name
 * is looked up in layers, and the first that knows it wins: variables, then Me or a form's
 * controls, procedures, public constants, library names and at last the host. Changing that order
 * changes which definition shadows which. The functions at the end reduce an object to the value
 * that an expression or an assignment needs.
 */
#include "vba/interpreter/execution/operands.h"

#include <fmt/format.h>

#include <string>
#include <utility>

#include "vba/interpreter/calls/library_call.h"
#include "vba/interpreter/calls/procedure_call.h"
#include "vba/interpreter/execution/host_access.h"
#include "vba/interpreter/execution/variables.h"
#include "vba/interpreter/objects/controls.h"
#include "vba/runtime/regexp/regexp.h"

namespace korvelin::vba {
namespace {

RunFailure undefined_temp(TempId id) {
  return {RuntimeErrorKind::malformed_ir, fmt::format("temp %{} read before it was defined", id)};
}

// Applies to code in a form module only. An answer stored for the form under this name goes before
// a control reference.
std::optional<Variant> form_name_value(Frame& frame, const Word& name, std::string_view spelling) {
  if (frame.module.kind() != ModuleKind::form) return std::nullopt;
  const FormKey form{frame.module.index, frame.instance};
  const auto& answers = frame.interpreter.forms[form].answers;
  if (const auto answer = answers.find(name.key); answer != answers.end()) return answer->second;
  return make_control_reference(frame.interpreter, form, spelling);
}

std::optional<std::string> unmodelled_declared_type(const Binding& binding) {
  // Array elements are reported with parentheses, so a type Foo reads "Foo()".
  if (binding.unmodelled_elements) return binding.unmodelled_elements->name + "()";
  const auto* variable = binding.symbol->variable;
  const auto& type = variable && !binding.is_declared ? variable->type : binding.type;
  if (type.kind != VariableType::Kind::unmodelled) return std::nullopt;
  return type.declared->name;
}

// The meanings of a name that the program does not define.
Fallible<Variant> resolve_foreign_name(Frame& frame, NameSlot name, std::string_view spelling) {
  const auto& symbol = frame.symbol(name);
  const auto& library = symbol.library;
  // These are complete without arguments, so the bare name is a call. They have to be picked out
  // before the next test, which rejects the other built-in functions for want of an argument.
  if (library.clock || library.special == Special::do_events || library.special == Special::free_file) {
    return *TRY(call_unqualified_library(frame, symbol, spelling, {}));
  }
  if (library.builtin) return fail(argument_count_failure(spelling, "1", 0));
  if (symbol.library_constant) return *symbol.library_constant;
  // Reported before the host is asked, so the message names the declared type and not merely an
  // unbound name.
  if (const auto type = unmodelled_declared_type(frame.binding(name))) {
    return fail(unmodelled_type_failure(spelling, *type));
  }
  if (auto* host = frame.interpreter.host) {
    // A failed answer is dropped, and the search goes on to Err and then to the unbound name, the
    // failure that For Each looks for.
    if (auto value = host->evaluate_path(ObjectPath{PathStep::root(std::string(spelling))})) return std::move(*value);
  }
  if (library.special == Special::err) return Variant::long_integer(frame.interpreter.err.number);
  return fail(RunFailure{RuntimeErrorKind::unbound_name, std::string(spelling)});
}

Fallible<Variant> resolve_other_name(Frame& frame, NameSlot name, std::string_view spelling) {
  const auto& symbol = frame.symbol(name);
  const auto& word = frame.procedure.ir->names[name].name;
  // Me in a module without an instance or a form gives nothing here, and the search goes on.
  if (auto object = symbol.library.special == Special::me ? me_value(frame) : form_name_value(frame, word, spelling)) {
    return std::move(*object);
  }
  if (const auto* procedure = symbol.procedures.for_reading(0))
    return call_procedure(frame, frame.callee(*procedure), {});
  const auto* constant = frame.interpreter.constants.find_public(word.key);
  // Two levels of absence: a null pointer means that there is no such constant, a pointer to an
  // empty value that the name is ambiguous.
  if (!constant) return resolve_foreign_name(frame, name, spelling);
  if (!*constant) return fail(feature_pending(fmt::format("ambiguous-public-constant: {}", spelling)));
  return **constant;
}

Fallible<Variant> default_value_of(Frame& frame, Variant object) {
  switch (object.kind()) {
    case VariantKind::dictionary:
      // The default member of a Dictionary needs a key, and there is none here.
      return fail(ErrorNumber::wrong_arguments);
    case VariantKind::regexp:
      if (object.as_regexp().type_name() == "Match") return object.as_regexp().member({}, {}, nullptr, frame.locale());
      return fail(feature_pending(fmt::format("{}-default-value", object.as_regexp().type_name())));
    case VariantKind::class_instance:
      // An instance whose class has a default member comes back as the object itself, so a caller
      // of plain_value_of may still receive an object.
      if (frame.interpreter.program.modules()[object.as_instance().class_module].ir().default_member) return object;
      return fail(ErrorNumber::unsupported_member);
    case VariantKind::form_control:
      return control_default_value(frame.interpreter, object.as_control());
    case VariantKind::host_object:
      if (!frame.interpreter.host) return fail(host_missing(object.describe()));
      return trappable(frame.interpreter.host->object_default_value(object));
    default:
      return object;
  }
}

}  // namespace

// Reading an unshared temporary uses it up, so evaluate such an operand once. Literals, names and
// shared temporaries can be read again.
Fallible<Variant> evaluate_operand(Frame& frame, IrValue operand) {
  if (operand.kind == IrValue::Kind::literal) return frame.module.literals[operand.index].value;
  if (operand.kind == IrValue::Kind::name) {
    return resolve_name(frame, operand.index, frame.procedure.ir->names[operand.index].name.text);
  }
  auto& temp = frame.temp(operand.index);
  if (!temp.defined) return fail(undefined_temp(operand.index));
  if (operand.kind == IrValue::Kind::shared_temp) return temp.value;
  // Moves the value out but leaves the temporary defined and its hints in place; operand_hints
  // still works afterwards.
  return std::move(temp.value);
}

Fallible<Variant> resolve_name(Frame& frame, NameSlot name, std::string_view spelling) {
  // A variable hides everything that resolve_other_name could find under the same name.
  if (const auto variable = TRY(read_variable(frame, name))) return variable.slot->value;
  return resolve_other_name(frame, name, spelling);
}

std::optional<Variant> me_value(const Frame& frame) {
  // A form is tested first because it has a Me even when the frame has no instance number, while a
  // class needs one.
  if (frame.module.kind() == ModuleKind::form) return Variant::user_form({frame.module.index, frame.instance});
  if (frame.instance) return Variant::class_instance({frame.module.index, *frame.instance});
  return std::nullopt;
}

Fallible<Variant> plain_value_of(Frame& frame, Variant value) {
  if (!value.is_object()) return value;
  return default_value_of(frame, std::move(value));
}

// Set rejects a value that is not an object and keeps the reference. Let passes plain values
// through and asks an object for its default value.
Fallible<Variant> assigned_value(Frame& frame, Variant value, bool is_set) {
  if (!is_set) return plain_value_of(frame, std::move(value));
  if (!value.is_object()) return fail(ErrorNumber::object_required);
  return value;
}

RunFailure unmodelled_type_failure(std::string_view name, std::string_view type) {
  return feature_pending(fmt::format("unmodelled-declared-type: {} As {}", name, type));
}

}  // namespace korvelin::vba
