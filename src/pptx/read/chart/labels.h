// Works out the texts of a chart's data labels, which the part only describes.
#pragma once

#include "model/chart/view.h"
#include "pptx/read/chart/chart_context.h"

namespace korvelin::pptx {

// Whether any c:dLbls of a chart-type element shows values.
bool any_show_val(xml::Node type);

// Fills in `labels`, `label_format` and the words of every series. The view's series, categories and layers are read.
void read_data_labels(ChartContext& context, xml::Node type, ChartView& view);

}  // namespace korvelin::pptx
