// Calls a procedure of the program.
#pragma once

#include "vba/interpreter/calls/arguments.h"

namespace korvelin::vba {

// Gives the result, Empty for a Sub. ByRef is copy in, copy back: what the callee changed is written back to the
// caller's variables when it returns, and nothing when it fails. Named arguments must have been bound.
Fallible<Variant> call_procedure(Frame& caller, const Callee& callee, CallArguments arguments);

// The same in a frame that the caller has made, for one who needs its locals afterwards.
Fallible<void> call_in_frame(Frame& caller, Frame& callee, CallArguments& arguments);

// Asks the host whether code of the module may run.
Fallible<void> check_module_entry(Interpreter& interpreter, const LinkedModule& module);

}  // namespace korvelin::vba
