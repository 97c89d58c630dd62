/*
 * Converts values between kinds: text to numbers, numbers to narrower types, and computed results
 * back to values. Most conversions go through `to_double`, which sends strings to
 * `text_to_number`, and then round halves to even and check the range. Currency is a 64-bit
 * integer scaled by four decimals and is rounded in 128-bit arithmetic, with a separate path for
 * plain decimal text that avoids doubles. `convert_to_kind` selects among these conversions for a
 * target element kind.
 */
#include "vba/runtime/values/coercion.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>

#include "support/number_text.h"
#include "support/utf.h"
#include "vba/runtime/characters.h"

namespace korvelin::vba {
namespace {

__extension__ using Wide = __int128;

constexpr std::size_t currency_decimals = 4;

template <typename Whole>
bool fits(double value) {
  // Both comparisons are false for a NaN, so it does not fit. The limits of the 16-bit and 32-bit
  // types used here are exact as doubles.
  return value >= std::numeric_limits<Whole>::min() && value <= std::numeric_limits<Whole>::max();
}

template <typename Whole>
Fallible<Whole> round_within(double value) {
  // Rounding comes before the range check: for an Integer, 32767.4 becomes 32767 and fits, while
  // 32767.5 becomes 32768 and overflows.
  const double rounded = round_half_even(value);
  if (!fits<Whole>(rounded)) return fail(ErrorNumber::overflow);
  return static_cast<Whole>(rounded);
}

Fallible<std::int64_t> narrow_currency(Wide amount) {
  // The cast keeps the low 64 bits, so the amounts differ exactly when something was lost.
  if (amount != static_cast<std::int64_t>(amount)) return fail(ErrorNumber::overflow);
  return static_cast<std::int64_t>(amount);
}

// Works on the magnitude so that negative amounts round like positive ones. For 25 / 10 the excess
// is 0 and the quotient 2 is even, so it stays; 35 / 10 goes from 3 to 4. The divisor must be
// positive.
Wide divide_half_even(Wide dividend, Wide divisor) {
  const Wide magnitude = dividend < 0 ? -dividend : dividend;
  Wide quotient = magnitude / divisor;
  const Wide excess = 2 * (magnitude % divisor) - divisor;
  if (excess > 0 || (excess == 0 && quotient % 2 != 0)) ++quotient;
  return dividend < 0 ? -quotient : quotient;
}

// A unit that is no digit becomes a value above any radix, which ends the run of digits in
// `read_radix_text`.
int digit_value(char16_t unit) { return hex_digit_value(unit).value_or(std::numeric_limits<int>::max()); }

bool is_sign(char16_t unit) { return unit == u'+' || unit == u'-'; }

// Without grouping, with a point, and with "e" for either exponent letter.
std::string normalised_decimal(std::u16string_view text, const RunLocale& locale) {
  std::u16string plain;
  for (const char16_t unit : text) {
    // Thousands separators are dropped wherever they stand. With a comma for thousands and a point
    // for decimals, "1,234.5D2" becomes "1234.5e2".
    if (unit == locale.thousands_separator) continue;
    if (unit == locale.decimal_separator) {
      plain += u'.';
    } else {
      plain += to_ascii_upper(unit) == u'D' ? u'e' : unit;
    }
  }
  return to_utf8(plain);
}

std::optional<double> unsigned_text_value(std::u16string_view text, const RunLocale& locale) {
  const auto radix_text = read_radix_text(text);
  if (!radix_text) return parse_decimal(normalised_decimal(text, locale));
  // A prefix without digits, or digits followed by anything else as in "&H1G", is no number.
  if (radix_text->digits.empty() || radix_text->has_rest) return std::nullopt;
  double value = 0;
  for (const char16_t digit : radix_text->digits) value = value * radix_text->radix + digit_value(digit);
  return value;
}

// `text` is a valid decimal without an exponent.
Fallible<std::int64_t> exact_currency(std::string_view text) {
  const bool negative = text.starts_with('-');
  text.remove_prefix(text.find_first_not_of("+-"));
  const std::size_t point = std::min(text.find('.'), text.size());
  std::string fraction(text.substr(std::min(point + 1, text.size())));
  // Past the rounding digit it only matters whether anything follows.
  const bool has_more = fraction.find_first_not_of('0', currency_decimals + 1) != std::string::npos;
  // Keeps five decimals plus one digit that stands for the rest, hence the division by 100 below.
  // "1.00005" gives 1000050, an exact half that rounds to the even 10000; "1.000051" gives 1000051
  // and rounds up to 10001.
  fraction.resize(currency_decimals + 1, '0');
  fraction += has_more ? '1' : '0';

  constexpr Wide beyond_any_amount = Wide{1} << 100;
  constexpr Wide rounding_digits = 100;
  Wide amount = 0;
  for (const char digit : std::string(text.substr(0, point)) + fraction) {
    // The cap keeps a very long run of digits from overflowing 128 bits, and it is still far too
    // large for `narrow_currency` to accept.
    amount = std::min(amount * 10 + (digit - '0'), beyond_any_amount);
  }
  return narrow_currency(divide_half_even(negative ? -amount : amount, rounding_digits));
}

Fallible<std::int64_t> text_to_currency(std::u16string_view text, const RunLocale& locale) {
  // Runs first for every text, so invalid text fails here whichever path follows. Text with an
  // exponent, parentheses or a radix prefix then uses this double; plain decimals are read
  // exactly, as 922337203685477.5807 has more digits than a double holds.
  const double number = TRY(text_to_number(text, locale));
  const std::string plain = normalised_decimal(trim_white_space(text), locale);
  const bool is_exact = plain.find_first_not_of("0123456789+-.") == std::string::npos && parse_decimal(plain);
  return is_exact ? exact_currency(plain) : currency_from_double(number);
}

}  // namespace

NumericWidth numeric_width(const Variant& value) {
  switch (value.kind()) {
    case VariantKind::empty:
    case VariantKind::integer:
    case VariantKind::boolean:
      return NumericWidth::integer;
    case VariantKind::long_integer:
      return NumericWidth::long_integer;
    case VariantKind::currency:
      return NumericWidth::currency;
    case VariantKind::single:
      return NumericWidth::single;
    default:
      return NumericWidth::double_precision;
  }
}

Fallible<Variant> arithmetic_result(NumericWidth width, double value) {
  if (!std::isfinite(value)) return fail(ErrorNumber::overflow);
  if (width == NumericWidth::integer && fits<std::int16_t>(value)) {
    return Variant::integer(static_cast<std::int16_t>(value));
  }
  // Relies on the order of the enumerators: an Integer result that failed the test above gets its
  // second chance here. At integer width 40000 becomes a Long and 3e9 a Double.
  if (width <= NumericWidth::long_integer && fits<std::int32_t>(value)) {
    return Variant::long_integer(static_cast<std::int32_t>(value));
  }
  if (width == NumericWidth::currency) return Variant::currency(TRY(currency_from_double(value)));
  if (width != NumericWidth::single) return Variant::double_precision(value);
  const auto narrowed = static_cast<float>(value);
  // A finite double such as 1e39 can still be beyond the range of a Single, so the test follows
  // the narrowing.
  if (std::isinf(narrowed)) return fail(ErrorNumber::overflow);
  return Variant::single(narrowed);
}

double round_half_even(double value) { return std::rint(value); }

Fallible<std::int16_t> round_to_integer(double value) { return round_within<std::int16_t>(value); }

Fallible<std::int32_t> round_to_long(double value) { return round_within<std::int32_t>(value); }

Fallible<std::int64_t> currency_from_double(double value) {
  constexpr int mantissa_bits = std::numeric_limits<double>::digits;
  constexpr int negligible_shift = 120;
  if (!std::isfinite(value)) return fail(ErrorNumber::overflow);
  int exponent = 0;
  // Splits the value into a whole mantissa over a power of two, so that the only rounding is the
  // final division. For 0.5 the mantissa is 2^52 and the shift 53, which gives 5000.
  const auto mantissa = static_cast<std::int64_t>(std::ldexp(std::frexp(value, &exponent), mantissa_bits));
  // For tiny values the cap keeps the divisor within 128 bits; at that size the quotient rounds to
  // 0 anyway.
  const int shift = std::min(mantissa_bits - exponent, negligible_shift);
  // A negative shift means a magnitude of at least 2^53, which is beyond the Currency range.
  if (shift < 0) return fail(ErrorNumber::overflow);
  return narrow_currency(divide_half_even(Wide{mantissa} * currency_scale, Wide{1} << shift));
}

Fallible<std::int64_t> scale_currency(std::int64_t left, std::int64_t right, std::int64_t divisor) {
  return narrow_currency(divide_half_even(Wide{left} * right, divisor));
}

std::optional<double> parse_decimal(std::string_view text) {
  // The character filter keeps words such as "inf" and "nan" from reaching `parse_double`.
  return text.find_first_not_of("0123456789+-.eE") == std::string_view::npos ? parse_double(text) : std::nullopt;
}

std::optional<RadixText> read_radix_text(std::u16string_view text) {
  if (!text.starts_with(u'&')) return std::nullopt;
  text.remove_prefix(1);
  const char16_t letter = text.empty() ? u'\0' : to_ascii_upper(text.front());
  // Any other character stays in the text, so "&17" is read as octal and gives 15.
  if (letter == u'H' || letter == u'O') text.remove_prefix(1);
  const int radix = letter == u'H' ? 16 : 8;
  const auto end = std::ranges::find_if(text, [&](char16_t unit) { return digit_value(unit) >= radix; });
  return RadixText{radix, {text.begin(), end}, end != text.end()};
}

std::optional<std::uint64_t> RadixText::value() const {
  std::uint64_t value = 0;
  for (const char16_t digit : digits) {
    if (__builtin_mul_overflow(value, radix, &value)) return std::nullopt;
    // The addition cannot overflow: the product is a multiple of 8 or 16, and the digit is smaller
    // than the radix.
    value += static_cast<std::uint64_t>(digit_value(digit));
  }
  return value;
}

Fallible<double> text_to_number(std::u16string_view text, const RunLocale& locale) {
  bool negative = false;
  text = trim_white_space(text);
  // Peels trailing signs and enclosing parentheses from the outside in. A minus or a pair of
  // parentheses flips the sign, so "5-" and "(5)" are -5 and "(5-)" is 5. A leading sign is left
  // for the decimal parser.
  while (!text.empty() && !text.starts_with(u'&')) {
    const bool in_parentheses = text.starts_with(u'(') && text.ends_with(u')');
    if (!in_parentheses && !is_sign(text.back())) break;
    if (text.back() != u'+') negative = !negative;
    text.remove_suffix(1);
    text = trim_white_space(text.substr(in_parentheses ? 1 : 0));
    // Refuses what a removed sign must not leave behind: nothing at all, a second sign in front as
    // in "-5-", or a bare exponent letter as in "1E-".
    if (text.empty() || is_sign(text.front()) || std::u16string_view(u"DEde").contains(text.back())) {
      return fail(ErrorNumber::type_mismatch);
    }
  }
  const auto value = unsigned_text_value(text, locale);
  if (!value) return fail(ErrorNumber::type_mismatch);
  return negative ? -*value : *value;
}

Fallible<bool> text_to_boolean(std::u16string_view text, const RunLocale& locale) {
  text = trim_white_space(text);
  if (is_word(text, u"true")) return true;
  if (is_word(text, u"false")) return false;
  return TRY(text_to_number(text, locale)) != 0;
}

Fallible<double> Variant::to_double(const RunLocale& locale) const {
  switch (kind_) {
    case VariantKind::empty:
    case VariantKind::integer:
    case VariantKind::long_integer:
    case VariantKind::boolean:
      return as_whole();
    case VariantKind::single:
    case VariantKind::double_precision:
    case VariantKind::date:
      return as_real();
    case VariantKind::currency:
      return static_cast<double>(as_currency()) / currency_scale;
    case VariantKind::string:
      return text_to_number(as_string(), locale);
    case VariantKind::nothing:
      return fail(ErrorNumber::object_not_set);
    default:
      return fail(is_object() ? ErrorNumber::object_required : ErrorNumber::type_mismatch);
  }
}

Fallible<std::int16_t> Variant::to_integer(const RunLocale& locale) const {
  return round_to_integer(TRY(to_double(locale)));
}

Fallible<std::int32_t> Variant::to_long(const RunLocale& locale) const {
  if (is_whole()) return as_whole();
  return round_to_long(TRY(to_double(locale)));
}

Fallible<std::int64_t> Variant::to_currency(const RunLocale& locale) const {
  if (is_whole()) return as_whole() * currency_scale;
  if (is(VariantKind::currency)) return as_currency();
  // Strings branch off before `to_double`, which would lose the exact digits of large amounts.
  if (is_string()) return text_to_currency(as_string(), locale);
  return currency_from_double(TRY(to_double(locale)));
}

Fallible<bool> Variant::to_boolean(const RunLocale& locale) const {
  if (is(VariantKind::boolean)) return as_boolean();
  if (is_string()) return text_to_boolean(as_string(), locale);
  return TRY(to_double(locale)) != 0;
}

Fallible<Variant> Variant::convert_to_kind(ElementKind kind, const RunLocale& locale) const {
  if (is_object() && kind != ElementKind::variant && kind != ElementKind::object) {
    return fail(ErrorNumber::type_mismatch);
  }
  switch (kind) {
    case ElementKind::integer:
      return integer(TRY(to_integer(locale)));
    case ElementKind::long_integer:
      return long_integer(TRY(to_long(locale)));
    case ElementKind::currency:
      return currency(TRY(to_currency(locale)));
    case ElementKind::single:
      // Goes through `arithmetic_result` for its range check, so a value too large for a Single
      // overflows instead of becoming an infinity.
      return arithmetic_result(NumericWidth::single, TRY(to_double(locale)));
    case ElementKind::double_precision:
      return double_precision(TRY(to_double(locale)));
    case ElementKind::string:
      return string(TRY(to_text(locale)));
    case ElementKind::boolean:
      return boolean(TRY(to_boolean(locale)));
    case ElementKind::date:
      return date(TRY(to_double(locale)));
    case ElementKind::object:
      if (!is_object()) return fail(ErrorNumber::object_required);
      break;
    case ElementKind::variant:
      break;
  }
  return *this;
}

}  // namespace korvelin::vba
