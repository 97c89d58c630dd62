// Runs the blocks of one activation under the instruction budget.
#pragma once

#include "vba/interpreter/state/frame.h"

namespace korvelin::vba {

// The result is left in the frame. A VBA error comes back only when no handler of this activation took it.
Fallible<void> run_steps(Frame& frame);

}  // namespace korvelin::vba
