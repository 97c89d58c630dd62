#include "theme/catalog.h"

#include "theme/defaults.h"

namespace korvelin::theme {

const ThemeVariantData* find_catalog_theme_variant(std::string_view id, std::uint32_t variant) {
  static const ThemeVariantData default_variant{.text = {"#000000", "#000000"}};
  return id == default_theme_id && variant == 1 ? &default_variant : nullptr;
}

std::optional<std::string> catalog_layout_place_color(const Theme&, const Layout&, PlaceholderSlot) {
  return std::nullopt;
}

std::optional<ThemeColorRef> catalog_master_place_ink(std::string_view, PlaceholderKind) { return std::nullopt; }

}  // namespace korvelin::theme
