/*
 * Builds scaled value axes from axis markup and the values already read into the plots, and copies
 * category-axis, gridline and line-colour settings into the view. The two builders each gather a
 * data range and the axis element's own settings, then hand both to scale, which charges the tick
 * texts to the shared context. A plot's series must therefore be read before its axis is built.
 * Category axes, gridlines and line colours need no data and write straight to the view.
 */
#include "pptx/read/chart/axes.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "drawingml/units.h"
#include "model/chart/axis_scale.h"
#include "pptx/read/attributes.h"
#include "pptx/read/chart/series.h"
#include "xml/names.h"

namespace korvelin::pptx {
namespace {

// The angle of text that is left for the application to turn: a mark, not a rotation.
constexpr double automatic_rotation = -60'000'000;

// Both ends are set by the first value included, so either both are present or neither is. Points
// without a value leave the range as it was.
struct DataRange {
  std::optional<double> low;
  std::optional<double> high;

  void include(std::optional<double> value) {
    if (!value) return;
    // The first value becomes both ends: 5 alone gives 5 to 5, and a following -2 widens that to
    // -2 to 5.
    low = std::min(low.value_or(*value), *value);
    high = std::max(high.value_or(*value), *value);
  }
};

DataRange value_range(std::span<const ChartPlot* const> plots) {
  DataRange range;
  for (const ChartPlot* plot : plots) {
    for (const ChartSeries& series : plot->series) {
      for (const auto& value : series.values) range.include(value);
    }
  }
  return range;
}

// Positive and negative values stack away from each other.
DataRange stacked_range(std::span<const ChartPlot* const> plots) {
  // The sums of one point index over all series of all plots. Values 3, -1 and 4 at the same index
  // give 7 above and -1 below. Both sums start at 0, so a finite stack also brings zero into the
  // range.
  struct Stack {
    double above = 0;
    double below = 0;
  };
  std::vector<Stack> stacks;
  for (const ChartPlot* plot : plots) {
    for (const ChartSeries& series : plot->series) {
      // Series may differ in length. Taking the larger size keeps a short series from cutting off
      // the sums of a longer one before it.
      stacks.resize(std::max(stacks.size(), series.values.size()));
      for (std::size_t i = 0; i < series.values.size(); ++i) {
        const double value = series.values[i].value_or(0);
        (value > 0 ? stacks[i].above : stacks[i].below) += value;
      }
    }
  }
  DataRange range;
  for (const Stack& stack : stacks) {
    // Adding large values can overflow to infinity, and such a sum is left out of the range.
    if (std::isfinite(stack.above)) range.include(stack.above);
    if (std::isfinite(stack.below)) range.include(stack.below);
  }
  return range;
}

AxisScaleInput read_value_axis(xml::Node axis) {
  const bool deleted = child_flag(axis, c::delete_);
  // An axis without c:tickLblPos shows its labels, because a missing value also differs from
  // "none". A deleted axis shows none, whatever its position says.
  return {
      .min = child_number(axis.child(c::scaling), c::min),
      .max = child_number(axis.child(c::scaling), c::max),
      .unit = child_number(axis, c::majorUnit),
      .format = axis.child(c::numFmt).string("formatCode"),
      .tick_labels = !deleted && child_value(axis, c::tickLblPos) != "none",
      .deleted = deleted,
      .no_line = line_hidden(axis),
  };
}

ChartAxis scale(ChartContext& context, const AxisScaleInput& input, DataRange range) {
  // The length is checked before the scale is made, because the ticks would already have repeated
  // an overlong format.
  if (input.format && input.format->size() > max_number_format_length) context.oversized = true;
  if (context.oversized) return {};
  // With no values at all, the scale is asked to cover 0 to 0.
  ChartAxis axis = chart_axis_scale(input, range.low.value_or(0), range.high.value_or(0));
  for (const std::string& tick : axis.ticks) context.reserve(sizeof tick + tick.size());
  return axis;
}

// The first line that has a colour gives the theme reference, the first whose colour resolves gives the colour.
class SharedLineColor {
 public:
  // Keeps references to the caller's fields and writes through them, so those must outlive this
  // object.
  SharedLineColor(std::optional<std::string>& color, std::optional<ThemeColorRef>& theme)
      : color_(color), theme_(theme) {}

  void consider(const ChartContext& context, xml::Node element) {
    const auto color = solid_fill_color(line_of(element));
    if (!color || color_) return;
    color_ = context.resolve(color);
    // The first coloured line uses up the theme reference even when its colour did not resolve, so
    // a later line can then supply only the colour.
    if (!std::exchange(seen_, true)) theme_ = context.theme_ref(color);
  }

 private:
  std::optional<std::string>& color_;
  std::optional<ThemeColorRef>& theme_;
  bool seen_ = false;
};

}  // namespace

ValueAxes::ValueAxes(xml::Node plot_area) {
  for (const xml::Node axis : plot_area.children(c::valAx)) {
    // With a duplicate id the first axis stays. The keys are views, so the text they point to must
    // outlive this map.
    if (const auto id = child_value(axis, c::axId)) by_id_.try_emplace(*id, axis);
  }
}

xml::Node ValueAxes::named_by(xml::Node type) const {
  // A chart type names its category axis in the same way. That id is not in the map, so the loop
  // passes over it to the value axis.
  for (const xml::Node reference : type.children(c::axId)) {
    const auto id = reference.attribute("val");
    if (id && by_id_.contains(*id)) return by_id_.at(*id);
  }
  return {};
}

xml::Node value_axis_at(xml::Node plot_area, std::string_view side, std::string_view opposite) {
  for (const xml::Node axis : plot_area.children(c::valAx)) {
    const auto position = child_value(axis, c::axPos);
    if (position == side || position == opposite) return axis;
  }
  return {};
}

ChartAxis build_value_axis(ChartContext& context, xml::Node axis, std::span<const ChartPlot* const> plots) {
  // The list must not be empty, since its first plot is used unconditionally.
  const ChartPlot& leading = *plots.front();
  if (is_circular(leading.kind)) return scale(context, {.tick_labels = false}, value_range(plots));

  AxisScaleInput input = read_value_axis(axis);
  input.horizontal = leading.kind == ChartKind::bar;
  if (leading.grouping == ChartGrouping::percent_stacked) {
    // Percent stacks are scaled over 0 to 1 without looking at the values. A maximum or format
    // from the file still takes precedence over 1 and "0%".
    input.max = input.max.value_or(1);
    input.format = input.format.value_or("0%");
    return scale(context, input, {0, 1});
  }
  return scale(context, input, leading.grouping == ChartGrouping::stacked ? stacked_range(plots) : value_range(plots));
}

ChartAxis build_x_axis(ChartContext& context, xml::Node axis, const ChartPlot& plot) {
  AxisScaleInput input = read_value_axis(axis);
  input.horizontal = true;
  DataRange range;
  for (const ChartSeries& series : plot.series) {
    for (const auto& x : series.x) range.include(x);
  }
  return scale(context, input, range);
}

void read_category_axes(xml::Node plot_area, ChartView& view) {
  xml::Node first;
  for (const xml::Node axis : plot_area.children()) {
    if (!axis.is(c::catAx) && !axis.is(c::dateAx)) continue;
    // Only the first category or date axis gives the label rotation, while a deleted one anywhere
    // marks the categories as deleted.
    if (!first) first = axis;
    view.categories_deleted = view.categories_deleted || child_flag(axis, c::delete_);
  }
  const auto rotation = number_attribute(first.child(c::txPr).child_named("bodyPr"), "rot");
  // Rotations are stored in 60,000ths of a degree, so -2700000 becomes -45.
  if (rotation && *rotation != automatic_rotation) view.category_rotation = *rotation / drawingml::units_per_degree;
}

void read_gridlines_and_axis_lines(const ChartContext& context, xml::Node plot_area, ChartView& view) {
  SharedLineColor grid_color(view.grid_color, view.grid_theme);
  SharedLineColor axis_color(view.axis_color, view.axis_theme);
  for (const xml::Node child : plot_area.children()) {
    if (const xml::Node gridlines = child.child(c::majorGridlines)) {
      view.gridlines = !is_circular(view.kind);
      // The width comes from the first gridlines that state one, which need not be those that give
      // the colour.
      if (!view.grid_width) view.grid_width = line_of(gridlines).integer("w");
      grid_color.consider(context, gridlines);
    }
    if (child.is(c::catAx) || child.is(c::valAx)) axis_color.consider(context, child);
  }
}

}  // namespace korvelin::pptx
