// The JSON forms of colours, lines, fills and effects.
#pragma once

#include "model/forms/vocabulary.h"
#include "model/paint/color.h"
#include "model/paint/effects.h"
#include "model/paint/fill.h"
#include "model/paint/line.h"

namespace korvelin {

// Describes the JSON of colours, lines, fills, picture adjustments and effects, which the page and
// theme forms build on. Most types need only a table of rows returned by describe;
// BackgroundGradient also has a reader of its own, and TileNameForm narrows how an enum is read
// for the rows that name it. Colours and their theme references are separate rows, such as "color"
// beside "colorTheme", and nothing here keeps the two in step. The theme rows are marked
// object_only, so a theme reference is taken only as an object.
constexpr auto describe(Tag<ColorOp>) {
  using T = ColorOp;
  return record("ColorOp", required("op", &T::op), required("value", &T::value));
}

constexpr auto describe(Tag<ThemeColorRef>) {
  using T = ThemeColorRef;
  // A bare reference needs just its "slot"; "ops" is left out at its default, unlike in
  // StyleColor, where it is required.
  return record(
      "ThemeColorRef", required("slot", &T::slot), omit_default("ops", &T::ops), omit_default("scheme", &T::scheme));
}

constexpr auto describe(Tag<ColorMapping>) {
  using T = ColorMapping;
  return record("ColorMapping",
                required("bg1", &T::bg1),
                required("tx1", &T::tx1),
                required("bg2", &T::bg2),
                required("tx2", &T::tx2));
}

constexpr auto describe(Tag<LineEnd>) {
  using T = LineEnd;
  return record("LineEnd", required("kind", &T::kind), required("width", &T::width), required("length", &T::length));
}

constexpr auto describe(Tag<GradientStop>) {
  using T = GradientStop;
  // Position and colour are enough for a stop. Alpha and the theme reference are written only when
  // they differ from their defaults.
  return record("GradientStop",
                required("position", &T::position),
                required("color", &T::color),
                omit_default("alpha", &T::alpha),
                omit_default("colorTheme", &T::color_theme).object_only());
}

constexpr auto describe(Tag<ShapeGradient>) {
  using T = ShapeGradient;
  // BackgroundGradient builds on these rows, so a row added, renamed or dropped here changes that
  // form as well.
  return record(
      "ShapeGradient", required("angle", &T::angle), required("scaled", &T::scaled), required("stops", &T::stops));
}

constexpr auto describe(Tag<GradientPath>) {
  using T = GradientPath;
  return record("GradientPath",
                required("kind", &T::kind),
                required("left", &T::left),
                required("top", &T::top),
                required("right", &T::right),
                required("bottom", &T::bottom));
}

constexpr auto describe(Tag<BackgroundGradient>) {
  // Takes the three rows of ShapeGradient and adds "path" beside them, so the JSON has "angle",
  // "scaled", "stops" and "path" at one level, with no nested gradient object.
  return json::extend(describe(Tag<ShapeGradient>{}), omit_default("path", &BackgroundGradient::path));
}

// The linear gradient is flattened into the object: there is no array form, and the path is read first.
inline json::Status read_form(const json::Value& json, BackgroundGradient& gradient, json::Nesting nesting) {
  // Tested first, because the next step looks up a key, and so that the error names
  // BackgroundGradient rather than the ShapeGradient read further down.
  if (!json.is_object()) return json::invalid_type(json, "struct BackgroundGradient");
  // The codec of the member's own type decides what a missing or null path means. TRY returns at
  // once on failure, so when both the path and the stops are bad, it is the path that is reported,
  // and the linear part is left untouched.
  TRY(json::Codec<decltype(gradient.path)>::read(json["path"], gradient.path, nesting));
  // The whole object is passed again, "path" included, and ShapeGradient has no row for that key.
  // Its record must therefore go on accepting unknown keys: with deny_unknown there, a background
  // gradient with a path could not be read. The nesting given is tagged, not the caller's, which
  // went to the path alone.
  return json::Codec<ShapeGradient>::read(json, gradient, json::Nesting::tagged);
}

constexpr auto describe(Tag<PatternFill>) {
  using T = PatternFill;
  // The one form here that refuses unknown keys, so a pattern with a stray "angle" fails instead
  // of losing it quietly. A new member needs a row before JSON that carries it can be read.
  return record("PatternFill",
                required("preset", &T::preset),
                required("foreground", &T::foreground),
                required("background", &T::background),
                omit_default("foregroundAlpha", &T::foreground_alpha),
                omit_default("backgroundAlpha", &T::background_alpha),
                omit_default("foregroundTheme", &T::foreground_theme).object_only(),
                omit_default("backgroundTheme", &T::background_theme).object_only())
      .deny_unknown();
}

// A tile's flip and alignment, a line's dash and a transition's kind are given by their names as strings alone.
template <Named E>
struct TileNameForm : json::Codec<E> {
  // Hides the read of json::Codec<E> for rows that name this form with through; the rest of the
  // codec is inherited unchanged. Nothing is virtual, so a read through json::Codec<E> itself
  // skips the string test.
  static json::Status read(const json::Value& json, E& value, json::Nesting nesting) {
    // A number such as 3 stops here with a type error that asks for a string, and value keeps what
    // it held.
    if (!json.is_string()) return json::invalid_type(json, "a string");
    // Only strings get this far. Whether the string is a known name is left to the enum's codec.
    return json::Codec<E>::read(json, value, nesting);
  }
};

constexpr auto describe(Tag<ShapeLine>) {
  using T = ShapeLine;
  // A line may have a null colour, but its width and dash must still be given.
  return record("ShapeLine",
                nullable("color", &T::color),
                required("width", &T::width),
                required("dash", &T::dash).through<TileNameForm<LineDash>>());
}

constexpr auto describe(Tag<PictureTile>) {
  using T = PictureTile;
  // All six rows are required: a tile has no short form, and "flip" and "align" must be strings
  // even when they have no effect.
  return record("PictureTile",
                required("x", &T::x),
                required("y", &T::y),
                required("scaleX", &T::scale_x),
                required("scaleY", &T::scale_y),
                required("flip", &T::flip).through<TileNameForm<TileFlip>>(),
                required("align", &T::align).through<TileNameForm<TileAlign>>());
}

constexpr auto describe(Tag<PictureFill>) {
  using T = PictureFill;
  // Only the media id is required. "stretch" and "tile" are separate optional rows, and this form
  // does not make them exclude each other.
  return record("PictureFill",
                required("mediaId", &T::media_id),
                omit_default("crop", &T::crop),
                omit_default("stretch", &T::stretch),
                omit_default("tile", &T::tile),
                omit_default("alpha", &T::alpha),
                omit_default("duotone", &T::duotone),
                omit_default("duotoneTheme", &T::duotone_theme).object_only());
}

constexpr auto describe(Tag<ColorChange>) {
  using T = ColorChange;
  return record("ColorChange",
                required("from", &T::from),
                required("to", &T::to),
                omit_default("toAlpha", &T::to_alpha),
                omit_default("ignoreAlpha", &T::ignore_alpha));
}

constexpr auto describe(Tag<PictureRecolor>) {
  using T = PictureRecolor;
  // No row is required, so an empty object is valid and stands for a recolour with everything at
  // its default.
  return record("PictureRecolor",
                omit_default("grayscale", &T::grayscale),
                omit_default("duotone", &T::duotone),
                omit_default("duotoneTheme", &T::duotone_theme).object_only(),
                omit_default("brightness", &T::brightness),
                omit_default("contrast", &T::contrast),
                omit_default("colorChange", &T::color_change));
}

constexpr auto describe(Tag<ShapeShadow>) {
  using T = ShapeShadow;
  // Colour, alpha and the three measures are required for every kind of shadow, and "preset" may
  // be left out whatever the kind.
  return record("ShapeShadow",
                required("kind", &T::kind),
                omit_default("preset", &T::preset),
                required("color", &T::color),
                required("alpha", &T::alpha),
                required("blur", &T::blur),
                required("distance", &T::distance),
                required("direction", &T::direction),
                omit_default("scaleX", &T::scale_x),
                omit_default("scaleY", &T::scale_y),
                omit_default("colorTheme", &T::color_theme).object_only());
}

constexpr auto describe(Tag<ShapeGlow>) {
  using T = ShapeGlow;
  return record("ShapeGlow",
                required("color", &T::color),
                required("alpha", &T::alpha),
                required("radius", &T::radius),
                omit_default("colorTheme", &T::color_theme).object_only());
}

constexpr auto describe(Tag<ShapeSoftEdges>) {
  using T = ShapeSoftEdges;
  return record("ShapeSoftEdges", required("radius", &T::radius));
}

constexpr auto describe(Tag<ShapeReflection>) {
  using T = ShapeReflection;
  // Four rows are required and only "direction" may be left out, whereas a shadow must give its
  // direction.
  return record("ShapeReflection",
                required("alpha", &T::alpha),
                required("size", &T::size),
                required("blur", &T::blur),
                required("distance", &T::distance),
                omit_default("direction", &T::direction));
}

constexpr auto describe(Tag<FillOverlay>) {
  using T = FillOverlay;
  // "blend" alone is required. A plain colour and a gradient each have an optional row, so both or
  // neither can be read.
  return record("FillOverlay",
                required("blend", &T::blend),
                omit_default("color", &T::color),
                omit_default("alpha", &T::alpha),
                omit_default("gradient", &T::gradient),
                omit_default("colorTheme", &T::color_theme).object_only());
}

constexpr auto describe(Tag<ShapeEffects>) {
  using T = ShapeEffects;
  // Each effect is its own optional object, and leaving out its key means the default for that
  // effect alone. An object with just "glow" says nothing of the shadow.
  return record("ShapeEffects",
                omit_default("shadow", &T::shadow),
                omit_default("reflection", &T::reflection),
                omit_default("glow", &T::glow),
                omit_default("softEdges", &T::soft_edges),
                omit_default("fillOverlay", &T::fill_overlay));
}

}  // namespace korvelin
