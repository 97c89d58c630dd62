// The built-in colour and font schemes, which can be applied to a deck apart from a whole theme.
#pragma once

#include <string_view>

#include "theme/palette.h"

namespace korvelin::theme {

struct ColorSchemeEntry {
  std::string_view id;
  std::string_view name;
  Palette palette;
};

struct FontSchemeEntry {
  std::string_view id;
  std::string_view name;
  std::string_view major;
  std::string_view minor;
};

const ColorSchemeEntry* find_color_scheme(std::string_view id);
const FontSchemeEntry* find_font_scheme(std::string_view id);

}  // namespace korvelin::theme
