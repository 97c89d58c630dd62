// The theme part: patched where the deck's theme differs from it, or written whole for a blank package.
#pragma once

#include <string>
#include <string_view>

#include "pptx/write/save_context.h"

namespace korvelin::pptx {

std::string new_theme_part(const Theme& theme);

// The theme's own format scheme, else its built-in one, else plain styles.
xml::Element format_scheme_markup(const Theme& theme);

// Writes the names, colours and fonts of a theme, and the format scheme when one is given.
WriteResult<> patch_theme_part(SaveContext& context, std::string_view part, const Theme& theme,
                               xml::Element format_scheme);

// The catalog's markup is taken over only where its namespaces have their usual prefixes.
bool binds_usual_prefix(xml::Node node, xml::Ns ns);

}  // namespace korvelin::pptx
