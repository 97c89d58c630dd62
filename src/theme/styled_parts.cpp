/*
 * Finds which of an element's fill, outline and effects still show what its style references give
 * under a theme, and paints chosen parts anew. Three helpers work out what a reference gives;
 * shown compares that with the element, and paint writes it. To move an element to another theme,
 * ask shown on the object for the old theme first and pass the answer to paint on the object for
 * the new one, since paint changes the references that shown reads. The theme must outlive the
 * object, whose painter keeps a reference to its colours.
 */
#include "theme/styled_parts.h"

#include <algorithm>
#include <utility>

#include "drawingml/color/theme_reference.h"
#include "drawingml/lines.h"
#include "model/paint/color_text.h"
#include "theme/format_schemes.h"

namespace korvelin::theme {
namespace {

// With both fill and gradient empty this is still a valid look, that of a style without a fill; a
// missing FillLook means that no look could be worked out.
struct FillLook {
  std::optional<std::string> fill;
  std::optional<ThemeColorRef> theme;
  std::optional<BackgroundGradient> gradient;
};

// Alike as a file shows them, which states no theme references.
bool same_stops(const std::vector<GradientStop>& a, const std::vector<GradientStop>& b) {
  return std::ranges::equal(a, b, [](const GradientStop& x, const GradientStop& y) {
    return x.position == y.position && x.color == y.color && x.alpha == y.alpha;
  });
}

bool same_gradient(const SharedOptional<BackgroundGradient>& shown, const std::optional<BackgroundGradient>& given) {
  if (!shown || !given) return !shown && !given;
  return shown->angle == given->angle && shown->scaled == given->scaled && shown->path == given->path &&
         same_stops(shown->stops, given->stops);
}

// Takes a copy, so the element being compared keeps its references.
std::optional<ShapeEffects> without_references(std::optional<ShapeEffects> effects) {
  if (!effects) return effects;
  if (effects->shadow) effects->shadow->color_theme.reset();
  if (effects->glow) effects->glow->color_theme.reset();
  if (auto& overlay = effects->fill_overlay) {
    overlay->color_theme.reset();
    if (overlay->gradient) {
      for (GradientStop& stop : overlay->gradient->stops) stop.color_theme.reset();
    }
  }
  return effects;
}

// The element must be a TextShape, which is not checked here; shown tests it earlier in the same
// condition.
bool has_other_fill(const Element& element) {
  const auto* shape = element.as<ShapeElement>();
  return element.as<TextShape>()->picture_fill || (shape && shape->pattern_fill);
}

}  // namespace

StyledParts::StyledParts(const Theme& theme, ColorMapping mapping)
    : theme_(theme), painter_(theme.colors, std::move(mapping)), formats_(format_scheme(theme)) {}

namespace {

std::optional<FillLook> fill_look(const StylePainter& painter, const std::optional<ThemeFormats>& formats,
                                  const ThemeStyleRef& lent) {
  const ThemeFillStyle* style = formats ? numbered(formats->fills, lent.index) : nullptr;
  if (!style) return std::nullopt;
  FillLook look;
  if (style->kind == ThemeFillKind::gradient) {
    look.gradient = painter.gradient(*style, lent);
    if (!look.gradient) return std::nullopt;
  } else if (style->kind != ThemeFillKind::none) {
    // A style that the model does not carry is written as the placeholder colour.
    auto painted = painter.color(style->kind == ThemeFillKind::solid ? style->color : StyleColor{}, lent);
    if (!painted || !painted->color) return std::nullopt;
    look.fill = std::move(painted->color);
    look.theme = std::move(painted->theme);
  }
  return look;
}

// A line style without a paint gives an outline that is not drawn.
std::optional<Painted> line_paint(const StylePainter& painter, const std::optional<ThemeFormats>& formats,
                                  const ThemeStyleRef& lent) {
  const ThemeLineStyle* style = formats ? numbered(formats->lines, lent.index) : nullptr;
  if (!style) return std::nullopt;
  if (!style->color) return Painted{};
  return painter.color(*style->color, lent);
}

// The outer optional is empty when no style has that number, the inner one when the style gives no
// effects or its colours do not resolve.
std::optional<std::optional<ShapeEffects>> effects_look(const StylePainter& painter,
                                                        const std::optional<ThemeFormats>& formats,
                                                        const ThemeStyleRef& lent) {
  const ThemeEffectStyle* style = formats ? numbered(formats->effects, lent.index) : nullptr;
  if (!style) return std::nullopt;
  return painter.effects(*style, lent);
}

}  // namespace

StyledParts::Shown StyledParts::shown(const Element& element) const {
  Shown shown;
  const auto* figure = element.as<Figure>();
  if (!figure || !formats_) return shown;
  const ShapeStyleRefs& refs = figure->style_refs;
  // The styles give no fill or outline an alpha, so one that has an alpha was made transparent by the user and is the
  // shape's own, as its file then states it.
  if (const auto* shape = element.as<TextShape>();
      shape && refs.fill && !has_other_fill(element) && !shape->fill_alpha) {
    const auto look = fill_look(painter_, formats_, *refs.fill);
    // A look that could not be worked out never matches. A shape with neither fill nor gradient
    // matches a style of no fill, and so follows the theme as well.
    shown.fill = look && shape->fill == look->fill && same_gradient(shape->gradient, look->gradient);
  }
  if (refs.line && figure->line && !figure->line_gradient && !figure->line_alpha) {
    const auto paint = line_paint(painter_, formats_, *refs.line);
    // Only the colour counts here; width and dash are compared in shows_line.
    shown.line = paint && figure->line->color == paint->color;
  }
  if (refs.effects) {
    const auto look = effects_look(painter_, formats_, *refs.effects);
    shown.effects = look && without_references(figure->effects.to_optional()) == without_references(*look);
  }
  return shown;
}

bool StyledParts::shows_line(const Element& element) const {
  if (!shown(element).line) return false;
  // The line flag is set only for a figure that has a line, so neither is tested again.
  const Figure& figure = *element.as<Figure>();
  const LineStyleRef& style = figure.line_style;
  const ThemeLineStyle* given = numbered_line_style(formats_, style.index);
  // With no numbered style to compare with, the line passes only if line_style claims neither a
  // width nor a dash.
  if (!given) return !style.width && !style.dash;
  return (!style.width || figure.line->width == drawingml::line_width_or_default(given->width)) &&
         (!style.dash || figure.line->dash == given->dash);
}

void StyledParts::paint(Element& element, Shown parts) const {
  auto* figure = element.as<Figure>();
  if (!figure || !formats_) return;
  ShapeStyleRefs& refs = figure->style_refs;
  // Runs for the three references before a part is painted, since the helpers read the colours
  // that it renews.
  const auto follow = [&](SharedOptional<ThemeStyleRef>& lent) {
    // A lent colour without a theme reference is fixed and stays as it is under a new theme.
    if (!lent || !lent->color_theme) return;
    ThemeColorRef mapped = remapped(*lent->color_theme, painter_.mapping());
    if (auto color = drawingml::resolve_theme_color(mapped, theme_.colors)) {
      ThemeStyleRef& edited = lent.edit();
      edited.color = std::move(color);
      edited.color_theme = std::move(mapped);
    }
  };
  // The file's style names the colours that it lends as the theme's, which a file read again resolves anew.
  follow(refs.fill);
  follow(refs.line);
  follow(refs.effects);
  auto* shape = element.as<TextShape>();
  // The reference is read untested, so the flag may be set only for an element that has one, which
  // is the condition under which shown sets it.
  if (parts.fill && shape) {
    if (auto look = fill_look(painter_, formats_, *refs.fill)) {
      shape->fill = std::move(look->fill);
      shape->fill_theme = std::move(look->theme);
      shape->fill_alpha.reset();
      shape->gradient = std::move(look->gradient);
    }
  }
  if (parts.line) {
    if (auto paint = line_paint(painter_, formats_, *refs.line)) {
      figure->line->color = std::move(paint->color);
      figure->line_theme = std::move(paint->theme);
    }
  }
  if (parts.effects) {
    // An empty inner value clears the effects that the element had.
    if (auto look = effects_look(painter_, formats_, *refs.effects)) figure->effects = std::move(*look);
  }
}

}  // namespace korvelin::theme
