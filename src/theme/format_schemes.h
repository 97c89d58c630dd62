// The fill, line and effect styles of the built-in themes.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

#include "model/theme/theme.h"

namespace korvelin::theme {

// None when the catalog has no such theme or variant.
const ThemeFormats* find_catalog_format_scheme(std::string_view theme_id, std::uint32_t variant);
std::optional<ThemeFormats> catalog_format_scheme(std::string_view theme_id, std::uint32_t variant);

// The theme's own format scheme, else that of the built-in theme whose id it bears.
std::optional<ThemeFormats> format_scheme(const Theme& theme);

// The line style of that number, counting from 1; none when the formats have no such style.
const ThemeLineStyle* numbered_line_style(const std::optional<ThemeFormats>& formats, std::int64_t index);

}  // namespace korvelin::theme
