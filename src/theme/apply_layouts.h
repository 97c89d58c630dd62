// Replaces the layouts in use by those of a built-in theme, on one master.
#pragma once

#include <functional>
#include <optional>
#include <set>
#include <string>
#include <string_view>

#include "model/deck.h"

namespace korvelin::theme {

using LayoutIds = std::set<std::string, std::less<>>;

LayoutIds slide_layout_ids(const Deck& deck);

// Every master with a layout in `used` gives way to the first of them, which gets the theme's layouts; a used layout
// without a counterpart is kept there. Slides are pointed at their new layouts but not otherwise touched.
// Gives that master's id, or none, with the deck unchanged, when the theme has no layouts or no master is in use.
std::optional<std::string> apply_theme_layouts(Deck& deck, std::string_view theme_id, const LayoutIds& used);

}  // namespace korvelin::theme
