/*
 * Composes the format schemes of the built-in themes from a table of 25 rows, each of which picks
 * a fill finish, a gradient angle, three line widths and an effect depth. A theme variant holds
 * the index of its row. The composed schemes live in one static array: the pointer lookup hands
 * out its entries, and the optional-returning lookups copy them. A theme's own formats take
 * precedence as a whole and are not merged with the catalog's.
 */
#include "theme/format_schemes.h"

#include <array>
#include <cstddef>
#include <utility>
#include <vector>

#include "theme/catalog.h"

namespace korvelin::theme {
namespace {

// How the subtle and the intense fill are painted.
enum class Finish : std::uint8_t { flat, satin, glossy, radial, textured };

// What sets the moderate and the intense effect off from the page.
enum class Depth : std::uint8_t { flush, lifted, floating, offset, inset, feathered };

// The angle matters only to finishes that reach `gradient`; flat and textured rows return before
// it is read.
struct SchemeRow {
  Finish finish;
  double angle;
  std::array<Emu, 3> line_widths;
  Depth depth;
};

constexpr std::array<Emu, 3> hairline{6350, 12700, 19050};
constexpr std::array<Emu, 3> fine{9525, 15875, 22225};
constexpr std::array<Emu, 3> medium{12700, 19050, 25400};
constexpr std::array<Emu, 3> bold{12700, 25400, 38100};

using enum Finish;
using enum Depth;

// clang-format off
constexpr std::array<SchemeRow, 25> scheme_rows{{
    {satin, 90, hairline, flush},     {flat, 0, fine, lifted},          {flat, 0, bold, offset},
    {satin, 90, medium, offset},      {radial, 0, fine, floating},      {glossy, 90, fine, lifted},
    {flat, 0, bold, flush},           {satin, 90, medium, lifted},      {radial, 0, hairline, floating},
    {satin, 90, medium, flush},       {satin, 45, medium, lifted},      {flat, 0, fine, flush},
    {satin, 90, fine, floating},      {satin, 45, fine, offset},        {glossy, 90, medium, floating},
    {flat, 0, hairline, lifted},      {glossy, 90, bold, offset},       {satin, 90, fine, inset},
    {radial, 0, fine, inset},         {flat, 0, medium, floating},      {satin, 0, fine, lifted},
    {satin, 90, hairline, inset},     {glossy, 45, hairline, floating}, {satin, 45, fine, flush},
    {textured, 0, medium, feathered},
}};
// clang-format on

// Evenly spaced stops of the placeholder colour under these transforms.
ThemeFillStyle gradient(const SchemeRow& row, std::vector<std::vector<ColorOp>> stops) {
  ThemeFillStyle fill{.kind = ThemeFillKind::gradient, .angle = row.angle};
  if (row.finish == radial) fill.path = GradientPath{"circle", 50, 50, 50, 50};
  for (std::size_t i = 0; i < stops.size(); ++i) {
    // Three stops land at 0, 50 and 100. At least two are needed, since a single one would divide
    // zero by zero.
    fill.stops.push_back({100.0 * static_cast<double>(i) / static_cast<double>(stops.size() - 1), {.ops = stops[i]}});
  }
  return fill;
}

ThemeFillStyle subtle_fill(const SchemeRow& row) {
  if (row.finish == textured) return {.kind = ThemeFillKind::other};
  // Transform values are in thousandths of a percent, so this is a tint of 55%. No colour is
  // named, which leaves the placeholder colour as the base.
  if (row.finish == flat) return {.color = {.ops = {{"tint", 55000}}}};
  return gradient(row, {{{"lumMod", 110000}, {"satMod", 105000}, {"tint", 67000}},
                        {{"lumMod", 106000}, {"satMod", 104000}, {"tint", 74000}},
                        {{"lumMod", 102000}, {"satMod", 108000}, {"tint", 82000}}});
}

ThemeFillStyle intense_fill(const SchemeRow& row) {
  if (row.finish == textured) return {.kind = ThemeFillKind::other};
  if (row.finish == flat) return {.color = {.ops = {{"shade", 85000}, {"satMod", 110000}}}};
  // The spread sets the contrast between the ends. Satin runs from a tint of 90000 to a shade of
  // 80000, glossy and radial from 72000 to 62000.
  const std::int64_t spread = row.finish == satin ? 10000 : 28000;
  return gradient(row, {{{"satMod", 104000}, {"tint", 100000 - spread}},
                        {{"satMod", 110000}},
                        {{"satMod", 118000}, {"shade", 90000 - spread}}});
}

ThemeEffectStyle shadow(const char* kind, Emu blur, Emu distance, double direction, std::int64_t alpha) {
  return {.shadow = ThemeShadow{kind, blur, distance, direction, {.color = "#000000", .alpha = alpha}}};
}

// The moderate effect and the intense one.
std::pair<ThemeEffectStyle, ThemeEffectStyle> effects(Depth depth) {
  const ThemeEffectStyle soft{.soft_edges = ShapeSoftEdges{12700}};
  switch (depth) {
    case flush:
      // A flush scheme leaves the moderate effect empty and gives a shadow to the intense one
      // alone.
      return {{}, shadow("outer", 57150, 19050, 90, 45)};
    case lifted:
      return {shadow("outer", 38100, 12700, 90, 25), shadow("outer", 63500, 25400, 90, 40)};
    case floating:
      return {shadow("outer", 76200, 25400, 90, 22), shadow("outer", 152400, 63500, 90, 35)};
    case offset:
      // No blur, so the shadow is a hard-edged copy moved diagonally by 2 or 4.5 points.
      return {shadow("outer", 0, 25400, 45, 25), shadow("outer", 0, 57150, 45, 35)};
    case inset:
      return {shadow("inner", 38100, 12700, 270, 30), shadow("inner", 76200, 25400, 270, 45)};
    case feathered:
      break;
  }
  return {soft, soft};
}

ThemeFormats compose(const SchemeRow& row) {
  const auto [moderate, intense] = effects(row.depth);
  // The first fill is the default one and the first effect is empty, so the row's choices start at
  // the second of each three.
  ThemeFormats formats{.fills = {{}, subtle_fill(row), intense_fill(row)}, .effects = {{}, moderate, intense}};
  for (const Emu width : row.line_widths) formats.lines.push_back({.width = width, .color = StyleColor{}});
  return formats;
}

}  // namespace

// The pointer leads into the static array, so it stays valid between calls and must not be freed.
const ThemeFormats* find_catalog_format_scheme(std::string_view theme_id, std::uint32_t variant) {
  // Composed once, as they never change and every read of a deck in a built-in theme compares its formats with one.
  static const auto schemes = [] {
    std::array<ThemeFormats, scheme_rows.size()> all;
    for (std::size_t i = 0; i < all.size(); ++i) all[i] = compose(scheme_rows[i]);
    return all;
  }();
  const ThemeVariantData* data = find_catalog_theme_variant(theme_id, variant);
  // The index is used unchecked, so each variant's `format_scheme` must be below the number of
  // rows.
  return data ? &schemes[data->format_scheme] : nullptr;
}

std::optional<ThemeFormats> catalog_format_scheme(std::string_view theme_id, std::uint32_t variant) {
  const ThemeFormats* formats = find_catalog_format_scheme(theme_id, variant);
  return formats ? std::optional(*formats) : std::nullopt;
}

std::optional<ThemeFormats> format_scheme(const Theme& theme) {
  return theme.formats ? theme.formats : catalog_format_scheme(theme.id, theme.variant);
}

// The result points into `formats`, so the caller has to keep that object alive and its lines
// unchanged while using it.
const ThemeLineStyle* numbered_line_style(const std::optional<ThemeFormats>& formats, std::int64_t index) {
  // `cmp_greater` compares the signed index with the unsigned size without converting either. With
  // three lines, 3 gives the last one, while 0 and 4 give null.
  if (!formats || index < 1 || std::cmp_greater(index, formats->lines.size())) return nullptr;
  return &formats->lines[static_cast<std::size_t>(index - 1)];
}

}  // namespace korvelin::theme
