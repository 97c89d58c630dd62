// Style-matrix references: the fill, line and effect styles of a theme that shapes and backgrounds select by index.
#pragma once

#include <optional>
#include <string>

#include "drawingml/context.h"
#include "drawingml/paint.h"
#include "model/theme/table_style.h"

namespace korvelin::drawingml {

// A "#RRGGBB" text, nothing to paint, or a loss code.
using PaintResult = Result<std::optional<std::string>, LossCode>;

struct ResolvedLineStyle : DmlLine {
  std::optional<std::string> color;
};

// An own fill wins over the reference, even when it paints nothing. Fails with "fill-" and the name of an own fill
// that is no single colour, "fill-style-" and such a name or an index out of range, "color-phClr" for a reference
// without the colour that its style needs, or as the context's resolver does.
PaintResult resolve_fill_color(const Context& context, const std::optional<FillColor>& own,
                               const std::optional<StyleRef>& reference);
// None for index 0. Fails with "line-style-" and an index out of range, or as the colour of a fill style does.
Result<std::optional<ResolvedLineStyle>, LossCode> resolve_line_ref(const Context& context, const StyleRef& reference);

// These substitute the reference's colour but resolve nothing, and give none for every problem.
std::optional<Color> style_fill_color(const ThemePart& theme, const std::optional<FillColor>& own,
                                      const std::optional<StyleRef>& reference);
std::optional<Color> line_style_color(const ThemePart& theme, const StyleRef& reference);
std::optional<DmlGradientFill> style_gradient(const ThemePart& theme, const StyleRef& reference);
std::optional<DmlGradientFill> background_gradient_ref(const ThemePart& theme, const StyleRef& reference);
std::optional<DmlPictureFill> background_picture_ref(const ThemePart& theme, const StyleRef& reference);

// The theme style that a reference selects, and the colour that the reference lends it. Index 0 selects none in any
// theme.
std::optional<ThemeStyleRef> lent_style(const Context& context, const std::optional<StyleRef>& reference);

// The `a:effectStyle` that the reference selects; nothing when its index is out of range.
xml::Node effect_style(const ThemePart& theme, const StyleRef& reference);

}  // namespace korvelin::drawingml
