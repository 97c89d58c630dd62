// The Format function.
#pragma once

#include "vba/runtime/builtins/call.h"

namespace korvelin::vba {

// Format(expression, picture, firstdayofweek, firstweekofyear); the result is always a String.
Fallible<Variant> format_value(const BuiltinCall& call);

}  // namespace korvelin::vba
