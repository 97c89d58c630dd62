// Literals, and the constant expressions that are evaluated without running any code.
#pragma once

#include <cstdint>
#include <string>
#include <variant>
#include <vector>

#include "vba/syntax/operators.h"

namespace korvelin::vba {

struct Literal {
  enum class Kind : std::uint8_t { number, text, date, true_value, false_value, nothing, null, empty, missing };

  Kind kind = Kind::empty;
  std::string text{};  // A number or a date as written; the characters of a string.

  auto operator<=>(const Literal&) const = default;
};

// `Module.Name` stays one name, dot included.
struct ConstName {
  std::string key;
};

// In postfix order.
using ConstExpr = std::vector<std::variant<Literal, ConstName, UnaryOp, BinaryOp>>;

inline bool is_literal(const ConstExpr& expression) {
  return expression.size() == 1 && std::holds_alternative<Literal>(expression.front());
}

}  // namespace korvelin::vba
