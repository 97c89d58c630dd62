/*
 * Gathers the theme, colour map, relationships, location and loss report in force for one page,
 * and answers questions of budget, colours and typefaces from them. It stores addresses, so what
 * the constructor is given must outlive the context and its copies.
 */
#include "pptx/read/part_context.h"

#include "pptx/read/read_state.h"
#include "theme/fonts.h"

namespace korvelin::pptx {

PartContext::PartContext(ReadState& read_state, std::string_view page, const opc::RelationshipIndex& part_relationships,
                         const ThemeRecord& theme_in_force, const drawingml::ColorMap& map)
    : state(&read_state), theme_record(&theme_in_force) {
  theme = &theme_in_force.theme;
  color_map = &map;
  // Decided by address: another theme part keeps the default resolver even if its content is the
  // same.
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
  // After one refusal smaller charges are turned down too, so building cannot go on with whatever
  // still happens to fit.
  return !content.has_refused() && content.take(bytes);
}

drawingml::ColorResult PartContext::evaluate(const drawingml::Color& color) const {
  return drawingml::resolve_scheme_color(theme->colors, color, *color_map);
}

std::optional<std::string> PartContext::evaluate_or_none(const drawingml::Color& color) const {
  return TRY_OPTIONAL(evaluate(color));
}

std::string_view PartContext::resolve_font(std::string_view typeface) const {
  // The view returned points into the theme's fonts or into the argument, and lives no longer than
  // that.
  const auto code = theme::theme_font_code(typeface);
  return code ? std::string_view(theme::theme_font(theme->fonts, *code)) : typeface;
}

}  // namespace korvelin::pptx
