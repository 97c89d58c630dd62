// Paths into arrays and records, which are values: a write changes the variable that holds them.
#pragma once

#include "vba/interpreter/paths/path.h"

namespace korvelin::vba {

// Takes steps until they run out, or until one reaches an object.
Advance walk_aggregate(Path& path);

}  // namespace korvelin::vba
