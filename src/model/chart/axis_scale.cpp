/*
 * Chooses the limits, major unit and tick labels of a chart's value axis. The data range is
 * stretched to include zero and padded, a unit is taken from the source or searched for among 1, 2
 * and 5 times a power of ten, and the limits are then rounded outwards to whole units. Limits
 * given by the source are kept unrounded. Since limits depend on the unit, they are computed again
 * for each unit considered.
 */
#include "model/chart/axis_scale.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>

#include "model/chart/number_format.h"

namespace korvelin {
namespace {

constexpr double margin_share = 0.05;
constexpr double horizontal_margin_factor = 1.08;
constexpr double horizontal_unit_share = 0.125;
constexpr double max_intervals = 10;
constexpr double tolerance = 1e-9;
constexpr double max_labels = 1000;
constexpr std::array<double, 3> unit_steps{1, 2, 5};

struct Range {
  double bottom = 0;
  double top = 0;
  double span() const { return top - bottom; }
};

std::optional<double> if_finite(std::optional<double> value) {
  return value && std::isfinite(*value) ? value : std::nullopt;
}

double clamp_finite(double value) {
  // Turns an overflow to infinity into the largest finite double.
  return std::clamp(value, std::numeric_limits<double>::lowest(), std::numeric_limits<double>::max());
}

bool is_usable_unit(double unit) { return std::isfinite(unit) && unit > 0; }
double decade_below(double value) { return std::pow(10.0, std::floor(std::log10(value))); }
// The tolerance absorbs rounding errors in the quotient: 3.0000000000000004 would otherwise become
// 4 and add an empty interval.
double units_up_to(double value, double unit) { return std::ceil(value / unit - tolerance); }
double units_down_to(double value, double unit) { return std::floor(value / unit + tolerance); }

Range with_margin(Range data, bool horizontal) {
  // Scaling leaves an end at zero where it is, so bars still start from the axis.
  if (horizontal) return {data.bottom * horizontal_margin_factor, data.top * horizontal_margin_factor};
  const double margin = data.span() * margin_share;
  return {data.bottom < 0 ? data.bottom - margin : 0, data.top + margin};
}

double horizontal_unit(Range data) {
  const double share = data.span() * horizontal_unit_share;
  const double decade = decade_below(share);
  // A span of zero has a logarithm of minus infinity and so a decade of 0; the unit is then 1.
  if (!is_usable_unit(decade)) return 1;
  for (const double step : unit_steps) {
    if (share / decade <= step) return decade * step;
  }
  return decade * 10;
}

double vertical_unit(Range range) {
  // Starts from the decade at or below a tenth of the span and grows until the rounded range fits.
  // For 0 to 105 the decade is 10: a unit of 10 needs 11 intervals, 20 needs 6 and is chosen.
  for (double decade = decade_below(range.span() / max_intervals); is_usable_unit(decade); decade *= 10) {
    for (const double step : unit_steps) {
      const double unit = decade * step;
      const double intervals = units_up_to(range.top, unit) - units_down_to(range.bottom, unit);
      if (is_usable_unit(unit) && intervals <= max_intervals) return unit;
    }
  }
  return 1;
}

double label_count(Range limits, double unit) { return std::max(std::round(limits.span() / unit), 1.0) + 1; }

}  // namespace

ChartAxis chart_axis_scale(const AxisScaleInput& input, double low, double high) {
  const Range data{std::min(if_finite(low).value_or(0), 0.0), std::max(if_finite(high).value_or(0), 0.0)};
  const Range padded = with_margin(data, input.horizontal);
  const auto min = if_finite(input.min);
  const auto max = if_finite(input.max);
  const auto limits_for = [&](double unit) {
    const double bottom = min.value_or(data.bottom < 0 ? clamp_finite(unit * units_down_to(padded.bottom, unit)) : 0);
    const double top = max.value_or(clamp_finite(unit * units_up_to(padded.top, unit)));
    // Keeps the axis from being empty or reversed: a minimum of 50 with a maximum of 40 and a unit
    // of 10 gives 50 to 60.
    return Range{bottom, top > bottom ? top : clamp_finite(bottom + unit)};
  };

  const auto too_fine = [&](double unit) { return label_count(limits_for(unit), unit) > max_labels; };
  const Range searched{min.value_or(padded.bottom), max.value_or(padded.top)};
  double unit = input.unit.value_or(0);
  // A unit from the source is dropped when it would need over 1000 labels, as 0.1 does on an axis
  // from 0 to 105.
  if (!is_usable_unit(unit) || too_fine(unit))
    unit = input.horizontal ? horizontal_unit(data) : vertical_unit(searched);
  // The horizontal rule looks at the data alone, which may fill a sliver of the limits that the source gives.
  if (too_fine(unit)) unit = vertical_unit(searched);
  const Range limits = limits_for(unit);

  ChartAxis axis{limits.bottom, limits.top, unit, input.format, {}, input.deleted, input.no_line};
  // The cap is applied before the cast, since a double beyond the range of int cannot be
  // converted.
  const int labels = input.tick_labels ? static_cast<int>(std::min(label_count(limits, unit), max_labels)) : 0;
  // Multiplying, rather than adding the unit repeatedly, keeps rounding errors from building up
  // along the axis.
  for (int i = 0; i < labels; ++i) axis.ticks.push_back(format_chart_value(input.format, axis.min + unit * i));
  return axis;
}

}  // namespace korvelin
