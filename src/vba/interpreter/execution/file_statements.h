// Open, Print # and Close. The engine writes no file itself: it drives the host's FileSystemObject.
#pragma once

#include "vba/interpreter/state/frame.h"

namespace korvelin::vba {

Fallible<void> execute(Frame& frame, const ir::OpenFile& statement);
Fallible<void> execute(Frame& frame, const ir::PrintFile& statement);
Fallible<void> execute(Frame& frame, const ir::CloseFiles& statement);

// FreeFile
Fallible<Variant> free_file_number(const Interpreter& interpreter);

}  // namespace korvelin::vba
