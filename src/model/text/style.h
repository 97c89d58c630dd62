// The looks that text inherits: a text element's base style and the level styles of masters and placeholders.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "model/mark.h"
#include "model/paint/color.h"
#include "model/paint/effects.h"
#include "model/paint/fill.h"
#include "model/paint/line.h"
#include "model/text/paragraph.h"
#include "model/text/run.h"
#include "support/shared.h"

namespace korvelin {

// Where a font came from. A mark, equal whatever it holds, since it does not change how the text looks, and a style
// read back from its JSON form, which does not hold it, is the same style.
struct FontReference : Mark<FontReference, 3> {
  std::optional<ThemeFontSlot> slot;
  // A theme font of another script than Latin that the file names, as "+mn-ea" names the minor east-asian one.
  std::optional<ThemeFontCode> script_code;
  // The text's own markup names the typeface itself, which then stays under another theme whatever its name. A
  // typeface that a layout or a master names is theirs, and follows them.
  bool own = false;
};

// Whether a colour without a theme reference is the file's text colour tx1, stated or taken where nothing states one,
// which the reader keeps no reference for. A mark, as `FontReference` is. No JSON form.
struct PlainColor : Mark<PlainColor, 1> {
  bool holds = false;
};

// Whether the colour is the one that the shape's own style gives its text, by its font reference: the shape states it,
// so it is no colour that the text inherits from its layout or master, whatever their colour. A mark, as
// `FontReference` is. No JSON form.
struct StyleFontColor : Mark<StyleFontColor, 1> {
  bool holds = false;
};

// A colour as a file states it for text: by the theme colour that it names, under the alias where it names one, so that
// a page that maps the theme's colours its own way resolves it anew; else a fixed colour, whose value stands beside
// this. A mark, as `FontReference` is. No JSON form.
struct StatedColor : Mark<StatedColor, 2> {
  bool holds = false;  // Something states a colour.
  std::optional<ThemeColorRef> theme;
};

// Which of a style's looks are the text's own rather than what it inherits: its file's markup stated them, or a request
// set them. A look stays its own until a request clears it (a reset, a format set to null, a look that replaces it),
// whatever its layout, master or theme come to give, so whether it follows them is told by this, never by comparing
// its value with theirs. A mark, equal whatever it holds, as `FontReference` is: it changes nothing that shows, and a
// style read back from its JSON form, which does not hold it, is the same style. No JSON form.
struct OwnLook : Mark<OwnLook, 3> {
  bool size = false;
  bool color = false;
  bool outline = false;
};

// The look of a text element's text where its runs set nothing.
struct TextStyle {
  std::string font_family;
  double font_size = 0;  // Points.
  std::string color;
  SharedOptional<ThemeColorRef> color_theme;  // This and the outline are shared, to keep text elements small.
  std::optional<bool> bold;
  std::optional<bool> italic;
  std::optional<bool> caps;
  SharedOptional<ShapeLine> outline;
  StatedColor outline_color;  // As the file states the outline's colour, which a new theme resolves anew.
  SharedOptional<BackgroundGradient> gradient;
  SharedOptional<ShapeEffects> effects;
  // The theme font that the file names for the font family, as "+mj-lt" names the major one, or that the family is
  // when the file names none. Absent: a typeface of its own, or not known. No JSON form.
  FontReference font_theme;
  PlainColor plain_color;
  StyleFontColor style_font_color;
  OwnLook own;
  bool operator==(const TextStyle&) const = default;
};

// Whether the text names the text colour tx1 by its alias, and nothing more.
inline bool names_text_color(const TextStyle& style) {
  const auto& theme = style.color_theme;
  return theme && theme->scheme == "tx1" && theme->ops.empty();
}

// Whether the text's colour stays its own under what its layout, master or theme come to give. Plain text, in the
// file's text colour tx1, stated or not, shows the text colour that its page gives: where that is what the text
// inherits, it goes on with what the text inherits. So does text that names tx1 by its alias on a page that maps it to
// another colour than the dark one, which the reader holds by that reference rather than as plain.
inline bool keeps_own_color(const TextStyle& style) {
  return style.own.color && !style.plain_color.holds && !names_text_color(style);
}

// An outline that a text style gives its text, as the file states it, for the page that shows the text to resolve.
// Equal whatever its colour's reference holds, as `StatedColor` is. No JSON form.
struct TextOutline {
  std::optional<Emu> width;  // Absent: the default width.
  // As the file names it, which may be a dash that the model does not know.
  std::optional<std::string> dash;
  std::optional<std::string> color;  // Absent: not drawn.
  StatedColor color_stated;
  bool operator==(const TextOutline&) const = default;
};

// The bold, italic and capitals that a file's default text style gives text outside placeholders, as a `TextStyle`
// holds them.
struct TextEmphasis {
  std::optional<bool> bold;
  std::optional<bool> italic;
  std::optional<bool> caps;
  bool operator==(const TextEmphasis&) const = default;
};

// What a file's default text style gives text outside placeholders, as its first level states it; each is unstated
// where that states none. No JSON form.
struct DefaultTextLook {
  std::optional<std::string> font;
  FontReference font_theme;          // The theme font that the file names for the font, where it names one.
  std::optional<double> size;        // Points.
  std::optional<std::string> color;  // As the first master shows it.
  StatedColor color_stated;
  TextEmphasis emphasis;
  std::optional<TextOutline> outline;
  bool operator==(const DefaultTextLook&) const = default;
};

// One list level: its paragraph properties and the default format of its text.
struct LevelStyle : ParagraphProperties {
  std::optional<double> size;  // Points.
  std::optional<std::string> font;
  // The theme font that the file names for the font, as "+mj-lt" names the major one, where it names one.
  FontReference font_theme;
  std::optional<std::string> color;
  std::optional<bool> bold;
  std::optional<bool> italic;
  std::optional<bool> caps;
  // Where the bullet colour is the slot that the master maps an alias such as tx2 to, that alias, for a new mapping to
  // map anew. No JSON form.
  StatedColor bullet_color_stated;
  std::optional<TextOutline> outline;  // No JSON form.
  // Where `caps` is false, whether the file states small capitals, which are not all capitals. No JSON form.
  bool small_caps = false;
  std::optional<bool> underline;  // No JSON form.
  // Only a style that the model knows, and only under an underline. No JSON form.
  std::optional<std::string> underline_style;
  bool operator==(const LevelStyle&) const = default;
};

// The colour that a level below the first of a list of a master's text styles states for its text, where it states
// another than the first level does. As `ListColor` holds it.
struct LevelColor {
  std::uint8_t level = 0;
  std::string color;
  std::optional<ThemeColorRef> theme;
  StatedColor stated;
  bool operator==(const LevelColor&) const = default;
};

// The colour that a list of a master's text styles gives its first level: a theme colour by its reference, where it
// names one, else a fixed one.
struct ListColor {
  std::string color;
  std::optional<ThemeColorRef> theme;
  StatedColor stated;  // As the file's list states it, where the list comes from a file.
  // Those of its deeper levels that state a colour of their own, in ascending order of level.
  std::vector<LevelColor> deeper;
  bool operator==(const ListColor&) const = default;
};

// Those of the titles, the bodies and other text, as a file states them, or leaves them to its text colour.
struct MasterTextColors {
  ListColor title;
  ListColor body;
  ListColor other;
  bool operator==(const MasterTextColors&) const = default;
};

struct MasterTextStyles {
  std::vector<LevelStyle> title;
  std::vector<LevelStyle> body;
  std::vector<LevelStyle> other;
  // The colours that these give, as the file states them or leaves them to its text colour. Absent in those that the
  // model built, whose built-in theme tells. No JSON form.
  std::optional<MasterTextColors> colors;
  bool operator==(const MasterTextStyles&) const = default;

  bool is_empty() const { return title.empty() && body.empty() && other.empty(); }
};

}  // namespace korvelin
