// The JSON forms of themes and table styles.
#pragma once

#include "model/forms/paint.h"
#include "model/forms/vocabulary.h"
#include "model/theme/table_style.h"
#include "model/theme/theme.h"

namespace korvelin {

// Describes the JSON of themes, with their colours, fonts and format lists, and of table styles,
// with their fills, borders and parts. Small records come first and larger ones name members that
// hold them, so a theme or table style is read and written from the outside in. Theme parts are
// mostly required, while table style parts are mostly left out at their defaults. The paint forms
// are needed for TileNameForm, which the line dash goes through.
constexpr auto describe(Tag<StyleColor>) {
  using T = StyleColor;
  // "ops" is required even when empty, while "color" may be missing, so a colour made of
  // operations alone can be given.
  return record(
      "StyleColor", omit_default("color", &T::color), required("ops", &T::ops), omit_default("alpha", &T::alpha));
}

constexpr auto describe(Tag<ThemeStop>) {
  using T = ThemeStop;
  // Has no rows for alpha or a theme reference, unlike GradientStop, so the two kinds of stop
  // cannot stand in for each other.
  return record("ThemeStop", required("position", &T::position), required("color", &T::color));
}

constexpr auto describe(Tag<ThemeFillStyle>) {
  using T = ThemeFillStyle;
  // "kind" picks the rows: solid needs a colour, gradient needs an angle, "scaled" and stops. None
  // and other carry the tag alone, so for a fill of kind other nothing but the kind survives being
  // written and read back. A colour left in the struct of a gradient fill is not written either.
  return tagged_by<&T::kind>(
      "ThemeFillStyle",
      "kind",
      variant(ThemeFillKind::solid, record("variant ThemeFillStyle::Solid", required("color", &T::color))),
      variant(ThemeFillKind::gradient,
              record("variant ThemeFillStyle::Gradient",
                     required("angle", &T::angle),
                     required("scaled", &T::scaled),
                     omit_default("path", &T::path),
                     required("stops", &T::stops))),
      variant(ThemeFillKind::none, record("variant ThemeFillStyle::None")),
      variant(ThemeFillKind::other, record("variant ThemeFillStyle::Other")));
}

constexpr auto describe(Tag<ThemeLineStyle>) {
  using T = ThemeLineStyle;
  // The same three keys as ShapeLine, with the dash again held to a string and the colour
  // nullable. The row tables are separate, so a change to one must be made in the other if they
  // are to stay alike.
  return record("ThemeLineStyle",
                required("width", &T::width),
                required("dash", &T::dash).through<TileNameForm<LineDash>>(),
                nullable("color", &T::color));
}

constexpr auto describe(Tag<ThemeShadow>) {
  using T = ThemeShadow;
  // All five rows are required, and there is none for alpha or scale, which ShapeShadow has.
  return record("ThemeShadow",
                required("kind", &T::kind),
                required("blur", &T::blur),
                required("distance", &T::distance),
                required("direction", &T::direction),
                required("color", &T::color));
}

constexpr auto describe(Tag<ThemeGlow>) {
  using T = ThemeGlow;
  return record("ThemeGlow", required("radius", &T::radius), required("color", &T::color));
}

constexpr auto describe(Tag<ThemeEffectStyle>) {
  using T = ThemeEffectStyle;
  // The same effects as ShapeEffects apart from "fillOverlay", and any of them may be left out.
  return record("ThemeEffectStyle",
                omit_default("shadow", &T::shadow),
                omit_default("glow", &T::glow),
                omit_default("softEdges", &T::soft_edges),
                omit_default("reflection", &T::reflection));
}

constexpr auto describe(Tag<ThemeFormats>) {
  using T = ThemeFormats;
  // The three lists are required once a theme has formats, although the formats themselves may be
  // left out of the theme.
  return record(
      "ThemeFormats", required("fills", &T::fills), required("lines", &T::lines), required("effects", &T::effects));
}

constexpr auto describe(Tag<ThemeColors>) {
  using T = ThemeColors;
  // All twelve colours are required, so a palette cannot be given in part: eleven colours and no
  // "folHlink" is an error, not a palette with a default.
  return record("ThemeColors",
                required("dk1", &T::dk1),
                required("lt1", &T::lt1),
                required("dk2", &T::dk2),
                required("lt2", &T::lt2),
                required("accent1", &T::accent1),
                required("accent2", &T::accent2),
                required("accent3", &T::accent3),
                required("accent4", &T::accent4),
                required("accent5", &T::accent5),
                required("accent6", &T::accent6),
                required("hlink", &T::hlink),
                required("folHlink", &T::fol_hlink));
}

constexpr auto describe(Tag<ScriptFont>) {
  using T = ScriptFont;
  return record("ScriptFont", required("script", &T::script), required("typeface", &T::typeface));
}

constexpr auto describe(Tag<ScriptFonts>) {
  using T = ScriptFonts;
  // Each row may be missing, so fonts without script variants need no entry.
  return record("ScriptFonts",
                omit_default("eastAsian", &T::east_asian),
                omit_default("complex", &T::complex),
                omit_default("scripts", &T::scripts));
}

constexpr auto describe(Tag<ThemeFonts>) {
  using T = ThemeFonts;
  // The major and minor fonts must be given, and their script tables are optional and independent
  // of each other.
  return record("ThemeFonts",
                required("major", &T::major),
                required("minor", &T::minor),
                omit_default("majorScripts", &T::major_scripts),
                omit_default("minorScripts", &T::minor_scripts));
}

constexpr auto describe(Tag<Theme>) {
  using T = Theme;
  // The colours and fonts have ids of their own beside the theme's "id", and all three are
  // required. Only "formats" may be left out, so JSON without it still reads as a theme.
  return record("Theme",
                required("id", &T::id),
                required("name", &T::name),
                required("colors", &T::colors),
                required("fonts", &T::fonts),
                required("colorsId", &T::colors_id),
                required("fontsId", &T::fonts_id),
                required("variant", &T::variant),
                omit_default("formats", &T::formats));
}

constexpr auto describe(Tag<StyleFill>) {
  using T = StyleFill;
  // The colour is nullable rather than left out at its default, so a fill with a null colour can
  // be told from a part that has no fill at all.
  return record("StyleFill",
                nullable("color", &T::color),
                omit_default("alpha", &T::alpha),
                omit_default("colorTheme", &T::color_theme).object_only());
}

constexpr auto describe(Tag<StyleBorders>) {
  using T = StyleBorders;
  // Each of the six edges has a row for the line and a second row, ending in "Theme", for its
  // theme reference. The pairs are tied by name only, so a new edge needs both rows, and the theme
  // row needs its object_only mark.
  return record("StyleBorders",
                omit_default("left", &T::left),
                omit_default("right", &T::right),
                omit_default("top", &T::top),
                omit_default("bottom", &T::bottom),
                omit_default("insideH", &T::inside_h),
                omit_default("insideV", &T::inside_v),
                omit_default("leftTheme", &T::left_theme).object_only(),
                omit_default("rightTheme", &T::right_theme).object_only(),
                omit_default("topTheme", &T::top_theme).object_only(),
                omit_default("bottomTheme", &T::bottom_theme).object_only(),
                omit_default("insideHTheme", &T::inside_h_theme).object_only(),
                omit_default("insideVTheme", &T::inside_v_theme).object_only());
}

constexpr auto describe(Tag<TableStylePart>) {
  using T = TableStylePart;
  // Every row may be left out, so a part lists only what it sets. "ink" and "inkTheme" form a pair
  // like a colour and its "colorTheme".
  return record("TableStylePart",
                omit_default("fill", &T::fill),
                omit_default("ink", &T::ink),
                omit_default("inkTheme", &T::ink_theme).object_only(),
                omit_default("bold", &T::bold),
                omit_default("italic", &T::italic),
                omit_default("borders", &T::borders));
}

constexpr auto describe(Tag<TableStyleParts>) {
  using T = TableStyleParts;
  // Thirteen optional parts, each under its own key. A style that sets just its first row is
  // written with "firstRow" alone, and an empty object is valid. The order of rows here says
  // nothing about which part wins where two cover the same cell.
  return record("TableStyleParts",
                omit_default("wholeTbl", &T::whole_tbl),
                omit_default("band1V", &T::band1_v),
                omit_default("band2V", &T::band2_v),
                omit_default("band1H", &T::band1_h),
                omit_default("band2H", &T::band2_h),
                omit_default("lastCol", &T::last_col),
                omit_default("firstCol", &T::first_col),
                omit_default("lastRow", &T::last_row),
                omit_default("firstRow", &T::first_row),
                omit_default("seCell", &T::se_cell),
                omit_default("swCell", &T::sw_cell),
                omit_default("neCell", &T::ne_cell),
                omit_default("nwCell", &T::nw_cell));
}

constexpr auto describe(Tag<TableStyle>) {
  using T = TableStyle;
  // Only the id and the name are required. The three background rows belong to the style as a
  // whole, apart from the fills that its parts carry.
  return record("TableStyle",
                required("id", &T::id),
                required("name", &T::name),
                omit_default("background", &T::background),
                omit_default("backgroundGradient", &T::background_gradient),
                omit_default("backgroundEffects", &T::background_effects),
                omit_default("parts", &T::parts));
}

}  // namespace korvelin
