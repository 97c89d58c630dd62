// Runs one statement of the IR.
#pragma once

#include "vba/interpreter/state/frame.h"

namespace korvelin::vba {

// A statement that fails writes no temporary.
Fallible<void> execute_statement(Frame& frame, const IrStatement& statement);

}  // namespace korvelin::vba
