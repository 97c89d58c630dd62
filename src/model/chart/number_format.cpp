/*
 * Formats chart numbers from the first section of a spreadsheet format code. The code is stripped
 * of quoting characters and split around its digit placeholders into a prefix, a number part and a
 * suffix; the number part sets decimals and grouping. Without placeholders the value takes the
 * general format.
 */
#include "model/chart/number_format.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <limits>

#include "support/number_text.h"

namespace korvelin {
namespace {

constexpr std::string_view placeholders = "0#";

std::string without(std::string_view text, std::string_view unwanted) {
  std::string kept(text);
  std::erase_if(kept, [&](char c) { return unwanted.contains(c); });
  return kept;
}

int decimal_places(std::string_view number_part) {
  const std::size_t point = number_part.find('.');
  if (point == std::string_view::npos) return 0;
  // Both placeholders count alike, so "0.0#" gives two places.
  const auto count = std::ranges::count_if(number_part.substr(point), [](char c) { return placeholders.contains(c); });
  // Beyond this the power of ten is no longer finite, and no digit that follows could be significant.
  return static_cast<int>(std::min<std::ptrdiff_t>(count, std::numeric_limits<double>::max_exponent10));
}

// By repeated squaring rather than std::pow, whose last bit differs between C libraries.
double power_of_ten(int exponent) {
  double power = 1;
  // For 308 the last squaring overflows to infinity, but the loop ends before that value is used.
  for (double square = 10; exponent > 0; exponent /= 2, square *= square) {
    if (exponent % 2 == 1) power *= square;
  }
  return power;
}

void group_thousands(std::string& number) {
  const std::size_t start = number.starts_with('-') ? 1 : 0;
  // Works leftwards, so an insertion never shifts the positions still to visit. "-1234567.5"
  // becomes "-1234,567.5" and then "-1,234,567.5"; starting after the sign prevents "-,123".
  for (std::size_t end = std::min(number.find('.'), number.size()); end > start + 3; end -= 3) {
    number.insert(end - 3, 1, ',');
  }
}

}  // namespace

std::string format_general_value(double value) {
  constexpr double scale = 1e10;
  // So large a number has no decimals to round, and scaling it would overflow.
  const double scaled = value * scale;
  const double rounded = std::isfinite(scaled) ? std::round(scaled) / scale : value;
  // Also catches negative zero, which a tiny negative value such as -1e-12 rounds to.
  return rounded == 0 ? "0" : decimal_text(rounded);
}

std::string format_chart_value(std::optional<std::string_view> code, double value) {
  const std::string_view whole = code.value_or("");
  const std::string cleaned = without(whole.substr(0, whole.find(';')), "\"\\_*");
  // A view into `cleaned`, which must outlive it and `number_part`.
  const std::string_view section = cleaned;
  const std::size_t first = section.find_first_of(placeholders);
  if (first == std::string_view::npos) return format_general_value(value);
  const std::size_t end = section.find_last_of(placeholders) + 1;
  const std::string_view number_part = section.substr(first, end - first);

  // Scaled before rounding, so the decimals apply to the percentage: 0.1234 under "0.0%" is
  // rounded as 12.34 to 12.3.
  if (section.contains('%')) value *= 100;
  const int places = decimal_places(number_part);
  const double scale = power_of_ten(places);
  // std::round settles halves away from zero before the text is made: 2.5 without decimals becomes
  // 3.
  std::string number = fixed_text(std::round(value * scale) / scale, places);
  if (number_part.contains(",#")) group_thousands(number);
  return without(section.substr(0, first), "%") + number + without(section.substr(end), ".,");
}

}  // namespace korvelin
