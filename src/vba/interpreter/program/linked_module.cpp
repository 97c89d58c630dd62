/*
 * Looks up a module's variables and procedures by key; a missing key gives null or an empty set,
 * not a failure.
 */
#include "vba/interpreter/program/linked_module.h"

#include <algorithm>

namespace korvelin::vba {

bool LinkedProcedure::has_param_array() const {
  return std::ranges::count(ir->parameters, IrParameter::Kind::param_array, &IrParameter::kind) > 0;
}

const ModuleVariable* LinkedModule::find_variable(const std::string& key) const {
  const auto found = variable_slots.find(key);
  // The map holds positions in `variables`, so the two must stay in step.
  return found == variable_slots.end() ? nullptr : &variables[found->second];
}

Overloads LinkedModule::find_procedures(const std::string& key) const {
  const auto found = procedures_by_key.find(key);
  return found == procedures_by_key.end() ? Overloads{} : Overloads{found->second};
}

}  // namespace korvelin::vba
