// The short way for the binary operators on the commonest operands, Integer, Long and Double, inline where a run
// evaluates them.
#pragma once

#include <cmath>
#include <compare>
#include <cstdint>
#include <limits>
#include <optional>

#include "vba/runtime/values/variant.h"
#include "vba/syntax/operators.h"

namespace korvelin::vba {

// Whether two values in this order satisfy a relational operator.
constexpr bool satisfies(BinaryOp op, std::partial_ordering order) {
  switch (op) {
    case BinaryOp::eq:
      return order == 0;
    case BinaryOp::ne:
      return order != 0;
    case BinaryOp::lt:
      return order < 0;
    case BinaryOp::gt:
      return order > 0;
    case BinaryOp::le:
      return order <= 0;
    default:
      return order >= 0;
  }
}

namespace quick {

// A whole result of the operands' width, the narrower being Integer, that widens as the general way does; none where
// it would overflow instead.
[[gnu::always_inline]] inline std::optional<Variant> whole_result(bool narrow, std::int64_t value, bool widens) {
  using Integer = std::numeric_limits<std::int16_t>;
  using Long = std::numeric_limits<std::int32_t>;
  if (narrow && value >= Integer::min() && value <= Integer::max()) {
    return Variant::integer(static_cast<std::int16_t>(value));
  }
  if (!widens && narrow) return std::nullopt;
  if (value >= Long::min() && value <= Long::max()) return Variant::long_integer(static_cast<std::int32_t>(value));
  if (!widens) return std::nullopt;
  return Variant::double_precision(static_cast<double>(value));
}

// Integer and Long operands; a quotient of whole numbers widens whatever their declarations say.
[[gnu::always_inline]] inline std::optional<Variant> whole(BinaryOp op, std::int64_t a, std::int64_t b, bool narrow,
                                                           bool overflows) {
  switch (op) {
    case BinaryOp::add:
      return whole_result(narrow, a + b, !overflows);
    case BinaryOp::sub:
      return whole_result(narrow, a - b, !overflows);
    case BinaryOp::mul:
      return whole_result(narrow, a * b, !overflows);
    case BinaryOp::mod:
      return b == 0 ? std::nullopt : whole_result(narrow, a % b, true);
    case BinaryOp::int_div:
      return b == 0 ? std::nullopt : whole_result(narrow, a / b, true);
    case BinaryOp::div:
      if (b == 0) return std::nullopt;
      return Variant::double_precision(static_cast<double>(a) / static_cast<double>(b));
    default:
      return std::nullopt;
  }
}

// At least one Double; the whole operators round their operands, which the general way does.
inline std::optional<Variant> real(BinaryOp op, double a, double b) {
  double result = 0;
  if (op == BinaryOp::add) {
    result = a + b;
  } else if (op == BinaryOp::sub) {
    result = a - b;
  } else if (op == BinaryOp::mul) {
    result = a * b;
  } else if (op == BinaryOp::div && b != 0) {
    result = a / b;
  } else {
    return std::nullopt;
  }
  if (!std::isfinite(result)) return std::nullopt;
  return Variant::double_precision(result);
}

inline bool is_operand(const Variant& value) { return value.is_whole() || value.is(VariantKind::double_precision); }

inline double real_of(const Variant& value) { return value.is_whole() ? value.as_whole() : value.as_real(); }

}  // namespace quick

// binary_op's answer where it raises nothing; none for binary_op to give otherwise. Declared integers overflow where
// others widen; operands known to be integral must be Integers or Longs. Inlined, the answer is made where it is kept.
[[gnu::always_inline]] inline std::optional<Variant> quick_binary_op(BinaryOp op, const Variant& left,
                                                                     const Variant& right, bool both_integral) {
  // Operands known to be whole, as declared Integers and Longs and what is made of them are, need no kind test.
  if (!both_integral && (!quick::is_operand(left) || !quick::is_operand(right))) return std::nullopt;
  if (is_relational(op)) {
    const auto order = quick::real_of(left) <=> quick::real_of(right);
    if (order == std::partial_ordering::unordered) return std::nullopt;
    return Variant::boolean(satisfies(op, order));
  }
  if (both_integral || (left.is_whole() && right.is_whole())) {
    const bool narrow = left.is(VariantKind::integer) && right.is(VariantKind::integer);
    return quick::whole(op, left.as_whole(), right.as_whole(), narrow, both_integral);
  }
  return quick::real(op, quick::real_of(left), quick::real_of(right));
}

}  // namespace korvelin::vba
