#include "harness/round_trip/format_limits.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "drawingml/geometry/presets.h"
#include "harness/host.h"
#include "json/writer.h"
#include "model/paint/color_text.h"
#include "pptx/vocabulary/animations.h"
#include "support/names.h"
#include "support/text.h"

namespace korvelin::test {
namespace {

using json::Array;
using json::Object;
using json::Value;

// One object of the snapshot.
struct Site {
  std::string_view key;  // Of the object, or of the list that it is in.
  Object& members;
  const Value& colors;  // Of the theme that holds there.
  Reading reading;

  const Value& operator[](std::string_view name) const {
    static const Value none;
    return members.contains(name) ? *members.find(name) : none;
  }
  void erase(std::initializer_list<std::string_view> names) const {
    for (const std::string_view name : names) members.erase(name);
  }
};

// The ids of things that nothing refers to are dealt out anew by every read, and the title is the file's name.
void drop_session_names(const Site& site) {
  if (site.key.empty()) site.erase({"id", "title", "rev", "slideRevisions"});
  if (contains(name_table("animations", "comments", "replies", "sections", "captions", "shapes"), site.key)) {
    site.erase({"id"});
  }
  site.erase({"idx", "placeholderIdx"});
}

// A file holds a theme, but not which of the built-in ones it is.
void drop_catalog_names(const Site& site) {
  if (site.key == "theme" || site.key == "masterThemes")
    site.erase({"id", "colorsId", "fontsId", "variant", "formats"});
  if (site.key == "masters") site.erase({"themeId", "backgroundStyle"});
}

// A colour is read back as "#RRGGBB" with a reference to the theme beside it, however it was spelled.
void resolve_colors(const Site& site) {
  site.erase({"colorTheme", "fillTheme", "lineTheme", "fontTheme", "gridTheme", "axisTheme", "backgroundTheme",
              "foregroundTheme", "inkTheme", "leftTheme", "rightTheme", "topTheme", "bottomTheme", "insideHTheme",
              "insideVTheme", "diagonalDownTheme", "diagonalUpTheme", "colorMap"});
  for (const std::string_view key : {"color", "fill", "background", "foreground", "bulletColor"}) {
    if (const auto text = site[key].as_string()) {
      site.members[key] = site.colors.find(*text) ? site.colors[*text] : Value(normalize_hex_color(*text));
    }
  }
}

// A file has only the name of a preset, in its own vocabulary; the reader works out its outline and text area for the
// frame.
void drop_preset_geometry(const Site& site) {
  site.erase({"textRect"});
  if (const auto preset = drawingml::find_shape_preset(site["preset"].as_string().value_or(""))) {
    site.members["preset"] = preset->shape_type;
  }
  if (site["preset"] != "custGeom") site.erase({"paths"});
}

// A file has one fill for an area, a line or a background, so nothing that is painted over or not painted at all. The
// alpha of a fill is that of whichever paint it shows.
void drop_hidden_paint(const Site& site) {
  const auto painted = [&](std::initializer_list<std::string_view> keys) {
    return std::ranges::any_of(keys, [&](std::string_view key) { return !site[key].is_null(); });
  };
  const bool exact = site.reading == Reading::exact;
  if (!painted({"fill", "gradient", "pictureFill", "patternFill"})) site.erase({"fillAlpha"});
  // Read exactly, a slide or layout without a background of its own shows the alpha on the one that it inherits.
  const bool inherits_background = exact && site.key != "masters";
  if (!painted({"background", "backgroundGradient", "backgroundPicture"}) && !inherits_background) {
    site.erase({"backgroundAlpha"});
  }
  if (painted({"backgroundGradient", "backgroundPicture"})) site.erase({"background"});
  // Read exactly, a gradient draws an outline that has no colour.
  if (site["line"]["color"].is_null() && !(exact && site["lineGradient"].is_object())) {
    site.erase({"line", "lineAlpha", "lineGradient", "lineHead", "lineTail"});
  }
  if (Object* line = site["lineGradient"].is_object() ? site.members["line"].as_object() : nullptr)
    line->erase("color");
}

bool is_instant(const Value& effect) {
  const auto* known = pptx::find_animation_effect(*effect.as_string());
  return known && known->preset && known->preset->base_duration == 0;
}

// Settings that a file has no place for, since they have no effect.
void drop_idle_settings(const Site& site) {
  if (site.key == "transition" && site["kind"] == "none") site.erase({"duration"});
  if (site.key == "animations" && is_instant(site["effect"]) && site.reading == Reading::lenient) {
    site.erase({"duration"});
  }
  if (site.key == "media" && site["kind"] == "audio") site.erase({"fullScreen"});
  if (site.key == "cells" && site["anchor"] == "top") site.erase({"anchor"});
  if (site.key == "placeholders" && site["align"] == "left") site.erase({"align"});
}

// A file keeps the animations that an element triggers in a sequence of their own.
void order_animations(const Site& site) {
  if (!site["animations"].is_array()) return;
  Array triggers{nullptr};
  for (const Value& animation : site["animations"].items()) triggers.push_back(animation["triggeredBy"]);
  std::ranges::stable_sort(*site.members["animations"].as_array(), {},
                           [&](const Value& it) { return std::ranges::find(triggers, it["triggeredBy"]); });
}

// A new frame gains a name, an equation its kind, and the text of a diagram its centring.
void drop_frame_additions(const Site& site) {
  if (site["kind"] == "opaque") site.erase({"title"});
  if (site["equation"].is_string()) site.erase({"part"});
  if (site.key == "shapes" && site.reading == Reading::lenient) site.erase({"align", "anchor"});
}

void normalize(Value& value, std::string_view key, const Value& colors, Reading reading);

Value run_format(Value run, const Value& style, const Value& colors, Reading reading = Reading::lenient) {
  constexpr std::pair<std::string_view, std::string_view> style_members[] = {
      {"font", "fontFamily"}, {"size", "fontSize"},   {"color", "color"},    {"bold", "bold"},
      {"italic", "italic"},   {"outline", "outline"}, {"effects", "effects"}};
  Object& members = *run.as_object();
  members.erase("text");
  if (!members.contains("color")) members["gradient"] = style["gradient"];
  for (const auto& [own, inherited] : style_members) {
    if (!members.contains(own)) members[own] = style[inherited];
  }
  if (!members.contains("cap") && style["caps"] == true) members["cap"] = "all";
  if (run["lang"] == "en-US") members.erase("lang");
  if (run["cap"] == "none") members.erase("cap");
  if (run["outline"]["color"].is_null()) members.erase("outline");
  // A run that shows a gradient has no solid colour for an alpha to apply to.
  if (run["gradient"].is_object()) {
    for (const char* key : {"color", "colorAlpha"}) members.erase(key);
  }
  if (run.find("field")) {
    for (const char* key : {"outline", "effects", "gradient"}) members.erase(key);
  }
  if (run["fillNone"] == true) {
    for (const char* key : {"color", "colorAlpha", "gradient"}) members.erase(key);
  }
  normalize(run, "runs", colors, reading);
  return run;
}

// A file formats characters. It has no style of a whole text and no format for a line feed, and the outline, effects
// and gradient of a text are not read from a field.
void fold_style_into_runs(const Site& site) {
  if (!site["text"].is_string() || !contains(name_table("elements", "cells", "shapes"), site.key)) return;
  Array runs = site["runs"].items();
  if (runs.empty()) runs.emplace_back(Object{{"text", site["text"]}});
  Array folded;
  for (const Value& run : runs) {
    const std::string text = replace_all(*run["text"].as_string(), "\n", "");
    if (text.empty()) continue;
    const Value format = run_format(run, site["style"], site.colors, site.reading);
    if (folded.empty() || folded.back()["format"] != format) folded.emplace_back(Object{{"format", format}});
    Value& joined = (*folded.back().as_object())["characters"];
    joined = concat({joined.as_string().value_or(""), text});
  }
  // A gradient of the whole text stays the text's where runs show colours of their own in its place.
  const bool shown_on_runs =
      std::ranges::any_of(folded, [](const Value& run) { return run["format"]["gradient"].is_object(); });
  if (Value gradient = site["style"]["gradient"]; gradient.is_object() && !folded.empty() && !shown_on_runs)
    site.members["textGradient"] = std::move(gradient);
  site.members["runs"] = std::move(folded);
  site.erase({"style"});
}

constexpr void (*normalizations[])(const Site&) = {drop_session_names,   drop_catalog_names,   fold_style_into_runs,
                                                   drop_preset_geometry, drop_hidden_paint,    drop_idle_settings,
                                                   order_animations,     drop_frame_additions, resolve_colors};

// Null, false and absent say the same. XML has no way to write a vertical tab or the like.
void normalize(Value& value, std::string_view key, const Value& colors, Reading reading) {
  if (const auto text = value.as_string(); text && text->contains('\v')) value = replace_all(*text, "\v", "\uFFFD");
  if (Array* items = value.as_array()) {
    for (Value& item : *items) normalize(item, key, colors, reading);
  }
  Object* members = value.as_object();
  if (!members) return;
  for (const auto normalization : normalizations) normalization({key, *members, colors, reading});
  Object kept;
  for (const json::Member& member : *members) {
    Value inner = std::move(*members->find(member.key));
    normalize(inner, member.key, colors, reading);
    if (!inner.is_null() && inner != false && inner != Array()) kept[member.key] = std::move(inner);
  }
  value = std::move(kept);
}

const Value& theme_of(const Value& deck, const Value& page) {
  if (page.find("layoutId")) return theme_of(deck, with_id(deck["layouts"], page["layoutId"]));
  if (page.find("masterId")) return theme_of(deck, with_id(deck["masters"], page["masterId"]));
  const Value& own = with_id(deck["masterThemes"], page["themeId"]);
  return own.is_null() ? deck["theme"] : own;
}

const Value& colors_of(const Value& deck, const Value& page) { return theme_of(deck, page)["colors"]; }

const Value& element_at(const Value& deck, const Difference& at) {
  return with_id(with_id(deck["slides"], at.page)["elements"], at.element);
}

bool differ(const Value& first, const Value& second, std::initializer_list<std::string_view> keys) {
  return std::ranges::any_of(keys, [&](std::string_view key) { return first[key] != second[key]; });
}

}  // namespace

Value shown(const Value& deck, Reading reading) {
  Value result = deck;
  Object pages;
  for (const char* key : {"masters", "layouts", "slides"}) {
    pages[key] = std::exchange((*result.as_object())[key], nullptr);
    for (Value& page : *pages[key].as_array()) normalize(page, key, colors_of(deck, page), reading);
  }
  normalize(result, "", deck["theme"]["colors"], reading);
  for (const auto& [key, list] : pages) (*result.as_object())[key] = list;
  return result;
}

bool FormatLimits::explain(const Difference& it) const {
  return follows_new_theme(it) || comes_from_layout(it) || comes_from_shape_style(it) || is_loose_comment(it) ||
         is_height_of_flat_rows(it);
}

// All that a file takes from its theme follows a new one, and a built-in theme brings its text styles along. A snapshot
// keeps much of that as it was first read: gradients, effects, table styles, the artwork of masters.
bool FormatLimits::follows_new_theme(const Difference& it) const {
  if (it.path == ".textStyles" && it.edited.is_null()) return true;
  if (!differ(first_, edited_, {"theme", "masterThemes", "masters"})) return false;
  // The typefaces of a master's text styles are written, whether the theme's or their own.
  const bool is_style_font = it.path.starts_with(".textStyles") && it.path.ends_with(".font");
  if (is_style_font) return false;
  if (it.touches(".textStyles .levels .tableStyles")) return true;
  if (it.path == ".line.color" && element_at(edited_, it).find("lineTheme")) return true;
  if (!it.touches("olor .fill .background radient .duotone .line .effects .font")) return false;
  if (!first_text_) first_text_ = json::to_text(shown(first_));
  return it.edited.is_null() || first_text_->contains(json::to_text(it.edited));
}

// A snapshot holds only part of what masters and layouts pass on. So it can but guess what a placeholder inherits once
// that is new or reset, or what is behind it has changed.
bool FormatLimits::comes_from_layout(const Difference& it) const {
  if (it.path.starts_with(".placeholders")) return it.touches(".align .levels") && it.edited.is_null();
  const Value& element = element_at(edited_, it);
  if (!element["placeholder"].is_string()) return false;
  if (it.touches(".body .fill .preset")) return it.edited.is_null();
  if (!differ(first_, edited_, {"theme", "masters", "layouts"}) &&
      !differ(element_at(first_, it), element, {"style"}) &&
      !differ(with_id(first_["slides"], it.page), with_id(edited_["slides"], it.page), {"layoutId"})) {
    return false;
  }
  if (it.path == ".align" || it.path == ".anchor") return true;
  // It may stand in a slot of a kind that no snapshot lists, and then stays there.
  if (it.path.starts_with(".transform.") && element["inherited"] == true) {
    return it.reopened == element_at(first_, it)["transform"][it.path.substr(it.path.rfind('.') + 1)];
  }
  const Value inherited = run_format(Object(), element["style"], edited_["theme"]["colors"]);
  return std::ranges::any_of(name_table("color", "font", "size", "bold", "italic", "cap"), [&](std::string_view key) {
    return it.path.ends_with(concat({"].", key})) && it.edited == inherited[key];
  });
}

// A shape's run that names no colour or font is read with the theme's one that it shows.
bool FormatLimits::comes_from_shape_style(const Difference& it) const {
  return element_at(edited_, it)["kind"] == "shape" && it.touches("].color ].font") && it.edited.is_null() &&
         json::to_text(theme_of(edited_, with_id(edited_["slides"], it.page))).contains(json::to_text(it.reopened));
}

// A comment on an element that is gone stays on the slide.
bool FormatLimits::is_loose_comment(const Difference& it) const {
  const Value& anchor = (*it.holder)["elementId"];
  return it.touches(".comments") && it.touches(".elementId .position") && anchor.is_string() &&
         with_id(with_id(edited_["slides"], it.page)["elements"], anchor).is_null();
}

// A row that leaves its height to its text is read one EMU high.
bool FormatLimits::is_height_of_flat_rows(const Difference& it) const {
  const Array& rows = element_at(edited_, it)["rows"].items();
  const auto flat = std::ranges::count(rows, Value(0), [](const Value& row) { return row["height"]; });
  return it.path.ends_with(".height") && flat > 0 && std::abs(*it.reopened.as_i64() - *it.edited.as_i64()) <= flat;
}

}  // namespace korvelin::test
