// The limits, major unit and labels of a value axis.
#pragma once

#include <optional>
#include <string>

#include "model/chart/view.h"

namespace korvelin {

// What the source says of an axis; the rest follows from the data.
struct AxisScaleInput {
  std::optional<double> min;
  std::optional<double> max;
  std::optional<double> unit;
  std::optional<std::string> format;
  bool tick_labels = true;
  bool horizontal = false;
  bool deleted = false;
  bool no_line = false;
};

// The axis for data from `low` to `high` (both 0 without data). Its numbers are finite whatever the input.
ChartAxis chart_axis_scale(const AxisScaleInput& input, double low, double high);

}  // namespace korvelin
