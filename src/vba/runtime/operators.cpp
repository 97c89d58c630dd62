/*
 * Computes an operator's result from two values, or one, and returns either a Variant or the error
 * to raise. binary_op settles Is, Null in comparisons, and Like first, then rejects unusable
 * operands and hands over to arithmetic, concatenate, logical or order. Comparisons run in two
 * steps: order says how the left side stands to the right, and verdict turns that into a Boolean.
 * The order of the tests matters throughout, since an early one often answers a case that a later
 * one would refuse. TRY passes a failure straight up to the caller.
 */
#include "vba/runtime/operators.h"

#include <algorithm>
#include <cmath>
#include <compare>

#include "support/ascii.h"
#include "vba/runtime/collation.h"
#include "vba/runtime/text_search.h"
#include "vba/runtime/values/coercion.h"
#include "vba/runtime/work_meter.h"

namespace korvelin::vba {
namespace {

using Order = std::partial_ordering;

// One operand of a comparison, with what its declaration says.
struct Side {
  // A reference, so a Side must not outlive the operand it describes.
  const Variant& value;
  bool declared_boolean;
  bool declared_numeric;
  bool declared_string;
};

// Null and Empty pass, as the operators have their own rules for them. Is and Like are answered
// before this check.
Fallible<void> check_operand(const Variant& operand) {
  if (operand.is(VariantKind::nothing)) return fail(ErrorNumber::object_required);
  if (operand.is(VariantKind::error)) return fail(ErrorNumber::type_mismatch);
  return {};
}

bool either_is(VariantKind kind, const Variant& left, const Variant& right) { return left.is(kind) || right.is(kind); }

bool both_are(VariantKind kind, const Variant& left, const Variant& right) { return left.is(kind) && right.is(kind); }

NumericWidth common_width(const Variant& left, const Variant& right) {
  // A Single cannot hold every Long.
  if (either_is(VariantKind::long_integer, left, right) && either_is(VariantKind::single, left, right)) {
    return NumericWidth::double_precision;
  }
  // Relies on NumericWidth listing its values from narrow to wide: Integer with Long gives Long.
  return std::max(numeric_width(left), numeric_width(right));
}

// Caps the width at Long for operators that work on whole numbers, so two Doubles give a Long
// while two Integers stay Integer.
NumericWidth whole_width(const Variant& left, const Variant& right) {
  return std::min(common_width(left, right), NumericWidth::long_integer);
}

// True is -1, all bits set, so the same bit operations serve Booleans and numbers: 5 Or 2 is 7,
// and True Xor True is 0. An operator without a case here is taken as And.
std::int32_t combine_bits(BinaryOp op, std::int32_t left, std::int32_t right) {
  switch (op) {
    case BinaryOp::imp:
      return ~left | right;
    case BinaryOp::eqv:
      return ~(left ^ right);
    case BinaryOp::logical_xor:
      return left ^ right;
    case BinaryOp::logical_or:
      return left | right;
    default:
      return left & right;
  }
}

Fallible<Variant> logical(BinaryOp op, const Variant& left, const Variant& right, const RunLocale& locale) {
  if (both_are(VariantKind::null, left, right)) return Variant::null();
  if (either_is(VariantKind::null, left, right)) {
    // One known operand can settle the answer: True Or Null is True and False And Null is False,
    // whereas True And Null stays Null.
    const bool known = TRY((left.is_null() ? right : left).to_long(locale)) != 0;
    const bool decides = op == (known ? BinaryOp::logical_or : BinaryOp::logical_and);
    return decides ? Variant::boolean(known) : Variant::null();
  }
  const std::int32_t left_bits = TRY(left.to_long(locale));
  const std::int32_t bits = combine_bits(op, left_bits, TRY(right.to_long(locale)));
  // Only two Booleans give a Boolean; True And 6 is the number 6.
  if (both_are(VariantKind::boolean, left, right)) return Variant::boolean(bits != 0);
  return arithmetic_result(whole_width(left, right), bits);
}

// The result tells how the text stands to the number, and the declarations choose the rule.
// Against a declared number the text is read as a number, so "10" is greater than 5.
Fallible<Order> order_text_and_number(Side text, Side number, const RunLocale& locale, CompareMode mode) {
  if (number.declared_numeric) {
    if (const auto value = text_to_number(text.value.as_string(), locale)) {
      return *value <=> TRY(number.value.to_double(locale));
    }
    // Text that is no number is an error only if declared String; otherwise it counts as the
    // greater.
    if (text.declared_string) return fail(ErrorNumber::type_mismatch);
  } else if (text.declared_string) {
    // Here the number becomes text instead: "10" against 5 compares "10" with "5" and is the
    // lesser.
    return compare_texts(text.value.as_string(), TRY(number.value.to_text(locale)), mode);
  }
  return Order::greater;
}

// How a String stands to a value of another kind; where no rule relates them, it is the greater.
Fallible<Order> order_text(Side text, Side other, const RunLocale& locale, CompareMode mode) {
  const std::u16string_view string = text.value.as_string();
  if (other.value.is_number()) return order_text_and_number(text, other, locale, mode);
  if (other.value.is_empty() && string.empty()) return Order::equivalent;
  if (other.value.is(VariantKind::boolean)) {
    if (other.declared_boolean) return TRY(text_to_boolean(string, locale)) <=> other.value.as_boolean();
    // Without a declared Boolean only these exact spellings count, standing for -1 and 0; "true"
    // falls through to the greater.
    if (string == u"True") return -1 <=> other.value.as_whole();
    if (string == u"False") return 0 <=> other.value.as_whole();
  }
  return Order::greater;
}

Fallible<Order> order(Side left, Side right, const RunLocale& locale, CompareMode mode) {
  if (both_are(VariantKind::string, left.value, right.value)) {
    const auto one = left.value.as_string();
    const auto other = right.value.as_string();
    // A comparison reads no further than the shorter text, so that length is what is charged to
    // the work meter.
    TRY(charge_work(std::min(one.size(), other.size())));
    return compare_texts(one, other, mode);
  }
  if (left.value.is_string()) return order_text(left, right, locale, mode);
  // order_text wants the text first, so the sides are swapped and comparing 0 with the result
  // turns it round again: less becomes greater.
  if (right.value.is_string()) return 0 <=> TRY(order_text(right, left, locale, mode));
  // Compared as scaled whole numbers, since a Double cannot hold every large Currency amount
  // exactly.
  if (both_are(VariantKind::currency, left.value, right.value)) {
    return left.value.as_currency() <=> right.value.as_currency();
  }
  const double a = TRY(left.value.to_double(locale));
  const double b = TRY(right.value.to_double(locale));
  if (either_is(VariantKind::single, left.value, right.value) &&
      either_is(VariantKind::double_precision, left.value, right.value)) {
    // Both are cut to Single precision; otherwise 0.1 as a Single, about 0.1000000015, would
    // differ from 0.1 as a Double.
    return static_cast<float>(a) <=> static_cast<float>(b);
  }
  return a <=> b;
}

Fallible<Variant> verdict(BinaryOp op, Order order) {
  // Must come before satisfies, which would answer <> with True for unordered values, as a NaN
  // gives.
  if (order == Order::unordered) return fail(ErrorNumber::type_mismatch);
  return Variant::boolean(satisfies(op, order));
}

Fallible<Variant> like(const Variant& left, const Variant& right, const RunLocale& locale, CompareMode mode) {
  if (either_is(VariantKind::error, left, right)) return fail(ErrorNumber::type_mismatch);
  const Text text = TRY(left.to_text(locale));
  const Text pattern = TRY(right.to_text(locale));
  return Variant::boolean(TRY(like_match(text, pattern, mode)));
}

// Class instances are the same by id, and controls by form and name, whatever the case of the
// name; other kinds rely on the equality of Variant.
bool same_object(const Variant& left, const Variant& right) {
  if (both_are(VariantKind::class_instance, left, right)) return left.as_instance().id == right.as_instance().id;
  if (both_are(VariantKind::form_control, left, right) || both_are(VariantKind::form_controls, left, right)) {
    return left.as_control().form == right.as_control().form &&
           equal_ignoring_ascii_case(left.as_control().name, right.as_control().name);
  }
  return left == right;
}

Fallible<Variant> concatenate(const Variant& left, const Variant& right, const RunLocale& locale) {
  if (both_are(VariantKind::null, left, right)) return Variant::null();
  // A single Null counts as empty text, so "a" & Null is "a".
  const auto text_of = [&](const Variant& side) { return side.is_null() ? Text() : side.to_text(locale); };
  const Text head = TRY(text_of(left));
  const Text tail = TRY(text_of(right));
  if (head.empty()) return Variant::string(tail);
  return Variant::string(TRY(head.followed_by(tail)));
}

Fallible<Variant> divide_whole(BinaryOp op, const Variant& left, const Variant& right, const RunLocale& locale) {
  const std::int64_t dividend = TRY(left.to_long(locale));
  const std::int64_t divisor = TRY(right.to_long(locale));
  if (divisor == 0) return fail(ErrorNumber::division_by_zero);
  const std::int64_t result = op == BinaryOp::mod ? dividend % divisor : dividend / divisor;
  return arithmetic_result(whole_width(left, right), static_cast<double>(result));
}

bool is_exact_in_currency(BinaryOp op, const Variant& left, const Variant& right) {
  if (!either_is(VariantKind::currency, left, right)) return false;
  // A product stays exact only if the partner is no wider than Currency; otherwise
  // float_arithmetic makes it a Double.
  if (op == BinaryOp::mul) return common_width(left, right) == NumericWidth::currency;
  // A Date partner is left to float_arithmetic, which keeps the result a Date.
  return (op == BinaryOp::add || op == BinaryOp::sub) && !either_is(VariantKind::date, left, right);
}

Fallible<Variant> currency_arithmetic(BinaryOp op, const Variant& left, const Variant& right, const RunLocale& locale) {
  const std::int64_t a = TRY(left.to_currency(locale));
  const std::int64_t b = TRY(right.to_currency(locale));
  // Both factors carry the scale, so the product carries it twice and is divided by it once: 1.5 *
  // 2 is 15000 * 20000 / 10000 = 30000, which is 3. Sums need no such step.
  if (op == BinaryOp::mul) return Variant::currency(TRY(scale_currency(a, b, currency_scale)));
  std::int64_t result = 0;
  if (op == BinaryOp::add ? __builtin_add_overflow(a, b, &result) : __builtin_sub_overflow(a, b, &result)) {
    return fail(ErrorNumber::overflow);
  }
  return Variant::currency(result);
}

// Operands that are declared as integers overflow where others widen.
Fallible<Variant> guarded_result(NumericWidth width, double value, OperandFacts facts) {
  // 30000 + 30000 overflows for two declared Integers, but widens to the Long 60000 when nothing
  // is declared.
  if (facts.both_integral && width == NumericWidth::integer) return Variant::integer(TRY(round_to_integer(value)));
  if (facts.both_integral && width == NumericWidth::long_integer) {
    return Variant::long_integer(TRY(round_to_long(value)));
  }
  return arithmetic_result(width, value);
}

Fallible<Variant> float_arithmetic(BinaryOp op, const Variant& left, const Variant& right, const RunLocale& locale,
                                   OperandFacts facts) {
  const double a = TRY(left.to_double(locale));
  const double b = TRY(right.to_double(locale));
  if (op == BinaryOp::div) {
    // 0 / 0 raises overflow, and 5 / 0 division by zero.
    if (b == 0) return fail(a == 0 ? ErrorNumber::overflow : ErrorNumber::division_by_zero);
    return arithmetic_result(NumericWidth::double_precision, a / b);
  }
  if (op == BinaryOp::pow) {
    const double power = std::pow(a, b);
    // A negative base with a fractional exponent, such as (-8) ^ 0.5, gives NaN.
    if (std::isnan(power)) return fail(ErrorNumber::invalid_call);
    return arithmetic_result(NumericWidth::double_precision, power);
  }
  if (op == BinaryOp::mul) {
    const bool with_currency = either_is(VariantKind::currency, left, right);
    return guarded_result(with_currency ? NumericWidth::double_precision : common_width(left, right), a * b, facts);
  }
  const double result = op == BinaryOp::add ? a + b : a - b;
  // A Date less a Date is a number of days, not a Date; a Date plus or minus another kind stays a
  // Date.
  const bool is_interval = op == BinaryOp::sub && both_are(VariantKind::date, left, right);
  if (either_is(VariantKind::date, left, right) && !is_interval && std::isfinite(result)) return Variant::date(result);
  return guarded_result(common_width(left, right), result, facts);
}

Fallible<Variant> arithmetic(BinaryOp op, const Variant& left, const Variant& right, const RunLocale& locale,
                             OperandFacts facts) {
  if (either_is(VariantKind::null, left, right)) return Variant::null();
  if (op == BinaryOp::mod || op == BinaryOp::int_div) return divide_whole(op, left, right, locale);
  // "1" + "2" joins to "12", and a String with Empty joins too, but "1" + 2 goes on to be added as
  // numbers.
  if (op == BinaryOp::add && either_is(VariantKind::string, left, right) &&
      (left.kind() == right.kind() || either_is(VariantKind::empty, left, right))) {
    return concatenate(left, right, locale);
  }
  if (is_exact_in_currency(op, left, right)) return currency_arithmetic(op, left, right, locale);
  return float_arithmetic(op, left, right, locale, facts);
}

}  // namespace

Fallible<Variant> binary_op(BinaryOp op, const Variant& left, const Variant& right, const RunLocale& locale,
                            OperandFacts facts, CompareMode mode) {
  if (op == BinaryOp::is) {
    // Tested ahead of check_operand, which would refuse Nothing, a valid operand of Is.
    if (!left.is_object() || !right.is_object()) return fail(ErrorNumber::object_required);
    return Variant::boolean(same_object(left, right));
  }
  // Null answers a comparison even if the other operand is Nothing or an error value; in
  // arithmetic those still raise, because check_operand runs first.
  if ((is_relational(op) || op == BinaryOp::like) && either_is(VariantKind::null, left, right)) return Variant::null();
  if (op == BinaryOp::like) return like(left, right, locale, mode);
  TRY(check_operand(left));
  TRY(check_operand(right));
  if (is_arithmetic(op)) return arithmetic(op, left, right, locale, facts);
  if (op == BinaryOp::concat) return concatenate(left, right, locale);
  // Whatever is neither handled above nor relational is a logical operator.
  if (!is_relational(op)) return logical(op, left, right, locale);
  const Side left_side{left, facts.left_boolean, facts.left_numeric, facts.left_string};
  const Side right_side{right, facts.right_boolean, facts.right_numeric, facts.right_string};
  return verdict(op, TRY(order(left_side, right_side, locale, mode)));
}

Fallible<Variant> unary_op(UnaryOp op, const Variant& operand, const RunLocale& locale) {
  if (operand.is_null()) return operand;
  TRY(check_operand(operand));
  if (op == UnaryOp::logical_not) {
    if (operand.is(VariantKind::boolean)) return Variant::boolean(!operand.as_boolean());
    // Not flips every bit of a number, so Not 5 is -6; only a Boolean is simply reversed.
    return arithmetic_result(whole_width(operand, operand), ~TRY(operand.to_long(locale)));
  }
  const int sign = op == UnaryOp::negate ? -1 : 1;
  // Changes the sign on the scaled whole number, which avoids a detour through Double.
  if (operand.is(VariantKind::currency)) return Variant::currency(TRY(scale_currency(operand.as_currency(), sign, 1)));
  const double value = sign * TRY(operand.to_double(locale));
  if (operand.is(VariantKind::date)) return Variant::date(value);
  return arithmetic_result(numeric_width(operand), value);
}

}  // namespace korvelin::vba
