/*
 * Tests whole-number arithmetic that stops at the bounds of its type, and the reading and writing
 * of numbers as text, mostly at the values where plain arithmetic or parsing would overflow or
 * round.
 */
#include <gtest/gtest.h>

#include "support/number_text.h"
#include "support/saturating.h"

namespace korvelin {
namespace {

constexpr auto most = std::numeric_limits<std::int64_t>::max();
constexpr auto least = std::numeric_limits<std::int64_t>::min();

TEST(Saturating, StopsAtTheBounds) {
  EXPECT_EQ(saturating_add(most, 1), most);
  EXPECT_EQ(saturating_sub(least, 1), least);
  EXPECT_EQ(saturating_sub(1U, 2), 0U);
  // The true result is one past the largest value.
  EXPECT_EQ(saturating_mul(least, -1), most);
  EXPECT_EQ(saturating_mul(most, -2), least);
  EXPECT_EQ(round_to(9223372036854775808.0), most);
  EXPECT_EQ(round_to(std::nan("")), 0);
  EXPECT_EQ(round_to<std::uint8_t>(-3.0), 0);
  // -2.5 goes to -3: a half is rounded away from zero.
  EXPECT_EQ(scale_round(-5, 0.5), -3);
}

TEST(Saturating, MultipliesAndDividesExactly) {
  // The product needs about 126 bits, so it must not be cut to 64 before the division.
  EXPECT_EQ(mul_div(most, most - 1, most), most - 1);
  EXPECT_EQ(mul_div(least, least, 1), most);
  // A zero divisor gives the first factor back.
  EXPECT_EQ(mul_div(7, 3, 0), 7);
  // Expected results for 2.5 and -2.5; half_up differs from nearest only on the negative one.
  const std::tuple<Rounding, int, int> fifths[] = {
      {Rounding::toward_zero, 2, -2}, {Rounding::down, 2, -3}, {Rounding::nearest, 3, -3}, {Rounding::half_up, 3, -2}};
  for (const auto& [rounding, positive, negative] : fifths) {
    EXPECT_EQ(mul_div(5, 1, 2, rounding), positive);
    EXPECT_EQ(mul_div(5, 1, -2, rounding), negative);
  }
}

TEST(NumberText, ReadsTheWholeTextOrNothing) {
  EXPECT_EQ(parse_integer<int>("+5"), 5);
  for (const auto* text : {"", "+", "+-5", " 5", "5 ", "5.0", "2147483648"}) EXPECT_FALSE(parse_integer<int>(text));
  EXPECT_EQ(parse_double("+.5e1"), 5.0);
  EXPECT_EQ(parse_double("-1e999"), -INFINITY);
  // The exponent itself is too long for any integer type, and the value still reads as zero.
  EXPECT_EQ(parse_double("1000e-99999999999999999999"), 0.0);
  for (const auto* text : {"", "1e", "0x10", "1e999", "nan"}) EXPECT_FALSE(parse_finite(text)) << text;
}

TEST(NumberText, WritesTheShortestDigits) {
  EXPECT_EQ(decimal_text(1e23), "100000000000000000000000");
  EXPECT_EQ(decimal_text(-0.00125), "-0.00125");
  EXPECT_EQ(decimal_text(0.1 + 0.2), "0.30000000000000004");
  // Here a tie goes to the even digit, unlike in scale_round.
  EXPECT_EQ(fixed_text(2.5, 0), "2");
}

}  // namespace
}  // namespace korvelin
