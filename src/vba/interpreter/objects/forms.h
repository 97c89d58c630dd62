// UserForms without any window: their life cycle and their own properties.
#pragma once

#include <optional>
#include <string>

#include "vba/interpreter/state/frame.h"

namespace korvelin::vba {

// A form reference, or an instance of a form module that is not viewed through an interface.
std::optional<FormKey> form_of(const Program& program, const Variant& value);

// What the run's settings say of a form module; empty when they say nothing.
const FormDesign& form_design(const Interpreter& interpreter, std::uint32_t module);

// Runs UserForm_Initialize unless the form is loaded already.
Fallible<void> load_form(Frame& frame, FormKey form);

// Load and Unload.
Fallible<void> execute(Frame& frame, const ir::FormLoad& statement);

// Whether the name, such as "caption" or "font.size", is the form's own and not one that its module declares.
bool is_form_member_name(const LinkedModule& module, const std::string& key);

// Loads the form, then reads the property, calls the method, or writes `assigned` when that is not null.
Fallible<Variant> form_member(Frame& frame, FormKey form, const Word& name, const Variant* assigned);

// A property as the program has set it, else as the layout gives it.
Fallible<Variant> form_property(Interpreter& interpreter, FormKey form, const Word& name);

}  // namespace korvelin::vba
