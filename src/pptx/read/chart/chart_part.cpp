/*
 * Reads the first known chart type of the plot area as the main plot and the others that can share
 * its axes as layers over it. Series come first, because axes are scaled over them and labels are
 * made from them. The shared context collects any refusal along the way, and an oversized chart is
 * dropped at the end. The loss codes come from a separate pass over the same markup and concern
 * the main type alone.
 */
#include "pptx/read/chart/chart_part.h"

#include <algorithm>

#include "pptx/read/attributes.h"
#include "pptx/read/chart/axes.h"
#include "pptx/read/chart/labels.h"
#include "pptx/read/chart/lettering.h"
#include "pptx/read/chart/series.h"
#include "support/names.h"
#include "support/text.h"
#include "xml/names.h"

namespace korvelin::pptx {
namespace {

constexpr std::int64_t default_hole_size = 10;

struct KnownType {
  std::string_view element;
  ChartKind kind;
};

// Bars are listed as columns, and find_chart_types turns them into bars by their direction. The 3D
// forms share the kind of their flat ones.
constexpr KnownType known_types[] = {
    {"barChart", ChartKind::column},        {"bar3DChart", ChartKind::column}, {"lineChart", ChartKind::line},
    {"line3DChart", ChartKind::line},       {"pieChart", ChartKind::pie},      {"pie3DChart", ChartKind::pie},
    {"doughnutChart", ChartKind::doughnut}, {"areaChart", ChartKind::area},    {"area3DChart", ChartKind::area},
    {"scatterChart", ChartKind::scatter},
};

struct ChartType {
  xml::Node element;
  ChartKind kind;

  bool is_3d() const { return element.local_name().ends_with("3DChart"); }
  bool has_bars() const { return kind == ChartKind::column || kind == ChartKind::bar; }
  // Only charts over a category axis can share a plot area.
  bool combines() const { return !is_circular(kind) && kind != ChartKind::scatter; }
};

// The main type first.
std::vector<ChartType> find_chart_types(xml::Node plot_area) {
  std::vector<ChartType> types;
  for (const xml::Node child : plot_area.children()) {
    // Axes and unknown chart types are not in the table and are skipped, so the main type is the
    // first known one in document order.
    const KnownType* known = find_row(known_types, &KnownType::element, child.local_name());
    if (!known) continue;
    const bool lies_down = known->kind == ChartKind::column && child_value(child, c::barDir) == "bar";
    types.push_back({child, lies_down ? ChartKind::bar : known->kind});
  }
  return types;
}

// Whole percent, with or without the sign.
std::optional<std::int64_t> child_percent(xml::Node parent, xml::Name child) {
  const std::string_view text = child_value(parent, child).value_or("");
  // Both "150%" and "150" give 150.
  return parse_integer<std::int64_t>(strip_suffix(text, "%").value_or(text));
}

void read_plot(ChartContext& context, ChartType type, ChartPlot& plot) {
  plot.kind = type.kind;
  plot.series = read_series_list(context, type.element, type.kind);
  if (type.has_bars() || type.kind == ChartKind::area) {
    plot.grouping = from_name<ChartGrouping>(child_value(type.element, c::grouping).value_or(""));
    // Standard grouping is stored as none, so it is handled just like a chart that states no
    // grouping.
    if (plot.grouping == ChartGrouping::standard) plot.grouping.reset();
  }
  // Without a gap width in the file, the plot keeps the default it was created with.
  plot.gap = child_percent(type.element, c::gapWidth).value_or(plot.gap);
  if (type.has_bars()) plot.overlap = child_percent(type.element, c::overlap);
  plot.labels = any_show_val(type.element);
}

void read_layers_and_value_axis(ChartContext& context, xml::Node plot_area, std::span<const ChartType> types,
                                ChartView& view) {
  const ValueAxes axes(plot_area);
  // The list of types must not be empty, which read_chart_part makes sure of before it calls.
  const xml::Node main_axis = axes.named_by(types.front().element);
  for (const ChartType& type : types.subspan(1)) {
    // The kinds are tested before the charge, so a type that cannot be combined costs nothing.
    if (!types.front().combines() || !type.combines() || !context.reserve(sizeof(ChartLayer))) continue;
    ChartLayer& layer = view.combo.emplace_back();
    read_plot(context, type, layer);
    // A layer gets an axis of its own only when it names a value axis other than the main one.
    if (const xml::Node axis = axes.named_by(type.element); axis && axis != main_axis) {
      const ChartPlot* const alone[] = {&layer};
      layer.axis = build_value_axis(context, axis, alone);
    }
  }

  // Pointers to layers are gathered only after the loop, once the list has stopped growing and its
  // elements can no longer move. Layers without their own axis go in here, so that the main axis
  // covers their values too.
  std::vector<const ChartPlot*> on_main_axis{&view};
  for (const ChartLayer& layer : view.combo) {
    if (!layer.axis) on_main_axis.push_back(&layer);
  }
  if (view.kind == ChartKind::scatter) {
    // A scatter chart has two value axes, which are told apart by their side: left or right for
    // the values, bottom or top for x.
    view.axis = build_value_axis(context, value_axis_at(plot_area, "l", "r"), on_main_axis);
    view.x_axis = build_x_axis(context, value_axis_at(plot_area, "b", "t"), view);
  } else {
    // If the main type names no known value axis, the first one in the plot area serves.
    view.axis = build_value_axis(context, main_axis ? main_axis : plot_area.child(c::valAx), on_main_axis);
  }
}

void read_slices(xml::Node chart, ChartType type, ChartView& view) {
  // A 3D chart turns its slices by the rotation of the whole view, a flat one by its first slice
  // angle.
  const auto angle =
      type.is_3d() ? child_integer(chart.child(c::view3D), c::rotY) : child_integer(type.element, c::firstSliceAng);
  view.first_slice = angle.value_or(0);
  if (type.kind == ChartKind::doughnut)
    view.hole = child_percent(type.element, c::holeSize).value_or(default_hole_size);
}

bool has_exploded_slice(ChartType type) {
  return is_circular(type.kind) && std::ranges::any_of(type.element.descendants(c::explosion), [](xml::Node explosion) {
           return explosion.attribute("val").value_or("0") != "0";
         });
}

bool has_smooth_line(ChartType type) {
  if (type.kind != ChartKind::line && type.kind != ChartKind::scatter) return false;
  // A scatter chart can ask for smoothing through its style, such as "smoothMarker". In either
  // kind one smooth series is enough, and c:smooth without a value counts as true.
  return child_value(type.element, c::scatterStyle).value_or("").starts_with("smooth") ||
         std::ranges::any_of(type.element.descendants(c::smooth),
                             [](xml::Node smooth) { return !is_false(smooth, "val"); });
}

}  // namespace

std::optional<ChartView> read_chart_part(ChartContext& context, xml::Node chart_space) {
  const xml::Node chart = chart_space.child(c::chart);
  const xml::Node plot_area = chart.child(c::plotArea);
  const std::vector<ChartType> types = find_chart_types(plot_area);
  if (types.empty()) return std::nullopt;
  const ChartType main = types.front();

  ChartView view;
  // Fills the series and the grouping that the axes and labels below depend on.
  read_plot(context, main, view);
  // Must precede read_data_labels, which looks up the category name of each slice.
  view.categories = read_categories(context, main.element);
  view.vary_colors = child_flag(main.element, c::varyColors);
  if (is_circular(main.kind)) read_slices(chart, main, view);

  // Creates the layers, so it has to run before the labels are written into them.
  read_layers_and_value_axis(context, plot_area, types, view);
  read_category_axes(plot_area, view);
  read_gridlines_and_axis_lines(context, plot_area, view);
  view.plot_fill = context.fill_color(plot_area);

  read_data_labels(context, main.element, view);
  read_chart_title(chart, view);
  view.legend = read_chart_legend(chart);
  read_chart_text_styles(context, chart_space, view);
  read_manual_layouts(chart, view);
  // The readers above need not stop at a refusal, so a view that may be incomplete is discarded
  // here.
  if (context.oversized) return std::nullopt;
  return view;
}

std::optional<std::string_view> chart_type_name(xml::Node chart_space) {
  for (const xml::Node child : chart_space.child(c::chart, c::plotArea).children()) {
    // Takes any child with this ending, also a type missing from the table above. A c:bar3DChart
    // gives "bar3D".
    if (const auto name = strip_suffix(child.local_name(), "Chart")) return name;
  }
  return std::nullopt;
}

std::vector<LossKind> chart_loss_codes(xml::Node chart_space) {
  const std::vector<ChartType> types = find_chart_types(chart_space.child(c::chart, c::plotArea));
  std::vector<LossKind> codes;
  // Without a known type there is no view, and so nothing that it could lack.
  if (types.empty()) return codes;
  if (chart_space.child(c::userShapes)) codes.push_back(LossKind::chart_user_shapes);
  if (types.front().is_3d()) codes.push_back(LossKind::chart_3d_flat);
  if (has_exploded_slice(types.front())) codes.push_back(LossKind::chart_exploded_slice);
  if (has_smooth_line(types.front())) codes.push_back(LossKind::chart_smooth_line);
  return codes;
}

}  // namespace korvelin::pptx
