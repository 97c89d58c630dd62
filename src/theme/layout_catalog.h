// The masters and layouts of the built-in themes. Ten of the themes have none, and every lookup finds nothing for them.
#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "model/inheritance.h"
#include "model/page.h"
#include "model/theme/theme.h"
#include "xml/markup.h"

namespace korvelin::theme {

struct ThemeLayoutSet {
  std::vector<Placeholder> master;
  std::vector<Layout> layouts;  // Without ids, and on no master.
};

// Built anew on every call.
std::optional<ThemeLayoutSet> catalog_layout_set(std::string_view theme_id);

// Whether the theme has a layout of that name and type.
bool catalog_has_layout(std::string_view theme_id, const Layout& layout);

// The text colour of a placeholder in the theme's layout of that name and type. None where the master's will do.
std::optional<ThemeColorRef> catalog_layout_place_ink(const Theme& theme, const Layout& layout, PlaceholderSlot slot);
// Those of `kinds` whose placeholder at index 0 has such a colour, the theme's layout being found once for all of them.
std::vector<PlaceholderKind> catalog_layout_inked_kinds(const Theme& theme, const Layout& layout,
                                                        std::span<const PlaceholderKind> kinds);

std::optional<ThemeColorRef> catalog_master_place_ink(std::string_view theme_id, PlaceholderKind kind);

// The text styles that go with the theme's layouts, as markup and as a master holds them; nothing for a theme without
// layouts. A new deck's master has them.
xml::Element design_text_styles_xml(std::string_view theme_id);
std::optional<MasterTextStyles> design_text_styles(std::string_view theme_id, const ThemeFonts& fonts);

// The presentation's text style for text in no placeholder: the theme's minor font in the first text colour, as the
// master's other text has it. A new deck states it, since readers that lack one fall back on a font of their own.
xml::Element default_text_style_xml();

// The `p:txStyles` to put into an opened package; nothing when the theme brings none.
xml::Element catalog_text_styles_xml(std::string_view theme_id);
// Those text styles as a master reads them, with the theme's fonts in place of the references to them.
std::optional<MasterTextStyles> catalog_text_styles(std::string_view theme_id, const ThemeFonts& fonts);

}  // namespace korvelin::theme
