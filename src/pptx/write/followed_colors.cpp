/*
 * Carries the model's colours over to a source element through adopt_color, so that what still
 * differs between the two afterwards is left for other code to see. align_colors picks the parts
 * to pair by the element's kind, and the helpers pair stops, runs and cells by position. Optional
 * shared parts mostly go through adopt_into, which swaps in an edited copy only on a difference.
 * Only the source is written to, and a part that one side lacks is passed over.
 */
#include "pptx/write/followed_colors.h"

#include <algorithm>

namespace korvelin::pptx {
namespace {

// Stops pair by index, so a differing count leaves them all alone: with three stops against two,
// no pair is known to be the same stop.
void adopt_stop_colors(std::vector<GradientStop>& source, const std::vector<GradientStop>& model) {
  if (source.size() != model.size()) return;
  for (std::size_t i = 0; i < model.size(); ++i)
    adopt_color(source[i].color, source[i].color_theme, model[i].color, model[i].color_theme);
}

// Adopts into a copy of the source's value, which replaces it only where that changed something, so that the source
// keeps sharing what stays as it was.
template <class T, class Adopt>
void adopt_into(SharedOptional<T>& source, const SharedOptional<T>& model, Adopt adopt) {
  // A value that only one side holds is a part added or removed, not a recoloured one, so it stays
  // as it is.
  if (!source || !model || same(source, model)) return;
  T value = *source;
  adopt(value, *model);
  if (value != *source) source = std::move(value);
}

template <class Gradient>
void adopt_stops(SharedOptional<Gradient>& source, const SharedOptional<Gradient>& model) {
  adopt_into(source, model,
             [](Gradient& gradient, const Gradient& to) { adopt_stop_colors(gradient.stops, to.stops); });
}

// Shadow, glow and overlay are tested separately, so one that is missing on either side does not
// hold back the others.
void adopt_effects(SharedOptional<ShapeEffects>& source, const SharedOptional<ShapeEffects>& model) {
  adopt_into(source, model, [](ShapeEffects& effects, const ShapeEffects& to) {
    if (effects.shadow && to.shadow) {
      adopt_color(effects.shadow->color, effects.shadow->color_theme, to.shadow->color, to.shadow->color_theme);
    }
    if (effects.glow && to.glow)
      adopt_color(effects.glow->color, effects.glow->color_theme, to.glow->color, to.glow->color_theme);
    if (auto& overlay = effects.fill_overlay; overlay && to.fill_overlay) {
      const FillOverlay& other = *to.fill_overlay;
      adopt_color(overlay->color, overlay->color_theme, other.color, other.color_theme);
      // These stops can be changed in place, since the effects here are already the copy that
      // adopt_into made.
      if (overlay->gradient && other.gradient) adopt_stop_colors(overlay->gradient->stops, other.gradient->stops);
    }
  });
}

void adopt_pattern(SharedOptional<PatternFill>& source, const SharedOptional<PatternFill>& model) {
  adopt_into(source, model, [](PatternFill& pattern, const PatternFill& to) {
    adopt_color(pattern.foreground, pattern.foreground_theme, to.foreground, to.foreground_theme);
    adopt_color(pattern.background, pattern.background_theme, to.background, to.background_theme);
  });
}

template <class Recolor>
void adopt_duotone(SharedOptional<Recolor>& source, const SharedOptional<Recolor>& model) {
  adopt_into(source, model, [](Recolor& recolor, const Recolor& to) {
    // The colours and their references are parallel lists under one index, so both must be present
    // on both sides before the loop reads them.
    if (!recolor.duotone || !to.duotone || !recolor.duotone_theme || !to.duotone_theme) return;
    for (std::size_t i = 0; i < recolor.duotone->size(); ++i) {
      adopt_color((*recolor.duotone)[i], (*recolor.duotone_theme)[i], (*to.duotone)[i], (*to.duotone_theme)[i]);
    }
  });
}

// Runs pair by index without a look at their text; a differing count leaves every run's colour as
// it was.
void adopt_run_colors(RichText& source, const RichText& model) {
  if (source.runs.size() != model.runs.size()) return;
  for (std::size_t i = 0; i < source.runs.size(); ++i) {
    adopt_color(source.runs[i].color, source.runs[i].color_theme, model.runs[i].color, model.runs[i].color_theme);
  }
}

void adopt_cell_colors(TableCell& source, const TableCell& model) {
  adopt_run_colors(source, model);
  if (source.fill && model.fill) adopt_color(*source.fill, source.fill_theme, *model.fill, model.fill_theme);
  for (const auto& [line, theme] : cell_border_sides) {
    auto& border = source.borders.*line;
    const auto& to = model.borders.*line;
    // A border takes the model's colour only where both sides hold an equal theme reference. Where
    // the references differ or are absent, the colour difference stays, and patch_cell_structure
    // compares exactly these two members.
    if (border && to && border->color != to->color && source.borders.*theme &&
        source.borders.*theme == model.borders.*theme)
      border.edit().color = to->color;
  }
}

void adopt_outline(TextStyle& source, const TextStyle& model) {
  if (!source.outline || !model.outline || source.outline->color == model.outline->color) return;
  // The colour is adopted into a local copy, and edit() is called only if that copy changed, so an
  // unchanged outline is not opened for writing.
  std::optional<std::string> color = source.outline->color;
  adopt_color(color, source.outline_color.theme, model.outline->color, model.outline_color.theme);
  if (color != source.outline->color) source.outline.edit().color = std::move(color);
}

// Only the part that both grids have is paired: with five source rows against three in the model,
// rows 0 to 2 are aligned and rows 3 and 4 keep their colours.
void adopt_table_colors(TableElement& source, const TableElement& model) {
  for (std::size_t row = 0; row < std::min(source.rows.size(), model.rows.size()); ++row) {
    auto& source_cells = source.rows[row].cells;
    const auto& cells = model.rows[row].cells;
    for (std::size_t i = 0; i < std::min(source_cells.size(), cells.size()); ++i)
      adopt_cell_colors(source_cells[i], cells[i]);
  }
}

}  // namespace

void adopt_gradient(SharedOptional<BackgroundGradient>& source, const SharedOptional<BackgroundGradient>& model) {
  adopt_stops(source, model);
}

void adopt_gradient(SharedOptional<ShapeGradient>& source, const SharedOptional<ShapeGradient>& model) {
  adopt_stops(source, model);
}

void adopt_picture(SharedOptional<PictureFill>& source, const SharedOptional<PictureFill>& model) {
  adopt_duotone(source, model);
}

// The model must be of the source's kind, since its casts are dereferenced as soon as the source's
// succeed. The tests are not exclusive: an element that answers to several of these types passes
// through each matching block.
void align_colors(Element& source, const Element& model) {
  if (auto* table = source.as<TableElement>()) adopt_table_colors(*table, *model.as<TableElement>());
  if (auto* text = source.as<TextElement>()) {
    const TextStyle& style = model.as<TextElement>()->style;
    adopt_color(text->style.color, text->style.color_theme, style.color, style.color_theme);
    adopt_gradient(text->style.gradient, style.gradient);
    adopt_effects(text->style.effects, style.effects);
    adopt_outline(text->style, style);
  }
  if (auto* from = source.as<TextShape>()) {
    const TextShape& to = *model.as<TextShape>();
    adopt_run_colors(*from, to);
    adopt_color(from->fill, from->fill_theme, to.fill, to.fill_theme);
    adopt_gradient(from->gradient, to.gradient);
    adopt_picture(from->picture_fill, to.picture_fill);
  }
  if (auto* from = source.as<Figure>()) {
    const Figure& to = *model.as<Figure>();
    if (from->line && to.line) adopt_color(from->line->color, from->line_theme, to.line->color, to.line_theme);
    // A line's colour under a gradient is that of the first stop.
    if (from->line && to.line && from->line_gradient && to.line_gradient && !from->line_gradient->stops.empty() &&
        !to.line_gradient->stops.empty() && from->line->color == from->line_gradient->stops.front().color &&
        to.line->color == to.line_gradient->stops.front().color) {
      from->line->color = to.line->color;
    }
    // This has to follow the comparison with the first stops. If the source's line and first stop
    // are both red and the model's both green, adopting the stops first could turn the source's
    // stop green while its line is still red, and the line would no longer be recognised as
    // following it.
    adopt_gradient(from->line_gradient, model.as<Figure>()->line_gradient);
    adopt_effects(from->effects, model.as<Figure>()->effects);
  }
  if (auto* from = source.as<PictureElement>()) adopt_duotone(from->recolor, model.as<PictureElement>()->recolor);
  if (auto* from = source.as<ShapeElement>()) adopt_pattern(from->pattern_fill, model.as<ShapeElement>()->pattern_fill);
}

}  // namespace korvelin::pptx
