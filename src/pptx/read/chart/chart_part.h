// Turns a chart part into the view that the host draws.
#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "model/chart/view.h"
#include "pptx/read/chart/chart_context.h"
#include "support/loss.h"

namespace korvelin::pptx {

// None for a chart type that the model lacks, a chart without series and an oversized one. The palette stays empty.
std::optional<ChartView> read_chart_part(ChartContext& context, xml::Node chart_space);

// Such as "radar" for a c:radarChart.
std::optional<std::string_view> chart_type_name(xml::Node chart_space);

// The features of the chart that its view does not show.
std::vector<LossKind> chart_loss_codes(xml::Node chart_space);

}  // namespace korvelin::pptx
