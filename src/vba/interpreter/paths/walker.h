// The one walker of member paths: each value on the way is offered to the handler of its kind.
#pragma once

#include <string_view>
#include <vector>

#include "vba/interpreter/paths/path.h"

namespace korvelin::vba {

// Answers true when the program has served the whole path, and false when the rest of it is the host's.
Fallible<bool> walk(Path& path);

Fallible<void> execute(Frame& frame, const ir::PathAccess& statement);

// `name(arguments)`, where the variable holds an instance of a class that has a default member.
Fallible<Variant> call_default_member(Frame& frame, std::string_view name, Variant instance, CallArguments arguments);

// CallByName(object, member, call type, arguments…) walks the path that written code would have.
Fallible<Variant> run_callbyname(Frame& frame, std::vector<Variant> values, Wanted wanted);

}  // namespace korvelin::vba
