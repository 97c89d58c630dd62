// Reads a chart's axes and gridlines. The model keeps a value axis as a scale over the data it has to show.
#pragma once

#include <map>
#include <span>
#include <string_view>

#include "model/chart/view.h"
#include "pptx/read/chart/chart_context.h"

namespace korvelin::pptx {

class ValueAxes {
 public:
  explicit ValueAxes(xml::Node plot_area);

  // The c:valAx that a chart-type element names, if it names one.
  xml::Node named_by(xml::Node type) const;

 private:
  std::map<std::string_view, xml::Node> by_id_;
};

// The first c:valAx at one of two opposite sides of the plot area.
xml::Node value_axis_at(xml::Node plot_area, std::string_view side, std::string_view opposite);

// Covers the series of all `plots`, by the kind and grouping of the first.
ChartAxis build_value_axis(ChartContext& context, xml::Node axis, std::span<const ChartPlot* const> plots);

// The horizontal axis of a scatter chart.
ChartAxis build_x_axis(ChartContext& context, xml::Node axis, const ChartPlot& plot);

void read_category_axes(xml::Node plot_area, ChartView& view);
void read_gridlines_and_axis_lines(const ChartContext& context, xml::Node plot_area, ChartView& view);

}  // namespace korvelin::pptx
