#include "vba/interpreter/execution/variables.h"

#include <utility>

#include "vba/interpreter/calls/procedure_call.h"
#include "vba/interpreter/objects/creation.h"

namespace korvelin::vba {
namespace {

Variable local_variable(Frame& frame, NameSlot name) {
  const auto& binding = frame.binding(name);
  return {&frame.local(name), &binding.type, binding.auto_new_class, binding.is_constant};
}

Variable public_variable(Frame& frame, const ModuleVariable& variable) {
  return module_variable(frame.interpreter.modules[variable.module], variable);
}

}  // namespace

Variable module_variable(Storage& storage, const ModuleVariable& variable) {
  const auto* declaration = variable.declaration;
  const bool is_new = declaration && !declaration->auto_new_class.empty();
  return {&storage[variable.slot], &variable.type, is_new ? &declaration->auto_new_class : nullptr,
          variable.constant != nullptr};
}

Variable find_variable(Frame& frame, NameSlot name) {
  if (name == own_name_slot || frame.local(name).bound) return local_variable(frame, name);
  const auto& symbol = frame.symbol(name);
  if (symbol.variable && frame.module_storage[symbol.variable->slot].bound) {
    return module_variable(frame.module_storage, *symbol.variable);
  }
  const auto shared = symbol.public_variable ? public_variable(frame, *symbol.public_variable) : Variable{};
  return shared && shared.slot->bound ? shared : Variable{};
}

Fallible<Variable> read_variable(Frame& frame, NameSlot name) {
  const auto variable = find_variable(frame, name);
  if (variable.auto_new_class) TRY(instantiate_if_new(frame, variable));
  return variable;
}

Fallible<void> instantiate_if_new(Frame& frame, const Variable& variable) {
  if (variable.auto_new_class && variable.slot->value.is(VariantKind::nothing)) {
    variable.slot->assign(TRY(new_object(frame, *variable.auto_new_class)));
  }
  return {};
}

Fallible<void> assign_variable(Frame& frame, NameSlot name, Variant value, bool is_set) {
  auto target = local_variable(frame, name);
  if (!target.slot->bound && !frame.binding(name).is_declared) {
    const auto& symbol = frame.symbol(name);
    if (symbol.variable) {
      target = module_variable(frame.module_storage, *symbol.variable);
    } else if (const auto* property = symbol.procedures.for_assigning_name(is_set)) {
      TRY(call_procedure(frame, frame.callee(*property), {.values = {std::move(value)}}));
      return {};
    } else if (symbol.public_variable) {
      target = public_variable(frame, *symbol.public_variable);
    }
  }
  return write_place(frame.interpreter, target.place(), std::move(value));
}

}  // namespace korvelin::vba
