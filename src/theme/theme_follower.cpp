/*
 * Walks elements and page backgrounds and moves their theme colours and fonts to another theme.
 * The walkers know where each colour and its reference stand, and a `follow` callable passed down
 * to them decides whether a colour moves. ThemeFollower passes one that moves a colour while it
 * still equals what the old theme gives; follow_slide_theme and follow_pasted_theme pass one that
 * goes by the reference alone. The solid colour of a text's own style stays out of the common
 * walk, so each entry point chooses whether to move it.
 */
#include "theme/theme_follower.h"

#include <algorithm>
#include <concepts>
#include <string>
#include <utility>

#include "drawingml/color/theme_reference.h"
#include "model/element/traversal.h"
#include "model/paint/color_text.h"
#include "theme/fonts.h"

namespace korvelin::theme {
namespace {

// Gives a reference into `fonts`, so callers copy the name into the style or run.
const std::string& theme_font(const ThemeFonts& fonts, ThemeFontSlot slot) {
  return slot == ThemeFontSlot::major ? fonts.major : fonts.minor;
}

}  // namespace

bool follow_script_font(TextStyle& style, const ThemeFonts& from, const ThemeFonts& to) {
  const auto& code = style.font_theme.script_code;
  // A family that differs from the old theme's font was set by other means and is kept. The script
  // code itself is not changed, so the text can follow a later theme in the same way.
  if (!code || style.font_family != theme_font(from, *code)) return false;
  style.font_family = theme_font(to, *code);
  return true;
}

void follow_named_theme_font(TextStyle& style, const ThemeFonts& from, const ThemeFonts& to) {
  // Stopping here keeps a font from moving twice: if the new script font happened to have the name
  // of the old minor font, the test below would match it and replace it with the new minor font.
  if (follow_script_font(style, from, to)) return;
  const auto slot = style.font_theme.slot;
  if (!slot || style.font_family != theme_font(from, *slot)) return;
  style.font_family = theme_font(to, *slot);
}

bool follow_font_slot(TextStyle& style, const Theme& from, const Theme& to) {
  const auto slot = style.font_theme.slot;
  // `own` rules the move out even where the family still matches the old theme's font.
  if (!slot || style.font_theme.own || style.font_family != theme_font(from.fonts, *slot)) return false;
  style.font_family = theme_font(to.fonts, *slot);
  return true;
}

namespace {

// A colour given by an alias such as tx1 takes the slot that the slide maps the alias to.
template <class Color, class Reference>
void follow_reference(Color& color, Reference& reference, const ThemeColors& colors, const ColorMapping& mapping) {
  // A plain string is always there, while the other colour types can be empty. An empty colour
  // stays empty even if it has a reference.
  if constexpr (!std::same_as<Color, std::string>) {
    if (!color) return;
  }
  if (reference) follow_mapped(color, reference, colors, mapping);
}

bool referenced(const GradientStop& stop) { return stop.color_theme.has_value(); }

template <class Gradient, class Follow>
void follow_stops(SharedOptional<Gradient>& gradient, const Follow& follow) {
  // Looking for a reference first means that edit() is called just where a stop may change. The
  // other helpers for shared values test before editing for the same reason.
  if (!gradient || std::ranges::none_of(gradient->stops, referenced)) return;
  for (GradientStop& stop : gradient.edit().stops) follow(stop.color, stop.color_theme);
}

template <class Follow>
void follow_cell(TableCell& cell, const Follow& follow) {
  if (cell.fill) follow(*cell.fill, cell.fill_theme);
  for (const auto& [line, theme] : cell_border_sides) {
    auto& border = cell.borders.*line;
    if (border && cell.borders.*theme) follow(border.edit().color, cell.borders.*theme);
  }
}

// The dark and the light colour of a duotone, each that has a reference.
template <class Recolor, class Follow>
void follow_duotone(SharedOptional<Recolor>& recolor, const Follow& follow) {
  // The two lists run in parallel: the reference at index i belongs to the colour at index i.
  if (!recolor || !recolor->duotone || !recolor->duotone_theme) return;
  Recolor& edited = recolor.edit();
  for (std::size_t i = 0; i < edited.duotone->size(); ++i) follow((*edited.duotone)[i], (*edited.duotone_theme)[i]);
}

bool has_references(const ShapeEffects& effects) {
  // The binding names every member of ShapeEffects in declaration order, here and in
  // follow_effects, so a member added there must be added in both places.
  const auto& [shadow, reflection, glow, soft_edges, overlay] = effects;
  return (shadow && shadow->color_theme) || (glow && glow->color_theme) ||
         (overlay &&
          (overlay->color_theme || (overlay->gradient && std::ranges::any_of(overlay->gradient->stops, referenced))));
}

template <class Follow>
void follow_effects(SharedOptional<ShapeEffects>& effects, const Follow& follow) {
  if (!effects || !has_references(*effects)) return;
  auto& [shadow, reflection, glow, soft_edges, overlay] = effects.edit();
  if (shadow) follow(shadow->color, shadow->color_theme);
  if (glow) follow(glow->color, glow->color_theme);
  if (!overlay) return;
  follow(overlay->color, overlay->color_theme);
  if (overlay->gradient) {
    for (GradientStop& stop : overlay->gradient->stops) follow(stop.color, stop.color_theme);
  }
}

// Under the gradient of a text or a line, its colour is that of the first stop.
template <class Gradient, class Color, class Follow>
void follow_stops_under(SharedOptional<Gradient>& gradient, Color& color, const Follow& follow) {
  if (!gradient || gradient->stops.empty()) return;
  // Copied by value, since following the stops overwrites the string that the test below needs. If
  // the colour and the first stop are both FF0000 and the stop becomes 00FF00, the colour becomes
  // 00FF00 too; a colour of 0000FF would stay.
  const std::string first = gradient->stops.front().color;
  follow_stops(gradient, follow);
  if (color == first) color = gradient->stops.front().color;
}

// The outline of a text, where its colour names a slot.
template <class Follow>
void follow_outline(TextStyle& style, const Follow& follow) {
  if (!style.outline || !style.outline->color || !style.outline_color.theme) return;
  // Followed on a copy, so that the outline is edited just when its colour really changes. The
  // reference is updated in place either way.
  std::optional<std::string> color = style.outline->color;
  follow(color, style.outline_color.theme);
  if (color != style.outline->color) style.outline.edit().color = std::move(color);
}

// Moves every colour of the element that has a reference, and every font that names one of the theme's, except the
// solid colour of a text's own style. SmartArt shapes are followed as elements of their own.
template <class Follow>
void follow_parts(Element& element, const ThemeFonts& fonts, const Follow& follow) {
  for_each_run(element, [&](TextRun& run) {
    if (run.font_theme) run.font = theme_font(fonts, *run.font_theme);
    // Coming second, the script's font wins over the slot's font for a run that names both.
    // Neither is compared with the old font: for a run, the name alone decides.
    if (run.font_script.code) run.font = theme::theme_font(fonts, *run.font_script.code);
    follow(run.color, run.color_theme);
  });
  if (auto* figure = element.as<Figure>()) {
    if (figure->line) {
      // The stops go first, because the line's colour has to be compared with the old first stop
      // before its own reference can change it.
      follow_stops_under(figure->line_gradient, figure->line->color, follow);
      follow(figure->line->color, figure->line_theme);
    }
    follow_effects(figure->effects, follow);
  }
  if (auto* picture = element.as<PictureElement>()) follow_duotone(picture->recolor, follow);
  if (auto* shape = element.as<TextShape>()) {
    follow(shape->fill, shape->fill_theme);
    follow_stops(shape->gradient, follow);
    follow_duotone(shape->picture_fill, follow);
  }
  if (auto* text = element.as<TextElement>()) {
    follow_stops_under(text->style.gradient, text->style.color, follow);
    follow_effects(text->style.effects, follow);
    follow_outline(text->style, follow);
  }
  // One reference is enough to edit the pattern, and follow passes over the colour that has none.
  if (auto* shape = element.as<ShapeElement>();
      shape && shape->pattern_fill &&
      (shape->pattern_fill->foreground_theme || shape->pattern_fill->background_theme)) {
    PatternFill& pattern = shape->pattern_fill.edit();
    follow(pattern.foreground, pattern.foreground_theme);
    follow(pattern.background, pattern.background_theme);
  }
  if (auto* table = element.as<TableElement>()) {
    for (TableRow& row : table->rows) {
      for (TableCell& cell : row.cells) follow_cell(cell, follow);
    }
  }
  auto* frame = element.as<OpaqueElement>();
  if (!frame) return;
  // The shapes inside a frame go through this same walk with the same fonts and callable, to any
  // depth.
  edit_each_element(frame->shapes, [&](Element& shape) { follow_parts(shape, fonts, follow); });
  if (!frame->chart) return;
  ChartView& chart = frame->chart.edit();
  for (auto& [part, text] : chart.text) follow(text.color, text.color_theme);
  const auto follow_series = [&](ChartSeries& series) {
    follow(series.color, series.color_theme);
    // The shorter list sets the bound: with five points and three references, points 0 to 2 are
    // followed and the last two keep their colours.
    for (std::size_t i = 0; i < std::min(series.points.size(), series.point_themes.size()); ++i)
      follow(series.points[i], series.point_themes[i]);
  };
  for (ChartSeries& series : chart.series) follow_series(series);
  for (ChartLayer& layer : chart.combo) {
    for (ChartSeries& series : layer.series) follow_series(series);
  }
  for (std::size_t i = 0; i < std::min(chart.palette.size(), chart.palette_theme.size()); ++i)
    follow(chart.palette[i], chart.palette_theme[i]);
  follow(chart.grid_color, chart.grid_theme);
  follow(chart.axis_color, chart.axis_theme);
}

// Under a gradient, the colour is that of its first stop, and the reference is to the solid colour beneath.
template <class Follow>
void follow_solid_color(TextElement& text, const Follow& follow) {
  if (!text.style.gradient) follow(text.style.color, text.style.color_theme);
}

template <class P, class Follow>
void follow_background(P& page, const Follow& follow) {
  follow(page.background, page.background_theme);
  follow_stops(page.background_gradient, follow);
  follow_duotone(page.background_picture, follow);
}

}  // namespace

void follow_slide_theme(Element& element, const Theme& theme, const ColorMapping& mapping) {
  // The callable does not ask what the old theme gave, so a colour changed by hand that kept its
  // reference is moved as well.
  follow_parts(element, theme.fonts,
               [&](auto& color, auto& reference) { follow_reference(color, reference, theme.colors, mapping); });
}

void follow_pasted_theme(Element& element, const Theme& theme, const ColorMapping& mapping) {
  follow_slide_theme(element, theme, mapping);
  // This never moves a colour that the walk above has already moved: the walk touches the style's
  // colour under a gradient, and follow_solid_color acts where there is none.
  if (auto* text = element.as<TextElement>()) {
    follow_solid_color(
        *text, [&](auto& color, auto& reference) { follow_reference(color, reference, theme.colors, mapping); });
  }
}

// Both themes are kept by reference and must outlive the follower; the mapping is its own.
ThemeFollower::ThemeFollower(const Theme& from, const Theme& to, ColorMapping mapping)
    : from_(from), to_(to), mapping_(std::move(mapping)) {}

void ThemeFollower::operator()(Element& element) const {
  if (auto* text = element.as<TextElement>()) {
    // The solid colour is moved here because the walk below leaves it out. A caller that decides
    // that colour itself calls follow_parts instead.
    follow_solid_color(*text, [&](auto& color, auto& reference) { follow(color, reference); });
    // What a placeholder inherits, its new layout gives it.
    if (!text->placeholder) follow_font_slot(text->style, from_, to_);
  }
  follow_parts(element);
}

void ThemeFollower::follow_parts(Element& element) const {
  // The qualified name picks the free template; unqualified, the call would find this member.
  theme::follow_parts(element, to_.fonts, [&](auto& color, auto& reference) { follow(color, reference); });
}

template <class P>
void ThemeFollower::follow_background(P& page) const {
  theme::follow_background(page, [&](auto& color, auto& reference) { follow(color, reference); });
}

// The template's body is in this source file, so other sources can link against just the page
// types instantiated here. A further page type needs its own line.
template void ThemeFollower::follow_background(Slide&) const;
template void ThemeFollower::follow_background(Layout&) const;
template void ThemeFollower::follow_background(Master&) const;

}  // namespace korvelin::theme
