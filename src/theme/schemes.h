// The built-in colour and font schemes, which can be applied to a deck apart from a whole theme.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

#include "model/theme/theme.h"

namespace korvelin::theme {

// 0xRRGGBB for each slot, in the order of `theme_slots`.
using Palette = std::array<std::uint32_t, theme_slots.size()>;

ThemeColors theme_colors(const Palette& palette);

struct ColorSchemeEntry {
  std::string_view id;
  std::string_view name;
  Palette colors;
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
