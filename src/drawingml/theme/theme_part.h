// A theme part as read: its colours, its fonts and the style lists that shapes point into.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "model/theme/theme.h"
#include "support/result.h"
#include "xml/document.h"

namespace korvelin::drawingml {

// The style lists are nodes of the parsed part, which the caller keeps alive.
struct ThemePart {
  std::string name;
  ThemeColors colors;
  // The slots whose colour had to be derived or defaulted, in slot order.
  std::vector<std::string> approximated_slots;
  ThemeFonts fonts;
  std::vector<xml::Node> fill_styles;
  std::vector<xml::Node> background_fill_styles;
  std::vector<xml::Node> line_styles;
  std::vector<xml::Node> effect_styles;
};

struct ThemeError {
  enum class Kind { not_xml, missing_node };

  Kind kind;
  std::string detail;

  std::string message() const;
};

// `root` is the root element of a theme part.
Result<ThemePart, ThemeError> read_theme_part(xml::Node root);

// All but the name and the effect styles, from an `a:themeElements` or the `a:themeOverride` of a chart.
Result<ThemePart, ThemeError> read_theme_elements(xml::Node elements);

// `font` is an `a:majorFont` or an `a:minorFont`.
ScriptFonts read_script_fonts(xml::Node font);

}  // namespace korvelin::drawingml
