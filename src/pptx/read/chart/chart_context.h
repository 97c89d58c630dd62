// What the readers of a chart part share: its colours, its allowance, and the chart markup's habit of wrapping
// every value in an element of its own.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "drawingml/color/color_map.h"
#include "model/paint/color.h"
#include "pptx/read/budget.h"
#include "xml/node.h"

namespace korvelin::pptx {

// Every tick and label repeats the literal text of its format. Spreadsheets allow a code 255 characters.
inline constexpr std::size_t max_number_format_length = 4096;

struct ChartContext {
  const ThemeColors& theme;
  const drawingml::ColorMap& color_map;
  bool follows_deck_theme;  // false under a theme override, whose colours must not change with the deck's theme
  Allowance& allowance;
  bool oversized = false;

  std::optional<std::string> resolve(const std::optional<drawingml::Color>& color) const;
  std::optional<ThemeColorRef> theme_ref(const std::optional<drawingml::Color>& color) const;
  // The solid fill of an element's c:spPr.
  std::optional<std::string> fill_color(xml::Node element) const;

  // Once this has failed, the chart gets no view.
  bool reserve(std::size_t count, std::size_t size = 1);
};

// The `val` attribute of a child.
std::optional<std::string_view> child_value(xml::Node parent, xml::Name child);
std::optional<std::int64_t> child_integer(xml::Node parent, xml::Name child);
std::optional<double> child_number(xml::Node parent, xml::Name child);
// A child without `val` says true.
bool child_flag(xml::Node parent, xml::Name child);

std::optional<drawingml::Color> solid_fill_color(xml::Node parent);

// The line in an element's c:spPr.
xml::Node line_of(xml::Node element);
bool line_hidden(xml::Node element);

}  // namespace korvelin::pptx
