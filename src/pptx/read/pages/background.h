// Reads the background of a slide, a layout or a master: a fill of its own, or a style of the theme.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "model/page.h"
#include "pptx/read/part_context.h"

namespace korvelin::pptx {

// Without a p:bg nothing is set.
struct Background {
  std::optional<std::string> color;  // beside a gradient or a picture, the colour that stands in for it
  std::optional<std::int64_t> alpha;
  std::optional<ThemeColorRef> reference;    // of the colour, which the page keeps
  std::optional<ThemeColorRef> style_color;  // of a style of the theme, the colour that fills it
  std::optional<std::string> loss;  // why nothing of the p:bg could be kept: "none" for no fill, else a loss code
};

// A gradient or a picture goes straight into `page`.
Background read_background(const PartContext& context, xml::Node root, Page& page);

}  // namespace korvelin::pptx
