/*
 * Turns a tile number into a look under a theme and writes that look onto an element. The number
 * splits into a family and one of seven colours; the first six families pick numbered entries from
 * the theme's format scheme, and the last five build their fill and line here. Both ways use the
 * same painter, which puts the tile's colour wherever a style names none. style_tile changes no
 * element and can fail, so its TileLook comes first and then goes to apply_tile_look, which also
 * clears the paint that the look leaves empty.
 */
#include "theme/shape_styles.h"

#include <array>
#include <cstddef>
#include <span>
#include <string_view>
#include <utility>
#include <vector>

#include "drawingml/color/color_transform.h"
#include "model/paint/color_text.h"
#include "model/text/run_list.h"
#include "support/saturating.h"
#include "theme/format_schemes.h"

namespace korvelin::theme {
namespace {

constexpr auto family_colors = name_table("dk1", "accent1", "accent2", "accent3", "accent4", "accent5", "accent6");

// Which colour a part of a tile is painted in: the tile's own, a dark shade of it, or lt1.
enum class Paint : std::uint8_t { own, shaded, light };

// An entry of one of the format scheme's lists, counted from 1; 0 selects none.
struct TileRef {
  std::size_t idx = 0;
  Paint paint = Paint::own;
};

// The first families take their look from the theme's format scheme.
struct ThemeFamily {
  TileRef fill;
  TileRef line;
  TileRef effect;
  std::string_view text;
};

// The row order is part of the tile numbering. In the second row the fill is entry 1 in the tile's
// colour, the line is entry 2 in a dark shade of it, there is no effect and the text is lt1.
constexpr std::array<ThemeFamily, 6> theme_families{{
    {{1, Paint::light}, {2}, {0}, "dk1"},
    {{1}, {2, Paint::shaded}, {0}, "lt1"},
    {{1}, {3, Paint::light}, {1}, "lt1"},
    {{2}, {1}, {1}, "dk1"},
    {{3}, {1}, {2}, "lt1"},
    {{3}, {0}, {3}, "lt1"},
}};

// The rest carry it themselves.
enum class PresetFamily : std::uint8_t { transparent, outlined, semitransparent, filled, gradient, count };

// Six theme families and five preset ones in seven colours make 77; a family or a colour added
// alone stops the build here.
static_assert((theme_families.size() + static_cast<std::size_t>(PresetFamily::count)) * family_colors.size() ==
              shape_style_count);

struct ResolvedColor {
  std::string color;
  std::optional<std::int64_t> alpha;
};

std::string resolve_tile_color(const Theme& theme, std::string_view slot, std::span<const ColorOp> ops) {
  // A slot name can be kept only while nothing alters the colour; a transform needs the value
  // behind the slot.
  if (ops.empty()) return std::string(slot);
  const std::string_view base = slot_color_or_text(theme.colors, slot);
  return drawingml::apply_color_modifiers(base, ops).value_or(std::string(base));
}

// Resolves the colours of a style whose placeholder colour a tile supplies.
class StylePainter {
 public:
  StylePainter(const Theme& theme, std::string_view own, Paint paint)
      : theme_(theme), slot_(paint == Paint::light ? "lt1" : own) {
    // In thousandths of a percent: the shade keeps 15% of the colour and the rest is black.
    if (paint == Paint::shaded) ops_.push_back({"shade", 15000});
  }

  ResolvedColor operator()(const StyleColor& style) const {
    // The tile's shade belongs to the placeholder colour only, and it comes before the style's own
    // transforms because their order changes the result.
    std::vector<ColorOp> ops = style.color ? std::vector<ColorOp>() : ops_;
    ops.insert(ops.end(), style.ops.begin(), style.ops.end());
    // An absent alpha also compares as less than 100 and is passed on as absent; an alpha of 100
    // is dropped as opaque.
    return {resolve_tile_color(theme_, style.color ? *style.color : slot_, ops),
            style.alpha < 100 ? style.alpha : std::nullopt};
  }

 private:
  const Theme& theme_;
  std::string_view slot_;
  std::vector<ColorOp> ops_;
};

void paint_fill(TileLook& look, const ThemeFillStyle& style, const StylePainter& paint) {
  if (style.kind == ThemeFillKind::gradient) {
    BackgroundGradient gradient{{style.angle, style.scaled, {}}, style.path};
    for (const ThemeStop& stop : style.stops) {
      auto [color, alpha] = paint(stop.color);
      gradient.stops.push_back({stop.position, std::move(color), alpha});
    }
    look.gradient = std::move(gradient);
  } else if (style.kind != ThemeFillKind::none) {
    // A kind that is neither gradient, solid nor none is painted as the plain placeholder colour.
    auto [color, alpha] = paint(style.kind == ThemeFillKind::solid ? style.color : StyleColor{});
    look.fill = std::move(color);
    look.fill_alpha = alpha;
  }
}

ShapeLine painted_line(const ThemeLineStyle& style, const StylePainter& paint) {
  return {style.color ? std::optional(paint(*style.color).color) : std::nullopt, style.width, style.dash};
}

SharedOptional<ShapeEffects> painted_effects(const ThemeEffectStyle& style, const StylePainter& paint) {
  ShapeEffects effects{.reflection = style.reflection, .soft_edges = style.soft_edges};
  if (const auto& shadow = style.shadow) {
    auto [color, alpha] = paint(shadow->color);
    effects.shadow = ShapeShadow{.kind = shadow->kind == "inner" ? ShadowKind::inner : ShadowKind::outer,
                                 .color = std::move(color),
                                 .alpha = alpha.value_or(100),
                                 .blur = shadow->blur,
                                 .distance = shadow->distance,
                                 .direction = round_to(shadow->direction)};
  }
  if (style.glow) {
    auto [color, alpha] = paint(style.glow->color);
    effects.glow = ShapeGlow{std::move(color), alpha.value_or(100), style.glow->radius};
  }
  if (effects.empty()) return std::nullopt;
  return effects;
}

template <class Style>
const Style* selected(const std::vector<Style>& styles, TileRef ref) {
  // Entry 3 of a list that holds two gives null, and the look then goes without that part.
  return ref.idx >= 1 && ref.idx <= styles.size() ? &styles[ref.idx - 1] : nullptr;
}

TileLook theme_look(const Theme& theme, const ThemeFormats& formats, const ThemeFamily& family, std::string_view own) {
  TileLook look{.text_color = std::string(slot_color_or_text(theme.colors, family.text))};
  if (const auto* fill = selected(formats.fills, family.fill)) paint_fill(look, *fill, {theme, own, family.fill.paint});
  if (const auto* line = selected(formats.lines, family.line)) {
    look.line = painted_line(*line, {theme, own, family.line.paint});
  }
  if (const auto* effect = selected(formats.effects, family.effect)) {
    look.effects = painted_effects(*effect, {theme, own, family.effect.paint});
  }
  return look;
}

ThemeFillStyle preset_fill(PresetFamily family) {
  if (family == PresetFamily::semitransparent) return {.color = {.alpha = 50}};
  if (family == PresetFamily::filled) return {};
  if (family != PresetFamily::gradient) return {.kind = ThemeFillKind::none};
  // Luminance is scaled and then raised: a colour at 50% becomes 33.5% at the first stop, 51.5% at
  // the middle one and 70% at the last.
  return {.kind = ThemeFillKind::gradient,
          .angle = 270,
          .scaled = true,
          .stops = {{0, {.ops = {{"lumMod", 67000}}}},
                    {48, {.ops = {{"lumMod", 97000}, {"lumOff", 3000}}}},
                    {100, {.ops = {{"lumMod", 60000}, {"lumOff", 40000}}}}}};
}

TileLook preset_look(const Theme& theme, PresetFamily family, std::string_view own) {
  const ThemeFillStyle fill = preset_fill(family);
  // Text on a fill is lt1; without a fill it takes the tile's own colour.
  const std::string_view text = fill.kind == ThemeFillKind::none ? own : "lt1";
  TileLook look{.line = default_line(), .text_color = std::string(slot_color_or_text(theme.colors, text))};
  look.line->color = family == PresetFamily::outlined ? std::optional(std::string(own)) : std::nullopt;
  paint_fill(look, fill, {theme, own, Paint::own});
  return look;
}

}  // namespace

Result<TileLook, TileError> style_tile(const Theme& theme, std::int64_t index) {
  // Checked before the cast, which would turn an index of 0 into a huge position.
  if (index < 1 || index > shape_style_count) return fail(TileError::unknown_index);
  // Tile 10 has position 9, which gives family 1 and colour 2, accent2. Tile 43 has position 42,
  // which gives family 6, the first preset one, and dk1.
  const auto position = static_cast<std::size_t>(index - 1);
  const std::size_t family = position / family_colors.size();
  const std::string_view own = family_colors[position % family_colors.size()];
  // Returns before the format scheme is read, so tiles 43 to 77 work under a theme that has none.
  if (family >= theme_families.size()) {
    return preset_look(theme, static_cast<PresetFamily>(family - theme_families.size()), own);
  }
  const auto formats = format_scheme(theme);
  if (!formats) return fail(TileError::no_format_scheme);
  return theme_look(theme, *formats, theme_families[family], own);
}

void apply_tile_look(Element& element, const TileLook& look) {
  TextShape* shape = element.as<TextShape>();
  if (!shape) return;
  shape->fill = look.fill;
  // The reference belonged to the colour just replaced and would no longer match it.
  shape->fill_theme.reset();
  shape->fill_alpha = look.fill_alpha;
  shape->gradient = look.gradient;
  shape->picture_fill.reset();
  shape->line = look.line;
  shape->line_theme.reset();
  shape->line_alpha.reset();
  shape->line_gradient.reset();
  shape->effects = look.effects;

  const auto recolor = [&](auto& text) {
    text.color = look.text_color;
    text.color_theme.reset();
  };
  // The tile paints all the letters, those that their runs left unpainted too. A run's transparency is no colour, and
  // stays.
  auto runs = runs_or_plain_run(*shape);
  for (TextRun& run : runs) {
    recolor(run);
    run.fill_none.reset();
  }
  shape->runs = normalize_runs(shape->text, std::move(runs));
  if (auto* drawn = element.as<ShapeElement>()) drawn->pattern_fill.reset();
  // The tile's colour takes the place of a gradient of the text, for text typed later too.
  if (auto* box = element.as<TextElement>()) {
    recolor(box->style);
    box->style.gradient.reset();
    box->style.own.color = true;
  }
}

}  // namespace korvelin::theme
