// Evaluates the operators of the language on values.
#pragma once

#include "vba/runtime/quick_operators.h"
#include "vba/runtime/values/variant.h"
#include "vba/syntax/operators.h"

namespace korvelin::vba {

// What the declarations say of two operands, which changes comparisons with text and integer overflow.
struct OperandFacts {
  bool left_boolean = false;
  bool right_boolean = false;
  bool both_integral = false;
  bool left_numeric = false;
  bool right_numeric = false;
  bool left_string = false;
  bool right_string = false;
};

Fallible<Variant> binary_op(BinaryOp op, const Variant& left, const Variant& right, const RunLocale& locale,
                            OperandFacts facts = {}, CompareMode mode = CompareMode::binary);
Fallible<Variant> unary_op(UnaryOp op, const Variant& operand, const RunLocale& locale);

}  // namespace korvelin::vba
