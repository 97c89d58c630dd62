// Finds the few temporaries whose origin matters, so that a run keeps track of no others.
#pragma once

#include <vector>

#include "vba/interpreter/program/linked_module.h"

namespace korvelin::vba {

std::vector<TempUse> find_temp_uses(const Procedure& procedure);

}  // namespace korvelin::vba
