// Arithmetic for numbers that come from outside: a result out of range stops at the nearest bound.
#pragma once

#include <cmath>
#include <concepts>
#include <cstdint>
#include <limits>
#include <type_traits>
#include <utility>

namespace korvelin {

template <std::integral To, std::integral From>
constexpr To saturating_cast(From value) {
  if (std::cmp_less(value, std::numeric_limits<To>::min())) return std::numeric_limits<To>::min();
  if (std::cmp_greater(value, std::numeric_limits<To>::max())) return std::numeric_limits<To>::max();
  return static_cast<To>(value);
}

// Truncates towards zero; NaN gives 0.
template <std::integral To>
constexpr To saturating_cast(double value) {
  if (value != value) return 0;
  if (value <= static_cast<double>(std::numeric_limits<To>::min())) return std::numeric_limits<To>::min();
  if (value >= static_cast<double>(std::numeric_limits<To>::max())) return std::numeric_limits<To>::max();
  return static_cast<To>(value);
}

// The nearest integer, halves away from zero; NaN gives 0.
template <std::integral To = std::int64_t>
To round_to(double value) {
  return saturating_cast<To>(std::round(value));
}

template <std::integral To = std::int64_t>
To scale_round(double value, double factor) {
  return round_to<To>(value * factor);
}

template <std::integral T>
constexpr T saturating_add(T a, std::type_identity_t<T> b) {
  if (T sum{}; !__builtin_add_overflow(a, b, &sum)) return sum;
  return b > 0 ? std::numeric_limits<T>::max() : std::numeric_limits<T>::min();
}

template <std::integral T>
constexpr T saturating_sub(T a, std::type_identity_t<T> b) {
  if (T difference{}; !__builtin_sub_overflow(a, b, &difference)) return difference;
  return b > 0 ? std::numeric_limits<T>::min() : std::numeric_limits<T>::max();
}

template <std::integral T>
constexpr T saturating_mul(T a, std::type_identity_t<T> b) {
  if (T product{}; !__builtin_mul_overflow(a, b, &product)) return product;
  return (a > 0) == (b > 0) ? std::numeric_limits<T>::max() : std::numeric_limits<T>::min();
}

template <std::signed_integral T>
constexpr T saturating_abs(T value) {
  return value < 0 ? saturating_sub(T{0}, value) : value;
}

enum class Rounding : std::uint8_t {
  toward_zero,
  down,
  nearest,  // halves away from zero
  half_up,  // halves towards positive infinity
};

// `value` × `numerator` ÷ `denominator`, exact in 128 bits. A denominator of 0 leaves the value unscaled.
std::int64_t mul_div(std::int64_t value, std::int64_t numerator, std::int64_t denominator,
                     Rounding rounding = Rounding::toward_zero);

}  // namespace korvelin
