// What a master and a layout hold of their own under a new theme: their text styles, the colours of their
// placeholders and their backgrounds. The elements on them are restyled as those of slides are.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

#include "model/deck.h"
#include "theme/catalog.h"

namespace korvelin::theme {

struct MasterBackground {
  std::string_view color;
  std::optional<std::uint8_t> style;
};

// A colour that was written as tx1 or another alias follows the mapping, so that text stays legible when the background
// turns dark or light. The reader keeps no reference for a plain tx1 that stands for dk1, which is still the new
// theme's dk1 as long as the mapping leaves tx1 there.
void recolor_placeholders(std::vector<Placeholder>& placeholders, const ThemeColors& old_colors,
                          const ThemeColors& colors, const ColorMapping& mapping);

// A file gives a master that takes another built-in theme that theme's text styles in place of those it has, and keeps
// them under a theme that brings none. A file holds one set of text styles for a master, so those replaced are gone
// from it, and a later theme finds only those that took their place. A master without text styles has none there to be
// replaced. The fonts follow the new theme's.
void follow_text_styles(Master& master, const ThemeFonts& old_fonts, const Theme& theme);

// A bullet colour that the file names by an alias takes the slot that the master's mapping now maps it to.
void follow_bullet_aliases(MasterTextStyles& styles, const ColorMapping& mapping);

// The master's background becomes the one given, in place of all that made up its own.
void set_master_background(Master& master, const MasterBackground& background);

// A title layout follows the theme when it is the standard one, or still shows the old theme's title background. One
// that the new theme has just brought along is as that theme wants it.
bool follows_title_look(const Layout& layout, const Theme& old_theme, const Theme& theme);

// The title layout takes the background of the theme's title look, where its variant has one, and the mapping that goes
// with that ground, in place of its own ground and mapping.
void set_title_background(Layout& layout, const Theme& theme);

// The tone of the layout's plain ground under the colours, where that ground is one of the theme's accents, whose tone
// differs from theme to theme.
std::optional<Tone> accent_ground_tone(const Layout& layout, const ThemeColors& colors);

// A layout that stands its text on a ground of the theme's accents maps its colours for the tone of that ground, as a
// built-in theme's design does. Under new colours that turn the ground from dark to light or back, the mapping turns
// with it, so that the text the mapping colours stays legible on the ground that it stands on.
void follow_ground_tone(Layout& layout, const ThemeColors& old_colors, const ThemeColors& colors);

// A built-in theme fills each of its background styles plainly, in the colour that the page names.
void fill_background_style(Layout& layout, const ThemeColors& colors, const ColorMapping& mapping);

}  // namespace korvelin::theme
