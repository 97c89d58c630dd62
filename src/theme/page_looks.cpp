#include "theme/page_looks.h"

#include <utility>

#include "drawingml/color/theme_reference.h"
#include "model/paint/color_text.h"
#include "support/number_text.h"
#include "theme/catalog.h"
#include "theme/color_maps.h"
#include "theme/layout_catalog.h"

namespace korvelin::theme {
namespace {

using drawingml::resolve_theme_color;

// A file's text styles name the theme's fonts rather than typefaces, so they take the new theme's. Where the old theme
// had one font for both, a title is taken to name the major one and other text the minor one.
void follow_fonts(std::vector<LevelStyle>& levels, const ThemeFonts& old_fonts, const ThemeFonts& fonts, bool title) {
  for (LevelStyle& level : levels) {
    if (!level.font) continue;
    const bool major = level.font == old_fonts.major, minor = level.font == old_fonts.minor;
    if (major && (title || !minor)) {
      level.font = fonts.major;
    } else if (minor) {
      level.font = fonts.minor;
    }
  }
}

void follow_fonts(MasterTextStyles& styles, const ThemeFonts& old_fonts, const ThemeFonts& fonts) {
  follow_fonts(styles.title, old_fonts, fonts, true);
  follow_fonts(styles.body, old_fonts, fonts, false);
  follow_fonts(styles.other, old_fonts, fonts, false);
}

MasterTextColors plain_text_colors(const ThemeColors& colors) {
  const ListColor plain{.color = colors.dk1, .theme = ThemeColorRef{.slot = "dk1", .scheme = "tx1"}};
  return {plain, plain, plain};
}

}  // namespace

void recolor_placeholders(std::vector<Placeholder>& placeholders, const ThemeColors& old_colors,
                          const ThemeColors& colors, const ColorMapping& mapping) {
  for (Placeholder& placeholder : placeholders) {
    if (auto& shape = placeholder.shape; shape && shape->fill && shape->fill_theme) {
      shape->fill = resolve_theme_color(remapped(*shape->fill_theme, mapping), colors);
    }
    auto& source = placeholder.text_color_theme;
    if (source && *source) {
      const ThemeColorRef mapped = remapped(**source, mapping);
      placeholder.text_color = resolve_theme_color(mapped, colors);
      // A slot's own tx1 that the new mapping makes the dark colour is plain text: its file names it as it names any
      // plain text, and its reader holds no reference for it. Nor does the slot, so that a later theme takes it for
      // the plain text that the file reopens as.
      const bool own = !placeholder.text_color_built && !placeholder.text_color_by_theme;
      if (own && mapped.scheme == "tx1" && mapped.slot == "dk1" && mapped.ops.empty()) source.reset();
      continue;
    }
    if (source || placeholder.text_color != old_colors.dk1) continue;
    if (mapping.tx1 == "dk1") {
      placeholder.text_color = colors.dk1;
    } else {
      placeholder.text_color.reset();
    }
  }
}

void follow_text_styles(Master& master, const ThemeFonts& old_fonts, const Theme& theme) {
  follow_fonts(master.text_styles, old_fonts, theme.fonts);
  if (master.theme_id == theme.id) return;
  auto styles = catalog_text_styles(theme.id, theme.fonts);
  if (!styles || master.text_styles.is_empty()) return;
  // The file then has the theme's text styles, which leave all text to the text colour.
  if (master.text_styles.colors) styles->colors = plain_text_colors(theme.colors);
  master.text_styles = std::move(*styles);
  master.text_styles_design = theme.id;
}

void follow_bullet_aliases(MasterTextStyles& styles, const ColorMapping& mapping) {
  for (auto* levels : {&styles.title, &styles.body, &styles.other}) {
    for (LevelStyle& level : *levels) {
      if (const auto& stated = level.bullet_color_stated.theme) level.bullet_color = remapped(*stated, mapping).slot;
    }
  }
}

void set_master_background(Master& master, const MasterBackground& background) {
  master.background = background.color;
  master.background_theme.reset();
  master.background_style = background.style;
  master.background_gradient.reset();
  master.background_picture.reset();
  master.color_map.reset();
}

bool follows_title_look(const Layout& layout, const Theme& old_theme, const Theme& theme) {
  if (layout.layout_type != "title") return false;
  if (layout.name == "Title Slide") return true;
  return catalog_title_slide_colors(old_theme, &layout) && !catalog_has_layout(theme.id, layout);
}

void set_title_background(Layout& layout, const Theme& theme) {
  const ThemeVariantData* variant = find_catalog_theme_variant(theme.id, theme.variant);
  const TitleSlideLook* look = variant && variant->title_look ? &*variant->title_look : nullptr;
  layout.background.reset();
  layout.background_theme.reset();
  if (look) layout.background = look->background;
  layout.background_gradient.reset();
  layout.background_picture.reset();
  layout.background_style_color.reset();
  // The mapping went with the ground that the layout gives up, and the new look's comes with its own: a dark mapping
  // left on the master's light ground would leave its text light on light.
  layout.color_map = look ? title_ground_color_map(*look) : std::nullopt;
}

std::optional<Tone> accent_ground_tone(const Layout& layout, const ThemeColors& colors) {
  if (!layout.background || layout.background_gradient || layout.background_picture) return std::nullopt;
  const auto& reference = layout.background_theme;
  if (reference && (reference->scheme || !reference->ops.empty())) return std::nullopt;
  const std::string_view slot = reference ? std::string_view(reference->slot) : std::string_view(*layout.background);
  const std::string* color = slot.starts_with("accent") ? colors.get(slot) : nullptr;
  const auto rgb =
      color && color->size() == 7 ? parse_integer<std::uint32_t>(std::string_view(*color).substr(1), 16) : std::nullopt;
  if (!rgb) return std::nullopt;
  return Swatch(*rgb).is_dark() ? Tone::dark : Tone::light;
}

void follow_ground_tone(Layout& layout, const ThemeColors& old_colors, const ThemeColors& colors) {
  if (!layout.color_map) return;
  const auto was = accent_ground_tone(layout, old_colors);
  const auto now = accent_ground_tone(layout, colors);
  // A mapping other than the one that suits the ground is the layout's own choice, and stays.
  if (!was || !now || was == now || layout.color_map != mapping_of(*was)) return;
  layout.color_map = mapping_of(*now);
}

void fill_background_style(Layout& layout, const ThemeColors& colors, const ColorMapping& mapping) {
  if (!layout.background_style_color) return;
  ThemeColorRef reference = remapped(*layout.background_style_color, mapping);
  layout.background = resolve_theme_color(reference, colors);
  layout.background_theme = std::move(reference);
  layout.background_gradient.reset();
  layout.background_picture.reset();
  layout.background_style_color.reset();
}

}  // namespace korvelin::theme
