// The operations that the compiler lowers to calls, always with the arguments given here.
#pragma once

#include "vba/interpreter/calls/arguments.h"

namespace korvelin::vba {

// (value, type name)
Fallible<Variant> typeof_is(const Program& program, Arguments arguments);

// (start, end, step): the counter's first value, as wide as the widest of the three.
Fallible<Variant> for_start(Arguments arguments, const RunLocale& locale);

// (variable, start, length or Missing, replacement): the text after the Mid statement, which never changes its length.
Fallible<Variant> mid_assign(Frame& frame, CallArguments& arguments);

}  // namespace korvelin::vba
