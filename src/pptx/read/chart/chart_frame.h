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
  bool too_large = false;                // it has none because the read may spend no more on it
};

// Records the features that the view lacks.
FrameChart read_frame_chart(const ShapeSource& frame);

}  // namespace korvelin::pptx
