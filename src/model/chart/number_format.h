// The text of a chart's numbers under a small subset of the spreadsheet number formats.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace korvelin {

// Knows the code's first section only: decimal places, thousands grouping, percent and literal text around the number.
// An absent code, or one without a digit placeholder, is "General".
std::string format_chart_value(std::optional<std::string_view> code, double value);

// "General": at most ten decimal places and never an exponent.
std::string format_general_value(double value);

}  // namespace korvelin
