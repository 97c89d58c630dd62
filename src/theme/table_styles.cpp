#include "theme/table_styles.h"

#include <utility>

#include "drawingml/color/color_transform.h"
#include "drawingml/color/theme_reference.h"
#include "drawingml/lines.h"
#include "model/lookup.h"
#include "model/paint/color_text.h"
#include "theme/color_maps.h"
#include "theme/format_schemes.h"

namespace korvelin::theme {
namespace {

using drawingml::resolve_theme_color;

class StyleFollower {
 public:
  StyleFollower(const Theme& theme, ColorMapping mapping, std::optional<ThemeFormats> formats)
      : colors_(theme.colors), mapping_(std::move(mapping)), formats_(std::move(formats)) {}

  void operator()(TableStyle& style) const {
    follow_fill(style.background, style.background_style);
    if (style.background_gradient) {
      for (GradientStop& stop : style.background_gradient.edit().stops) follow(stop.color, stop.color_theme);
    }
    if (style.background_effects) follow_effects(style.background_effects.edit());
    for (const TableRegion& region : table_regions) {
      if (auto& part = style.parts.*region.part) follow_part(*part);
    }
  }

 private:
  struct Painted {
    std::optional<std::string> color;
    std::optional<ThemeColorRef> theme;
  };

  template <class Color, class Reference>
  void follow(Color& color, Reference& reference) const {
    if (!reference) return;
    ThemeColorRef mapped = remapped(*reference, mapping_);
    if (auto resolved = resolve_theme_color(mapped, colors_)) {
      color = std::move(*resolved);
      reference = std::move(mapped);
    }
  }

  void follow_lent_color(ThemeStyleRef& style) const { follow(style.color, style.color_theme); }

  // The colour of a theme style, whose placeholder the reference fills in; none where the reference lends no colour.
  std::optional<Painted> paint(const StyleColor& style, const ThemeStyleRef& reference) const {
    ThemeColorRef source;
    if (!style.color) {
      if (!reference.color) return std::nullopt;
      if (!reference.color_theme) {
        return Painted{drawingml::apply_color_modifiers(*reference.color, style.ops).value_or(*reference.color), {}};
      }
      source = *reference.color_theme;
    } else if (!is_theme_slot(map_slot(mapping_, *style.color))) {
      return Painted{drawingml::apply_color_modifiers(*style.color, style.ops).value_or(*style.color), {}};
    } else {
      source = remapped({.slot = *style.color}, mapping_);
    }
    source.ops.insert(source.ops.end(), style.ops.begin(), style.ops.end());
    auto color = resolve_theme_color(source, colors_);
    return Painted{std::move(color), std::move(source)};
  }

  // A fill that takes a gradient style, which the model does not carry here, is left out as a file read again does.
  void follow_fill(std::optional<StyleFill>& fill, SharedOptional<ThemeStyleRef>& style) const {
    if (style) follow_lent_color(style.edit());
    const ThemeFillStyle* chosen = style && formats_ ? numbered(formats_->fills, style->index) : nullptr;
    if (!chosen) {
      if (fill) follow(fill->color, fill->color_theme);
      return;
    }
    fill.reset();
    if (chosen->kind == ThemeFillKind::none) fill.emplace();
    if (chosen->kind != ThemeFillKind::solid && chosen->kind != ThemeFillKind::other) return;
    const StyleColor color = chosen->kind == ThemeFillKind::solid ? chosen->color : StyleColor{};
    if (auto painted = paint(color, *style)) fill = StyleFill{std::move(painted->color), {}, std::move(painted->theme)};
  }

  void follow_border(StyleBorders& borders, const StyleBorderSide& side) const {
    auto& style = borders.*side.style;
    auto& line = borders.*side.line;
    if (style) follow_lent_color(style.edit());
    const ThemeLineStyle* chosen = style && formats_ ? numbered(formats_->lines, style->index) : nullptr;
    if (!chosen) {
      if (line && borders.*side.theme) follow(line.edit().color, borders.*side.theme);
      return;
    }
    // A style without a solid fill gives a line that is not drawn.
    std::optional<Painted> painted = chosen->color ? paint(*chosen->color, *style) : std::optional(Painted{});
    if (!painted) {
      line.reset();
      borders.*side.theme = std::nullopt;
      return;
    }
    line = ShapeLine{std::move(painted->color), drawingml::line_width_or_default(chosen->width), chosen->dash};
    borders.*side.theme = std::move(painted->theme);
  }

  void follow_part(TableStylePart& part) const {
    follow_fill(part.fill, part.fill_style);
    if (part.ink) follow(*part.ink, part.ink_theme);
    for (const StyleBorderSide& side : style_border_sides) follow_border(part.borders, side);
  }

  void follow_effects(ShapeEffects& effects) const {
    if (effects.shadow) follow(effects.shadow->color, effects.shadow->color_theme);
    if (effects.glow) follow(effects.glow->color, effects.glow->color_theme);
    if (!effects.fill_overlay) return;
    follow(effects.fill_overlay->color, effects.fill_overlay->color_theme);
    if (effects.fill_overlay->gradient) {
      for (GradientStop& stop : effects.fill_overlay->gradient->stops) follow(stop.color, stop.color_theme);
    }
  }

  // A style reference counts from 1.
  template <class Style>
  static const Style* numbered(const std::vector<Style>& styles, std::int64_t index) {
    return index >= 1 && std::cmp_less_equal(index, styles.size()) ? &styles[static_cast<std::size_t>(index - 1)]
                                                                   : nullptr;
  }

  const ThemeColors& colors_;
  ColorMapping mapping_;
  std::optional<ThemeFormats> formats_;  // Only when they differ from those that the styles were read under.
};

}  // namespace

void follow_table_styles(const Deck& before, Deck& after) {
  after.table_styles = before.table_styles;
  if (before.table_styles->empty() || before.masters.empty() || after.masters.empty()) return;
  const Master* was = before.masters.front().get();
  const Master* now = after.masters.front().get();
  const Theme& old_theme = *theme_of(before, was);
  const Theme& theme = *theme_of(after, now);
  ColorMapping mapping = master_color_map(after, now);
  auto formats = format_scheme(theme);
  if (formats == format_scheme(old_theme)) {
    if (old_theme.colors == theme.colors && master_color_map(before, was) == mapping) return;
    formats.reset();
  }
  const StyleFollower follower(theme, std::move(mapping), std::move(formats));
  std::vector<TableStyle> styles = *before.table_styles;
  for (TableStyle& style : styles) follower(style);
  after.table_styles = std::move(styles);
}

}  // namespace korvelin::theme
