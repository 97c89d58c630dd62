// How text is read as a number, and how a computed number becomes a value again.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

#include "vba/runtime/values/variant.h"

namespace korvelin::vba {

// The kind that an arithmetic result takes.
enum class NumericWidth : std::uint8_t { integer, long_integer, currency, single, double_precision };

NumericWidth numeric_width(const Variant& value);

// An Integer that does not fit becomes a Long, and a Long a Double; the other widths raise 6.
Fallible<Variant> arithmetic_result(NumericWidth width, double value);

double round_half_even(double value);
Fallible<std::int16_t> round_to_integer(double value);
Fallible<std::int32_t> round_to_long(double value);
Fallible<std::int64_t> currency_from_double(double value);
// `left * right / divisor` without any loss before the rounding, halves to even; 6 when it does not fit.
Fallible<std::int64_t> scale_currency(std::int64_t left, std::int64_t right, std::int64_t divisor);

Fallible<double> text_to_number(std::u16string_view text, const RunLocale& locale);
Fallible<bool> text_to_boolean(std::u16string_view text, const RunLocale& locale);

// A decimal floating-point literal and nothing else; beyond the range of a double it is an infinity or zero.
std::optional<double> parse_decimal(std::string_view text);

// A text of the form &H…, &O… or &…, which is octal too.
struct RadixText {
  int radix = 8;
  std::u16string_view digits{};  // The longest run of digits of the radix.
  bool has_rest = false;

  // Absent beyond 64 bits.
  std::optional<std::uint64_t> value() const;
};

std::optional<RadixText> read_radix_text(std::u16string_view text);

}  // namespace korvelin::vba
