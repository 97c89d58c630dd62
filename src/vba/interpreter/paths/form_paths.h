// Paths through a UserForm, its Controls collections and its controls.
#pragma once

#include "vba/interpreter/paths/path.h"

namespace korvelin::vba {

Advance walk_form(Path& path, FormKey form);
// Takes the first step when it is `.Controls` or names a control; declines otherwise.
Progress walk_to_control(Path& path, FormKey form);
Advance walk_controls(Path& path);
Advance walk_control(Path& path);

}  // namespace korvelin::vba
