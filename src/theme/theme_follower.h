// Moves what stands in a page or an element from one theme to another: colours that still follow their theme
// references, and fonts that name the theme's.
#pragma once

#include <utility>

#include "drawingml/color/theme_reference.h"
#include "model/deck.h"
#include "model/paint/color_text.h"

namespace korvelin::theme {

// Text whose typeface is the theme's font of another script than Latin takes that font of the new theme, unless it has
// been given another since. Whether it was.
bool follow_script_font(TextStyle& style, const ThemeFonts& from, const ThemeFonts& to);

// The same, and text whose typeface is the theme's major or minor font, as the file names it, takes the new one.
void follow_named_theme_font(TextStyle& style, const ThemeFonts& from, const ThemeFonts& to);

// A text that names one of the theme's fonts, as the shape style of a text box does, takes that font of the new theme,
// unless it has been given another typeface since. Whether it did.
bool follow_font_slot(TextStyle& style, const Theme& from, const Theme& to);

// Moves what an element takes from one theme to another: a colour that still follows its theme reference, and a font
// that names one of the theme's fonts. `mapping` is that of the slide under the new theme.
class ThemeFollower {
 public:
  ThemeFollower(const Theme& from, const Theme& to, ColorMapping mapping);

  void operator()(Element& element) const;
  // The same, but for the colour of a text's own style, which a restyle for a new theme decides itself.
  void follow_parts(Element& element) const;

  // Whether the colour still followed its reference, and so has been moved.
  template <class Color, class Reference>
  bool follow(Color& color, Reference& reference) const;

  // The colour and the gradient stops of the own background of a slide, a layout or a master.
  template <class P>
  void follow_background(P& page) const;

  const ColorMapping& mapping() const { return mapping_; }

 private:
  const Theme& from_;
  const Theme& to_;
  ColorMapping mapping_;
};

// Gives a copied element the colours and fonts that follow the theme as this slide's theme and `mapping` give them, as
// a file of it shows them. The theme that it was copied under is not known, so each colour with a reference follows it.
void follow_slide_theme(Element& element, const Theme& theme, const ColorMapping& mapping);

// The same for an element of a pasted slide, whose text also takes the colour that its style's reference gives here, as
// a file of it shows. Elsewhere a text's own colour is left as it stands, which is not always what its reference gives
// on the slide.
void follow_pasted_theme(Element& element, const Theme& theme, const ColorMapping& mapping);

// Gives the colour and the reference what the reference, which must be there, names under `mapping` among `colors`.
// Whether it names a colour there; where it does not, neither changes.
template <class Color, class Reference>
bool follow_mapped(Color& color, Reference& reference, const ThemeColors& colors, const ColorMapping& mapping) {
  ThemeColorRef mapped = remapped(*reference, mapping);
  auto resolved = drawingml::resolve_theme_color(mapped, colors);
  if (!resolved) return false;
  color = std::move(*resolved);
  reference = std::move(mapped);
  return true;
}

template <class Color, class Reference>
bool ThemeFollower::follow(Color& color, Reference& reference) const {
  if (!reference || color != drawingml::resolve_theme_color(*reference, from_.colors)) return false;
  return follow_mapped(color, reference, to_.colors, mapping_);
}

}  // namespace korvelin::theme
