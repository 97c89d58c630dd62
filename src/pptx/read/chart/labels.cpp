/*
 * Writes the label text of each data point into its series. Other charts show the formatted value,
 * while pie and doughnut slices join name, category, value and percentage as their markup asks.
 * Both ways go through label_points, which charges the texts to the context. Series, categories
 * and layers must be in the view beforehand.
 */
#include "pptx/read/chart/labels.h"

#include <algorithm>
#include <cmath>

#include "model/chart/number_format.h"
#include "pptx/read/attributes.h"
#include "pptx/read/chart/series.h"
#include "support/ascii.h"
#include "support/function_ref.h"
#include "support/text.h"
#include "xml/names.h"

namespace korvelin::pptx {
namespace {

using Format = std::optional<std::string_view>;

bool shows(xml::Node labels, xml::Name part) { return child_flag(labels, part); }

// The c:numFmt of labels that do not take their format from the workbook.
xml::Node own_number_format(xml::Node labels) {
  const xml::Node format = labels.child(c::numFmt);
  return format.is_true("sourceLinked") ? xml::Node{} : format;
}

// Takes the first format found on any labels of the type, then the first format code in its data.
// Blank codes and "General" count as no format.
Format label_format(xml::Node type) {
  xml::Node own;
  for (const xml::Node labels : type.descendants(c::dLbls)) {
    own = own_number_format(labels);
    if (own) break;
  }
  const std::string_view code = own.attribute("formatCode").value_or(type.find(c::formatCode).text());
  if (trim(code).empty() || equal_ignoring_ascii_case(code, "General")) return std::nullopt;
  return code;
}

void label_points(ChartContext& context, ChartSeries& series, FunctionRef<std::string(std::size_t, double)> word) {
  // The slots are paid for before they are allocated. Each word can only be charged once it
  // exists, so a refusal comes at most one word late.
  if (!context.reserve(series.values.size(), sizeof(std::optional<std::string>))) return;
  series.words.resize(series.values.size());
  for (std::size_t i = 0; i < series.values.size(); ++i) {
    // Words keep the same indexes as the values, and a missing value leaves its slot empty.
    if (!series.values[i]) continue;
    series.words[i] = word(i, *series.values[i]);
    if (!context.reserve(series.words[i]->size())) return;
  }
}

std::string formatted(ChartContext& context, Format format, double value) {
  // Tested before formatting, since the label would repeat the literal text of the format. Once
  // the context is oversized, no more text is made.
  if (format && format->size() > max_number_format_length) context.oversized = true;
  return context.oversized ? std::string() : format_chart_value(format, value);
}

void label_values(ChartContext& context, ChartPlot& plot, Format format) {
  if (!plot.labels) return;
  for (ChartSeries& series : plot.series) {
    label_points(context, series, [&](std::size_t, double value) { return formatted(context, format, value); });
  }
}

struct SliceLabel {
  bool series_name = false;
  bool category = false;
  bool value = false;
  bool percent = false;
  Format value_format;
  Format percent_format = "0%";
  std::string_view separator = "\n";

  bool shows_anything() const { return series_name || category || value || percent; }
};

SliceLabel read_slice_label(xml::Node labels, Format chart_format) {
  SliceLabel label{shows(labels, c::showSerName), shows(labels, c::showCatName), shows(labels, c::showVal),
                   shows(labels, c::showPercent)};
  // A chart-wide format with a percent sign is not applied to the plain value.
  if (chart_format && !chart_format->contains('%')) label.value_format = chart_format;
  // The labels' own format goes to the part it suits: "0.0%" to the percentage, "#,##0" to the
  // value.
  if (const Format own = own_number_format(labels).attribute("formatCode")) {
    (own->contains('%') ? label.percent_format : label.value_format) = own;
  }
  if (const auto separator = labels.child(c::separator).text(); !separator.empty()) label.separator = separator;
  return label;
}

void label_slices(ChartContext& context, ChartSeries& series, const SliceLabel& label,
                  const std::vector<std::string>& categories) {
  double total = 0;
  // Negative and missing values add nothing to the total. Values 30, 10 and none make 40, so the
  // first slice has a share of 0.75, shown as 75%.
  for (const auto& value : series.values) total += std::max(value.value_or(0), 0.0);

  label_points(context, series, [&](std::size_t index, double value) {
    // A zero total or a quotient that is not finite gives a share of 0.
    const double share = total > 0 && std::isfinite(value / total) ? value / total : 0;
    std::vector<std::string> parts;
    if (label.series_name) parts.push_back(series.name.value_or(""));
    // There may be fewer categories than points, and a slice beyond them goes without a name.
    if (label.category && index < categories.size()) parts.push_back(categories[index]);
    if (label.value) parts.push_back(formatted(context, label.value_format, value));
    if (label.percent) parts.push_back(formatted(context, label.percent_format, share));
    // Empty parts are removed before joining, so that no stray separator remains.
    std::erase(parts, "");
    return join(parts, label.separator);
  });
}

void label_circular_chart(ChartContext& context, xml::Node type, ChartView& view, Format format) {
  const SliceLabel common = read_slice_label(type.child(c::dLbls), format);
  auto element = type.children(c::ser).begin();
  for (ChartSeries& series : view.series) {
    // The element advances with the series, also for those skipped below, so view.series must hold
    // one entry for each c:ser in the same order.
    const xml::Node own = (*element++).child(c::dLbls);
    // A series with its own c:dLbls ignores the common settings entirely instead of merging with
    // them.
    const SliceLabel label = own ? read_slice_label(own, format) : common;
    if (!label.shows_anything()) continue;
    label_slices(context, series, label, view.categories);
    view.labels = true;
  }
}

}  // namespace

bool any_show_val(xml::Node type) {
  return std::ranges::any_of(type.descendants(c::dLbls), [](xml::Node labels) { return shows(labels, c::showVal); });
}

void read_data_labels(ChartContext& context, xml::Node type, ChartView& view) {
  const Format format = label_format(type);
  if (is_circular(view.kind)) {
    // read_plot has set this from showVal alone. Slices may show just a name or a percentage, so
    // it is worked out afresh from what each series shows.
    view.labels = false;
    label_circular_chart(context, type, view, format);
  } else {
    label_values(context, view, format);
    // Layers are labelled with the format of the main type, each only if its own labels flag is
    // set.
    for (ChartLayer& layer : view.combo) label_values(context, layer, format);
  }
  if (view.labels) view.label_format = format;
}

}  // namespace korvelin::pptx
