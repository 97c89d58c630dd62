/*
 * Builds a theme reference and checks it by resolving it again with the current theme.
 */
#include "drawingml/context.h"

#include "drawingml/color/theme_reference.h"

namespace korvelin::drawingml {

std::optional<ThemeColorRef> Context::theme_ref(std::optional<Color> color,
                                                std::optional<std::string_view> kept) const {
  if (!color || !kept) return std::nullopt;
  // Alpha has to go first, as `apply_color_modifiers` fails on alpha transforms.
  color->take_alpha();
  auto reference = theme_color_ref(*color, *color_map);
  if (reference && resolve_theme_color(*reference, theme->colors) != kept) reference.reset();
  return reference;
}

}  // namespace korvelin::drawingml
