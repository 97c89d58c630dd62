#include "theme/layout_catalog.h"

#include "support/result.h"
#include "theme/catalog.h"
#include "theme/defaults.h"
#include "theme/layouts/composition.h"
#include "theme/layouts/designs.h"

namespace korvelin::theme {
namespace {

// A layout as one theme offers it.
struct Entry {
  const Recipe* recipe;
  std::string_view name;
  std::string_view type;
};

Entry entry_for(const Design& design, const Recipe* recipe) {
  for (const Substitution& row : substitutions()) {
    if (row.replaced == recipe && row.theme == design.theme) return {row.recipe, row.name, row.type};
  }
  return {recipe, recipe->name, recipe->type};
}

std::optional<Entry> find_entry(const Design* design, const Layout& layout) {
  if (!design || layout.layout_type == "") return std::nullopt;
  for (const Recipe* recipe : recipes_of(design->layouts)) {
    const Entry entry = entry_for(*design, recipe);
    if (entry.name == layout.name && entry.type == layout.layout_type.value_or("")) return entry;
  }
  return std::nullopt;
}

// The title slide of a theme that has a look for it takes its colours from that look.
const TitleSlideLook* title_look_for(const Design& design, const Entry& entry) {
  const auto& look = find_catalog_theme_variant(design.theme, 1)->title_look;
  return look && entry.type == "title" ? &*look : nullptr;
}

struct FeatureGround {
  std::string_view slot;
  Tone tone;
};

// The layouts serve every variant of their theme, and an accent is dark in one variant and light in the next. So only
// themes with a single variant stand text on an accent; the others use the second dark or light slot.
std::optional<FeatureGround> feature_ground(const Design& design, const Entry& entry) {
  if (entry.recipe->ground != Ground::feature || design.feature.empty() || title_look_for(design, entry)) {
    return std::nullopt;
  }
  const bool dark = find_catalog_theme_variant(design.theme, 1)->palette.at(design.feature).is_dark();
  return FeatureGround{design.feature, dark ? Tone::dark : Tone::light};
}

// A layout of the same name that came with a package or another theme may stand on another background. The design
// names its ground by the slot, which a file states as a reference to it and its reader holds as the slot's colour.
std::optional<ThemeColorRef> feature_ink(const Design& design, const Entry& entry, const Layout& layout) {
  const FeatureGround ground = TRY_OPTIONAL(feature_ground(design, entry));
  const ThemeColorRef* named = layout.background_theme.get();
  const bool in_slot = named && named->slot == ground.slot && named->ops.empty() && !named->scheme;
  if (ground.slot != *layout.background && !in_slot) return std::nullopt;
  // On a dark ground by the text colour that the layout's mapping gives, so that the file's text follows the mapping
  // where a later theme turns it with the tone of the ground. The dark text colour is the reader's plain text, of no
  // reference.
  ThemeColorRef ink{.slot = mapping_of(ground.tone).tx1};
  if (ground.tone == Tone::dark) ink.scheme = "tx1";
  return ink;
}

// The slot that holds the variant's text colour, when that is not what a saved master gives its text anyway. Text
// that merely shares the colour of links must not follow them.
std::optional<ThemeColorRef> variant_ink(const Theme& theme, PlaceholderKind kind) {
  const ThemeVariantData* variant = find_catalog_theme_variant(theme.id, theme.variant);
  if (!variant) return std::nullopt;
  const Swatch color = kind == PlaceholderKind::title ? variant->text.title : variant->text.body;
  if (color == variant->palette.at(mapping_of(variant->color_map).tx1)) return std::nullopt;
  const std::size_t index = TRY_OPTIONAL(index_of(variant->palette.in_slot_order(), color));
  const std::string_view slot = theme_slots[index].name;
  return slot == "hlink" ? std::nullopt : std::optional(ThemeColorRef{.slot = std::string(slot)});
}

// The ink of a placeholder of the kind on the entry's layout, where the layout has one.
std::optional<ThemeColorRef> layout_ink(const Theme& theme, const Design& design, const Entry& entry,
                                        const Layout& layout, PlaceholderKind kind) {
  return layout.background ? feature_ink(design, entry, layout) : variant_ink(theme, kind);
}

Layout make_layout(const Design& design, const Entry& entry) {
  Layout layout;
  layout.name = entry.name;
  if (!entry.type.empty()) layout.layout_type = entry.type;
  layout.placeholders = compose_layout(design, *entry.recipe);
  keep_subtitles_plain(layout);
  if (const auto ground = feature_ground(design, entry)) {
    layout.background = ground->slot;
    layout.color_map = mapping_of(ground->tone);
    layout.hides_master_shapes = true;
  } else if (const TitleSlideLook* look = title_look_for(design, entry)) {
    layout.background = look->background;
    layout.color_map = title_ground_color_map(*look);
  }
  return layout;
}

}  // namespace

std::optional<ThemeLayoutSet> catalog_layout_set(std::string_view theme_id) {
  const Design* design = find_design(theme_id);
  if (!design) return std::nullopt;
  ThemeLayoutSet set{.master = compose_master(*design)};
  for (const Recipe* recipe : recipes_of(design->layouts)) {
    set.layouts.push_back(make_layout(*design, entry_for(*design, recipe)));
  }
  return set;
}

bool catalog_has_layout(std::string_view theme_id, const Layout& layout) {
  return find_entry(find_design(theme_id), layout).has_value();
}

std::optional<ThemeColorRef> catalog_layout_place_ink(const Theme& theme, const Layout& layout, PlaceholderSlot slot) {
  const Design* design = find_design(theme.id);
  const Entry entry = TRY_OPTIONAL(find_entry(design, layout));
  const auto ink = layout_ink(theme, *design, entry, layout, slot.kind);
  return ink && find_placeholder(compose_layout(*design, *entry.recipe), slot) ? ink : std::nullopt;
}

std::vector<PlaceholderKind> catalog_layout_inked_kinds(const Theme& theme, const Layout& layout,
                                                        std::span<const PlaceholderKind> kinds) {
  std::vector<PlaceholderKind> inked;
  const Design* design = find_design(theme.id);
  const auto entry = find_entry(design, layout);
  if (!entry) return inked;
  std::optional<std::vector<Placeholder>> places;  // Composed at the first kind that has an ink.
  for (const PlaceholderKind kind : kinds) {
    if (!layout_ink(theme, *design, *entry, layout, kind)) continue;
    if (!places) places = compose_layout(*design, *entry->recipe);
    if (find_placeholder(*places, {0, kind})) inked.push_back(kind);
  }
  return inked;
}

std::optional<ThemeColorRef> catalog_master_place_ink(std::string_view theme_id, PlaceholderKind kind) {
  if (!find_design(theme_id) || kind == PlaceholderKind::subtitle || kind == PlaceholderKind::picture) {
    return std::nullopt;
  }
  ThemeColorRef ink{.slot = mapping_of(find_catalog_theme_variant(theme_id, 1)->color_map).tx1};
  if (!is_content_kind(kind)) ink.ops = {{"tint", theme_id == default_theme_id ? 75000 : 82000}};
  return ink;
}

}  // namespace korvelin::theme
