// What a declared type does to a value that is stored under it.
#pragma once

#include "vba/interpreter/program/program.h"

namespace korvelin::vba {

Fallible<Variant> convert_to_declared(const Variant& value, const VariableType& type, const RunLocale& locale);

// The same, with two more rules. An instance stored under another class's type is viewed through that interface, or
// raises 13 unless it implements it. Types that are not modelled take any value, but Byte, LongLong and LongPtr.
Fallible<Variant> convert_for_variable(const Variant& value, const VariableType& type, const Program& program,
                                       const RunLocale& locale);

}  // namespace korvelin::vba
