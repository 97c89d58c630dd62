// The rule that makes a theme's variants: each leads with the next accent and tints dk2 and lt2 with it, and every
// fourth variant of a light theme is dark.
#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>
#include <utility>

#include "theme/catalog.h"
#include "theme/catalog_data.h"

namespace korvelin::theme {
namespace variant_rule {

inline constexpr std::uint32_t dark_every = 4;
inline constexpr std::uint8_t dk2_background_style = 3;
// The one variant whose colour mapping does not follow its background.
inline constexpr std::pair<std::string_view, std::uint32_t> inverted_mapping{"savon", 3};

// `color` moved towards the text colour of the tone until it reads well on every background of that tone.
constexpr Swatch legible(Swatch color, Tone tone) {
  constexpr double darkest_on_dark = 0.45;
  constexpr double lightest_on_light = 0.12;
  while (tone == Tone::dark && color.luminance() < darkest_on_dark) color = color.over(white, 90);
  while (tone == Tone::light && color.luminance() > lightest_on_light) color = color.over(black, 90);
  return color;
}

constexpr Palette palette_of(const BaseColors& colors, Tone tone) {
  const auto& [dk1, dk2, lt2, accents] = colors;
  return {dk1, white, dk2, lt2, accents, legible(accents[0], tone), legible(accents[4], tone)};
}

constexpr BaseColors led_by(BaseColors colors, std::size_t accent) {
  constexpr Swatch night{0x14161A};
  std::ranges::rotate(colors.accents, colors.accents.begin() + accent % colors.accents.size());
  const Swatch lead = colors.accents[0];
  colors.dk2 = legible(lead, Tone::light).over(night, 42);
  colors.lt2 = lead.over(white, 10);
  return colors;
}

// The theme's text colours on a variant's background. A title in the first accent follows that accent.
constexpr TextColors text_for(TextColors text, const ThemeRow& row, const Palette& palette, std::string_view slot) {
  if (slot.starts_with("accent")) {
    const Swatch plain = palette.at(slot).is_dark() ? white : black;
    return {plain, plain};
  }
  if (tone_of(slot) == Tone::dark && text.body.is_dark()) return {legible(palette.accents[0], Tone::dark), white};
  if (text.title == row.colors.accents[0]) text.title = legible(palette.accents[0], tone_of(slot));
  return text;
}

constexpr void derive(ThemeVariantData& data, const ThemeRow& row, std::uint32_t number) {
  if (number % dark_every == 0 && data.color_map == Tone::light) {
    data.background = "dk2";
    data.background_style = dk2_background_style;
    data.color_map = Tone::dark;
    if (data.title_look && data.title_look->background.starts_with("lt"))
      data.title_look = std::optional<TitleSlideLook>();
  }
  // After a full turn of the accents they run backwards, so that no two variants are alike.
  BaseColors colors = row.colors;
  if (number > colors.accents.size()) std::ranges::reverse(colors.accents);
  data.palette = palette_of(led_by(colors, number - 1), data.color_map);
  data.text = text_for(row.text, row, data.palette, data.background);
  if (auto& look = data.title_look) {
    look->text = text_for(look->text, row, data.palette, look->background);
    if (look->background.starts_with("accent")) look->color_map = look->text.body == white ? Tone::dark : Tone::light;
  }
}

constexpr void fix(ThemeVariantData& data, const ThemeRow& row, const FixedVariant& fixed) {
  data.background = fixed.background;
  data.background_style = fixed.background_style;
  data.color_map = tone_of(fixed.background);
  data.text = fixed.text;
  if (fixed.colors) data.palette = palette_of(*fixed.colors, tone_of(row.background));
  if (fixed.links) {
    data.palette.hlink = (*fixed.links)[0];
    data.palette.fol_hlink = (*fixed.links)[1];
  }
}

template <class Row, std::size_t N>
constexpr std::optional<Row> row_for(const std::array<Row, N>& table, std::string_view theme, std::uint32_t number) {
  for (const Row& row : table) {
    if (row.number == number && row.theme == theme) return row;
  }
  return std::nullopt;
}

}  // namespace variant_rule

constexpr ThemeVariantData make_variant(const ThemeRow& row, std::uint32_t number) {
  using namespace variant_rule;
  const Tone tone = tone_of(row.background);
  const auto own_fonts = row_for(variant_fonts, row.id, number);
  const FontPair fonts = own_fonts ? own_fonts->fonts : row.fonts;
  ThemeVariantData data{.format_scheme = row.format_scheme,
                        .title_look = row.title_look,
                        .palette = palette_of(row.colors, tone),
                        .major_font = fonts.major,
                        .minor_font = fonts.minor,
                        .background = row.background,
                        .text = row.text,
                        .color_map = tone,
                        .background_style = row.background_style};
  if (const auto fixed = row_for(fixed_variants, row.id, number)) {
    fix(data, row, *fixed);
  } else if (number > 1) {
    derive(data, row, number);
  }
  if (std::pair(row.id, number) == inverted_mapping) data.color_map = Tone::dark;
  return data;
}

}  // namespace korvelin::theme
