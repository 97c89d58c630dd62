/*
 * Reads and writes doubles through `std::from_chars` and `std::to_chars`, so no locale takes part.
 * Reading checks that the whole text was used and settles numbers out of range from the text
 * itself. Writing splits the magnitude into digits and a power of ten, lays them out around a
 * decimal point and puts the sign in front separately.
 */
#include "support/number_text.h"

#include <fmt/core.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <limits>

#include "support/saturating.h"
#include "support/text.h"

namespace korvelin {
namespace {

// Whether a well-formed number that no double holds is too large rather than too small.
bool overflows(std::string_view text) {
  // Finds the power of ten of the leading nonzero digit. For "0.001e400" the point is at 1 and the
  // digit at 4, so 400 + 1 - 4 = 397 means too large; "1e-400" gives -399, too small. A minus sign
  // shifts both places alike. Such a digit exists, because a zero is never out of range.
  const std::size_t exponent_at = std::min(text.find_first_of("eE"), text.size());
  const std::string_view mantissa = text.substr(0, exponent_at);
  const auto point = static_cast<std::int64_t>(std::min(mantissa.find('.'), mantissa.size()));
  const auto first_digit = static_cast<std::int64_t>(mantissa.find_first_of("123456789"));
  if (exponent_at == text.size()) return first_digit < point;
  const std::string_view exponent = text.substr(exponent_at + 1);
  const auto power = parse_integer<std::int64_t>(exponent);
  // An exponent too long for 64 bits is decided by its sign alone.
  return power ? saturating_add(*power, point - first_digit) > 0 : !exponent.starts_with('-');
}

std::string positional(const DecimalDigits& number) {
  const auto& [digits, exponent] = number;
  // "125" with exponent -2 gets one zero after the point: "0.0125". Below, exponent 4 pads it to
  // "12500" and exponent 0 splits it into "1.25".
  if (exponent < 0) return concat({"0.", std::string(-exponent - 1, '0'), digits});
  const auto whole = static_cast<std::size_t>(exponent) + 1;
  if (whole >= digits.size()) return digits + std::string(whole - digits.size(), '0');
  return concat({digits.substr(0, whole), ".", digits.substr(whole)});
}

// The sign bit also tells -0 from 0, which a comparison with zero would not.
std::string_view sign_of(double value) { return std::signbit(value) ? "-" : ""; }

}  // namespace

std::optional<double> parse_double(std::string_view text) {
  // `std::from_chars` takes no leading plus. The plus of "+-1" stays, so that the text is still
  // rejected.
  if (text.starts_with('+') && !text.starts_with("+-")) text.remove_prefix(1);
  double value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (error == std::errc::invalid_argument || end != text.data() + text.size()) return std::nullopt;
  if (text.ends_with(')')) return std::nullopt;  // C's "nan(payload)"
  if (error != std::errc::result_out_of_range) return value;
  // `std::from_chars` leaves `value` untouched when the result is out of range, so the infinity or
  // zero is chosen here.
  const double magnitude = overflows(text) ? std::numeric_limits<double>::infinity() : 0.0;
  return text.starts_with('-') ? -magnitude : magnitude;
}

std::optional<double> parse_finite(std::string_view text) {
  const auto value = parse_double(text);
  return value && std::isfinite(*value) ? value : std::nullopt;
}

DecimalDigits shortest_digits(double value) {
  std::array<char, 32> buffer{};
  const auto written = std::to_chars(buffer.begin(), buffer.end(), std::fabs(value), std::chars_format::scientific);
  // 0.0125 is written as "1.25e-02", which becomes the digits "125" and the exponent -2. Infinity
  // and NaN have no 'e' and come out as "0", so callers handle them first.
  const auto halves = split_once(std::string_view(buffer.data(), written.ptr), 'e');
  if (!halves) return {.digits = "0"};
  DecimalDigits number{.digits = std::string(halves->first),
                       .exponent = parse_integer<int>(halves->second).value_or(0)};
  std::erase(number.digits, '.');
  return number;
}

std::string decimal_text(double value) {
  if (std::isnan(value)) return "NaN";
  return concat({sign_of(value), std::isinf(value) ? "inf" : positional(shortest_digits(value))});
}

std::string fixed_text(double value, int decimals) {
  return std::isfinite(value) ? fmt::format("{:.{}f}", value, decimals) : decimal_text(value);
}

std::string float_text(double value) {
  constexpr int least_positional_exponent = -5;
  constexpr int greatest_positional_exponent = 15;
  if (!std::isfinite(value)) return decimal_text(value);
  const DecimalDigits number = shortest_digits(value);
  if (number.exponent < least_positional_exponent || number.exponent > greatest_positional_exponent) {
    // The default exponent of 0 puts the point after the first digit: "15" with exponent 16
    // becomes "1.5e16".
    return concat({sign_of(value), positional({.digits = number.digits}), "e", std::to_string(number.exponent)});
  }
  return concat({sign_of(value), positional(number), value == std::trunc(value) ? ".0" : ""});
}

}  // namespace korvelin
