// New, and the two objects of CreateObject that the engine has itself.
#pragma once

#include <optional>
#include <string_view>

#include "vba/interpreter/state/frame.h"

namespace korvelin::vba {

// A class or a form of the program, else a library class, else a Collection.
Fallible<Variant> new_object(Frame& frame, std::string_view class_name);

// A Dictionary or a RegExp, named by its full ProgID; none for any other, which is the host's to make.
Fallible<std::optional<Variant>> create_builtin_object(Interpreter& interpreter, Arguments arguments);

}  // namespace korvelin::vba
