/*
 * Converts the text of a literal into a Variant, or into a failure that is stored in place of the
 * value. The literal's kind picks the parser; a number then goes by its suffix and its radix
 * prefix, and a date through the runtime's date reader. A LinkedLiteral does this once, on
 * construction, and takes its hints partly from the value and partly from the kind.
 */
#include "vba/interpreter/program/literals.h"

#include <fmt/format.h>

#include <algorithm>

#include "support/ascii.h"
#include "support/number_text.h"
#include "support/saturating.h"
#include "support/utf.h"
#include "vba/runtime/dates/date_text.h"
#include "vba/runtime/operators.h"
#include "vba/runtime/values/coercion.h"

namespace korvelin::vba {
namespace {

constexpr char no_suffix = '\0';
// A Double represents each whole number up to this magnitude, 9007199254740992; the next one,
// 9007199254740993, is the first that it cannot.
constexpr std::int64_t largest_exact_long_long = std::int64_t{1} << 53;

RunFailure not_a_number(std::string_view notation, std::string_view text) {
  return {RuntimeErrorKind::malformed_ir, fmt::format("{} literal {} is not a number", notation, text)};
}

// The digits are a bit pattern: &HFFFF is the Integer -1, &HFFFF& the Long 65535.
std::optional<Variant> radix_number(std::string_view text, char suffix) {
  // The caller has lower-cased the text, so one test of the second character picks the base: &hff
  // is read in base 16, and &o17 in base 8 as 15.
  const auto bits = TRY_OPTIONAL(parse_integer<std::uint64_t>(text.substr(2), text[1] == 'h' ? 16 : 8));
  // A pattern too wide for 16 bits becomes a Long even without a suffix: &H10000 is 65536, and
  // &HFFFFFFFF wraps to -1.
  if (suffix == '&' || bits > 0xFFFF) return Variant::long_integer(static_cast<std::int32_t>(bits));
  return Variant::integer(static_cast<std::int16_t>(bits));
}

// A suffix decides the type before the form of the number does. Without one, a fraction or
// exponent gives a Double, and a whole number is handed on starting from Integer width.
Fallible<Variant> decimal_number(double value, bool is_whole, char suffix) {
  if (suffix == '!') return Variant::single(static_cast<float>(value));
  if (suffix == '%') return Variant::integer(saturating_cast<std::int16_t>(value));
  if (suffix == '&') return Variant::long_integer(saturating_cast<std::int32_t>(value));
  if (suffix == '#' || !is_whole) return Variant::double_precision(value);
  return arithmetic_result(NumericWidth::integer, value);
}

// A LongLong is held as a Double while that is exact, as a variable of that type holds it.
Fallible<Variant> long_long_number(std::string_view text, std::string_view written) {
  const bool is_radix = text.starts_with('&');
  // Parsed as unsigned so that the top bit may be set: &HFFFFFFFFFFFFFFFF^ fits here and becomes
  // -1 in the cast below.
  const auto bits = is_radix ? parse_integer<std::uint64_t>(text.substr(2), text[1] == 'h' ? 16 : 8) : std::nullopt;
  const auto value = is_radix ? std::optional<std::int64_t>() : parse_integer<std::int64_t>(text, 10);
  if (!bits && !value) return fail(not_a_number(is_radix ? "radix" : "numeric", written));
  const auto whole = bits ? static_cast<std::int64_t>(*bits) : *value;
  if (whole >= -largest_exact_long_long && whole <= largest_exact_long_long) {
    return Variant::double_precision(static_cast<double>(whole));
  }
  return fail(feature_pending(fmt::format("LongLong beyond exact Double range: {}", whole)));
}

Fallible<Variant> parse_number_literal(std::string_view written) {
  // The sign applies to the finished value, not to the digits: in -&HFFFF the pattern is read as
  // -1 first and then negated to 1.
  if (written.starts_with("-&")) return unary_op(UnaryOp::negate, TRY(parse_number_literal(written.substr(1))), {});
  auto text = ascii_lowercase(written);
  // The literal must not be empty, since its last character is read here.
  const char suffix = std::string_view("%&@!#^").contains(text.back()) ? text.back() : no_suffix;
  if (suffix != no_suffix) text.pop_back();
  if (suffix == '@') return Variant::currency(TRY(Variant::string(text).to_currency({})));
  if (suffix == '^') return long_long_number(text, written);
  // A trailing & is already gone, so this can only be the radix mark in front.
  if (text.starts_with('&')) {
    if (const auto value = radix_number(text, suffix)) return *value;
    return fail(not_a_number("radix", written));
  }
  const auto value = parse_double(text);
  if (!value) return fail(not_a_number("numeric", written));
  // Wholeness is judged by spelling, not by value: 1.0 and 1e3 both count as not whole and become
  // Doubles.
  return decimal_number(*value, text.find_first_of(".e") == std::string::npos, suffix);
}

Fallible<Variant> parse_date_literal(std::string_view written) {
  // Drops the delimiter at each end, so the text must have at least two characters.
  if (const auto serial = date_text_to_serial(to_utf16(written.substr(1, written.size() - 2)))) {
    return Variant::date(*serial);
  }
  return fail(feature_pending(fmt::format("date-literal-format:{}", written)));
}

}  // namespace

Fallible<Variant> literal_value(const Literal& literal) {
  switch (literal.kind) {
    case Literal::Kind::number:
      return parse_number_literal(literal.text);
    case Literal::Kind::text:
      return Variant::string(literal.text);
    case Literal::Kind::date:
      return parse_date_literal(literal.text);
    case Literal::Kind::true_value:
    case Literal::Kind::false_value:
      return Variant::boolean(literal.kind == Literal::Kind::true_value);
    case Literal::Kind::nothing:
      return Variant::nothing();
    case Literal::Kind::null:
      return Variant::null();
    case Literal::Kind::missing:
      return Variant::missing();
    case Literal::Kind::empty:
      break;
  }
  return Variant();
}

// The hints read `value`, so it must stay declared before them in the struct: members are
// initialised in declaration order. A malformed number still hints numeric, which comes from the
// kind, but neither boolean nor integral.
LinkedLiteral::LinkedLiteral(const Literal& literal)
    : value(literal_value(literal)),
      hints{.boolean = value && value->is(VariantKind::boolean),
            .integral = value && value->is_whole(),
            .numeric = literal.kind == Literal::Kind::number,
            .string = literal.kind == Literal::Kind::text} {}

}  // namespace korvelin::vba
