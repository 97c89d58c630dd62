/*
 * Finds the colour mapping in force on a page by falling back from the slide's own mapping to the
 * layout's, then to a built-in title look's, then to the master's, and last to what the master's
 * background style or theme gives. The functions that change a deck compare a stated mapping with
 * this inherited one, to clear repeats or to write down a difference. The text functions resolve
 * tx1 through the same mappings to tell which text follows the page.
 */
#include "theme/color_maps.h"

#include "drawingml/color/theme_reference.h"
#include "model/lookup.h"
#include "model/paint/color_text.h"
#include "support/ascii.h"

namespace korvelin::theme {
namespace {

ColorMapping inherited_by_master(const Deck& deck, const Master* master) {
  // The tone of the master's background style goes before the theme variant's mapping. Without a
  // master, or with a style that has no slot, the variant decides, and a theme outside the catalog
  // gets the default mapping.
  if (const auto slot = master ? background_style_slot(master->background_style) : std::nullopt) {
    return mapping_of(tone_of(*slot));
  }
  const Theme& theme = *theme_of(deck, master);
  const ThemeVariantData* variant = find_catalog_theme_variant(theme.id, theme.variant);
  return variant ? mapping_of(variant->color_map) : ColorMapping{};
}

// The mapping of a page with a background of its own that no alias of the mapping colours is that of its own ground,
// whatever its master's ground becomes. A ground in bg1 or bg2 goes with the mapping instead.
bool has_own_ground(const auto& page) {
  return page.background && !(page.background_theme && page.background_theme->scheme);
}

}  // namespace

const TitleSlideLook* catalog_title_slide_colors(const Theme& theme, const Layout* layout) {
  if (!layout || layout->layout_type != "title" || !layout->background) return nullptr;
  const ThemeVariantData* variant = find_catalog_theme_variant(theme.id, theme.variant);
  if (!variant || !variant->title_look) return nullptr;
  // Both grounds are turned into colours first, so a layout that states the colour itself can
  // match a look that names the slot. The case of hex digits doesn't count.
  const bool matches = equal_ignoring_ascii_case(slot_color_or_text(theme.colors, *layout->background),
                                                 slot_color_or_text(theme.colors, variant->title_look->background));
  return matches ? &*variant->title_look : nullptr;
}

ColorMapping master_color_map(const Deck& deck, const Master* master) {
  return master && master->color_map ? *master->color_map : inherited_by_master(deck, master);
}

std::optional<ColorMapping> title_look_color_map(const Deck& deck, const Layout& layout) {
  const TitleSlideLook* look = catalog_title_slide_colors(*theme_of(deck, master_of(deck, &layout)), &layout);
  // A matching look can still give no mapping of its own. The result is then empty, and the layout
  // goes on to its master's mapping.
  return look && look->color_map ? std::optional(mapping_of(*look->color_map)) : std::nullopt;
}

ColorMapping layout_master_color_map(const Deck& deck, const Layout& layout) {
  auto look = title_look_color_map(deck, layout);
  return look ? *std::move(look) : master_color_map(deck, master_of(deck, &layout));
}

ColorMapping layout_map_in_force(const Deck& deck, const Layout& layout) {
  return layout.color_map ? *layout.color_map : layout_master_color_map(deck, layout);
}

ColorMapping effective_color_map(const Deck& deck, std::string_view layout_id, const std::optional<ColorMapping>& own) {
  if (own) return *own;
  const Layout* layout = find_by_id(deck.layouts, layout_id);
  // An id that no layout has leaves no master to ask either, so the deck's theme alone decides.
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
    // Written only where a title look would change the result. Other layouts stay without a
    // mapping of their own, so that a later change of the master's still reaches them.
    if (layout_master_color_map(deck, *layout) != mapping) layout.edit().color_map = std::move(mapping);
  }
}

std::optional<ColorMapping> stated_color_map(const Deck& deck, const Layout& layout) {
  // An empty optional equals no mapping, so a layout that states none goes on to the comparison
  // with its master.
  if (has_own_ground(layout) && layout.color_map == layout_master_color_map(deck, layout)) return layout.color_map;
  return layout_color_map(deck, layout);
}

void drop_inherited_page_color_maps(Deck& deck) {
  for (auto& layout : deck.layouts) {
    if (!layout->color_map) continue;
    const auto look = title_look_color_map(deck, *layout);
    // A title look matches only a layout with a background, which has_own_ground can count as its
    // own ground. This test therefore stands apart from that one, or a mapping taken from the look
    // would stay.
    const bool from_look = look == layout->color_map && look != master_color_map(deck, master_of(deck, layout.get()));
    if (from_look || (!has_own_ground(*layout) && layout->color_map == layout_master_color_map(deck, *layout)))
      layout.edit().color_map.reset();
  }
  // The loop above clears only mappings that equal what their layouts inherit. The mapping in
  // force on each layout is thus unchanged, and slides can be compared after it.
  for (auto& slide : deck.slides) {
    if (slide->color_map && !has_own_ground(*slide) && slide->color_map == effective_color_map(deck, slide->layout_id))
      slide.edit().color_map.reset();
  }
}

void drop_redundant_color_maps(Deck& deck) {
  for (auto& master : deck.masters) {
    // A master that a built-in theme built holds the mapping that the theme gave it where that is not the usual one,
    // as its file states it.
    const ColorMapping inherited = inherited_by_master(deck, master.get());
    const bool holds = master->theme_text_colors && inherited != ColorMapping{};
    if (master->color_map && master->color_map == inherited && !holds) master.edit().color_map.reset();
  }
  drop_inherited_page_color_maps(deck);
}

std::optional<std::string> text_ink(const Deck& deck, const Layout& layout, const ColorMapping& mapping) {
  return drawingml::resolve_theme_color({mapping.tx1}, theme_of(deck, master_of(deck, &layout))->colors);
}

std::string mapped_text_color(const Deck& deck, const Layout& layout, const ColorMapping& mapping, std::string color) {
  auto mapped = text_ink(deck, layout, mapping);
  // Where the master maps tx1 to black and this mapping to white, black text turns white and red
  // text stays red. Text also stays as it is when tx1 can't be resolved.
  if (mapped && text_ink(deck, layout, master_color_map(deck, master_of(deck, &layout))) == color) {
    return *std::move(mapped);
  }
  return color;
}

std::optional<ThemeColorRef> text_color_reference(const ColorMapping& mapping) {
  if (mapping.tx1 == "dk1") return std::nullopt;
  return ThemeColorRef{.slot = mapping.tx1, .scheme = "tx1"};
}

void hold_text_color(TextStyle& style, const ColorMapping& mapping) {
  auto reference = text_color_reference(mapping);
  style.plain_color.holds = !reference;
  if (reference) {
    style.color_theme = *std::move(reference);
  } else {
    style.color_theme.reset();
  }
}

void take_slide_text_color(TextStyle& style, const Deck& deck, const Slide& slide) {
  const Layout* layout = find_by_id(deck.layouts, slide.layout_id);
  if (!layout) return;
  const ColorMapping mapping = effective_color_map(deck, slide.layout_id, slide.color_map);
  const auto on_slide = drawingml::resolve_theme_color({mapping.tx1}, theme_of(deck, slide)->colors);
  std::string color = mapped_text_color(deck, *layout, mapping, style.color);
  // Text in the slide's text colour is the file's tx1, and holds it as its reader gives it.
  if (color == on_slide && (color != style.color || !style.color_theme)) hold_text_color(style, mapping);
  // Stored last, because the test above needs the old colour to see whether it changed.
  style.color = std::move(color);
}

void take_mapped_text_color(TextStyle& style, const Deck& deck, const Slide& slide) {
  const Layout* layout = find_by_id(deck.layouts, slide.layout_id);
  if (!layout) return;
  const ColorMapping mapping = effective_color_map(deck, slide.layout_id, slide.color_map);
  if (mapped_text_color(deck, *layout, mapping, style.color) != style.color) take_slide_text_color(style, deck, slide);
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
    // The deck is copied once, at the first layout that differs. Mappings are read from the
    // original, so earlier edits don't affect later layouts.
    if (!shown) shown = deck;
    shown->layouts[index].edit().color_map = std::move(mapping);
  }
  return shown;
}

}  // namespace korvelin::theme
