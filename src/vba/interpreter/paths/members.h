// The fields, methods and properties of class instances and of modules.
#pragma once

#include <cstddef>

#include "vba/interpreter/paths/path.h"

namespace korvelin::vba {

Advance walk_instance(Path& path);

// Calls the procedure that a member name means on an instance, in the way the path asks; 438 when there is none.
// `assigns` tells whether the path's assigned value is the call's last argument.
Fallible<Variant> call_instance_member(Path& path, const InstanceRef& instance, const Word& member,
                                       CallArguments arguments, bool assigns);

enum class Visibility : bool { public_only, all };

// `Module.member` and `Me.member`.
Advance walk_module_member(Path& path, const LinkedModule& module, InstanceId instance, Visibility visibility);

}  // namespace korvelin::vba
