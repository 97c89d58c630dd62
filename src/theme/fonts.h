// Typefaces that name one of the theme's fonts rather than a typeface of their own.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "model/text/run.h"
#include "model/text/style.h"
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

// The theme font that text of this family follows where its runs name none: the one that its markup names, while that
// still gives the family under these fonts. None for a typeface of its own, and for a family that the user gave it.
std::optional<ThemeFontCode> followed_font(const FontReference& reference, std::string_view family,
                                           const ThemeFonts& fonts);

}  // namespace korvelin::theme
