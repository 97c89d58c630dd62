// The functions that turn one value into another form. All of them raise 94 for Null.
#include <cmath>
#include <limits>

#include "support/number_text.h"
#include "support/utf.h"
#include "vba/runtime/builtins/call.h"
#include "vba/runtime/characters.h"
#include "vba/runtime/dates/calendar.h"
#include "vba/runtime/dates/date_text.h"
#include "vba/runtime/values/coercion.h"
#include "vba/runtime/values/text_forms.h"

namespace korvelin::vba {
namespace {

// A blank stands where the sign would be, and a fraction loses its leading zero.
Fallible<Variant> str(const BuiltinCall& call) {
  const Variant& value = call[0];
  // These keep their plain text, without the blank for the sign.
  if (value.is(VariantKind::date) || value.is(VariantKind::boolean)) return Variant::string(TRY(call.text(0)));
  if (value.is(VariantKind::error)) return fail(ErrorNumber::type_mismatch);
  // Strings and Empty are converted to a number first, so "012" gives " 12", and Empty gives " 0"
  // rather than a lone blank.
  std::u16string text = value.is_string() || value.is_empty()
                            ? number_to_text(double_digits, call.locale(), TRY(call.number(0)))
                            : std::u16string(TRY(call.text(0)).view());
  if (!text.starts_with(u'-')) text.insert(0, 1, u' ');
  // The sign or blank put in above is at place 0, so the zero to drop is at place 1: " 0.5"
  // becomes " .5" and "-0.5" becomes "-.5". A plain " 0" is too short to match and keeps its zero.
  if (text.size() > 2 && text[1] == u'0' && text[2] == call.locale().decimal_separator) text.erase(1, 1);
  return Variant::string(text);
}

Fallible<Variant> absolute(const BuiltinCall& call) {
  if (call[0].is(VariantKind::currency)) {
    // Currency is worked on as a scaled 64-bit integer, because a double could not hold all its
    // digits. The sign change goes through scale_currency, whose failure is passed on, since the
    // least 64-bit integer has no positive counterpart.
    const std::int64_t amount = call[0].as_currency();
    return Variant::currency(TRY(scale_currency(amount, amount < 0 ? -1 : 1, 1)));
  }
  return arithmetic_result(numeric_width(call[0]), std::fabs(TRY(call.number(0))));
}

Fallible<Variant> sign(const BuiltinCall& call) {
  const double value = TRY(call.number(0));
  return Variant::integer(value > 0 ? 1 : value < 0 ? -1 : 0);
}

// The difference between Fix and Int, which shows only for negative values: -2.5 gives -2 toward
// zero and -3 down.
enum class Cut : bool { toward_zero, down };

template <Cut cut>
Fallible<Variant> whole_part(const BuiltinCall& call) {
  if (call[0].is(VariantKind::currency)) {
    const std::int64_t amount = call[0].as_currency();
    // Integer division drops the fraction toward zero, so Int takes off one more unit when a
    // negative amount has a remainder. With four decimal places, -2.5 is held as -25000: the
    // quotient is -2 and the remainder -5000, which gives -3.
    const std::int64_t units = amount / currency_scale - (cut == Cut::down && amount % currency_scale < 0 ? 1 : 0);
    return Variant::currency(TRY(scale_currency(units, currency_scale, 1)));
  }
  const double value = TRY(call.number(0));
  const double whole = cut == Cut::down ? std::floor(value) : std::trunc(value);
  // A Date stays a Date; other values get a result type chosen from the width of the argument.
  return call[0].is(VariantKind::date) ? Variant::date(whole) : arithmetic_result(numeric_width(call[0]), whole);
}

// CInt and CLng read such a text as a bit pattern, where other conversions read a magnitude.
std::optional<std::uint32_t> parse_ampersand_literal(const Variant& value) {
  if (!value.is_string()) return std::nullopt;
  const RadixText literal = TRY_OPTIONAL(read_radix_text(trim_white_space(value.as_string())));
  const std::uint64_t bits = TRY_OPTIONAL(literal.value());
  // The whole text must be a literal of at most 32 bits. With no digits, or with anything after
  // them, the answer is none and the caller falls back to the ordinary numeric reading.
  if (literal.digits.empty() || literal.has_rest || !std::in_range<std::uint32_t>(bits)) return std::nullopt;
  return static_cast<std::uint32_t>(bits);
}

Fallible<Variant> to_integer(const BuiltinCall& call) {
  const auto bits = parse_ampersand_literal(call[0]);
  if (!bits) return Variant::integer(TRY(call.integer(0)));
  // A pattern that fits 16 bits is reinterpreted, so &HFFFF gives -1.
  if (std::in_range<std::uint16_t>(*bits)) return Variant::integer(static_cast<std::int16_t>(*bits));
  // A wider pattern is first taken as a signed Long and must then fit an Integer: &HFFFFFFFF gives
  // -1, while &H10000 is 65536 and out of range.
  return Variant::integer(TRY(round_to_integer(static_cast<std::int32_t>(*bits))));
}

Fallible<Variant> to_long(const BuiltinCall& call) {
  const auto bits = parse_ampersand_literal(call[0]);
  // All 32 bits are the Long itself, so &HFFFF gives 65535 here and &HFFFFFFFF gives -1.
  return Variant::long_integer(bits ? static_cast<std::int32_t>(*bits) : TRY(call.whole(0)));
}

Fallible<Variant> to_single(const BuiltinCall& call) {
  return arithmetic_result(NumericWidth::single, TRY(call.number(0)));
}

Fallible<Variant> to_double(const BuiltinCall& call) { return Variant::double_precision(TRY(call.number(0))); }

Fallible<Variant> to_currency(const BuiltinCall& call) {
  // to_currency is called on the value directly, not by way of call.number and its double, so the
  // test for Null has to be made here.
  if (call[0].is_null()) return fail(ErrorNumber::invalid_use_of_null);
  return Variant::currency(TRY(call[0].to_currency(call.locale())));
}

Fallible<Variant> to_string(const BuiltinCall& call) { return Variant::string(TRY(call.text(0))); }

Fallible<Variant> to_boolean(const BuiltinCall& call) {
  if (call[0].is_null()) return fail(ErrorNumber::invalid_use_of_null);
  return Variant::boolean(TRY(call[0].to_boolean(call.locale())));
}

// The upper bound is exclusive, so that any time of day on last_day still counts.
bool is_in_date_range(double serial) { return serial >= first_day && serial < last_day + 1; }

// Such as "10.30", which is not taken for ten days and a bit.
bool looks_like_time(std::string_view text) {
  const std::size_t point = text.find('.');
  // The point must follow one or two characters and precede exactly two. The size is tested before
  // the character after the point is read, so that index stays within the text.
  if ((point != 1 && point != 2) || text.size() != point + 3 || !is_ascii_digit(text[point + 1])) return false;
  const auto hour = parse_integer<unsigned>(text.substr(0, point));
  const auto minute = parse_integer<unsigned>(text.substr(point + 1));
  // "10.75" has the right shape but no valid minute, so it remains a number.
  return hour && minute && TimeOfDay{*hour, *minute}.is_valid();
}

std::optional<double> number_text_as_date(std::u16string_view text) {
  const std::string plain = to_utf8(trim_white_space(text));
  const double serial = TRY_OPTIONAL(parse_decimal(plain));
  return !looks_like_time(plain) && is_in_date_range(serial) ? std::optional(serial) : std::nullopt;
}

Fallible<Variant> to_date(const BuiltinCall& call) {
  if (call[0].is(VariantKind::date)) return call[0];
  if (call[0].is_string()) {
    auto serial = date_text_to_serial(call[0].as_string(), DateNotation::of(call.locale()));
    // Date notation takes precedence, and a plain number is tried only when that reading fails.
    if (!serial) serial = number_text_as_date(call[0].as_string());
    // A numeric text outside the date range ends here as a type mismatch, whereas the same value
    // passed as a number overflows below.
    if (!serial) return fail(ErrorNumber::type_mismatch);
    return Variant::date(*serial);
  }
  const double serial = TRY(call.number(0));
  if (!is_in_date_range(serial)) return fail(ErrorNumber::overflow);
  return Variant::date(serial);
}

constexpr Builtin builtins[] = {
    {"str", one_argument, str},
    {"abs", one_argument, absolute},
    {"sgn", one_argument, sign},
    {"int", one_argument, whole_part<Cut::down>},
    {"fix", one_argument, whole_part<Cut::toward_zero>},
    {"cint", one_argument, to_integer},
    {"clng", one_argument, to_long},
    {"csng", one_argument, to_single},
    {"cdbl", one_argument, to_double},
    {"ccur", one_argument, to_currency},
    {"cstr", one_argument, to_string},
    {"cbool", one_argument, to_boolean},
    {"cdate", one_argument, to_date},
};

}  // namespace

std::span<const Builtin> conversion_builtins() { return builtins; }

}  // namespace korvelin::vba
