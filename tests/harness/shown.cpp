#include "harness/shown.h"

#include <cmath>

#include "model/paint/color_text.h"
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
}

// A file holds a theme, but not which of the built-in ones it is.
void drop_catalog_names(const Site& site) {
  if (site.key == "theme" || site.key == "masterThemes")
    site.erase({"id", "colorsId", "fontsId", "variant", "formats"});
  if (site.key == "masters") site.erase({"themeId", "backgroundStyle"});
}

// A colour is read back as "#RRGGBB" with a reference to the theme beside it, however it was spelled.
void resolve_colors(const Site& site) {
  site.erase({"colorTheme", "fillTheme", "lineTheme", "fontTheme", "gridTheme", "axisTheme", "colorMap"});
  for (const std::string_view key : {"color", "fill", "background", "foreground", "bulletColor"}) {
    if (const auto text = site[key].as_string()) {
      site.members[key] = site.colors.find(*text) ? site.colors[*text] : Value(normalize_hex_color(*text));
    }
  }
}

// A file has only the name of a preset; the reader works out its outline and text area for the frame.
void drop_preset_geometry(const Site& site) {
  site.erase({"textRect"});
  if (site["preset"] != "custGeom") site.erase({"paths"});
}

// A file has one fill for an area, a line or a background, so nothing that is painted over or not painted at all.
void drop_hidden_paint(const Site& site) {
  if (site["fill"].is_null() || site["gradient"].is_object()) site.erase({"fillAlpha"});
  if (site["backgroundGradient"].is_object() || site["backgroundPicture"].is_object()) site.erase({"background"});
  if (site["background"].is_null()) site.erase({"backgroundAlpha"});
  if (site["line"]["color"].is_null()) site.erase({"line", "lineAlpha", "lineGradient", "lineHead", "lineTail"});
  if (site["lineGradient"].is_object()) {
    site.members["line"].as_object()->erase("color");
    site.erase({"lineAlpha"});
  }
}

void normalize(Value& value, std::string_view key, const Value& colors);

Value run_format(Value run, const Value& style, const Value& colors) {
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
  if (run["gradient"].is_object()) members.erase("color");
  if (run["fillNone"] == true) {
    for (const char* key : {"color", "colorAlpha", "gradient"}) members.erase(key);
  }
  normalize(run, "runs", colors);
  return run;
}

// A file formats characters. It has no style of a whole text, and no format for a line feed.
void fold_style_into_runs(const Site& site) {
  if (!site["text"].is_string() || !contains(name_table("elements", "cells", "shapes"), site.key)) return;
  Array runs = site["runs"].items();
  if (runs.empty()) runs.emplace_back(Object{{"text", site["text"]}});
  Array folded;
  for (const Value& run : runs) {
    const std::string text = replace_all(*run["text"].as_string(), "\n", "");
    if (text.empty()) continue;
    const Value format = run_format(run, site["style"], site.colors);
    if (folded.empty() || folded.back()["format"] != format) folded.emplace_back(Object{{"format", format}});
    Value& joined = (*folded.back().as_object())["characters"];
    joined = concat({joined.as_string().value_or(""), text});
  }
  site.members["runs"] = std::move(folded);
  site.erase({"style"});
}

// Everything that a file cannot hold, but for ids (see `silent_losses`) and the spelling of values (see `normalize`).
constexpr void (*normalizations[])(const Site&) = {drop_session_names,   drop_catalog_names, fold_style_into_runs,
                                                   drop_preset_geometry, drop_hidden_paint,  resolve_colors};

// Null, false and absent say the same, and a file holds numbers to a few decimals.
void normalize(Value& value, std::string_view key, const Value& colors) {
  if (value.is_number()) value = std::round(*value.as_f64() * 1e4) / 1e4;
  if (Array* items = value.as_array()) {
    for (Value& item : *items) normalize(item, key, colors);
  }
  Object* members = value.as_object();
  if (!members) return;
  for (const auto normalization : normalizations) normalization({key, *members, colors});
  Object kept;
  for (const json::Member& member : *members) {
    Value inner = std::move(*members->find(member.key));
    normalize(inner, member.key, colors);
    if (!inner.is_null() && inner != false && inner != Array()) kept[member.key] = std::move(inner);
  }
  value = std::move(kept);
}

const Value& with_id(const Value& list, const Value& id) {
  std::size_t index = 0;
  while (index < list.items().size() && list[index]["id"] != id) ++index;
  return list[index];
}

const Value& colors_of(const Value& deck, const Value& page) {
  if (page.find("layoutId")) return colors_of(deck, with_id(deck["layouts"], page["layoutId"]));
  if (page.find("masterId")) return colors_of(deck, with_id(deck["masters"], page["masterId"]));
  const Value& own = with_id(deck["masterThemes"], page["themeId"]);
  return (own.is_null() ? deck["theme"] : own)["colors"];
}

}  // namespace

Value shown(const Value& deck) {
  Value result = deck;
  Object pages;
  for (const char* key : {"masters", "layouts", "slides"}) {
    pages[key] = std::exchange((*result.as_object())[key], nullptr);
    for (Value& page : *pages[key].as_array()) normalize(page, key, colors_of(deck, page));
  }
  normalize(result, "", deck["theme"]["colors"]);
  for (const auto& [key, list] : pages) (*result.as_object())[key] = list;
  return result;
}

}  // namespace korvelin::test
