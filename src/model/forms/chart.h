// The JSON form of chart views.
#pragma once

#include "model/chart/view.h"
#include "model/forms/vocabulary.h"

namespace korvelin {

// Ties each JSON key to the member that holds its value. The member pointer is checked by the
// compiler, but the key is plain text: changing it changes the stored form without any build
// error. The range and unit of an axis must be present, while its format, ticks and flags may be
// left out.
constexpr auto describe(Tag<ChartAxis>) {
  using T = ChartAxis;
  return record("ChartAxis",
                required("min", &T::min),
                required("max", &T::max),
                required("unit", &T::unit),
                omit_default("format", &T::format),
                omit_default("ticks", &T::ticks),
                omit_default("deleted", &T::deleted),
                omit_default("noLine", &T::no_line));
}

// The position is required and the size is not, so a box can say where it starts and leave its
// extent open.
constexpr auto describe(Tag<ChartBox>) {
  using T = ChartBox;
  return record("ChartBox",
                required("x", &T::x),
                required("y", &T::y),
                omit_default("width", &T::width),
                omit_default("height", &T::height),
                omit_default("edge", &T::edge),
                omit_default("inner", &T::inner));
}

// No member is required, so an empty object is a valid text style in which each member keeps its
// default.
constexpr auto describe(Tag<ChartText>) {
  using T = ChartText;
  return record("ChartText",
                omit_default("size", &T::size),
                omit_default("bold", &T::bold),
                omit_default("italic", &T::italic),
                omit_default("color", &T::color),
                omit_default("colorTheme", &T::color_theme),
                omit_default("family", &T::family));
}

// A series needs nothing but its values. The two theme rows are marked object_only, which keeps
// them out of the array form, where a value is known by its place rather than by its key.
constexpr auto describe(Tag<ChartSeries>) {
  using T = ChartSeries;
  return record("ChartSeries",
                omit_default("name", &T::name),
                omit_default("color", &T::color),
                omit_default("colorTheme", &T::color_theme).object_only(),
                required("values", &T::values),
                omit_default("x", &T::x),
                omit_default("points", &T::points),
                omit_default("pointThemes", &T::point_themes).object_only(),
                omit_default("noLine", &T::no_line),
                omit_default("noMarkers", &T::no_markers),
                omit_default("symbol", &T::symbol),
                omit_default("markerSize", &T::marker_size),
                omit_default("lineWidth", &T::line_width),
                omit_default("words", &T::words));
}

// A layer names its own kind and series, so layers of different kinds can stand in one chart. The
// gap row is `defaulted` where its neighbours are `omit_default`; ChartView declares its gap the
// same way, and the two should stay alike.
constexpr auto describe(Tag<ChartLayer>) {
  using T = ChartLayer;
  return record("ChartLayer",
                required("kind", &T::kind),
                required("series", &T::series),
                omit_default("grouping", &T::grouping),
                defaulted("gap", &T::gap),
                omit_default("overlap", &T::overlap),
                omit_default("labels", &T::labels),
                omit_default("axis", &T::axis));
}

// Kind, series and axis are required, and the rest falls back to defaults, so a plain chart stays
// short. Row order matters to the array form: a row put in the middle shifts the ones after it.
// The grouping, overlap, gap and labels keys also occur in ChartLayer, where they belong to a
// single layer.
constexpr auto describe(Tag<ChartView>) {
  using T = ChartView;
  return record("ChartView",
                required("kind", &T::kind),
                omit_default("categories", &T::categories),
                required("series", &T::series),
                omit_default("title", &T::title),
                omit_default("titleSizes", &T::title_sizes),
                omit_default("legend", &T::legend),
                omit_default("gridlines", &T::gridlines),
                omit_default("labels", &T::labels),
                required("axis", &T::axis),
                defaulted("gap", &T::gap),
                omit_default("grouping", &T::grouping),
                omit_default("overlap", &T::overlap),
                omit_default("varyColors", &T::vary_colors),
                omit_default("firstSlice", &T::first_slice),
                omit_default("hole", &T::hole),
                omit_default("xAxis", &T::x_axis),
                omit_default("palette", &T::palette),
                omit_default("paletteTheme", &T::palette_theme).object_only(),
                omit_default("gridWidth", &T::grid_width),
                omit_default("gridColor", &T::grid_color),
                omit_default("axisColor", &T::axis_color),
                omit_default("gridTheme", &T::grid_theme),
                omit_default("axisTheme", &T::axis_theme),
                omit_default("plotFill", &T::plot_fill),
                omit_default("categoriesDeleted", &T::categories_deleted),
                omit_default("layout", &T::layout),
                omit_default("labelFormat", &T::label_format),
                omit_default("categoryRotation", &T::category_rotation),
                omit_default("text", &T::text),
                omit_default("combo", &T::combo));
}

}  // namespace korvelin
