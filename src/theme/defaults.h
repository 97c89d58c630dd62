// The theme, master and layouts that a new deck starts with.
#pragma once

#include <string_view>
#include <vector>

#include "model/deck.h"

namespace korvelin::theme {

inline constexpr std::string_view default_theme_id = "office-2013-2022-theme";
inline constexpr std::string_view title_layout_id = "title";

Theme default_office_theme();
Master default_office_master();
std::vector<Shared<Layout>> default_layouts();

// A deck of those three, still without an id, a title or slides.
Deck default_deck();

// A subtitle takes the master's body style, whose bullet and hanging indent only its layout can switch off. The
// built-in layouts do, at the first level of the subtitle.
void keep_subtitles_plain(Layout& layout);

}  // namespace korvelin::theme
