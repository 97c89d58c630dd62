// A theme: twelve colours, two fonts and a format scheme.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "model/theme/formats.h"

namespace korvelin {

// Each is "#RRGGBB".
struct ThemeColors {
  std::string dk1;
  std::string lt1;
  std::string dk2;
  std::string lt2;
  std::string accent1;
  std::string accent2;
  std::string accent3;
  std::string accent4;
  std::string accent5;
  std::string accent6;
  std::string hlink;
  std::string fol_hlink;
  bool operator==(const ThemeColors&) const = default;

  // The colour of a slot; null for any name but the twelve.
  const std::string* get(std::string_view slot) const;
};

struct ThemeSlot {
  std::string_view name;
  std::string ThemeColors::* color;
};

// In the order of a:clrScheme.
inline constexpr std::array<ThemeSlot, 12> theme_slots{{
    {"dk1", &ThemeColors::dk1},
    {"lt1", &ThemeColors::lt1},
    {"dk2", &ThemeColors::dk2},
    {"lt2", &ThemeColors::lt2},
    {"accent1", &ThemeColors::accent1},
    {"accent2", &ThemeColors::accent2},
    {"accent3", &ThemeColors::accent3},
    {"accent4", &ThemeColors::accent4},
    {"accent5", &ThemeColors::accent5},
    {"accent6", &ThemeColors::accent6},
    {"hlink", &ThemeColors::hlink},
    {"folHlink", &ThemeColors::fol_hlink},
}};

bool is_theme_slot(std::string_view name);

struct ScriptFont {
  std::string script;
  std::string typeface;
  bool operator==(const ScriptFont&) const = default;
};

// The typefaces for text outside the Latin script.
struct ScriptFonts {
  std::optional<std::string> east_asian;
  std::optional<std::string> complex;
  std::vector<ScriptFont> scripts;
  bool operator==(const ScriptFonts&) const = default;
};

// The major font is for headings, the minor one for body text.
struct ThemeFonts {
  std::string major;
  std::string minor;
  ScriptFonts major_scripts;
  ScriptFonts minor_scripts;
  bool operator==(const ThemeFonts&) const = default;
};

struct Theme {
  std::string id;
  std::string name;
  ThemeColors colors;
  ThemeFonts fonts;
  std::string colors_id;  // The theme's own id, or that of the built-in scheme applied to it.
  std::string fonts_id;   // Likewise.
  std::uint32_t variant = 1;
  std::optional<ThemeFormats> formats;  // Absent: the built-in scheme of `id` and `variant`, if there is one.
  bool operator==(const Theme&) const = default;
};

}  // namespace korvelin
