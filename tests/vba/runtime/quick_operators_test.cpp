/*
 * Holds quick_binary_op, the short way for common operands, to the results of binary_op, the
 * general way. The first test crosses a table of operands with the operators and compares wherever
 * the short way answers. The second pins down where it must widen or decline, and the last runs
 * whole statements to see the same rules kept for local variables. An empty result from the short
 * way is no failure: it hands the case to the general way.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <string>
#include <utility>
#include <vector>

#include "vba/runtime/expressions.h"
#include "vba/runtime/operators.h"

namespace korvelin::vba {
namespace {

std::vector<Variant> operands() {
  using Real = std::numeric_limits<double>;
  using Long = std::numeric_limits<std::int32_t>;
  // Apart from the whole numbers and Doubles added below, these kinds must make the short way
  // decline; the sweep asserts that.
  std::vector<Variant> values = {Variant(),
                                 Variant::null(),
                                 Variant::boolean(true),
                                 Variant::string("3"),
                                 Variant::currency(25000),
                                 Variant::single(2.5f),
                                 Variant::date(45000.5)};
  for (const int whole : {0, 1, -1, 3, 7, -7, 1000, 32767, -32768}) values.push_back(Variant::integer(whole));
  // 46341 is the smallest whole number whose square, 2147488281, exceeds the Long maximum. -1 and
  // 0 appear here as well as among the Integers, so that mixed kinds meet.
  for (const std::int32_t whole : {32768, -32769, 46341, 90000, Long::max(), Long::min(), -1, 0}) {
    values.push_back(Variant::long_integer(whole));
  }
  // Doubling 1e308 overflows to infinity, and the signed zero, infinity and NaN probe results that
  // plain arithmetic would let through.
  for (const double real : {0.0, -0.0, 0.5, -2.5, 3.0, 1e308, -1e308, Real::infinity(), Real::quiet_NaN()}) {
    values.push_back(Variant::double_precision(real));
  }
  return values;
}

// Wherever the short way answers, the general way gives the same value of the same kind; where it would raise, or
// the operands are of another kind, the short way leaves the answer to it.
TEST(QuickOperators, AnswerAsTheGeneralWayDoes) {
  const LibrarySettings settings;
  const auto values = operands();
  int answered = 0;
  // Relies on the operators being numbered without gaps and pow being the last; one added after it
  // would not be swept.
  for (int code = 0; code <= std::to_underlying(BinaryOp::pow); ++code) {
    const auto op = static_cast<BinaryOp>(code);
    for (const Variant& left : values) {
      for (const Variant& right : values) {
        for (const bool both_integral : {false, true}) {
          // The interpreter knows operands as integral only where they are Integers or Longs.
          if (both_integral && !(left.is_whole() && right.is_whole())) continue;
          const auto quick = quick_binary_op(op, left, right, both_integral);
          if (!quick) continue;
          ++answered;
          // The general way needs the same fact, since it decides between widening and raising;
          // without it the two could differ rightly.
          const OperandFacts facts{.both_integral = both_integral};
          const auto general = binary_op(op, left, right, settings.locale, facts);
          ASSERT_TRUE(general) << code << " " << left.describe() << " " << right.describe();
          // Comparing the shown text covers the kind too, so Integer 3 and Long 3 differ, and NaN
          // can equal itself.
          ASSERT_EQ(shown(*quick), shown(general)) << code << " " << left.describe() << " " << right.describe();
          const bool quick_kind = left.is_whole() || left.is(VariantKind::double_precision);
          ASSERT_TRUE(quick_kind && (right.is_whole() || right.is(VariantKind::double_precision)));
        }
      }
    }
  }
  // Keeps the sweep from passing on nothing, as it would if the short way always declined.
  EXPECT_GT(answered, 4000);
}

TEST(QuickOperators, LeaveOverflowAndDivisionByZeroToTheGeneralWay) {
  const auto integer = Variant::integer;
  const auto long_integer = Variant::long_integer;
  // 10923 * 3 is 32769, two past the Integer maximum. Operands not known as integral widen to
  // Long; with the flag set the short way declines, so that the general way can raise.
  EXPECT_EQ(shown(*quick_binary_op(BinaryOp::mul, integer(10923), integer(3), false)), "Long 32769");
  EXPECT_FALSE(quick_binary_op(BinaryOp::mul, integer(10923), integer(3), true));
  EXPECT_EQ(shown(*quick_binary_op(BinaryOp::add, long_integer(2147483647), integer(1), false)), "Double 2147483648");
  EXPECT_FALSE(quick_binary_op(BinaryOp::add, long_integer(2147483647), integer(1), true));
  EXPECT_EQ(shown(*quick_binary_op(BinaryOp::int_div, integer(-32768), integer(-1), true)), "Long 32768");
  EXPECT_EQ(shown(*quick_binary_op(BinaryOp::mod, integer(-7), integer(3), false)), "Integer -1");
  EXPECT_FALSE(quick_binary_op(BinaryOp::mod, long_integer(7), integer(0), false));
  EXPECT_FALSE(quick_binary_op(BinaryOp::mod, Variant::double_precision(2.5), integer(2), false));
  EXPECT_FALSE(quick_binary_op(BinaryOp::add, Variant::null(), integer(2), false));
}

// The run takes the short way for locals; these are the rules it must keep there.
TEST(QuickOperators, KeepTheLanguagesRulesInARun) {
  // y sums 3 * i for i up to 1000 modulo 1000: 1501500 leaves 500. x and w are undeclared and so
  // may widen from Integer to Long.
  expect_values(
      {
          {"x", "Long 90000"},
          {"y", "Integer 500"},
          {"z", "Double 2147483648"},
          {"w", "Long 32768"},
          {"-7 Mod 3 & \" \" & 7.5 Mod 2 & \" \" & 6.5 Mod 2", R"("-1 0 0")"},
          {"s + 1", "Null"},
          {"d", "Double 0.5"},
      },
      {.statements = "x = 30000: x = x * 3: Dim y As Integer: y = 0: For i = 1 To 1000: y = (y + i * 3) Mod "
                     "1000: Next: z = 2147483647: z = z + 1: w = -32768: w = w \\ -1: s = Null: d = 1: "
                     "d = d / 2"});
  expect_values({{"x", "error 6"}}, {.statements = "Dim x As Integer, k As Integer: k = 3: x = 10923: x = x * k"});
  expect_values({{"x", "error 6"}}, {.statements = "Dim x As Long: x = 2147483647: x = x + 1"});
  // k is never assigned, so it holds 0 and Mod raises error 11.
  expect_values({{"x", "error 11"}}, {.statements = "Dim x As Long, k As Long: x = 5: x = x Mod k"});
  // Multiplying by 1 must leave each variable the kind it was declared with.
  expect_values({{"x", "Long 7"}, {"y", "Integer 7"}, {"z", "Double 7"}},
                {.statements = "Dim x As Long, y As Integer, z As Double: x = 7: y = x: z = y: "
                               "x = x * 1: y = y * 1"});
}

}  // namespace
}  // namespace korvelin::vba
