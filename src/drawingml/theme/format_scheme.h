// A theme's format scheme between its markup and the model, with the colours left symbolic.
#pragma once

#include <optional>

#include "model/theme/formats.h"
#include "xml/markup.h"
#include "xml/node.h"

namespace korvelin::drawingml {

// None when the theme has no `a:fmtScheme`. What the model cannot hold becomes a fill of kind `other`, or no colour.
std::optional<ThemeFormats> read_format_scheme(xml::Node theme_root);

// The children of `a:fillStyleLst`, `a:lnStyleLst` and `a:effectStyleLst`.
struct StyleListMarkup {
  xml::Markup fills;
  xml::Markup lines;
  xml::Markup effects;
};

StyleListMarkup format_scheme_xml(const ThemeFormats& formats);

}  // namespace korvelin::drawingml
