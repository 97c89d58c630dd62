/*
 * Builds the catalog of built-in themes at compile time and answers lookups in it. The variants of
 * all themes lie in one flat array, and each theme holds a span over its own stretch, so both
 * arrays have to follow theme_rows in the same order. Pointers and spans given out refer to these
 * constants and stay valid for the whole run.
 */
#include "theme/catalog.h"

#include <cstddef>

#include "support/names.h"
#include "theme/catalog_data.h"
#include "theme/variant_rule.h"

namespace korvelin::theme {
namespace {

constexpr std::size_t record_count() {
  std::size_t count = 0;
  for (const ThemeRow& row : theme_rows) count += row.variant_count;
  return count;
}

constexpr auto records = [] {
  std::array<ThemeVariantData, record_count()> all{};
  std::size_t next = 0;
  for (const ThemeRow& row : theme_rows) {
    for (std::uint32_t number = 1; number <= row.variant_count; ++number) all[next++] = make_variant(row, number);
  }
  return all;
}();

constexpr auto themes = [] {
  std::array<CatalogTheme, theme_rows.size()> all{};
  std::size_t first = 0;
  for (std::size_t i = 0; i < all.size(); ++i) {
    const ThemeRow& row = theme_rows[i];
    // With variant counts of 4 and 3, the second theme starts at index 4 and covers 4 to 6.
    all[i] = {row.id, row.name, std::span(records).subspan(first, row.variant_count)};
    first += row.variant_count;
  }
  return all;
}();

// Variant 1 is at index 0. Variant 0 and numbers past the last give null.
const ThemeVariantData* variant_of(const CatalogTheme& theme, std::uint32_t variant) {
  return variant >= 1 && variant <= theme.variants.size() ? &theme.variants[variant - 1] : nullptr;
}

Theme deck_theme(const CatalogTheme& theme, std::uint32_t variant) {
  // The number is not checked here, so callers must know that it exists. list_catalog_themes
  // passes 1, which needs at least one variant in every row.
  const ThemeVariantData& data = theme.variants[variant - 1];
  const std::string id(theme.id);
  return {.id = id,
          .name = std::string(theme.name),
          .colors = data.palette.colors(),
          .fonts = {.major = std::string(data.major_font), .minor = std::string(data.minor_font)},
          .colors_id = id,
          .fonts_id = id,
          .variant = variant};
}

}  // namespace

ColorMapping mapping_of(Tone tone) {
  return tone == Tone::dark ? ColorMapping{"dk1", "lt1", "dk2", "lt2"} : ColorMapping{};
}

std::optional<ColorMapping> title_ground_color_map(const TitleSlideLook& look) {
  if (look.color_map || tone_of(look.background) != Tone::dark) return std::nullopt;
  return mapping_of(Tone::dark);
}

TextColors ThemeVariantData::text_on(std::string_view slot) const {
  // The variant's own colours suit grounds of its own tone. On the other tone titles and body text
  // share one plain colour: lt1 on a dark slot, dk1 on a light one.
  if (tone_of(slot) == tone_of(background)) return text;
  const Swatch plain = tone_of(slot) == Tone::dark ? palette.lt1 : palette.dk1;
  return {plain, plain};
}

std::span<const CatalogTheme> catalog_themes() { return themes; }

const CatalogTheme* find_catalog_theme(std::string_view id) { return find_row(themes, &CatalogTheme::id, id); }

const ThemeVariantData* find_catalog_theme_variant(std::string_view id, std::uint32_t variant) {
  const CatalogTheme* theme = find_catalog_theme(id);
  return theme ? variant_of(*theme, variant) : nullptr;
}

std::optional<Theme> theme_from_catalog(const CatalogTheme& theme, std::uint32_t variant) {
  if (!variant_of(theme, variant)) return std::nullopt;
  return deck_theme(theme, variant);
}

std::vector<Theme> list_catalog_themes() {
  std::vector<Theme> list;
  list.reserve(themes.size());
  for (const CatalogTheme& theme : themes) list.push_back(deck_theme(theme, 1));
  return list;
}

}  // namespace korvelin::theme
