// Makes a deck follow a new theme. A stored colour or font moves to the new theme only while it still equals what the
// old theme gave it; one that differs was set by hand and stays.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

#include "model/deck.h"

namespace korvelin::theme {

struct MasterBackground {
  std::string_view color;
  std::optional<std::uint8_t> style;
};

// Text whose typeface is the theme's font of another script than Latin takes that font of the new theme, unless it has
// been given another since. Whether it was.
bool follow_script_font(TextStyle& style, const ThemeFonts& from, const ThemeFonts& to);

// The same, and text whose typeface is the theme's major or minor font, as the file names it, takes the new one.
void follow_named_theme_font(TextStyle& style, const ThemeFonts& from, const ThemeFonts& to);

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

// The own shapes of a master or a layout of `before` as they show in `after`, whose theme they follow as the shapes of
// slides do: a file's markup names the theme's colours and fonts, so it follows without being written anew.
Elements follow_master_shapes(const Deck& before, const Deck& after, const Master& master);
Elements follow_layout_shapes(const Deck& before, const Deck& after, const Layout& layout);

// A placeholder of the master that states no alignment shows that of its text style, as a file read again finds it.
// One that states an alignment keeps it, since it may be the placeholder's own.
void show_style_alignments(Master& master);

// Without a `background`, the backgrounds and colour mappings of masters and layouts are left alone. Every master takes
// `theme` but those whose own theme `master_themes` holds, each in its new form under the id that it has.
void restyle_for_theme(Deck& deck, Shared<Theme> theme, std::optional<MasterBackground> background = {},
                       std::vector<Shared<Theme>> master_themes = {});

}  // namespace korvelin::theme
