// Reads a chart's series and categories from the caches that stand in for its workbook.
#pragma once

#include <string>
#include <vector>

#include "model/chart/view.h"
#include "pptx/read/chart/chart_context.h"

namespace korvelin::pptx {

// Pie and doughnut charts, which have slices and no axes.
constexpr bool is_circular(ChartKind kind) { return kind == ChartKind::pie || kind == ChartKind::doughnut; }

// `type` is a chart-type element such as c:barChart.
std::vector<ChartSeries> read_series_list(ChartContext& context, xml::Node type, ChartKind kind);

// Those of the first series.
std::vector<std::string> read_categories(ChartContext& context, xml::Node type);

}  // namespace korvelin::pptx
