// The values of literals.
#pragma once

#include "vba/interpreter/program/variable_type.h"
#include "vba/ir/const_expr.h"

namespace korvelin::vba {

// A malformed number or date fails, but only a run that reaches it sees that.
Fallible<Variant> literal_value(const Literal& literal);

struct LinkedLiteral {
  explicit LinkedLiteral(const Literal& literal);

  Fallible<Variant> value;
  Hints hints;
};

}  // namespace korvelin::vba
