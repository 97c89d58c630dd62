// The built-in themes and their variants.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "model/inheritance.h"

namespace korvelin::theme {

// The colours of the text in title placeholders and in all others.
struct TextColors {
  std::string title;
  std::string body;

  const std::string& of(PlaceholderKind kind) const { return kind == PlaceholderKind::title ? title : body; }
};

// The look of title slides, in a theme that sets them apart.
struct TitleSlideLook {
  std::string background;  // A slot or "#RRGGBB".
  TextColors text;
  std::optional<ColorMapping> color_map;
  std::optional<std::uint8_t> background_style;
};

struct ThemeVariantData {
  std::optional<TitleSlideLook> title_look;
  TextColors text;
  ColorMapping color_map;  // Of a master that has none of its own.
};

// Variants count from 1. Null when there is no such theme or variant.
const ThemeVariantData* find_catalog_theme_variant(std::string_view id, std::uint32_t variant);

// The text colour of a placeholder of a built-in layout, for a layout of the deck that has its name and type.
std::optional<std::string> catalog_layout_place_color(const Theme& theme, const Layout& layout, PlaceholderSlot slot);

// The text colour of a placeholder of a built-in master, when that is a theme colour.
std::optional<ThemeColorRef> catalog_master_place_ink(std::string_view theme_id, PlaceholderKind kind);

}  // namespace korvelin::theme
