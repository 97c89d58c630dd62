/*
 * Follows a graphic frame to its chart part, reads the part into a view and gives that view its
 * palette. The colours come from the chart's own theme override if it has one, otherwise from the
 * page. A chart style is applied last because it replaces the palette and needs the number of
 * series or points. Losses are recorded on the frame, those for missing features only when there
 * is a view.
 */
#include "pptx/read/chart/chart_frame.h"

#include <algorithm>

#include "drawingml/units.h"
#include "pptx/read/chart/chart_part.h"
#include "pptx/read/read_state.h"
#include "support/names.h"
#include "xml/names.h"

namespace korvelin::pptx {
namespace {

using Palette = std::vector<std::string>;

// The gallery of chart styles has eight columns: greys, all accents, and one for each accent alone.
constexpr std::uint32_t style_columns = 8;
// Column 1, all accents, has no constant because apply_chart_style leaves the palette alone for
// it.
constexpr std::uint32_t grey_column = 0;
constexpr std::uint32_t first_accent_column = 2;
constexpr auto greys = name_table("#616161", "#B3B3B3", "#818181");
// The colours of one accent run from this much shade to this much tint.
constexpr double accent_spread = 0.4;

std::optional<ThemeColors> read_theme_override(ReadState& state, std::string_view chart_part) {
  const auto relationships = TRY_OPTIONAL(read_relationships(state.package, chart_part, state.budget.embedded_markup));
  const auto all = relationships.all();
  const auto found = std::ranges::find_if(
      all, [](const opc::Relationship& each) { return each.rel_type.ends_with("/themeOverride"); });
  // Without an override that names a part, the caller falls back to the page's theme and colour
  // map.
  if (found == all.end() || !found->part()) return std::nullopt;
  const xml::Document document = TRY_OPTIONAL(state.parse_embedded(*found->part()));
  return TRY_OPTIONAL(drawingml::read_theme_elements(document.root().find(a::themeOverride))).colors;
}

Palette accents_of(const ThemeColors& theme) {
  return {theme.accent1, theme.accent2, theme.accent3, theme.accent4, theme.accent5, theme.accent6};
}

std::size_t color_count(const ChartView& view) {
  // When colours vary by point, the points of the first series are counted, otherwise the series
  // of the main plot and of every layer.
  if (view.vary_colors) return view.series.empty() ? 0 : view.series.front().values.size();
  std::size_t count = view.series.size();
  for (const ChartLayer& layer : view.combo) count += layer.series.size();
  return count;
}

// Spreads the colours evenly from -0.4 to 0.4 around the accent. Of five, index 1 has offset 1 *
// 0.8 / 4 - 0.4 = -0.2 and gets shade 0.8, index 2 is the plain accent without any step, and index
// 4 gets tint 0.6. A single colour is also the plain accent, which avoids dividing by zero.
std::vector<ColorOp> accent_step_ops(std::size_t index, std::size_t count) {
  const double offset =
      count < 2 ? 0 : static_cast<double>(index) * (2 * accent_spread) / static_cast<double>(count - 1) - accent_spread;
  if (offset == 0) return {};
  return {offset < 0 ? ColorOp{"shade", drawingml::stored_fraction(offset + 1)}
                     : ColorOp{"tint", drawingml::stored_fraction(1 - offset)}};
}

std::string accent_step(const std::string& accent, std::size_t index, std::size_t count) {
  const std::vector<ColorOp> step = accent_step_ops(index, count);
  if (step.empty()) return accent;
  return drawingml::apply_color_modifiers(accent, step).value_or(accent);
}

void apply_chart_style(ChartContext& context, std::uint32_t style, ChartView& view) {
  // Styles count from 1, so style 3 falls in column 2, the first accent, and style 11 does so
  // again. Raising 0 to 1 keeps the unsigned subtraction from wrapping round.
  const std::uint32_t column = (std::max(style, 1u) - 1) % style_columns;
  // At least one colour is made, even for a chart with no series or points.
  const std::size_t count = std::max<std::size_t>(color_count(view), 1);
  if (column != grey_column && column < first_accent_column) return;
  const std::string accent = column == grey_column ? "" : accents_of(context.theme)[column - first_accent_column];
  if (!context.reserve(count, sizeof accent + accent.size())) return;
  view.palette.clear();
  view.palette_theme.clear();
  for (std::size_t index = 0; index < count; ++index) {
    // The three greys repeat, so index 3 has the first one again.
    view.palette.push_back(column == grey_column ? std::string(greys[index % greys.size()])
                                                 : accent_step(accent, index, count));
  }
  // An accent's colours follow the deck's theme as the file shows them, each a shade or a tint of the accent.
  if (column == grey_column || !context.follows_deck_theme) return;
  const std::string slot = "accent" + std::to_string(column - first_accent_column + 1);
  for (std::size_t index = 0; index < count; ++index) {
    // The same steps as for the palette, so that entry for entry the reference describes the
    // colour beside it.
    const std::vector<ColorOp> step = accent_step_ops(index, count);
    view.palette_theme.push_back(ThemeColorRef{.slot = slot, .ops = step});
  }
}

// None also for a chart that takes more than the read allows, which `oversized` then tells.
std::optional<ChartView> read_view(const PartContext& page, std::string_view part, xml::Node chart_space,
                                   bool& oversized) {
  const auto own_theme = read_theme_override(*page.state, part);
  const drawingml::ColorMap default_map;
  // The context keeps references to the theme and the map, so own_theme and default_map must stay
  // alive until the view is finished.
  ChartContext context{own_theme ? *own_theme : page.theme->colors, own_theme ? default_map : *page.color_map,
                       !own_theme, page.state->budget.chart_data};
  auto view = read_chart_part(context, chart_space);
  // read_chart_part leaves the palette empty. An override fills it with its own accents here, and
  // these stay unless a style replaces them.
  if (view && own_theme) view->palette = accents_of(*own_theme);
  if (const auto style = chart_space.find(c::style).attribute<std::uint32_t>("val"); view && style)
    apply_chart_style(context, *style, *view);
  // Read only now, because applying the style can exhaust the allowance after the chart itself has
  // fitted.
  oversized = context.oversized;
  return oversized ? std::nullopt : view;
}

}  // namespace

FrameChart read_frame_chart(const ShapeSource& frame) {
  const auto part = frame.context.relationships->target_part(frame.node.find_named("chart").attribute(r::id));
  if (!part) return {};
  const auto document = frame.context.state->parse_embedded(*part);
  FrameChart chart;
  if (document) {
    chart.view = read_view(frame.context, *part, document->root(), chart.too_large);
    // Set whether or not there is a view, so that the caller can still name a chart that cannot be
    // drawn.
    chart.type_name = chart_type_name(document->root());
  } else {
    chart.too_large = document.error().kind == ReadError::Kind::damaged;
  }
  if (chart.too_large) frame.approximate(LossKind::chart_too_large);
  if (chart.view) {
    for (const LossKind kind : chart_loss_codes(document->root())) frame.approximate(kind);
  }
  return chart;
}

}  // namespace korvelin::pptx
