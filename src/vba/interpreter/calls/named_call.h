// A name followed by arguments: an array element, a container's item, or a call of whatever bears that name.
#pragma once

#include "vba/interpreter/calls/arguments.h"
#include "vba/interpreter/execution/host_access.h"

namespace korvelin::vba {

Fallible<void> execute(Frame& frame, const ir::CallNamed& statement);

// Tries the program's procedures, its Declare statements, the library, a default member and the host, in that order.
Fallible<Variant> call_by_name(Frame& frame, const Name& callee, CallArguments& arguments, Wanted wanted);

}  // namespace korvelin::vba
