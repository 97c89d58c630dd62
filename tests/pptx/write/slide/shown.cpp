/*
 * Turns the JSON of a slide or an element into a flat map from member name to JSON text that holds
 * only what a viewer could see, so that two decks can be compared member by member. Colours are
 * resolved against the theme, defaults and bookkeeping members are left out, and the style of a
 * text is folded into its runs. Table cells go through the same steps as elements, under names
 * with a prefix of their own.
 */
#include "pptx/write/slide/shown.h"

#include <cmath>

#include "json/writer.h"
#include "model/paint/color_text.h"
#include "support/names.h"
#include "support/text.h"

namespace korvelin::test {
namespace {

// Members that say where a value came from, and those that a reader derives from the others.
constexpr auto unshown =
    name_table("id", "elementId", "triggeredBy", "elements", "comments", "layoutId", "colorTheme", "fontTheme",
               "fillTheme", "lineTheme", "textRect", "placeholderIdx", "mediaId", "colorMap", "shapes", "chart");

// Each pair gives the name of a member in a run and the name in the element's style that it falls
// back on.
constexpr std::pair<std::string_view, std::string_view> run_members_of_style[] = {
    {"font", "fontFamily"}, {"size", "fontSize"}, {"color", "color"}, {"bold", "bold"}, {"italic", "italic"}};

// A member that is stated as off counts the same as one that is absent. Zero is not in this list
// and stays visible.
bool is_default(const json::Value& value) {
  return value.is_null() || value == false || value == "" || value == "none" || value == json::Object() ||
         value == json::Array();
}

// Declared ahead because objects and values resolve each other recursively.
json::Value resolved(const json::Value& value, const json::Value& colors);

json::Value resolved_object(const json::Object& object, const json::Value& colors) {
  json::Object members;
  for (const auto& [key, member] : object) {
    if (contains(unshown, key) || (key == "lang" && member == "en-US")) continue;
    // The text is taken as it is, since a text that reads "accent1" would otherwise turn into a
    // colour.
    json::Value shown_member = key == "text" ? member : resolved(member, colors);
    // Tested after resolving, so an object whose members all fall away is dropped as well.
    if (!is_default(shown_member)) members[key] = std::move(shown_member);
  }
  return members;
}

json::Value resolved(const json::Value& value, const json::Value& colors) {
  if (const auto text = value.as_string()) {
    // Any string that names a theme colour becomes that colour, and a hex colour takes its normal
    // form, so different spellings compare equal. Other strings pass unchanged.
    return colors.find(*text) ? colors[*text] : json::Value(normalize_hex_color(*text).value_or(std::string(*text)));
  }
  if (value.is_object()) return resolved_object(*value.as_object(), colors);
  // Six decimals hide the noise of unit conversions: 0.1234567 becomes 0.123457.
  if (!value.is_array()) return value.is_number() ? json::Value(std::round(*value.as_f64() * 1e6) / 1e6) : value;
  json::Array items;
  for (const json::Value& item : value.items()) items.push_back(resolved(item, colors));
  return items;
}

// The runs with the style folded in, without the line feeds, whose format nobody sees.
json::Value shown_runs(const json::Value& rich, const json::Value& colors) {
  json::Array runs = rich["runs"].items();
  // A text without runs counts as one run, so it equals the same text stored as a single plain
  // run.
  if (runs.empty()) runs.push_back(json::Object{{"text", rich["text"]}});
  json::Array merged;
  json::Value last_format;
  for (json::Value& run : runs) {
    json::Object& members = *run.as_object();
    const std::string text = replace_all(run["text"].as_string().value_or(""), "\n", "");
    if (text.empty()) continue;
    members.erase("text");
    // Noted before the loop below fills in the inherited colour, after which the two could not be
    // told apart.
    const bool run_has_color = members.contains("color");
    for (const auto& [own, inherited] : run_members_of_style) {
      if (!members.contains(own)) members[own] = rich["style"][inherited];
    }
    if (!members.contains("cap") && rich["style"]["caps"] == true) members["cap"] = "all";
    // A gradient covers the inherited colour but not one that the run states itself.
    if (rich["style"].find("gradient") && !run_has_color) members.erase("color");
    const json::Value format = resolved(run, colors);
    // The array alternates format and text, and neighbours of equal format share one entry. "So"
    // and "me", both bold, give one format followed by "Some", however the file splits them.
    if (merged.empty() || format != last_format) merged.insert(merged.end(), {format, ""});
    merged.back() = concat({*merged.back().as_string(), text});
    last_format = format;
  }
  return merged;
}

void add_members(Shown& into, const std::string& prefix, const json::Value& value, const json::Value& colors) {
  json::Object members = *value.as_object();
  // The text member stays beside the runs, so the line feeds left out of the runs are still
  // compared.
  if (members.contains("text")) members["runs"] = shown_runs(value, colors);
  if (json::Object* style = members["style"].as_object()) {
    // The runs already carry these values, and keeping them here would report a difference even
    // where every run overrides them.
    for (const auto& [own, inherited] : run_members_of_style) style->erase(inherited);
    style->erase("caps");
    if (value["text"] == "") members.erase("style");
  }
  if (value["preset"] != "custGeom") members.erase("paths");
  if (value["fill"].is_null() || value.find("gradient")) members.erase("fillAlpha");
  // A line without a colour is not drawn, so its width, dash, transparency and gradient say
  // nothing.
  if (value["line"]["color"].is_null()) {
    for (const char* key : {"line", "lineAlpha", "lineGradient"}) members.erase(key);
  } else if (value.find("lineGradient")) {
    members["line"].as_object()->erase("color");
  }
  // Only the fact of being grouped counts, as the id of the group may differ between two decks.
  if (members.contains("groupId")) members["groupId"] = true;
  members.erase("rows");
  const json::Value shown_members = resolved(members, colors);
  for (const auto& [key, member] : *shown_members.as_object()) into[prefix + key] = json::to_text(member);

  // Counts cells through the whole table and does not restart with each row. Two rows of three
  // cells give "row 0" with cells 0 to 2 and "row 3" with cells 3 to 5.
  std::size_t number = 0;
  for (const json::Value& row : value["rows"].items()) {
    into["row " + std::to_string(number)] = json::to_text(row["height"]);
    for (const json::Value& cell : row["cells"].items()) {
      add_members(into, "cell " + std::to_string(number++) + " ", cell, colors);
    }
  }
}

}  // namespace

Shown shown(const json::Value& slide_or_element, const json::Value& theme) {
  Shown members;
  add_members(members, "", slide_or_element, theme["colors"]);
  return members;
}

}  // namespace korvelin::test
