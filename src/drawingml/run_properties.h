// Run properties as the markup gives them, and the plain text of a text body.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "drawingml/paint.h"
#include "xml/node.h"

namespace korvelin::drawingml {

// The views point into the parsed part.
struct DmlRunProperties {
  std::optional<double> size;  // Points.
  std::optional<DmlLine> outline;
  std::optional<Color> color;  // Also that of a gradient whose stops all agree.
  std::optional<std::string_view> latin;
  std::optional<std::string_view> underline_style;
  std::optional<std::string_view> cap;  // "all", "small" or "none".
  bool fill_none = false;
  std::optional<bool> bold;
  std::optional<bool> italic;
  std::optional<bool> underline;

  bool operator==(const DmlRunProperties&) const = default;
};

// Of an `a:rPr`, `a:endParaRPr` or `a:defRPr`; nothing is set for an absent one.
DmlRunProperties read_run_properties(xml::Node element);
// What an `a:fontRef` sets: the theme font and the colour.
DmlRunProperties read_font_ref(xml::Node element);

// Paragraph ends and line breaks both give a line feed.
std::string text_body_plain_text(xml::Node body);

}  // namespace korvelin::drawingml
