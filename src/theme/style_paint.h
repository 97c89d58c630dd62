// What the numbered styles of a theme's format scheme give whatever selects them by a style reference: the colour that
// the reference lends takes the place of the styles' placeholder colour, and a slot names the theme's colour through
// the page's mapping, as a file read under that theme shows them.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "model/paint/effects.h"
#include "model/paint/fill.h"
#include "model/theme/table_style.h"
#include "model/theme/theme.h"

namespace korvelin::theme {

struct Painted {
  std::optional<std::string> color;
  std::optional<ThemeColorRef> theme;
};

class StylePainter {
 public:
  StylePainter(const ThemeColors& colors, ColorMapping mapping) : colors_(colors), mapping_(std::move(mapping)) {}

  // None where the style needs the placeholder colour and the reference lends none.
  std::optional<Painted> color(const StyleColor& style, const ThemeStyleRef& reference) const;
  std::optional<BackgroundGradient> gradient(const ThemeFillStyle& style, const ThemeStyleRef& reference) const;
  // None for a style without effects, or one whose colours do not resolve.
  std::optional<ShapeEffects> effects(const ThemeEffectStyle& style, const ThemeStyleRef& reference) const;

  const ColorMapping& mapping() const { return mapping_; }

 private:
  const ThemeColors& colors_;
  ColorMapping mapping_;
};

// A style reference counts from 1.
template <class Style>
const Style* numbered(const std::vector<Style>& styles, std::int64_t index) {
  return index >= 1 && std::cmp_less_equal(index, styles.size()) ? &styles[static_cast<std::size_t>(index - 1)]
                                                                 : nullptr;
}

}  // namespace korvelin::theme
