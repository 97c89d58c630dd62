/*
 * Checks how chart values are turned into text and how an axis gets its limits, unit and tick
 * labels. The expected limits are compared exactly, with rounding of doubles included. Later tests
 * push limits and data far apart or to the ends of the range of double, where the number of ticks
 * and the arithmetic itself could get out of hand.
 */
#include <gmock/gmock.h>

#include <cmath>
#include <limits>
#include <optional>
#include <string>

#include "model/chart/axis_scale.h"
#include "model/chart/number_format.h"

namespace korvelin {
namespace {

constexpr double infinity = std::numeric_limits<double>::infinity();
constexpr double nan = std::numeric_limits<double>::quiet_NaN();

TEST(ChartNumberFormat, FollowsTheFirstSectionOfTheCode) {
  // A code whose first section has no digit placeholder is read as General, so ";0" shows 7.25 and
  // "hh:mm%" does not multiply by 100. Halves round away from zero: -2.5 gives -3 and 0.125 gives
  // 0.13, but 1.005 gives 1.00 because the nearest double lies just below it. General drops the
  // sign of a value that rounds to zero, while "0" keeps it.
  const std::tuple<const char*, double, std::string> cases[] = {
      {"", 0.30000000000000004, "0.3"},
      {"GENERAL", 1e21, "1000000000000000000000"},
      {"General", -1e-11, "0"},
      {"General", 521924889.825, "521924889.82500005"},
      {";0", 7.25, "7.25"},
      {"hh:mm%", 0.5, "0.5"},
      {"0", -2.5, "-3"},
      {"0", -0.4, "-0"},
      {"0.00", 1.005, "1.00"},
      {"0.00", 0.125, "0.13"},
      {"#,##0", -999.5, "-1,000"},
      {"#,##0.0#", 123456.5, "123,456.50"},
      {"0,000", 1234567, "1234567"},
      {"%0", 0.5, "50"},
      {"0.0%", 0.1234, "12.3%"},
      {"$#,##0_);($#,##0)", -1234, "$-1,234)"},
      {"0\" pcs.\"", 42, "42 pcs"},
      {"0.00E+00", 12345, "12345.0000"},
      {".00", 0.25, ".0"},
      {"0.00", nan, "NaN"},
      {"#,##0", -infinity, "-inf"},
      {"General", -1e300, "-1" + std::string(300, '0')},
      {"General", std::numeric_limits<double>::max(), "17976931348623157" + std::string(292, '0')},
  };
  for (const auto& [code, value, text] : cases) EXPECT_EQ(format_chart_value(code, value), text) << code;
}

TEST(ChartAxisScale, IncludesZeroAndLeavesAMargin) {
  struct Case {
    AxisScaleInput input;
    double low, high;
    std::array<double, 3> min_max_unit;
  };
  // Data from 0 to 10 get a unit of 2 and a limit of 12, so the highest point stays clear of the
  // edge. A unit that is negative or far too small gives the same axis as none, as do limits that
  // are not finite, and a maximum below the minimum is dropped. 0.35000000000000003 is what 7 *
  // 0.05 yields in doubles.
  const Case cases[] = {
      {{}, 0, 0, {0, 1, 1}},
      {{}, -3, -3, {-3.5, 0.5, 0.5}},
      {{}, -12, 47, {-20, 50, 10}},
      {{}, 0, 95, {0, 100, 10}},
      {{}, 100, 120, {0, 140, 20}},
      {{}, 0, 0.3, {0, 0.35000000000000003, 0.05}},
      {{.horizontal = true}, -5, 20, {-10, 25, 5}},
      {{.horizontal = true}, 0, 1, {0, 1.2000000000000002, 0.2}},
      {{.min = 2}, 0, 10, {2, 11, 1}},
      {{.min = 10, .max = 5}, 0, 10, {10, 11, 1}},
      {{.unit = 3}, 0, 10, {0, 12, 3}},
      {{.unit = -1}, 0, 10, {0, 12, 2}},
      {{.unit = 1e-9}, 0, 10, {0, 12, 2}},
      {{.min = -infinity, .max = nan}, 0, 10, {0, 12, 2}},
      {{}, nan, infinity, {0, 1, 1}},
  };
  for (const auto& [input, low, high, expected] : cases) {
    const ChartAxis axis = chart_axis_scale(input, low, high);
    // The extra parentheses keep the commas of the braces from splitting the macro's arguments.
    EXPECT_EQ((std::array{axis.min, axis.max, axis.unit}), expected) << low << " to " << high;
  }
  // The middle label has to be plain "0%": a tiny negative remainder at that tick would print a
  // minus sign with this code.
  EXPECT_THAT(chart_axis_scale({.format = "0%"}, -0.5, 0.5).ticks,
              testing::ElementsAre("-60%", "-40%", "-20%", "0%", "20%", "40%", "60%"));
  EXPECT_THAT(chart_axis_scale({.tick_labels = false}, 0, 5).ticks, testing::IsEmpty());
}

// The labels reach the far limit, in as many steps as for any other axis.
TEST(ChartAxisScale, ALimitFarFromTheDataGetsAUnitThatReachesIt) {
  for (const bool horizontal : {false, true}) {
    // A unit of 1 would take 1e12 steps to reach the limit, so it has to give way to 1e11, just as
    // when no unit is given: 10 steps and 11 labels.
    for (const std::optional<double> unit : {std::optional<double>(), std::optional(1.0)}) {
      const ChartAxis axis = chart_axis_scale({.max = 1e12, .unit = unit, .horizontal = horizontal}, 0, 5);
      EXPECT_EQ((std::array{axis.min, axis.max, axis.unit}), (std::array{0.0, 1e12, 1e11})) << horizontal;
      EXPECT_THAT(axis.ticks, testing::AllOf(testing::SizeIs(11), testing::Contains("500000000000"))) << horizontal;
      EXPECT_EQ(axis.ticks.back(), "1000000000000") << horizontal;
    }
  }
  EXPECT_EQ(chart_axis_scale({.min = -1e12, .horizontal = true}, 0, 5).unit, 1e11);
}

TEST(ChartAxisScale, StaysFiniteAndBoundedForExtremeInput) {
  constexpr double huge = std::numeric_limits<double>::max();
  for (const bool horizontal : {false, true}) {
    // For the largest double, the span from -size to size overflows to infinity. For 5e-324, the
    // smallest positive one, dividing the span into steps can end in zero.
    for (const double size : {huge, 1e300, 5e-324}) {
      for (const ChartAxis& axis : {chart_axis_scale({.horizontal = horizontal}, -size, size),
                                    chart_axis_scale({.min = -size, .max = size, .horizontal = horizontal}, 0, 1)}) {
        EXPECT_TRUE(std::isfinite(axis.min) && std::isfinite(axis.max) && std::isfinite(axis.unit)) << size;
        EXPECT_LE(axis.ticks.size(), 1000u);
      }
    }
  }
}

}  // namespace
}  // namespace korvelin
