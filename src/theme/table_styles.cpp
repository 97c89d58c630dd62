/*
 * Brings a deck's table styles into line with a new theme by working out each stored paint again
 * from the reference beside it. follow_table_styles compares the two themes first and picks one of
 * two modes. With equal format schemes the fills, lines and effects stay and their colours move;
 * with different ones, a paint that names a numbered style is built anew from that style.
 * StyleFollower then edits a copy of the list, region by region, and the copy replaces the list in
 * `after`.
 */
#include "theme/table_styles.h"

#include <utility>

#include "drawingml/color/color_transform.h"
#include "drawingml/color/theme_reference.h"
#include "drawingml/lines.h"
#include "model/lookup.h"
#include "model/paint/color_text.h"
#include "theme/color_maps.h"
#include "theme/format_schemes.h"
#include "theme/style_paint.h"
#include "theme/theme_follower.h"

namespace korvelin::theme {
namespace {

// Keeps a reference to the theme's colours, so the theme must outlive it. The mapping lives in the
// painter and follow() reads it back from there, so painted and followed colours are mapped alike.
class StyleFollower {
 public:
  StyleFollower(const Theme& theme, ColorMapping mapping, std::optional<ThemeFormats> formats)
      : colors_(theme.colors), painter_(theme.colors, std::move(mapping)), formats_(std::move(formats)) {}

  void operator()(TableStyle& style) const {
    follow_background(style);
    for (const TableRegion& region : table_regions) {
      if (auto& part = style.parts.*region.part) follow_part(*part);
    }
  }

 private:
  // Unlike ThemeFollower::follow, this makes no comparison with the old theme's colour: having a
  // reference is enough to be moved.
  template <class Color, class Reference>
  void follow(Color& color, Reference& reference) const {
    if (reference) follow_mapped(color, reference, colors_, painter_.mapping());
  }

  void follow_lent_color(ThemeStyleRef& style) const { follow(style.color, style.color_theme); }

  // Null when the part names no style, when formats_ is empty or when the scheme has no style of
  // that number. For fills and borders null means that the stored paint stays and its colour
  // follows; background effects are cleared if the number finds nothing.
  template <class Style>
  const Style* chosen(const std::vector<Style> ThemeFormats::* list, const SharedOptional<ThemeStyleRef>& style) const {
    return style && formats_ ? numbered((*formats_).*list, style->index) : nullptr;
  }

  // The background takes the new theme's fill and effect styles of the numbers that it took of the old one's.
  void follow_background(TableStyle& style) const {
    const ThemeFillStyle* fill = chosen(&ThemeFormats::fills, style.background_style);
    if (fill && fill->kind == ThemeFillKind::gradient) {
      follow_lent_color(style.background_style.edit());
      // The solid background goes even if the painter then gives no gradient, so nothing of the
      // old style is left showing.
      style.background.reset();
      auto gradient = painter_.gradient(*fill, *style.background_style);
      style.background_gradient = gradient ? std::optional<ShapeGradient>(std::move(*gradient)) : std::nullopt;
    } else {
      follow_fill(style.background, style.background_style);
      if (fill) {
        style.background_gradient.reset();
      } else if (style.background_gradient) {
        for (GradientStop& stop : style.background_gradient.edit().stops) follow(stop.color, stop.color_theme);
      }
    }
    if (formats_ && style.background_effects_style) {
      follow_lent_color(style.background_effects_style.edit());
      const ThemeEffectStyle* effects = chosen(&ThemeFormats::effects, style.background_effects_style);
      style.background_effects = effects ? painter_.effects(*effects, *style.background_effects_style) : std::nullopt;
    } else if (style.background_effects) {
      follow_effects(style.background_effects.edit());
    }
  }

  // A fill that takes a gradient style, which the model does not carry here, is left out as a file read again does.
  void follow_fill(std::optional<StyleFill>& fill, SharedOptional<ThemeStyleRef>& style) const {
    // This comes before the painter is handed the same reference, and it also runs when the
    // formats are unchanged, so that the reference keeps up with the colours.
    if (style) follow_lent_color(style.edit());
    const ThemeFillStyle* chosen = this->chosen(&ThemeFormats::fills, style);
    if (!chosen) {
      if (fill) follow(fill->color, fill->color_theme);
      return;
    }
    fill.reset();
    // Having no fill is a stated choice and differs from an empty optional: kind none leaves a
    // default StyleFill here and returns at the next test, while a gradient returns there with
    // nothing set.
    if (chosen->kind == ThemeFillKind::none) fill.emplace();
    if (chosen->kind != ThemeFillKind::solid && chosen->kind != ThemeFillKind::other) return;
    const StyleColor color = chosen->kind == ThemeFillKind::solid ? chosen->color : StyleColor{};
    if (auto painted = painter_.color(color, *style))
      fill = StyleFill{std::move(painted->color), {}, std::move(painted->theme)};
  }

  void follow_border(StyleBorders& borders, const StyleBorderSide& side) const {
    auto& style = borders.*side.style;
    auto& line = borders.*side.line;
    if (style) follow_lent_color(style.edit());
    const ThemeLineStyle* chosen = this->chosen(&ThemeFormats::lines, style);
    if (!chosen) {
      if (line && borders.*side.theme) follow(line.edit().color, borders.*side.theme);
      return;
    }
    // A style without a solid fill gives a line that is not drawn.
    std::optional<Painted> painted = chosen->color ? painter_.color(*chosen->color, *style) : std::optional(Painted{});
    // Empty means that the painter gave no colour. A style without a colour arrives as an engaged
    // Painted{} and goes on, so it still sets width and dash.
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

  const ThemeColors& colors_;
  StylePainter painter_;
  std::optional<ThemeFormats> formats_;  // Only when they differ from those that the styles were read under.
};

}  // namespace

void follow_table_styles(const Deck& before, Deck& after) {
  after.table_styles = before.table_styles;
  // The plain copy above is the result on these early returns. Testing the masters also guards the
  // front() calls below.
  if (before.table_styles->empty() || before.masters.empty() || after.masters.empty()) return;
  const Master* was = before.masters.front().get();
  const Master* now = after.masters.front().get();
  const Theme& old_theme = *theme_of(before, was);
  const Theme& theme = *theme_of(after, now);
  ColorMapping mapping = master_color_map(after, now);
  auto formats = format_scheme(theme);
  if (formats == format_scheme(old_theme)) {
    if (old_theme.colors == theme.colors && master_color_map(before, was) == mapping) return;
    // Without formats, chosen() gives null throughout: if just one accent changed, a border of
    // line style 2 keeps its width and dash and takes the new colour.
    formats.reset();
  }
  const StyleFollower follower(theme, std::move(mapping), std::move(formats));
  std::vector<TableStyle> styles = *before.table_styles;
  for (TableStyle& style : styles) follower(style);
  after.table_styles = std::move(styles);
}

}  // namespace korvelin::theme
