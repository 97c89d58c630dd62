// Typefaces that name one of the theme's fonts rather than a typeface of their own.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "model/text/run.h"
#include "model/theme/theme.h"

namespace korvelin::theme {

// "+mj-lt" names the major Latin font, "+mn-ea" the minor east-asian one, "+mj-cs" the major complex-script one. Any
// other "+mj…" or "+mn…" is taken for its set's Latin font.
std::optional<ThemeFontCode> theme_font_code(std::string_view typeface);

// The typeface that the code stands for in the theme. Where the theme leaves a script's font unnamed, text in that
// script is drawn in the set's Latin font.
const std::string& theme_font(const ThemeFonts& fonts, ThemeFontCode code);

// As a file names it.
std::string_view stored_code(ThemeFontCode code);

}  // namespace korvelin::theme
