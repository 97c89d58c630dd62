#include "pptx/read/part_context.h"

#include "pptx/read/read_state.h"

namespace korvelin::pptx {

PartContext::PartContext(ReadState& read_state, std::string_view page, const opc::RelationshipIndex& part_relationships,
                         const ThemeRecord& theme_in_force, const drawingml::ColorMap& map)
    : state(&read_state), theme_record(&theme_in_force) {
  theme = &theme_in_force.theme;
  color_map = &map;
  if (theme_record == &state->deck_theme()) resolver = drawingml::resolve_color_direct_slot;
  relationships = &part_relationships;
  location = page;
  report = &state->result.report;
}

PartContext PartContext::reporting_to(LossReport& other) const {
  PartContext copy = *this;
  copy.report = &other;
  return copy;
}

bool PartContext::reserve(std::size_t bytes) const {
  Allowance& content = state->budget.content;
  return !content.has_refused() && content.take(bytes);
}

drawingml::ColorResult PartContext::evaluate(const drawingml::Color& color) const {
  return drawingml::resolve_scheme_color(theme->colors, color, *color_map);
}

std::optional<std::string> PartContext::evaluate_or_none(const drawingml::Color& color) const {
  return TRY_OPTIONAL(evaluate(color));
}

namespace {

// "-ea" and "-cs" name the east-asian and the complex-script font of the major or minor set. Where the theme leaves
// that font unnamed, the set's Latin font stands in.
std::string_view script_font(std::string_view code, const std::string& latin, const ScriptFonts& scripts) {
  const std::optional<std::string>* font = code == "-ea"   ? &scripts.east_asian
                                           : code == "-cs" ? &scripts.complex
                                                           : nullptr;
  return font && *font && !(*font)->empty() ? std::string_view(**font) : std::string_view(latin);
}

}  // namespace

std::string_view PartContext::resolve_font(std::string_view typeface) const {
  const ThemeFonts& fonts = theme->fonts;
  if (typeface.starts_with("+mj")) return script_font(typeface.substr(3), fonts.major, fonts.major_scripts);
  if (typeface.starts_with("+mn")) return script_font(typeface.substr(3), fonts.minor, fonts.minor_scripts);
  return typeface;
}

}  // namespace korvelin::pptx
