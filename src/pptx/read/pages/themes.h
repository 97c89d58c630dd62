// Reads the theme parts of the masters, each once however many masters use it.
#pragma once

#include <string_view>

#include "pptx/read/read_state.h"

namespace korvelin::pptx {

ReadResult<const ThemeRecord*> read_theme(ReadState& state, std::string_view part);

// Gives the deck the first master's theme as its own, and the others as master themes.
void add_deck_themes(ReadState& state);

}  // namespace korvelin::pptx
