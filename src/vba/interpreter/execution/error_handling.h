// On Error, Resume and the Err object.
#pragma once

#include "vba/interpreter/state/frame.h"

namespace korvelin::vba {

// Where the activation goes on after the error at `at`, or the error with which it ends.
Fallible<Position> trap_error(Frame& frame, RunError error, Position at);
Fallible<Position> resume(Frame& frame, const ir::Resume& statement);

Fallible<void> execute(Frame& frame, const ir::OnError& statement);
Fallible<void> execute(Frame& frame, const ir::ErrRead& statement);
Fallible<void> execute(Frame& frame, const ir::ErrClear& statement);
Fallible<void> execute(Frame& frame, const ir::ErrWrite& statement);
Fallible<void> execute(Frame& frame, const ir::ErrRaise& statement);

}  // namespace korvelin::vba
