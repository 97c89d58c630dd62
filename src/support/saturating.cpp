/*
 * Scales an integer by a fraction in 128 bits, then rounds the truncated quotient and clamps it to
 * 64 bits.
 */
#include "support/saturating.h"

#include <algorithm>

namespace korvelin {

std::int64_t mul_div(std::int64_t value, std::int64_t numerator, std::int64_t denominator, Rounding rounding) {
  using Wide = __int128;
  if (denominator == 0) return value;

  // Moving the sign to the dividend keeps the divisor positive, as the rounding comparisons
  // require.
  const Wide sign = denominator < 0 ? -1 : 1;
  const Wide dividend = sign * value * numerator;
  const Wide divisor = sign * denominator;
  // Doubling avoids fractions: -5 ÷ 2 gives quotient -2 and doubled remainder -2, so `nearest`
  // yields -3 but `half_up` keeps -2.
  const Wide twice_remainder = 2 * (dividend % divisor);
  Wide quotient = dividend / divisor;
  switch (rounding) {
    case Rounding::toward_zero:
      break;
    case Rounding::down:
      if (twice_remainder < 0) --quotient;
      break;
    case Rounding::nearest:
      if (twice_remainder >= divisor) ++quotient;
      if (twice_remainder <= -divisor) --quotient;
      break;
    case Rounding::half_up:
      if (twice_remainder >= divisor) ++quotient;
      if (twice_remainder < -divisor) --quotient;
      break;
  }
  using Bounds = std::numeric_limits<std::int64_t>;
  return static_cast<std::int64_t>(std::clamp<Wide>(quotient, Bounds::min(), Bounds::max()));
}

}  // namespace korvelin
