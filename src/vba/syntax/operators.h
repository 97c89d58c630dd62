// The operators of the language, shared by the syntax tree, the IR and the runtime.
#pragma once

#include <cstdint>

namespace korvelin::vba {

enum class UnaryOp : std::uint8_t { logical_not, plus, negate };

// Grouped by family, loosest binding first: logical, comparison, concatenation, arithmetic.
enum class BinaryOp : std::uint8_t {
  imp,
  eqv,
  logical_xor,
  logical_or,
  logical_and,
  eq,
  ne,
  lt,
  gt,
  le,
  ge,
  like,
  is,
  concat,
  add,
  sub,
  mod,
  int_div,
  mul,
  div,
  pow,
};

constexpr bool is_arithmetic(BinaryOp op) { return op >= BinaryOp::add; }

// `=`, `<>`, `<`, `>`, `<=` and `>=`.
constexpr bool is_relational(BinaryOp op) { return op >= BinaryOp::eq && op <= BinaryOp::ge; }

}  // namespace korvelin::vba
