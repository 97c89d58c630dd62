#include "theme/color_maps.h"

#include "drawingml/color/theme_reference.h"
#include "model/lookup.h"
#include "model/paint/color_text.h"
#include "support/ascii.h"

namespace korvelin::theme {
namespace {

ColorMapping inherited_by_master(const Deck& deck, const Master* master) {
  if (const auto slot = master ? background_style_slot(master->background_style) : std::nullopt) {
    return mapping_of(tone_of(*slot));
  }
  const Theme& theme = *theme_of(deck, master);
  const ThemeVariantData* variant = find_catalog_theme_variant(theme.id, theme.variant);
  return variant ? mapping_of(variant->color_map) : ColorMapping{};
}

}  // namespace

const TitleSlideLook* catalog_title_slide_colors(const Theme& theme, const Layout* layout) {
  if (!layout || layout->layout_type != "title" || !layout->background) return nullptr;
  const ThemeVariantData* variant = find_catalog_theme_variant(theme.id, theme.variant);
  if (!variant || !variant->title_look) return nullptr;
  const bool matches = equal_ignoring_ascii_case(slot_color_or_text(theme.colors, *layout->background),
                                                 slot_color_or_text(theme.colors, variant->title_look->background));
  return matches ? &*variant->title_look : nullptr;
}

ColorMapping master_color_map(const Deck& deck, const Master* master) {
  return master && master->color_map ? *master->color_map : inherited_by_master(deck, master);
}

ColorMapping layout_master_color_map(const Deck& deck, const Layout& layout) {
  const Master* master = master_of(deck, &layout);
  const TitleSlideLook* look = catalog_title_slide_colors(*theme_of(deck, master), &layout);
  return look && look->color_map ? mapping_of(*look->color_map) : master_color_map(deck, master);
}

ColorMapping layout_map_in_force(const Deck& deck, const Layout& layout) {
  return layout.color_map ? *layout.color_map : layout_master_color_map(deck, layout);
}

ColorMapping effective_color_map(const Deck& deck, std::string_view layout_id, const std::optional<ColorMapping>& own) {
  if (own) return *own;
  const Layout* layout = find_by_id(deck.layouts, layout_id);
  return layout ? layout_map_in_force(deck, *layout) : master_color_map(deck, nullptr);
}

std::optional<ColorMapping> layout_color_map(const Deck& deck, const Layout& layout) {
  ColorMapping mapping = layout_map_in_force(deck, layout);
  if (mapping == master_color_map(deck, master_of(deck, &layout))) return std::nullopt;
  return mapping;
}

void keep_master_color_maps(Deck& deck) {
  for (auto& layout : deck.layouts) {
    if (layout->color_map) continue;
    ColorMapping mapping = master_color_map(deck, master_of(deck, layout.get()));
    if (layout_master_color_map(deck, *layout) != mapping) layout.edit().color_map = std::move(mapping);
  }
}

void drop_redundant_color_maps(Deck& deck) {
  const auto drop = [](auto& pages, const auto& inherited_by) {
    for (auto& page : pages) {
      if (page->color_map && page->color_map == inherited_by(*page)) page.edit().color_map.reset();
    }
  };
  drop(deck.masters, [&](const Master& master) { return inherited_by_master(deck, &master); });
  drop(deck.layouts, [&](const Layout& layout) { return layout_master_color_map(deck, layout); });
  drop(deck.slides, [&](const Slide& slide) { return effective_color_map(deck, slide.layout_id); });
}

std::optional<std::string> text_ink(const Deck& deck, const Layout& layout, const ColorMapping& mapping) {
  return drawingml::resolve_theme_color({mapping.tx1}, theme_of(deck, master_of(deck, &layout))->colors);
}

std::string mapped_text_color(const Deck& deck, const Layout& layout, const ColorMapping& mapping, std::string color) {
  auto mapped = text_ink(deck, layout, mapping);
  if (mapped && text_ink(deck, layout, master_color_map(deck, master_of(deck, &layout))) == color) {
    return *std::move(mapped);
  }
  return color;
}

std::optional<ColorMapping> shown_color_map(const Deck& deck, const Layout& layout) {
  if (layout.color_map && layout.color_map != layout_master_color_map(deck, layout)) return layout.color_map;
  return layout_color_map(deck, layout);
}

std::optional<Deck> with_layout_maps_shown(const Deck& deck) {
  std::optional<Deck> shown;
  for (std::size_t index = 0; index < deck.layouts.size(); ++index) {
    const Layout& layout = *deck.layouts[index];
    std::optional<ColorMapping> mapping = shown_color_map(deck, layout);
    if (mapping == layout.color_map) continue;
    if (!shown) shown = deck;
    shown->layouts[index].edit().color_map = std::move(mapping);
  }
  return shown;
}

}  // namespace korvelin::theme
