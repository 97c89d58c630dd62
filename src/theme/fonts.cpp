/*
 * Parses the theme font names found in markup into slot and script codes, spells codes back, and
 * resolves them against a theme's fonts. An unknown suffix parses as Latin, and a script whose
 * font is absent or empty resolves to its set's Latin font. A stored reference counts only while
 * it still resolves to the family in use.
 */
#include "theme/fonts.h"

namespace korvelin::theme {

std::optional<ThemeFontCode> theme_font_code(std::string_view typeface) {
  ThemeFontCode code;
  if (typeface.starts_with("+mj")) {
    code.slot = ThemeFontSlot::major;
  } else if (typeface.starts_with("+mn")) {
    code.slot = ThemeFontSlot::minor;
  } else {
    return std::nullopt;
  }
  const std::string_view script = typeface.substr(3);
  code.script = script == "-ea" ? FontScript::east_asian : script == "-cs" ? FontScript::complex : FontScript::latin;
  return code;
}

// The result refers into `fonts`, which must outlive it.
const std::string& theme_font(const ThemeFonts& fonts, ThemeFontCode code) {
  const bool major = code.slot == ThemeFontSlot::major;
  const ScriptFonts& scripts = major ? fonts.major_scripts : fonts.minor_scripts;
  const std::optional<std::string>* font = code.script == FontScript::east_asian ? &scripts.east_asian
                                           : code.script == FontScript::complex  ? &scripts.complex
                                                                                 : nullptr;
  if (font && *font && !(*font)->empty()) return **font;
  return major ? fonts.major : fonts.minor;
}

std::string_view stored_code(ThemeFontCode code) {
  constexpr std::string_view codes[2][3] = {{"+mj-lt", "+mj-ea", "+mj-cs"}, {"+mn-lt", "+mn-ea", "+mn-cs"}};
  // The script's enum value is the column, so the columns must stay in the order of that enum.
  return codes[code.slot == ThemeFontSlot::major ? 0 : 1][static_cast<std::size_t>(code.script)];
}

std::optional<ThemeFontCode> followed_font(const FontReference& reference, std::string_view family,
                                           const ThemeFonts& fonts) {
  std::optional<ThemeFontCode> code = reference.script_code;
  if (!code && reference.slot) code = ThemeFontCode{.slot = *reference.slot};
  // If the markup named "+mn-lt" and the minor font is now another family than `family`, the text
  // no longer follows the theme.
  if (!code || reference.own || theme_font(fonts, *code) != family) return std::nullopt;
  return code;
}

}  // namespace korvelin::theme
