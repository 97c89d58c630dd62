// Finds the chart part of a graphic frame and reads it against the colours that it is drawn with.
#pragma once

#include <optional>
#include <string>

#include "model/chart/view.h"
#include "pptx/read/shapes/shape_source.h"

namespace korvelin::pptx {

struct FrameChart {
  std::optional<ChartView> view;
  std::optional<std::string> type_name;  // known also for a chart that has no view
};

// Records the features that the view lacks.
FrameChart read_frame_chart(const ShapeSource& frame);

}  // namespace korvelin::pptx
