/*
 * Works out the plain colour behind a slide and how strongly two colours contrast. slide_ground
 * follows the slide to its layout and master, takes the nearest ground and turns a theme name into
 * a colour; that colour can then go to contrast_ratio, which compares two luminances.
 */
#include "harness/contrast.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace korvelin::test {
namespace {

std::string text_of(const json::Value& value) { return std::string(value.as_string().value_or("")); }

// A slot of the theme's colours for a name of the snapshot: a slot, or an alias that the mapping gives one.
std::string theme_slot(std::string name, const json::Value& mapping) {
  // With tx1 mapped to lt1 the answer is lt1; with no mapping it is dk1. Other names, such as
  // accent1, pass through unmapped.
  constexpr std::array<std::array<std::string_view, 2>, 4> aliases{
      {{"bg1", "lt1"}, {"tx1", "dk1"}, {"bg2", "lt2"}, {"tx2", "dk2"}}};
  for (const auto& [alias, usual] : aliases) {
    if (name != alias) continue;
    const json::Value& mapped = mapping[alias];
    return mapped.is_string() ? text_of(mapped) : std::string(usual);
  }
  return name;
}

}  // namespace

double relative_luminance(std::string_view color) {
  // Needs a mark and exactly six hex digits: the first character is dropped unread, and red is
  // whatever stands above the low 16 bits. Text that isn't hex makes stoul throw.
  const unsigned long rgb = std::stoul(std::string(color.substr(1)), nullptr, 16);
  std::array<double, 3> channels{(rgb >> 16) / 255.0, (rgb >> 8 & 0xFF) / 255.0, (rgb & 0xFF) / 255.0};
  for (double& c : channels) c = c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
  return 0.2126 * channels[0] + 0.7152 * channels[1] + 0.0722 * channels[2];
}

double contrast_ratio(std::string_view a, std::string_view b) {
  const double ratio = (relative_luminance(a) + 0.05) / (relative_luminance(b) + 0.05);
  // Black over white gives 0.05 / 1.05, so the inverse, 21, is taken.
  return std::max(ratio, 1 / ratio);
}

std::optional<std::string> slide_ground(const json::Value& deck, const json::Value& slide) {
  const json::Value* layout = nullptr;
  for (const json::Value& it : deck["layouts"].items()) layout = it["id"] == slide["layoutId"] ? &it : layout;
  const json::Value* master = nullptr;
  for (const json::Value& it : deck["masters"].items())
    master = layout && it["id"] == (*layout)["masterId"] ? &it : master;
  const json::Value none;
  // A page that isn't found becomes an empty value, so the loops below need no null checks.
  const std::array<const json::Value*, 3> pages{&slide, layout ? layout : &none, master ? master : &none};
  const json::Value* mapping = &none;
  // The nearest mapping applies to the ground of any page: a slide's own colorMap also decides
  // what the master's bg1 means.
  for (const json::Value* page : pages) {
    if ((*page)["colorMap"].is_object()) {
      mapping = &(*page)["colorMap"];
      break;
    }
  }
  for (const json::Value* page : pages) {
    const json::Value& page_ = *page;
    // A gradient or picture ends the search, even if a page further back has a plain colour.
    if (page_["backgroundGradient"].is_object() || page_["backgroundPicture"].is_object()) return std::nullopt;
    if (!page_["background"].is_string()) continue;
    const std::string ground = text_of(page_["background"]);
    if (ground.starts_with('#')) return ground;
    const json::Value& color = deck["theme"]["colors"][theme_slot(ground, *mapping)];
    return color.is_string() ? std::optional(text_of(color)) : std::nullopt;
  }
  return std::nullopt;
}

}  // namespace korvelin::test
