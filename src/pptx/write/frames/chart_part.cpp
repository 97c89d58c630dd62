#include "pptx/write/frames/chart_part.h"

#include <fmt/core.h>

#include <algorithm>
#include <cmath>
#include <ranges>
#include <utility>
#include <vector>

#include "drawingml/paint_markup.h"
#include "drawingml/units.h"
#include "pptx/write/markup/paint.h"
#include "support/hash.h"
#include "support/number_text.h"
#include "support/text.h"

namespace korvelin::pptx {
namespace {

using drawingml::with_end_tag;
using xml::element;
using xml::text_element;
using xml::val_element;

constexpr int category_axis_id = 111111111;
constexpr int value_axis_id = 222222222;

// Indexed by `ChartLegend` and by `ChartGrouping`.
constexpr std::string_view legend_positions[] = {"l", "r", "t", "b"};
constexpr std::string_view groupings[] = {"clustered", "stacked", "percentStacked"};

xml::Element line_properties(std::optional<Emu> width, const std::optional<std::string>& color,
                             const std::optional<ThemeColorRef>& reference) {
  if (!width && !color) return {};
  const xml::Element fill = color ? solid_fill_markup(color, reference ? &*reference : nullptr) : xml::Element();
  return element(c::spPr, with_end_tag(element(a::ln, {{"w", width}}, fill)));
}

const ChartText plain_text;

const ChartText& text_of(const ChartView& view, std::string_view chart_part) {
  const ChartText* text = find_value(view.text, chart_part);
  return text ? *text : plain_text;
}

xml::Element default_run_properties(const ChartText& text) {
  xml::Element run(a::defRPr,
                   {{"sz", text.size.transform(drawingml::stored_points)}, {"b", text.bold}, {"i", text.italic}});
  if (text.color) run.add(solid_fill_markup(text.color, text.color_theme ? &*text.color_theme : nullptr));
  if (text.family) run.add(element(a::latin, {{"typeface", text.family}}));
  return with_end_tag(std::move(run));
}

// The labels of an axis may be turned, whether or not their text has a look of its own.
xml::Element text_properties(const ChartView& view, std::string_view chart_part,
                             std::optional<double> rotation = std::nullopt) {
  const ChartText& text = text_of(view, chart_part);
  if (rotation && !std::isfinite(*rotation)) rotation.reset();
  if (text == plain_text && !rotation) return {};
  return element(
      c::txPr, element(a::bodyPr, {{"rot", rotation.transform(drawingml::stored_angle)}}), element(a::lstStyle),
      element(a::p, element(a::pPr, default_run_properties(text)), element(a::endParaRPr, {{"lang", "en-US"}})));
}

// The box that the view places a part of the chart in by hand; nothing when the part is placed as a reader places it.
xml::Element manual_layout(const ChartView& view, std::string_view chart_part) {
  const ChartBox* box = find_value(view.layout, chart_part);
  if (!box) return {};
  const auto number = [](xml::Name name, std::optional<double> value) {
    return val_element(name, value.transform(decimal_text));
  };
  const xml::Value mode = xml::when(box->edge, "edge");
  return element(c::layout, element(c::manualLayout, val_element(c::layoutTarget, xml::when(box->inner, "inner")),
                                    val_element(c::xMode, mode), val_element(c::yMode, mode), number(c::x, box->x),
                                    number(c::y, box->y), number(c::w, box->width), number(c::h, box->height)));
}

xml::Element point(std::size_t index, std::string_view text) {
  return element(c::pt, {{"idx", index}}, text_element(c::v, text));
}

xml::Element text_reference(std::string_view formula, std::span<const std::string> texts) {
  xml::Element cache = element(c::strCache, val_element(c::ptCount, texts.size()));
  for (std::size_t i = 0; i < texts.size(); ++i) cache.add(point(i, texts[i]));
  return element(c::strRef, text_element(c::f, formula), std::move(cache));
}

xml::Element number_reference(std::string_view formula, std::span<const std::optional<double>> values) {
  xml::Element cache =
      element(c::numCache, text_element(c::formatCode, "General"), val_element(c::ptCount, values.size()));
  for (std::size_t i = 0; i < values.size(); ++i) {
    if (values[i]) cache.add(point(i, decimal_text(*values[i])));
  }
  return element(c::numRef, text_element(c::f, formula), std::move(cache));
}

bool is_bars(ChartKind kind) { return kind == ChartKind::column || kind == ChartKind::bar; }

// A further chart type that the part can draw: lines and areas on the axes of the view's own or on their own, and bars
// only on their own, beside the bars of the view.
bool is_drawn_layer(const ChartLayer& layer) {
  return layer.kind == ChartKind::line || layer.kind == ChartKind::area || (layer.axis && is_bars(layer.kind));
}

// The category axis and the value axis that a chart type is drawn on.
struct AxisIds {
  std::int64_t category = category_axis_id;
  std::int64_t value = value_axis_id;
};

struct DrawnLayer {
  const ChartLayer* layer;
  AxisIds ids;
};

// The further chart types that the part draws, each on the view's axes or on the next pair of its own.
std::vector<DrawnLayer> drawn_layers(const ChartView& view) {
  std::vector<DrawnLayer> drawn;
  std::int64_t own_axes = 0;
  for (const ChartLayer& layer : view.combo | std::views::filter(is_drawn_layer)) {
    AxisIds ids;
    if (layer.axis) {
      const std::int64_t first = 333333333 + 2 * own_axes++;
      ids = {first, first + 1};
    }
    drawn.push_back({&layer, ids});
  }
  return drawn;
}

xml::Element no_line() { return element(c::spPr, element(a::ln, element(a::noFill))); }

xml::Element series_properties(const ChartView& view, const ChartSeries& series, ChartKind kind, std::size_t index) {
  // A part states the colours of a style only by its number, which gives them from the theme of the deck that the
  // chart lands in; so a series without a colour of its own is given the one that its view's style gave it.
  std::optional<std::string> color = series.color;
  const ThemeColorRef* reference = series.color_theme ? &*series.color_theme : nullptr;
  if (!color && !view.vary_colors && index < view.palette.size()) {
    color = view.palette[index];
    const auto* theme = index < view.palette_theme.size() ? &view.palette_theme[index] : nullptr;
    reference = theme && *theme ? &**theme : nullptr;
  }
  if (!color && !series.line_width) return {};
  xml::Element properties(c::spPr);
  if (color) properties.add(solid_fill_markup(color, reference));
  // A line is drawn in the colour of its outline, which the series' own fill does not give.
  const xml::Element line_fill =
      kind == ChartKind::line && color ? solid_fill_markup(color, reference) : xml::Element();
  if (series.line_width || line_fill) {
    properties.add(with_end_tag(element(a::ln, {{"w", series.line_width}}, line_fill)));
  }
  return properties;
}

xml::Element marker_markup(const ChartSeries& series) {
  const std::string symbol = series.no_markers ? "none" : series.symbol.value_or("auto");
  return element(c::marker, val_element(c::symbol, symbol), val_element(c::size, series.marker_size));
}

// The categories fill column A from row 2 on, and each series the next column under its name, those of the layers
// after those of the view's own chart type.
class Sheet {
 public:
  explicit Sheet(const ChartView& view) : view_(view), rows_(view.categories.size()) {
    for (const ChartSeries& series : view.series) rows_ = std::max(rows_, series.values.size());
    for (const ChartLayer& layer : view.combo | std::views::filter(is_drawn_layer)) {
      for (const ChartSeries& series : layer.series) rows_ = std::max(rows_, series.values.size());
    }
  }

  xml::Markup series_markup(const ChartPlot& plot) {
    xml::Markup all;
    for (const ChartSeries& series : plot.series) {
      const std::size_t i = next_++;
      const auto column = static_cast<char>(std::min<std::size_t>('B' + i, 'Z'));
      xml::Element markup = element(c::ser, val_element(c::idx, i), val_element(c::order, i));
      if (series.name)
        markup.add(element(c::tx, text_reference(fmt::format("Sheet1!${}$1", column), {&*series.name, 1})));
      markup.add(series_properties(view_, series, plot.kind, i));
      if (plot.kind == ChartKind::line) markup.add(marker_markup(series));
      if (!view_.categories.empty()) markup.add(element(c::cat, text_reference(range('A'), view_.categories)));
      markup.add(element(c::val, number_reference(range(column), series.values)));
      if (plot.kind == ChartKind::line) markup.add(val_element(c::smooth, false));
      all += std::move(markup);
    }
    return all;
  }

 private:
  std::string range(char column) const { return fmt::format("Sheet1!${0}$2:${0}${1}", column, rows_ + 1); }

  const ChartView& view_;
  std::size_t rows_;
  std::size_t next_ = 0;
};

xml::Element labels_markup(const ChartView& view, const ChartPlot& plot) {
  if (!plot.labels) return {};
  xml::Markup labels;
  if (view.label_format) labels += element(c::numFmt, {{"formatCode", *view.label_format}, {"sourceLinked", false}});
  labels += text_properties(view, "labels");
  for (const xml::Name shown :
       {c::showLegendKey, c::showVal, c::showCatName, c::showSerName, c::showPercent, c::showBubbleSize}) {
    labels += val_element(shown, shown == c::showVal);
  }
  return element(c::dLbls, std::move(labels));
}

xml::Markup axis_ids(AxisIds ids) {
  return xml::siblings(val_element(c::axId, ids.category), val_element(c::axId, ids.value));
}

xml::Element bar_chart_markup(const ChartView& view, const ChartPlot& plot, bool vary_colors, Sheet& sheet,
                              AxisIds ids) {
  return element(
      c::barChart, val_element(c::barDir, plot.kind == ChartKind::bar ? "bar" : "col"),
      val_element(c::grouping, groupings[std::to_underlying(plot.grouping.value_or(ChartGrouping::standard))]),
      val_element(c::varyColors, vary_colors), sheet.series_markup(plot), labels_markup(view, plot),
      val_element(c::gapWidth, plot.gap), val_element(c::overlap, plot.overlap), axis_ids(ids));
}

xml::Element layer_markup(const ChartView& view, const ChartLayer& layer, Sheet& sheet, AxisIds ids) {
  if (is_bars(layer.kind)) return bar_chart_markup(view, layer, false, sheet, ids);
  const ChartGrouping grouping =
      layer.kind == ChartKind::line ? ChartGrouping::standard : layer.grouping.value_or(ChartGrouping::standard);
  return element(layer.kind == ChartKind::line ? c::lineChart : c::areaChart,
                 val_element(c::grouping, name_of(grouping)), val_element(c::varyColors, false),
                 sheet.series_markup(layer), labels_markup(view, layer),
                 val_element(c::marker, xml::when(layer.kind == ChartKind::line)), axis_ids(ids));
}

xml::Markup chart_types_markup(const ChartView& view) {
  Sheet sheet(view);
  xml::Markup all = bar_chart_markup(view, view, view.vary_colors, sheet, {});
  for (const auto& [layer, ids] : drawn_layers(view)) all += layer_markup(view, *layer, sheet, ids);
  return all;
}

xml::Markup axis_head(std::int64_t id, std::string_view position, bool deleted, xml::Markup limits = {}) {
  return xml::siblings(val_element(c::axId, id),
                       element(c::scaling, val_element(c::orientation, "minMax"), std::move(limits)),
                       val_element(c::delete_, deleted), val_element(c::axPos, position));
}

xml::Markup ticks_markup(const ChartView& view, bool labelled = true) {
  const xml::Value marks = xml::when(view.axis_color.has_value(), "none");
  return xml::siblings(val_element(c::majorTickMark, marks), val_element(c::minorTickMark, marks),
                       val_element(c::tickLblPos, labelled ? "nextTo" : "none"));
}

xml::Element category_axis_markup(const ChartView& view) {
  return element(c::catAx, axis_head(category_axis_id, "b", view.categories_deleted), ticks_markup(view),
                 line_properties(view.axis_color ? view.grid_width : std::nullopt, view.axis_color, view.axis_theme),
                 text_properties(view, "catAx", view.category_rotation), val_element(c::crossAx, value_axis_id));
}

// A scale that the part can state; without one a reader works out its own from the values.
bool is_whole_scale(const ChartAxis& axis) {
  return std::isfinite(axis.min) && std::isfinite(axis.max) && axis.max > axis.min && std::isfinite(axis.unit) &&
         axis.unit > 0;
}

// The view's own value axis stands on the left, with the gridlines; that of a layer on the right, where the
// category axis under it crosses it.
xml::Element value_axis_markup(const ChartView& view, const ChartAxis& scale, AxisIds ids) {
  const bool own = ids.value == value_axis_id;
  // The scale as the view has it, and not one that a reader would work out from the values alone.
  const bool scaled = is_whole_scale(scale);
  const auto limit = [&](xml::Name name, double value) {
    return val_element(name, xml::when(scaled, decimal_text(value)));
  };
  xml::Element axis = element(c::valAx, axis_head(ids.value, own ? "l" : "r", scale.deleted,
                                                  xml::siblings(limit(c::max, scale.max), limit(c::min, scale.min))));
  if (own && view.gridlines) {
    axis.add(
        with_end_tag(element(c::majorGridlines, line_properties(view.grid_width, view.grid_color, view.grid_theme))));
  }
  if (const auto& format = scale.format)
    axis.add(element(c::numFmt, {{"formatCode", *format}, {"sourceLinked", *format == "General"}}));
  axis.add(ticks_markup(view, !scale.ticks.empty()));
  if (scale.no_line) axis.add(no_line());
  if (own) axis.add(text_properties(view, "valAx"));
  axis.add(xml::siblings(val_element(c::crossAx, ids.category), val_element(c::crosses, xml::when(!own, "max")),
                         limit(c::majorUnit, scale.unit)));
  return axis;
}

// Shown only through the value axis that it crosses; a reader would take a deleted one for categories not shown.
xml::Element hidden_category_axis_markup(const ChartView& view, AxisIds ids) {
  return element(c::catAx, axis_head(ids.category, "b", view.categories_deleted), val_element(c::majorTickMark, "none"),
                 val_element(c::minorTickMark, "none"), val_element(c::tickLblPos, "none"), no_line(),
                 val_element(c::crossAx, ids.value));
}

xml::Markup axes_markup(const ChartView& view) {
  xml::Markup all = xml::siblings(category_axis_markup(view), value_axis_markup(view, view.axis, {}));
  for (const auto& [layer, ids] : drawn_layers(view)) {
    if (!layer->axis) continue;
    all += hidden_category_axis_markup(view, ids);
    all += value_axis_markup(view, *layer->axis, ids);
  }
  return all;
}

xml::Element title_markup(const ChartView& view) {
  if (!view.title) return {};
  const xml::Markup body = xml::literal(
      R"(<a:bodyPr rot="0" spcFirstLastPara="1" vertOverflow="ellipsis" vert="horz" wrap="square" anchor="ctr")"
      R"( anchorCtr="1"/><a:lstStyle/>)");
  xml::Markup paragraphs;
  if (view.title_sizes.empty()) {
    paragraphs += element(a::p, element(a::r, text_element(a::t, *view.title)));
  } else {
    // A file gives the size of a title in the runs of each line, and the look of its text where the lines start.
    std::size_t sized = 0;
    for (const std::string_view line : split(*view.title, '\n')) {
      std::optional<double> size;
      if (!line.empty() && sized < view.title_sizes.size()) size = view.title_sizes[sized++];
      if (size && !std::isfinite(*size)) size.reset();
      paragraphs +=
          element(a::p, element(a::pPr, default_run_properties(text_of(view, "title"))),
                  element(a::r, element(a::rPr, {{"lang", "en-US"}, {"sz", size.transform(drawingml::stored_points)}}),
                          text_element(a::t, line)));
    }
  }
  return element(c::title, element(c::tx, element(c::rich, body, std::move(paragraphs))), manual_layout(view, "title"),
                 val_element(c::overlay, false), text_properties(view, "title"));
}

xml::Element legend_markup(const ChartView& view) {
  if (!view.legend) return {};
  return element(c::legend, val_element(c::legendPos, legend_positions[std::to_underlying(*view.legend)]),
                 manual_layout(view, "legend"), val_element(c::overlay, false), text_properties(view, "legend"));
}

}  // namespace

bool draws_every_layer(const ChartView& view) { return std::ranges::all_of(view.combo, is_drawn_layer); }

std::optional<std::string> chart_space_xml(const ChartView& view) {
  if (view.kind != ChartKind::column && view.kind != ChartKind::bar) return std::nullopt;
  xml::Element plot_layout = view.layout.contains("plot") ? manual_layout(view, "plot") : element(c::layout);
  xml::Element plot = element(c::plotArea, std::move(plot_layout), chart_types_markup(view), axes_markup(view));
  if (view.plot_fill) plot.add(element(c::spPr, solid_fill_markup(view.plot_fill)));
  xml::Element chart =
      element(c::chart, title_markup(view), val_element(c::autoTitleDeleted, !view.title), std::move(plot),
              legend_markup(view), val_element(c::plotVisOnly, true), val_element(c::dispBlanksAs, "gap"));
  return xml::to_part(element(c::chartSpace, {xml::xmlns(xml::Ns::c), xml::xmlns(xml::Ns::a), xml::xmlns(xml::Ns::r)},
                              std::move(chart), text_properties(view, "chart")));
}

}  // namespace korvelin::pptx
