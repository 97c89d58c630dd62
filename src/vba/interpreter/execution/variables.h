// Finds, reads and assigns the variables that bare names stand for.
#pragma once

#include <string>

#include "vba/interpreter/state/frame.h"

namespace korvelin::vba {

struct Variable {
  Slot* slot = nullptr;
  const VariableType* type = nullptr;
  const std::string* auto_new_class = nullptr;
  bool is_constant = false;

  explicit operator bool() const { return slot != nullptr; }
  Place place() const { return {slot, type}; }
};

Variable module_variable(Storage& storage, const ModuleVariable& variable);

// The result or a local, else a variable of the module or its instance, else a public one; null when none is bound.
Variable find_variable(Frame& frame, NameSlot name);
// The same, after giving an As New variable that holds Nothing a new object.
Fallible<Variable> read_variable(Frame& frame, NameSlot name);
Fallible<void> instantiate_if_new(Frame& frame, const Variable& variable);

// May call a property. A name that means nothing yet becomes a local.
Fallible<void> assign_variable(Frame& frame, NameSlot name, Variant value, bool is_set);

}  // namespace korvelin::vba
