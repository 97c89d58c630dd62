// Runs of text and their character format.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "model/hyperlink.h"
#include "model/mark.h"
#include "model/paint/color.h"
#include "support/names.h"

namespace korvelin {

enum class TextCap : std::uint8_t { none, all, small };
constexpr auto names(Tag<TextCap>) {
  using enum TextCap;
  return name_rows<TextCap>({{none, "none"}, {all, "all"}, {small, "small"}});
}

enum class ThemeFontSlot : std::uint8_t { major, minor };
constexpr auto names(Tag<ThemeFontSlot>) {
  using enum ThemeFontSlot;
  return name_rows<ThemeFontSlot>({{major, "major"}, {minor, "minor"}});
}

enum class FontScript : std::uint8_t { latin, east_asian, complex };

// One of the theme's fonts: its set, and the script whose font of that set it is.
struct ThemeFontCode {
  ThemeFontSlot slot = ThemeFontSlot::minor;
  FontScript script = FontScript::latin;
  bool operator==(const ThemeFontCode&) const = default;
};

// A theme font of another script than Latin that a run names for its Latin typeface, as "+mn-ea" names the minor
// east-asian one, beside the font that it stands for, so that a new theme resolves it again. A mark, equal whatever it
// holds, as it does not change how the text looks and a run read back from its JSON form, which does not hold it, is
// the same.
struct ScriptFontReference : Mark<ScriptFontReference, 1> {
  std::optional<ThemeFontCode> code;
};

// Which of a run's bold, italics and capitals it shows only because its paragraph's level gives them, as a run that
// states none of them is read: those are not its own, and give way to what the level that it comes to be at gives.
// What its file states or a request sets is its own. A mark, as `ScriptFontReference` is.
struct GivenEmphasis : Mark<GivenEmphasis, 3> {
  bool bold = false;
  bool italic = false;
  bool cap = false;
};

// An absent member is inherited; a present one is set, even to the inherited value.
struct RunFormat {
  std::optional<bool> bold;
  std::optional<bool> italic;
  std::optional<bool> underline;
  std::optional<bool> strike;
  std::optional<double> size;  // Points.
  std::optional<std::string> font;
  std::optional<ThemeFontSlot> font_theme;
  ScriptFontReference font_script;  // No JSON form.
  std::optional<std::string> east_asian_font;
  std::optional<std::string> complex_font;
  std::optional<std::string> color;
  std::optional<ThemeColorRef> color_theme;
  std::optional<double> baseline;  // Percent of the font size; positive raises.
  std::optional<std::string> highlight;
  std::optional<double> spacing;  // Points.
  std::optional<Hyperlink> link;
  std::optional<std::string> field;  // The run is a field of this type, and its text what the field shows.
  std::optional<std::string> lang;
  std::optional<std::int64_t> color_alpha;
  std::optional<TextCap> cap;
  std::optional<bool> fill_none;
  std::optional<std::string> underline_style;
  std::optional<std::string> strike_style;
  GivenEmphasis given;  // No JSON form.
  bool operator==(const RunFormat&) const = default;
};

// Made as TextRun{format, text}, or TextRun{{}, text} for a run that sets nothing.
struct TextRun : RunFormat {
  std::string text;
  bool operator==(const TextRun&) const = default;

  RunFormat& format() { return *this; }
  const RunFormat& format() const { return *this; }
};

}  // namespace korvelin
