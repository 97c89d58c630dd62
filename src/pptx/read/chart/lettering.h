// Reads a chart's title, legend and text styles, and where the user has placed them.
#pragma once

#include "model/chart/view.h"
#include "pptx/read/chart/chart_context.h"

namespace korvelin::pptx {

// A chart of one series is titled after it, so the view's series are read first.
void read_chart_title(xml::Node chart, ChartView& view);

std::optional<ChartLegend> read_chart_legend(xml::Node chart);
void read_chart_text_styles(const ChartContext& context, xml::Node chart_space, ChartView& view);
void read_manual_layouts(xml::Node chart, ChartView& view);

}  // namespace korvelin::pptx
