// The syntax tree of an expression.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "vba/syntax/operators.h"

namespace korvelin::vba {

enum class ExprKind : std::uint8_t {
  number_literal,
  string_literal,
  date_literal,
  true_literal,
  false_literal,
  nothing_literal,
  null_literal,
  empty_literal,
  me,
  name,
  new_object,
  unary,
  binary,
  type_of_is,
  member,
  bang,
  call,  // Calls and indexing look the same.
  paren,
};

enum class ArgPassing : std::uint8_t { by_val, by_ref, unspecified };

struct Expr;
using ExprPtr = std::unique_ptr<Expr>;

struct Argument {
  std::string name;  // Empty unless written `name:=value`.
  ExprPtr value;     // Null when omitted.
  ArgPassing passing = ArgPassing::unspecified;
};

struct Expr {
  ExprKind kind = ExprKind::empty_literal;
  UnaryOp unary_op{};
  BinaryOp binary_op{};
  int height = 1;
  // As written: a literal with its delimiters, a name, a member, or the type of New and TypeOf.
  std::string text;
  // The only or the left operand, the callee, or the object of a member; null for a member of the With object.
  ExprPtr operand;
  ExprPtr right;
  std::vector<Argument> arguments;
};

}  // namespace korvelin::vba
