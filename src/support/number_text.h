// Numbers to and from text, independent of the locale.
#pragma once

#include <charconv>
#include <concepts>
#include <optional>
#include <string>
#include <string_view>

namespace korvelin {

// The whole text as an integer: an optional sign, then digits. None when it is anything else or does not fit.
template <std::integral T>
std::optional<T> parse_integer(std::string_view text, int base = 10) {
  if (text.starts_with('+') && !text.starts_with("+-")) text.remove_prefix(1);
  T value{};
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value, base);
  if (error != std::errc{} || end != text.data() + text.size()) return std::nullopt;
  return value;
}

// The whole text as a number: an optional sign, then a decimal with an optional exponent, or "inf", "infinity" or
// "nan" in any case. A number too large gives an infinity and one too small gives zero.
std::optional<double> parse_double(std::string_view text);

// As `parse_double`, but none unless the result is finite.
std::optional<double> parse_finite(std::string_view text);

// The fewest decimal digits that read back as the magnitude of a finite number: 0.0125 is "125" with exponent -2.
struct DecimalDigits {
  std::string digits;
  int exponent = 0;  // the power of ten of the first digit
};
DecimalDigits shortest_digits(double value);

// The shortest text that reads back as the number, never with an exponent: "18", "0.5", "-0", "inf", "NaN".
std::string decimal_text(double value);

// With exactly `decimals` digits after the point; an exact tie goes to the even digit.
std::string fixed_text(double value, int decimals);

// As a JSON float, with an exponent only for extreme magnitudes: "18.0", "0.00001", "1e-7", "1e16".
std::string float_text(double value);

}  // namespace korvelin
