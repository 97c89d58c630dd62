// What a chart shows, in a form that the host can draw.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "model/geometry.h"
#include "model/paint/color.h"
#include "support/names.h"

namespace korvelin {

enum class ChartKind : std::uint8_t { column, bar, line, pie, doughnut, area, scatter };
constexpr auto names(Tag<ChartKind>) {
  using enum ChartKind;
  return name_rows<ChartKind>({{column, "column"},
                               {bar, "bar"},
                               {line, "line"},
                               {pie, "pie"},
                               {doughnut, "doughnut"},
                               {area, "area"},
                               {scatter, "scatter"}});
}

enum class ChartLegend : std::uint8_t { left, right, top, bottom };
constexpr auto names(Tag<ChartLegend>) {
  using enum ChartLegend;
  return name_rows<ChartLegend>({{left, "left"}, {right, "right"}, {top, "top"}, {bottom, "bottom"}});
}

enum class ChartGrouping : std::uint8_t { standard, stacked, percent_stacked };
constexpr auto names(Tag<ChartGrouping>) {
  using enum ChartGrouping;
  return name_rows<ChartGrouping>({{standard, "standard"}, {stacked, "stacked"}, {percent_stacked, "percentStacked"}});
}

// A value axis; chart_axis_scale makes one.
struct ChartAxis {
  double min = 0;
  double max = 0;
  double unit = 0;
  std::optional<std::string> format;
  std::vector<std::string> ticks;
  bool deleted = false;
  bool no_line = false;
  bool operator==(const ChartAxis&) const = default;
};

// The manual layout of a part of the chart, in fractions of the chart's size.
struct ChartBox {
  double x = 0;
  double y = 0;
  std::optional<double> width;
  std::optional<double> height;
  bool edge = false;   // Measured from the chart's edge, not from the automatic position.
  bool inner = false;  // The inner plot area.
  bool operator==(const ChartBox&) const = default;
};

struct ChartText {
  std::optional<double> size;  // Points.
  std::optional<bool> bold;
  std::optional<bool> italic;
  std::optional<std::string> color;
  std::optional<ThemeColorRef> color_theme;
  std::optional<std::string> family;
  bool operator==(const ChartText&) const = default;
};

// The lists hold an entry for each point, but need not be of one length.
struct ChartSeries {
  std::optional<std::string> name;
  std::optional<std::string> color;
  std::optional<ThemeColorRef> color_theme;
  std::vector<std::optional<double>> values;
  std::vector<std::optional<double>> x;
  std::vector<std::optional<std::string>> points;          // Colours.
  std::vector<std::optional<ThemeColorRef>> point_themes;  // Those of the colours of `points`, where they have one.
  bool no_line = false;
  bool no_markers = false;
  std::optional<std::string> symbol;
  std::optional<std::int64_t> marker_size;
  std::optional<Emu> line_width;
  std::vector<std::optional<std::string>> words;  // Data labels.
  bool operator==(const ChartSeries&) const = default;
};

// One chart type of the plot area with its series.
struct ChartPlot {
  ChartKind kind = ChartKind::column;
  std::vector<ChartSeries> series;
  std::optional<ChartGrouping> grouping;
  std::int64_t gap = 150;               // Percent of a bar's width.
  std::optional<std::int64_t> overlap;  // Percent.
  bool labels = false;
  bool operator==(const ChartPlot&) const = default;
};

// A further chart type of a combination chart.
struct ChartLayer : ChartPlot {
  std::optional<ChartAxis> axis;  // Absent: the axis of the view.
  bool operator==(const ChartLayer&) const = default;
};

struct ChartView : ChartPlot {
  std::vector<std::string> categories;
  std::optional<std::string> title;
  std::vector<std::optional<double>> title_sizes;  // Points, for each paragraph of the title.
  std::optional<ChartLegend> legend;
  bool gridlines = false;
  ChartAxis axis;
  bool vary_colors = false;
  std::int64_t first_slice = 0;      // Degrees.
  std::optional<std::int64_t> hole;  // Percent.
  std::optional<ChartAxis> x_axis;
  std::vector<std::string> palette;
  std::vector<std::optional<ThemeColorRef>> palette_theme;  // Those of the colours of `palette`, where they have one.
  std::optional<Emu> grid_width;
  std::optional<std::string> grid_color;
  std::optional<std::string> axis_color;
  std::optional<ThemeColorRef> grid_theme;
  std::optional<ThemeColorRef> axis_theme;
  std::optional<std::string> plot_fill;
  bool categories_deleted = false;
  std::map<std::string, ChartBox, std::less<>> layout;  // By part: plot, title, legend.
  std::optional<std::string> label_format;
  std::optional<double> category_rotation;             // Degrees.
  std::map<std::string, ChartText, std::less<>> text;  // By part: chart, title, legend, labels, or an axis element.
  std::vector<ChartLayer> combo;
  bool operator==(const ChartView&) const = default;
};

}  // namespace korvelin
