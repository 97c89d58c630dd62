// Dim of a local array, ReDim and Erase.
#pragma once

#include "vba/interpreter/state/frame.h"

namespace korvelin::vba {

Fallible<void> execute(Frame& frame, const ir::DimArray& statement);
Fallible<void> execute(Frame& frame, const ir::ReDimArray& statement);
Fallible<void> execute(Frame& frame, const ir::EraseArrays& statement);

}  // namespace korvelin::vba
