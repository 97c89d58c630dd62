// The built-in themes and their variants.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "model/paint/color.h"
#include "model/placeholder.h"
#include "model/theme/theme.h"
#include "theme/palette.h"

namespace korvelin::theme {

// The two colour mappings that the catalog uses: dark text on a light background, and the reverse.
enum class Tone : std::uint8_t { light, dark };

ColorMapping mapping_of(Tone tone);

// The tone that suits a background in dk1, dk2, lt1 or lt2.
constexpr Tone tone_of(std::string_view slot) { return slot.starts_with("dk") ? Tone::dark : Tone::light; }

inline constexpr int background_style_count = 12;

// The slot that a style of the background gallery is painted in; none unless the style is 1 to 12.
constexpr std::optional<std::string_view> background_style_slot(std::optional<std::uint8_t> style) {
  constexpr std::array<std::string_view, 4> slots{"lt1", "lt2", "dk2", "dk1"};
  if (style < 1 || style > background_style_count) return std::nullopt;
  return slots[static_cast<std::size_t>(*style - 1) % slots.size()];
}

struct TextColors {
  Swatch title;
  Swatch body;  // Of all text but titles.

  std::string of(std::optional<PlaceholderKind> kind) const {
    return (kind == PlaceholderKind::title ? title : body).text();
  }
};

// How a title layout looks while it has this background.
struct TitleSlideLook {
  std::string_view background;  // A slot.
  TextColors text;
  std::optional<Tone> color_map;
  std::optional<std::uint8_t> background_style;
};

// The mapping that a title layout on the ground of the look holds of its own: a dark one on a dark ground, where the
// look gives none that follows from the theme's colours.
std::optional<ColorMapping> title_ground_color_map(const TitleSlideLook& look);

struct ThemeVariantData {
  std::uint8_t format_scheme = 0;
  std::optional<TitleSlideLook> title_look;
  Palette palette;
  std::string_view major_font;
  std::string_view minor_font;
  std::string_view background;  // The slot of the masters' background.
  TextColors text;
  Tone color_map = Tone::light;
  std::optional<std::uint8_t> background_style;

  // The text colours for a master whose background is dk1, dk2, lt1 or lt2.
  TextColors text_on(std::string_view slot) const;
};

struct CatalogTheme {
  std::string_view id;
  std::string_view name;
  std::span<const ThemeVariantData> variants;  // Numbered from 1; the first is the theme itself.
};

std::span<const CatalogTheme> catalog_themes();
const CatalogTheme* find_catalog_theme(std::string_view id);
const ThemeVariantData* find_catalog_theme_variant(std::string_view id, std::uint32_t variant);

// The deck theme for a variant; none when the theme has no such variant.
std::optional<Theme> theme_from_catalog(const CatalogTheme& theme, std::uint32_t variant);

// Every built-in theme at its first variant.
std::vector<Theme> list_catalog_themes();

}  // namespace korvelin::theme
