// Reads the theme parts of the masters, each once however many masters use it.
#pragma once

#include <string>
#include <string_view>

#include "pptx/read/read_state.h"

namespace korvelin::pptx {

ReadResult<const ThemeRecord*> read_theme(ReadState& state, std::string_view part);

// The id of the theme that the part holds: as the part's own extension names it, else the part's name.
std::string theme_id_of(const ThemeRecord& record);

// Gives the deck the first master's theme as its own, and the others as master themes.
void add_deck_themes(ReadState& state);

}  // namespace korvelin::pptx
