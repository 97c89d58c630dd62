// The JSON forms of runs, paragraphs, text bodies and text styles.
#pragma once

#include "model/forms/vocabulary.h"
#include "model/hyperlink.h"
#include "model/text/body.h"
#include "model/text/paragraph.h"
#include "model/text/run.h"
#include "model/text/style.h"

namespace korvelin {

// Gives the JSON of text, from a run and its link, through paragraph formats and bullets, to the
// body and the styles by level. Most types are plain tables of rows; links and bullets are tagged
// objects whose "kind" picks the rows, and the spacing and bullet size types have a hand-written
// reader and writer because their JSON is sometimes a number and sometimes an object. The members
// of a format are mostly left out at their defaults, so the JSON lists what was set.
constexpr auto describe(Tag<Hyperlink>) {
  using T = Hyperlink;
  // All four kinds keep their value in the one member target, and only the key differs. A slide
  // link with "slideId" of "s4" puts "s4" in target, and a url link puts its "url" there. Changing
  // kind in code without changing target would write the old value under the new key.
  return tagged_by<&T::kind>(
      "Hyperlink",
      "kind",
      variant(HyperlinkKind::url, record("variant Hyperlink::Url", required("url", &T::target))),
      variant(HyperlinkKind::slide, record("variant Hyperlink::Slide", required("slideId", &T::target))),
      variant(HyperlinkKind::jump, record("variant Hyperlink::Jump", required("jump", &T::target))),
      variant(HyperlinkKind::macro, record("variant Hyperlink::Macro", required("name", &T::target))));
}

constexpr auto describe(Tag<TextRun>) {
  using T = TextRun;
  // A run can be as short as its "text"; the other rows are left out at their defaults.
  // "underline" and "underlineStyle", like "strike" and "strikeStyle", are separate members, and
  // this form does not bring them into line. "colorTheme" has no object_only mark here, unlike the
  // theme rows of the paint forms.
  return record("TextRun",
                required("text", &T::text),
                omit_default("bold", &T::bold),
                omit_default("italic", &T::italic),
                omit_default("underline", &T::underline),
                omit_default("strike", &T::strike),
                omit_default("size", &T::size),
                omit_default("font", &T::font),
                omit_default("fontTheme", &T::font_theme),
                omit_default("eastAsianFont", &T::east_asian_font),
                omit_default("complexFont", &T::complex_font),
                omit_default("color", &T::color),
                omit_default("colorTheme", &T::color_theme),
                omit_default("baseline", &T::baseline),
                omit_default("highlight", &T::highlight),
                omit_default("spacing", &T::spacing),
                omit_default("link", &T::link),
                omit_default("field", &T::field),
                omit_default("lang", &T::lang),
                omit_default("colorAlpha", &T::color_alpha),
                omit_default("cap", &T::cap),
                omit_default("fillNone", &T::fill_none),
                omit_default("underlineStyle", &T::underline_style),
                omit_default("strikeStyle", &T::strike_style));
}

// Restricts the two functions below to these types. Another type with a unit and a value must be
// added here to share the form, and then also to the choice of name in the reader's error.
template <class T>
concept Measure = std::same_as<T, TextSpacing> || std::same_as<T, BulletSize>;

// A proportion is a bare number, a length in points is {"points": number}.
void write_form(json::Writer& out, const Measure auto& measure) {
  // The unit alone decides the shape: a proportion of 1.5 is written as 1.5, and 12 points as
  // {"points": 12}. Every unit but proportion takes the object branch, so a third unit would be
  // written as points.
  if (measure.unit == MeasureUnit::proportion) return out.number(measure.value);
  out.begin_object();
  out.plain_key("points");
  out.number(measure.value);
  out.end_object();
}

// Reverses the writer above, telling the units apart by the shape of the JSON. The nesting has no
// name because it plays no part.
template <Measure T>
json::Status read_form(const json::Value& json, T& measure, json::Nesting) {
  // In an object only "points" is looked at, and other keys are ignored. Anything else is tried as
  // a number itself, so 1.2 and {"points": 18} yield 1.2 and 18.
  const auto number = (json.is_object() ? json["points"] : json).as_f64();
  // Fails before anything is assigned, so a bad value leaves measure as it was.
  if (!number) {
    const std::string name = std::same_as<T, TextSpacing> ? "TextSpacing" : "BulletSize";
    return fail("data did not match any variant of untagged enum " + name);
  }
  // Repeats the object test used to find the number, and the two must agree: {"points": 18}
  // becomes 18 points, and 1.2 a proportion of 1.2. The number is stored as read, without
  // clamping.
  measure = {json.is_object() ? MeasureUnit::points : MeasureUnit::proportion, *number};
  return {};
}

constexpr auto describe(Tag<ParagraphBullet>) {
  using T = ParagraphBullet;
  // The kind limits what is written: "font" goes with a character and "startAt" with a number, and
  // a bullet of kind none carries the tag only. A font left in the struct of a numbered bullet is
  // therefore not written. The key "char" maps to character because char is a reserved word in
  // C++.
  return tagged_by<&T::kind>(
      "ParagraphBullet",
      "kind",
      variant(BulletKind::none, record("variant ParagraphBullet::None")),
      variant(BulletKind::character,
              record("variant ParagraphBullet::Char", required("char", &T::character), omit_default("font", &T::font))),
      variant(BulletKind::number,
              record("variant ParagraphBullet::Number",
                     required("scheme", &T::scheme),
                     omit_default("startAt", &T::start_at))));
}

constexpr auto describe(Tag<TabStop>) {
  using T = TabStop;
  return record("TabStop", required("position", &T::position), omit_default("align", &T::align));
}

constexpr auto describe(Tag<ParagraphFormat>) {
  using T = ParagraphFormat;
  // Nothing is required, so {} is a valid format with every member at its default.
  return record("ParagraphFormat",
                omit_default("level", &T::level),
                omit_default("bullet", &T::bullet),
                omit_default("lineSpacing", &T::line_spacing),
                omit_default("spaceBefore", &T::space_before),
                omit_default("spaceAfter", &T::space_after),
                omit_default("align", &T::align),
                omit_default("rtl", &T::rtl),
                omit_default("marginLeft", &T::margin_left),
                omit_default("indent", &T::indent),
                omit_default("bulletColor", &T::bullet_color),
                omit_default("bulletSize", &T::bullet_size),
                omit_default("tabs", &T::tabs));
}

constexpr auto describe(Tag<TextInsets>) {
  using T = TextInsets;
  // All four sides go together: to change one inset, the JSON must still give the other three.
  return record("TextInsets",
                required("left", &T::left),
                required("top", &T::top),
                required("right", &T::right),
                required("bottom", &T::bottom));
}

constexpr auto describe(Tag<TextColumns>) {
  using T = TextColumns;
  return record("TextColumns", required("count", &T::count), required("spacing", &T::spacing));
}

constexpr auto describe(Tag<TextBody>) {
  using T = TextBody;
  // Every row may be left out, so a body with default settings is an empty object. "fontScale" and
  // "lineSpacingReduction" stand apart from "autofit", and no link between them is checked here.
  return record("TextBody",
                omit_default("insets", &T::insets),
                omit_default("columns", &T::columns),
                omit_default("vertical", &T::vertical),
                omit_default("autofit", &T::autofit),
                omit_default("wrap", &T::wrap),
                omit_default("fontScale", &T::font_scale),
                omit_default("lineSpacingReduction", &T::line_spacing_reduction));
}

constexpr auto describe(Tag<TextStyle>) {
  using T = TextStyle;
  // Family, size and colour are required, unlike in a run, and two keys differ from a run's:
  // "fontFamily" and "fontSize" here, "font" and "size" there.
  return record("TextStyle",
                required("fontFamily", &T::font_family),
                required("fontSize", &T::font_size),
                required("color", &T::color),
                omit_default("colorTheme", &T::color_theme),
                omit_default("bold", &T::bold),
                omit_default("italic", &T::italic),
                omit_default("caps", &T::caps),
                omit_default("outline", &T::outline),
                omit_default("gradient", &T::gradient),
                omit_default("effects", &T::effects));
}

constexpr auto describe(Tag<LevelStyle>) {
  using T = LevelStyle;
  // Joins paragraph settings and run settings for one level. "level" is required, although
  // ParagraphFormat may leave it out, so each entry says which level it is for. The shared keys
  // are spelled as in ParagraphFormat and TextRun, but the rows are listed again, so a key added
  // there does not appear here.
  return record("LevelStyle",
                required("level", &T::level),
                omit_default("bullet", &T::bullet),
                omit_default("marginLeft", &T::margin_left),
                omit_default("indent", &T::indent),
                omit_default("align", &T::align),
                omit_default("lineSpacing", &T::line_spacing),
                omit_default("spaceBefore", &T::space_before),
                omit_default("spaceAfter", &T::space_after),
                omit_default("bulletColor", &T::bullet_color),
                omit_default("bulletSize", &T::bullet_size),
                omit_default("tabs", &T::tabs),
                omit_default("size", &T::size),
                omit_default("font", &T::font),
                omit_default("color", &T::color),
                omit_default("bold", &T::bold),
                omit_default("italic", &T::italic),
                omit_default("caps", &T::caps));
}

constexpr auto describe(Tag<MasterTextStyles>) {
  using T = MasterTextStyles;
  // Any of the three groups may be missing, and the keys do not depend on one another.
  return record("MasterTextStyles",
                omit_default("title", &T::title),
                omit_default("body", &T::body),
                omit_default("other", &T::other));
}

}  // namespace korvelin
