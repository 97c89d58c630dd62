/*
 * Turns numbers and other values into the text they have as strings. Numbers are first written
 * with a point, in fixed or scientific form, and trimmed of trailing zeros; the locale's separator
 * replaces the point last. Variant::to_text picks the form by kind and returns an error for kinds
 * that have no text.
 */
#include "vba/runtime/values/text_forms.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

#include "support/number_text.h"
#include "support/utf.h"
#include "vba/runtime/dates/calendar.h"
#include "vba/runtime/values/variant.h"

namespace korvelin::vba {
namespace {

std::string_view trim_fraction_zeros(std::string_view text) {
  // Without a point the zeros are part of the number: "1200" stays, while "1.500" becomes "1.5"
  // and "2.000" becomes "2".
  if (!text.contains('.')) return text;
  text = text.substr(0, text.find_last_not_of('0') + 1);
  if (text.ends_with('.')) text.remove_suffix(1);
  return text;
}

// The value must be finite and not zero, since its logarithm gives the exponent; number_to_text
// handles the other cases first.
std::string finite_to_text(int digits, double value) {
  const int exponent = static_cast<int>(std::floor(std::log10(std::fabs(value))));
  if (std::abs(exponent) <= digits + 1) {
    const std::string fixed = fixed_text(value, std::max(digits - 1 - exponent, 0));
    const std::string_view text = trim_fraction_zeros(fixed);
    const std::size_t point = std::min(text.find('.'), text.size());
    const std::size_t before = point - (value < 0 ? 1 : 0);
    const std::size_t after = point == text.size() ? 0 : text.size() - point - 1;
    // Fixed form is kept only if neither side of the point has more than the allowed digits, the
    // sign not counted. With 7 digits, 0.01 stays "0.01", but 0.01234567 needs 8 places and
    // becomes "1.234567E-02".
    if (std::cmp_less_equal(std::max(before, after), digits)) return std::string(text);
  }
  const std::string scientific = fmt::format("{:.{}E}", value, digits - 1);
  const std::size_t letter = scientific.find('E');
  return std::string(trim_fraction_zeros(std::string_view(scientific).substr(0, letter))) + scientific.substr(letter);
}

}  // namespace

std::u16string number_to_text(int digits, const RunLocale& locale, double value) {
  if (value == 0) return std::signbit(value) ? u"-0" : u"0";
  if (std::isnan(value)) return u"NaN";
  // Returns before the separator is replaced, so this point is the same in every locale.
  if (std::isinf(value)) return value < 0 ? u"-1.#INF" : u"1.#INF";
  std::u16string text = to_utf16(finite_to_text(digits, value));
  std::ranges::replace(text, u'.', locale.decimal_separator);
  return text;
}

std::u16string currency_to_text(std::int64_t amount, char16_t separator) {
  // The sign is written separately because an amount whose whole part is 0 would lose it. Taking
  // abs after the division and remainder keeps the lowest int64 from overflowing.
  const std::string exact = fmt::format("{}{}.{:04}", amount < 0 ? "-" : "", std::abs(amount / currency_scale),
                                        std::abs(amount % currency_scale));
  std::u16string text = to_utf16(trim_fraction_zeros(exact));
  std::ranges::replace(text, u'.', separator);
  return text;
}

std::u16string whole_to_text(std::int64_t value, int width) {
  const fmt::format_int digits(value);
  std::u16string text(digits.data(), digits.data() + digits.size());
  const auto wanted = static_cast<std::size_t>(width);
  // The width includes the minus sign, and zeros go in behind it: -5 at width 3 becomes "-05".
  if (text.size() < wanted) text.insert(value < 0 ? 1 : 0, wanted - text.size(), u'0');
  return text;
}

Fallible<Text> Variant::to_text(const RunLocale& locale) const {
  switch (kind_) {
    case VariantKind::string:
      // Shares the string's buffer instead of copying it, with small_ as the length; a string
      // without a cell is empty.
      return counted_ ? Text(Ref(static_cast<TextBuffer*>(cell())), small_) : Text();
    case VariantKind::empty:
      return Text();
    case VariantKind::integer:
    case VariantKind::long_integer:
      return Text(whole_to_text(as_whole()));
    case VariantKind::currency:
      return Text(currency_to_text(as_currency(), locale.decimal_separator));
    case VariantKind::single:
      return Text(number_to_text(single_digits, locale, as_real()));
    case VariantKind::double_precision:
      return Text(number_to_text(double_digits, locale, as_real()));
    case VariantKind::date:
      return Text(TRY(date_serial_text(as_real(), locale)));
    case VariantKind::error:
    case VariantKind::boolean:
      return Text::from_utf8(describe());
    case VariantKind::null:
      return fail(ErrorNumber::invalid_use_of_null);
    case VariantKind::nothing:
      return fail(ErrorNumber::object_not_set);
    case VariantKind::missing:
      return fail(feature_pending("omitted-argument-used-as-a-value"));
    default:
      return fail(is_object() ? ErrorNumber::object_required : ErrorNumber::type_mismatch);
  }
}

}  // namespace korvelin::vba
