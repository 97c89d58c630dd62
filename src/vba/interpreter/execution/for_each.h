// The two statements of a For Each loop.
#pragma once

#include "vba/interpreter/state/frame.h"

namespace korvelin::vba {

Fallible<void> execute(Frame& frame, const ir::ForEachStart& statement);
Fallible<void> execute(Frame& frame, const ir::ForEachNext& statement);

}  // namespace korvelin::vba
