// The controls of a UserForm: which names are controls, and the state that each keeps.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "vba/interpreter/state/interpreter.h"

namespace korvelin::vba {

// By the control's layout; `other` without one.
ControlKind control_kind(const Interpreter& interpreter, FormKey form, std::string_view name);

// None when the run's settings do not list the name as a control of the form.
std::optional<Variant> make_control_reference(const Interpreter& interpreter, FormKey form, std::string_view name);

// These take a Controls collection. The first gives the names of its layouts, and none when the form has no layout.
std::optional<std::vector<std::string_view>> layout_control_names(const Interpreter& interpreter,
                                                                  const ControlRef& controls);
std::vector<Variant> controls_in(const Interpreter& interpreter, const ControlRef& controls);
// By position from 0, or by name.
Fallible<std::optional<Variant>> select_control(const Interpreter& interpreter, const ControlRef& controls,
                                                const Variant& selector);

// `member` is in lower case, such as "text" or "font.size". Reading also calls the methods.
Fallible<Variant> read_control(Interpreter& interpreter, const ControlRef& control, std::string_view member,
                               Arguments arguments = {});
Fallible<void> write_control(Interpreter& interpreter, const ControlRef& control, std::string_view member,
                             Variant value);
Fallible<Variant> control_default_value(Interpreter& interpreter, const ControlRef& control);

}  // namespace korvelin::vba
