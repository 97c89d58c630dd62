/*
 * Builds a chart's series and categories from the number and string caches in its XML.
 * read_series_list works out once what the chart-type element says of all its series, then reads
 * each series against those defaults. Caches, series and point colours are charged to the
 * context's budget, and a refused charge leaves that data out while the rest is still returned.
 * Values, x positions and point colours belong together by index, so gaps are kept and not closed
 * up.
 */
#include "pptx/read/chart/series.h"

#include <algorithm>

#include "pptx/read/attributes.h"
#include "xml/names.h"

namespace korvelin::pptx {
namespace {

using Numbers = std::vector<std::optional<double>>;

// The rows of a worksheet.
constexpr std::uint64_t max_cache_points = std::uint64_t{1} << 20;

// A cache states its length and lists only the points that have a value.
template <class Point>
std::vector<Point> read_cache(ChartContext& context, xml::Node cache, Point (*convert)(std::string_view)) {
  // A cache without a ptCount counts as empty, whatever points it lists.
  const std::uint64_t count = unsigned_attribute(cache.child(c::ptCount), "val").value_or(0);
  if (count > max_cache_points) context.oversized = true;
  // The count comes from the file and need not match the points that follow, so it is charged
  // before the vector is allocated.
  if (!context.reserve(count, sizeof(Point))) return {};

  std::vector<Point> points(count);
  for (const xml::Node point : cache.children(c::pt)) {
    const auto index = unsigned_attribute(point, "idx");
    // Points are placed by index and not by order. A ptCount of 4 with points at 0 and 2 gives
    // four entries, where 1 and 3 keep the default. An index past the end is dropped, and of two
    // points with one index the later counts.
    if (index && *index < count) points[*index] = convert(point.child(c::v).text());
  }
  return points;
}

std::vector<std::string> read_string_cache(ChartContext& context, xml::Node source) {
  const xml::Node strings = source.find(c::strCache);
  // Numeric names and categories, such as years, have no string cache. Their text is then taken
  // from the number cache as it is written.
  return read_cache<std::string>(context, strings ? strings : source.find(c::numCache),
                                 [](std::string_view text) { return std::string(text); });
}

Numbers read_number_cache(ChartContext& context, xml::Node source) {
  return read_cache(context, source.find(c::numCache), parse_finite);
}

// Texts on the x axis of a scatter chart stand at 1, 2, 3 and so on.
Numbers read_x_values(ChartContext& context, xml::Node source) {
  if (source.find(c::numCache)) return read_number_cache(context, source);
  Numbers positions(read_string_cache(context, source).size());
  // Only the number of texts matters here: three texts give 1, 2 and 3.
  std::ranges::generate(positions, [position = 0.0]() mutable { return ++position; });
  return positions;
}

// Needs series.values to be filled in, since their number sets the length of both lists. A c:dPt
// beyond the last value is ignored.
void read_point_colors(ChartContext& context, xml::Node element, ChartSeries& series) {
  const std::size_t count = series.values.size();
  if (!element.child(c::dPt) || !context.reserve(count, sizeof(std::optional<std::string>))) return;
  std::vector<std::optional<std::string>> colors(count);
  std::vector<std::optional<ThemeColorRef>> references(count);
  for (const xml::Node point : element.children(c::dPt)) {
    const auto index = point.child(c::idx).attribute<std::size_t>("val");
    if (!index || *index >= count) continue;
    colors[*index] = context.fill_color(point);
    // A theme reference is kept only beside a colour, so point_themes never speaks of a point that
    // `points` leaves empty.
    if (colors[*index]) references[*index] = context.theme_ref(solid_fill_color(point.child(c::spPr)));
  }
  const auto some = [](const auto& items) {
    return std::ranges::any_of(items, [](const auto& it) { return it.has_value(); });
  };
  if (!some(colors)) return;
  series.points = std::move(colors);
  // The resolved colours are already stored, so a refused charge costs only the link to the theme.
  if (some(references) && context.reserve(count, sizeof(std::optional<ThemeColorRef>)))
    series.point_themes = std::move(references);
}

// What a chart-type element says of all its series.
struct SeriesDefaults {
  bool no_line = false;
  std::optional<bool> no_markers;  // absent for the kinds that never draw markers
};

// A line chart shows markers only if its c:marker flag is set. For scatter charts the style
// decides: "marker", which also stands for a missing style, hides the line, "line" and "smooth"
// hide the markers, "none" hides both, and "lineMarker" hides neither.
SeriesDefaults read_series_defaults(xml::Node type, ChartKind kind) {
  if (kind == ChartKind::line) return {.no_markers = !child_flag(type, c::marker)};
  if (kind != ChartKind::scatter) return {};
  const auto style = child_value(type, c::scatterStyle).value_or("marker");
  return {.no_line = style == "none" || style == "marker",
          .no_markers = style == "none" || style == "smooth" || style == "line"};
}

ChartSeries read_series(ChartContext& context, xml::Node element, ChartKind kind, SeriesDefaults defaults) {
  const bool is_scatter = kind == ChartKind::scatter;
  ChartSeries series;
  series.values = read_number_cache(context, element.child(is_scatter ? c::yVal : c::val));
  if (const auto names = read_string_cache(context, element.child(c::tx)); !names.empty())
    series.name = unless_empty(names.front());
  series.color = context.fill_color(element);
  if (series.color) series.color_theme = context.theme_ref(solid_fill_color(element.child(c::spPr)));
  // Comes after the values have been read, which give the number of points.
  if (is_circular(kind)) read_point_colors(context, element, series);
  if (is_scatter) series.x = read_x_values(context, element.child(c::xVal));
  series.no_line = is_scatter && (defaults.no_line || line_hidden(element));

  const xml::Node marker = element.child(c::marker);
  const auto symbol = child_value(marker, c::symbol);
  // A symbol of the series' own overrides the default: under the scatter style "line", a "circle"
  // still shows markers, and under "lineMarker" a "none" hides them. Kinds without a default leave
  // no_markers unset.
  if (defaults.no_markers) series.no_markers = symbol ? symbol == "none" : *defaults.no_markers;
  // "none" is already told by no_markers, and "auto" names no particular symbol, so neither is
  // stored as one.
  if (symbol != "none" && symbol != "auto") series.symbol = symbol;
  series.marker_size = child_integer(marker, c::size);
  series.line_width = line_of(element).integer("w");
  return series;
}

}  // namespace

std::vector<ChartSeries> read_series_list(ChartContext& context, xml::Node type, ChartKind kind) {
  const SeriesDefaults defaults = read_series_defaults(type, kind);
  std::vector<ChartSeries> list;
  for (const xml::Node element : type.children(c::ser)) {
    // When the budget runs out, the series read so far are still returned.
    if (!context.reserve(sizeof(ChartSeries))) break;
    list.push_back(read_series(context, element, kind, defaults));
  }
  return list;
}

std::vector<std::string> read_categories(ChartContext& context, xml::Node type) {
  return read_string_cache(context, type.child(c::ser, c::cat));
}

}  // namespace korvelin::pptx
