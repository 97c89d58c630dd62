// What variables hold before anything is assigned to them.
#pragma once

#include "vba/interpreter/state/interpreter.h"
#include "vba/runtime/values/array.h"

namespace korvelin::vba {

// The type must be a modelled one. All of these raise 7 when the run cannot afford the value.
Fallible<Variant> default_value(Interpreter& interpreter, const VariableType& type);

// Without bounds the array is dynamic and not dimensioned yet.
Fallible<Variant> new_array(Interpreter& interpreter, const VariableType& element_type, Bounds bounds,
                            ArraySizing sizing);

// Gives the variables, arrays and constants of a module, or of one of its instances, their first values again.
Fallible<void> reset_module_storage(Interpreter& interpreter, const LinkedModule& module, Storage& storage);

}  // namespace korvelin::vba
