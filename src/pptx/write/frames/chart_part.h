// A chart part built from a chart view. Its values live in the caches of references to a workbook that is not there.
#pragma once

#include <optional>
#include <string>

#include "model/chart/view.h"

namespace korvelin::pptx {

// Nothing for any kind but column and bar.
std::optional<std::string> chart_space_xml(const ChartView& view);

// Whether that part draws every further chart type of the view. Bars on the axes of the view's own bars are not drawn.
bool draws_every_layer(const ChartView& view);

}  // namespace korvelin::pptx
