// The markup of a run's properties, laid over a template of what the model does not carry.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "model/text/run.h"
#include "model/text/style.h"
#include "pptx/write/markup/hyperlink.h"
#include "xml/markup.h"

namespace korvelin::pptx {

struct RunPropertiesTemplate {
  // The attributes and children that a run starts from.
  xml::Element properties{a::rPr};
  // What stands in for a run's own size, font and colour.
  std::optional<double> size;
  std::optional<std::string> font;
  std::optional<std::string> color;
  // An alpha can only be stated on a colour. A run that has none, and whose alpha is not that of the template's fill,
  // states it on the colour that the text shows: that of its style, or else the text colour of the theme.
  const TextStyle* style = nullptr;
  std::optional<std::int64_t> fill_alpha;
  // The style's colour is the text colour of the page, which runs that show it name as tx1 so that they go on taking
  // it from the text around them.
  bool plain_ink = false;
  // The theme colour that gives a placeholder's style the colour of its look, which a run that shows it names.
  std::optional<ThemeColorRef> look_theme;
};

// The font elements that a character had in the source, and which of them still say what the model says.
struct CharacterFonts {
  xml::Node properties;  // The source's run properties; nothing when it had none.
  bool keep_latin = false;
  bool keep_ea = false;
  bool keep_cs = false;
  // The sound of the source's link there, for the link there now to play on. The model holds no sound of a click.
  xml::Node click_sound;

  // Fonts are equal when their markup is, wherever it stands.
  bool operator==(const CharacterFonts& other) const;
};

// The `a:latin`, `a:ea`, `a:cs` and `a:sym` children, in document order.
std::vector<xml::Node> font_children(xml::Node properties);

// `name` is `a::rPr` or `a::endParaRPr`. Nothing when there is nothing to say.
xml::Element run_properties_markup(xml::Name name, const RunFormat& run, const RunPropertiesTemplate& base,
                                   const HyperlinkIds& links = {}, const std::optional<CharacterFonts>& fonts = {});

// Gives the template the style's outline, effects and gradient, and takes away those that the style lacks.
void apply_style_decorations(RunPropertiesTemplate& base, const TextStyle& style);
// As `apply_style_decorations`, for runs that inherit from their layout and master what their text does not hold as its
// own: an outline that the text inherits is no run's own, and stated, it would stay when the text comes to inherit
// another.
void apply_own_decorations(RunPropertiesTemplate& base, const TextStyle& style);

// The colour of the template's style as the fill of its runs, through the theme colour that it follows.
xml::Element style_color_fill(const RunPropertiesTemplate& base);

// The template of a new text box, which inherits nothing and so states its whole style, its font as `typeface`.
// `plain_ink` as in the template.
RunPropertiesTemplate style_run_properties(const TextStyle& style, std::string_view typeface, bool plain_ink);

}  // namespace korvelin::pptx
