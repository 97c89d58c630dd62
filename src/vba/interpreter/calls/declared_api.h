// The few Windows functions that a Declare statement can reach. They run on a virtual clock and wait for nothing.
#pragma once

#include <optional>

#include "vba/interpreter/calls/arguments.h"

namespace korvelin::vba {

// None for every other library or entry.
Fallible<std::optional<Variant>> call_declared_api(Frame& frame, const DeclareDecl& declare,
                                                   const CallArguments& arguments);

}  // namespace korvelin::vba
