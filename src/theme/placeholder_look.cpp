#include "theme/placeholder_look.h"

#include <algorithm>
#include <array>
#include <span>

#include "drawingml/color/theme_reference.h"
#include "drawingml/geometry/presets.h"
#include "drawingml/lines.h"
#include "model/lookup.h"
#include "model/paint/color_text.h"
#include "model/text/run_list.h"
#include "support/names.h"
#include "support/result.h"
#include "support/utf.h"
#include "theme/catalog.h"
#include "theme/color_maps.h"
#include "theme/fonts.h"
#include "theme/layout_catalog.h"
#include "theme/page_looks.h"

namespace korvelin::theme {
namespace {

// The first master stands in for one that cannot be found.
const Master* styling_master(const Deck& deck, const Master* master) {
  return master || deck.masters.empty() ? master : deck.masters.front().get();
}

// The master's ink as it shows through a layout that has a colour mapping of its own.
std::optional<ListColor> remapped_master_ink(const Deck& deck, const Layout& layout, const Master* master,
                                             PlaceholderKind kind) {
  if (!layout.color_map) return std::nullopt;
  const ColorMapping master_map = master_color_map(deck, master);
  if (layout.color_map == master_map) return std::nullopt;
  const Theme& theme = *theme_of(deck, master);
  ThemeColorRef ink = TRY_OPTIONAL(catalog_master_place_ink(theme.id, kind));
  for (const SchemeAlias& alias : scheme_aliases) {
    if (master_map.*alias.slot != ink.slot) continue;
    ink.slot = *layout.color_map.*alias.slot;
    auto color = TRY_OPTIONAL(drawingml::resolve_theme_color(ink, theme.colors));
    return ListColor{.color = std::move(color), .theme = std::move(ink)};
  }
  return std::nullopt;
}

// A reference of the master's, through the mapping in force on the layout.
ThemeColorRef reference_on_layout(const ResolvedPlaceholder& place, const ThemeColorRef& theme) {
  const ColorMapping mapping =
      place.layout ? layout_map_in_force(place.deck, *place.layout) : master_color_map(place.deck, place.master);
  return remapped(theme, mapping);
}

// A colour of the master's, through the mapping in force on the layout where it follows a theme colour.
std::string color_on_layout(const ResolvedPlaceholder& place, const std::string& color,
                            const std::optional<ThemeColorRef>& theme) {
  if (!theme) return color;
  return drawingml::resolve_theme_color(reference_on_layout(place, *theme), theme_of(place.deck, place.master)->colors)
      .value_or(color);
}

// The colour that the master's text styles give the kind, through the mapping in force on the layout, where the master
// holds the colours of its text styles, by the theme colour that gives it there where one does.
std::optional<ListColor> text_style_ink(const ResolvedPlaceholder& place) {
  const ListColor* style = place.master ? text_color_for(*place.master, place.slot.kind) : nullptr;
  if (!style) return std::nullopt;
  return ListColor{.color = color_on_layout(place, style->color, style->theme),
                   .theme = style->theme ? std::optional(reference_on_layout(place, *style->theme)) : std::nullopt};
}

// The outline that the text's first level inherits, in the colour that its reference gives on the layout. The text
// keeps that reference, as the file's text reads it, so that a new theme resolves the colour anew. One that the file
// does not fill is not drawn.
void inherit_outline(const ResolvedPlaceholder& place, TextStyle& look) {
  const TextOutline* outline = place.outline();
  if (!outline) return;
  ShapeLine line{.width = drawingml::line_width_or_default(outline->width),
                 .dash = outline->dash.and_then(from_name<LineDash>).value_or(LineDash::solid)};
  if (outline->color) {
    const auto& theme = outline->color_stated.theme;
    line.color = color_on_layout(place, *outline->color, theme);
    look.outline_color = {.holds = true,
                          .theme = theme ? std::optional(reference_on_layout(place, *theme)) : std::nullopt};
  }
  look.outline = std::move(line);
}

// The colour that the theme which built the layout stated on the layout's placeholder.
std::optional<std::string> layout_stated_color(const ResolvedPlaceholder& place) {
  const Placeholder* stated = place.on_layout;
  return stated && stated->text_color_by_theme ? stated->text_color : std::nullopt;
}

// The slot of the design's own colours that gives the colour under the mapping, named through tx1, tx2, bg1 or bg2
// where the mapping gives the slot through them. Text that merely shares the colour of links does not follow them.
std::optional<ThemeColorRef> design_slot(const ThemeColors& design, const ColorMapping& mapping,
                                         const std::string& color) {
  for (const std::string_view scheme : {"tx1", "tx2", "bg1", "bg2"}) {
    const SchemeAlias& alias = *std::ranges::find(scheme_aliases, scheme, &SchemeAlias::name);
    const std::string& slot = mapping.*alias.slot;
    if (slot_color_or_text(design, slot) == color) return ThemeColorRef{.slot = slot, .scheme = std::string(scheme)};
  }
  for (const ThemeSlot& slot : theme_slots) {
    if (!slot.name.ends_with("link") && design.*slot.color == color)
      return ThemeColorRef{.slot = std::string(slot.name)};
  }
  return std::nullopt;
}

// The colours that the theme's design gives the master's text on the master's background.
BuiltTextColors theme_master_colors(const ThemeVariantData& variant, const Master& master) {
  const auto ground = background_style_slot(master.background_style);
  const TextColors colors = ground ? variant.text_on(*ground) : variant.text;
  return {.title = colors.title.text(), .body = colors.body.text()};
}

// The colour that the theme gives the master's text of the kind on the master's background: by the slot of the theme's
// colours that gives it in the design, so that it follows new colours as the file's reference does, else as a value.
ListColor theme_master_color(const Deck& deck, const ThemeVariantData& variant, const Master& master,
                             PlaceholderKind kind) {
  std::string color = theme_master_colors(variant, master).of(kind);
  auto slot = design_slot(variant.palette.colors(), master_color_map(deck, &master), color);
  if (!slot) return {.color = std::move(color)};
  auto shown = drawingml::resolve_theme_color(*slot, theme_of(deck, &master)->colors);
  return {.color = shown.value_or(std::move(color)), .theme = std::move(slot)};
}

// The master's placeholder that holds the colour which its theme gave text of the kind: the title's, or that of a body
// for all other text.
const Placeholder* built_placeholder(const Master& master, PlaceholderKind kind) {
  const PlaceholderKind holder = kind == PlaceholderKind::title ? kind : PlaceholderKind::body;
  const Placeholder* found = find_placeholder(master.placeholders, {any_placeholder_idx, holder});
  return found && found->text_color_built && found->text_color ? found : nullptr;
}

// The colour of the master's text of the kind, as the theme gave it when it built or last restyled the master, by the
// theme colour that gives it where one does.
ListColor master_ink(const Master& master, const BuiltTextColors& colors, PlaceholderKind kind) {
  const Placeholder* built = built_placeholder(master, kind);
  if (!built) return {.color = colors.of(kind)};
  return {.color = *built->text_color, .theme = built->text_color_theme.value_or(std::nullopt)};
}

std::string master_color(const Master& master, const BuiltTextColors& colors, PlaceholderKind kind) {
  return master_ink(master, colors, kind).color;
}

// That of a placeholder's text, or of free text, which keeps the colour of the design under new colours, as its file
// states it; the master's placeholders follow the slot that gives theirs.
ListColor master_ink(const ResolvedPlaceholder& place, const Master& master, const BuiltTextColors& colors) {
  return place.master ? master_ink(master, colors, place.slot.kind) : ListColor{.color = colors.of(place.slot.kind)};
}

// The colour that the theme which built or restyled the layout gave text of the kind on it.
const KindTextColor* layout_theme_color(const Layout* layout, PlaceholderKind kind) {
  return layout ? find_row(layout->theme_text_colors.kinds, &KindTextColor::kind, kind) : nullptr;
}

// The colour of the placeholder's look, by the theme colour that gives it where the page's file names one.
ListColor look_ink(const ResolvedPlaceholder& place) {
  const Master* master = styling_master(place.deck, place.master);
  const BuiltTextColors* built = master && master->theme_text_colors ? &*master->theme_text_colors : nullptr;
  // Text that nothing gives a colour shows the text colour of the mapping in force, as the file's reader takes it.
  if (!built) {
    if (auto ink = text_style_ink(place)) return *std::move(ink);
    const ColorMapping mapping =
        place.layout ? layout_map_in_force(place.deck, *place.layout) : master_color_map(place.deck, master);
    const ThemeColors& colors = theme_of(place.deck, master)->colors;
    return {.color = drawingml::resolve_theme_color({mapping.tx1}, colors).value_or(colors.dk1),
            .theme = ThemeColorRef{.slot = mapping.tx1, .scheme = "tx1"}};
  }
  const KindTextColor* on_layout = layout_theme_color(place.layout, place.slot.kind);
  if (on_layout && place.layout->theme_text_colors.title_look) return on_layout->color;
  // Below a layout that states none, the text takes what the master's text styles say, as the file has them, unless
  // the master's placeholder states the colour that its theme gave it, which wins over them there.
  const bool built_place = place.master && built_placeholder(*place.master, place.slot.kind);
  if (auto ink = built_place ? std::nullopt : text_style_ink(place)) {
    if (auto stated = layout_stated_color(place)) return {.color = *std::move(stated)};
    return *std::move(ink);
  }
  // A layout with a background and a mapping of its own does not show the master's background, whatever style that has.
  const bool own_ground = place.layout && place.layout->background && place.layout->color_map;
  if (!own_ground && background_style_slot(master->background_style)) {
    return master_ink(place, *master, *built);
  }
  if (auto color = layout_stated_color(place)) return {.color = *std::move(color)};
  return on_layout ? on_layout->color : master_ink(place, *master, *built);
}

std::string look_color(const ResolvedPlaceholder& place) { return look_ink(place).color; }

// The theme colour that gives the colour under the mapping, as the design's slot does; plain text follows the dark
// colour as tx1 without a reference.
std::optional<ThemeColorRef> slot_giving(const ThemeColors& colors, const ColorMapping& mapping,
                                         const std::string& color) {
  if (mapping.tx1 == "dk1" && colors.dk1 == color) return std::nullopt;
  return design_slot(colors, mapping, color);
}

constexpr std::array all_kinds{PlaceholderKind::title,   PlaceholderKind::subtitle, PlaceholderKind::body,
                               PlaceholderKind::picture, PlaceholderKind::date,     PlaceholderKind::footer,
                               PlaceholderKind::number};

// The kinds whose text colour the deck's built-in theme states on the placeholders of the layout, which are those of
// its layout of that name and type, or of its title-slide look.
std::vector<PlaceholderKind> theme_stated_kinds(const Deck& deck, const Layout& layout) {
  // The layout of the catalog has a placeholder of the kind whatever its index, or none.
  const std::vector<PlaceholderKind> inked = catalog_layout_inked_kinds(*deck.theme, layout, all_kinds);
  std::vector<PlaceholderKind> kinds;
  for (const PlaceholderKind kind : all_kinds) {
    if (contains(inked, kind) || title_slide_text_color(deck, layout, kind)) kinds.push_back(kind);
  }
  return kinds;
}

// The text that the theme stands on the layout's own ground: on an accent, the plain light or dark colour that stands
// out from it, as on a title look's accent, since the design's colours suit its own grounds and an accent may be as
// dark as them; else what suits the ground that the layout's mapping gives.
ListColor ground_text_color(const ThemeVariantData& variant, const ThemeColors& colors, const Layout& layout,
                            PlaceholderKind kind) {
  if (const auto tone = accent_ground_tone(layout, colors)) {
    const ColorMapping mapping = mapping_of(*tone);
    ThemeColorRef ink{.slot = mapping.tx1};
    // Under the mapping that suits a dark ground, by the light text colour that it gives, which follows it as that
    // does; the dark one is the reader's plain text, of no reference.
    if (tone == Tone::dark && layout.color_map == mapping) ink.scheme = "tx1";
    return {.color = *colors.get(ink.slot), .theme = std::move(ink)};
  }
  return {.color = variant.text_on(layout.color_map->bg1).of(kind)};
}

// What the deck's built-in theme gives the text of each kind on the layout where the master's look does not show.
LayoutTextColors theme_layout_text_colors(const Deck& deck, const Layout& layout) {
  LayoutTextColors colors{.stated = theme_stated_kinds(deck, layout)};
  const Master* master = styling_master(deck, master_of(deck, &layout));
  const Theme& theme = *theme_of(deck, master);
  const ThemeVariantData* variant = find_catalog_theme_variant(theme.id, theme.variant);
  if (!variant) return colors;
  const TitleSlideLook* look = catalog_title_slide_colors(theme, &layout);
  const bool own_ground = layout.background && layout.color_map;
  colors.title_look = look != nullptr;
  for (const PlaceholderKind kind : all_kinds) {
    std::optional<ListColor> color;
    if (look) {
      color = ListColor{.color = look->text.of(kind)};
    } else if (auto ink = remapped_master_ink(deck, layout, master, kind)) {
      color = std::move(ink);
    } else if (own_ground) {
      color = ground_text_color(*variant, theme.colors, layout, kind);
    }
    if (color) colors.kinds.push_back({.kind = kind, .color = std::move(*color)});
  }
  return colors;
}

// The master's placeholder that a layout's lets the colour of show through; a subtitle's is the body.
const Placeholder* master_coloring_placeholder(const ResolvedPlaceholder& place) {
  if (place.on_master || !place.master || place.slot.kind != PlaceholderKind::subtitle) return place.on_master;
  return find_placeholder(place.master->placeholders, {any_placeholder_idx, PlaceholderKind::body});
}

bool layout_states_color(const ResolvedPlaceholder& place) {
  return contains(place.layout->theme_text_colors.stated, place.slot.kind);
}

// The colour that a built-in theme gives the text of a picture on the layout, which is that of a body: the layout's own
// where it shows a look of its own, else the master's body's. A file's picture finds no placeholder of the master, and
// would take the master's text styles for other text instead, so the layout states it.
std::optional<ListColor> picture_text_color(const Deck& deck, const Layout& layout) {
  const Master* master = master_of(deck, &layout);
  if (!master) return std::nullopt;
  const KindTextColor* own = layout_theme_color(&layout, PlaceholderKind::picture);
  const bool own_ground = layout.background && layout.color_map;
  if (own && (layout.theme_text_colors.title_look || own_ground || !background_style_slot(master->background_style))) {
    return own->color;
  }
  // A master read from a file holds none of the theme's colours, which are those that the theme would build it with.
  std::optional<BuiltTextColors> colors = master->theme_text_colors;
  if (!colors) {
    const Theme& theme = *theme_of(deck, master);
    const ThemeVariantData* variant = find_catalog_theme_variant(theme.id, theme.variant);
    if (!variant) return std::nullopt;
    colors = theme_master_colors(*variant, *master);
  }
  return ListColor{.color = master_color(*master, *colors, PlaceholderKind::picture)};
}

// The colour that the deck's built-in theme gives the text of the placeholder on its layout, by the slot it names where
// it names one.
std::optional<ListColor> catalog_text_color(const Deck& deck, const Layout& layout, const Placeholder& placeholder) {
  if (auto ink = catalog_layout_place_ink(*deck.theme, layout, {placeholder.idx, placeholder.kind})) {
    const ColorMapping mapping = layout_map_in_force(deck, layout);
    auto color = drawingml::resolve_theme_color(remapped(*ink, mapping), deck.theme->colors);
    return color ? std::optional(ListColor{.color = std::move(*color), .theme = std::move(ink)}) : std::nullopt;
  }
  auto color = title_slide_text_color(deck, layout, placeholder.kind);
  if (color) return ListColor{.color = std::move(*color)};
  if (placeholder.kind == PlaceholderKind::picture) return picture_text_color(deck, layout);
  // A layout that maps the colours otherwise than its master shows its text in the colour that the theme gives it under
  // that mapping, which no slot of its master's file can say: the master states its design's colour as a value, or by a
  // slot that a reader maps on the layout as the theme does not. So the layout states it.
  const KindTextColor* own = layout_theme_color(&layout, placeholder.kind);
  return own ? std::optional(own->color) : std::nullopt;
}

bool states(const Placeholder& placeholder, const ListColor& color) {
  const auto& source = placeholder.text_color_theme;
  if (color.theme) return source && *source == color.theme;
  return source && !*source && placeholder.text_color == color.color;
}

// Unlike everything else, the colour follows the index whatever the kind, unless placeholders of several kinds share
// the index; and a subtitle may take a body's.
const Placeholder* coloring_placeholder(const ResolvedPlaceholder& place) {
  if (place.layout && place.slot.idx != 0) {
    const auto& placeholders = place.layout->placeholders;
    const auto same = std::ranges::find(placeholders, place.slot,
                                        [](const Placeholder& it) { return PlaceholderSlot{it.idx, it.kind}; });
    if (same != placeholders.end()) return &*same;
    if (const auto* found = find_row(placeholders, &Placeholder::idx, place.slot.idx)) return found;
  }
  return place.on_layout ? place.on_layout : master_coloring_placeholder(place);
}

// A colour that the package or an edit gave the placeholder, rather than one that a built-in theme gave its master.
const Placeholder* given_color(const Placeholder* placeholder) {
  return placeholder && placeholder->text_color && !placeholder->text_color_built ? placeholder : nullptr;
}

}  // namespace

// The style states capitals only where they are all capitals, as a file's text has them; small capitals are its runs'.
// It records the theme font that the look follows, for the file to name it so.
TextStyle placeholder_text_look(const ResolvedPlaceholder& place) {
  const InheritedFont font = inherited_font(place);
  TextStyle look{.font_family = font.family,
                 .font_size = place.font_size(),
                 .color = look_color(place),
                 .bold = place.top_level_flag(&LevelStyle::bold),
                 .italic = place.top_level_flag(&LevelStyle::italic),
                 .caps = place.top_level_flag(&LevelStyle::caps) == true ? std::optional(true) : std::nullopt};
  inherit_outline(place, look);
  look.font_theme.slot = font.slot;
  // A shape style that colours the text does so whatever the theme's look; a colour that the layout states in the
  // look's follows the theme slot that it names.
  if (const Placeholder* source = given_color(coloring_placeholder(place))) {
    if (source->text_color_by_style) look.color = *source->text_color;
    if (look.color == *source->text_color) look.color_theme = source->text_color_theme.value_or(std::nullopt);
  }
  return look;
}

TextStyle slotless_text_look(const Theme& theme, const ColorMapping& mapping, PlaceholderKind kind) {
  const bool is_title = kind == PlaceholderKind::title;
  TextStyle look{.font_family = is_title ? theme.fonts.major : theme.fonts.minor,
                 .font_size = default_font_size,
                 .color = drawingml::resolve_theme_color({mapping.tx1}, theme.colors).value_or(theme.colors.dk1)};
  look.font_theme.slot = is_title ? ThemeFontSlot::major : ThemeFontSlot::minor;
  look.plain_color.holds = true;
  return look;
}

TextStyle free_text_look(const Deck& deck) {
  const ResolvedPlaceholder place(deck);
  TextStyle look = placeholder_text_look(place);
  const DefaultTextLook& stated = deck.default_text;
  const ThemeFonts& fonts = theme_of(deck, styling_master(deck, nullptr))->fonts;
  if (stated.font_theme.slot) {
    look.font_family = *stated.font_theme.slot == ThemeFontSlot::major ? fonts.major : fonts.minor;
    look.font_theme.slot = stated.font_theme.slot;
  } else if (const auto& code = stated.font_theme.script_code) {
    look.font_family = theme_font(fonts, *code);
    look.font_theme = {.script_code = code};
  } else if (stated.font) {
    look.font_family = *stated.font;
    look.font_theme = {};
  }
  // The colour that a built-in theme's design gives such text is held by the theme colour that gives it, where one
  // does, as its file names it; else it is a value.
  if (const Master* master = styling_master(deck, place.master);
      master && master->theme_text_colors && !look.color_theme) {
    look.color_theme = slot_giving(theme_of(deck, master)->colors, master_color_map(deck, master), look.color);
  }
  look.font_size = stated.size.value_or(look.font_size);
  look.bold = stated.emphasis.bold;
  look.italic = stated.emphasis.italic;
  look.caps = stated.emphasis.caps;
  return look;
}

std::string stated_free_text_color(const Deck& deck) {
  std::string look = free_text_look(deck).color;
  const Master* master = styling_master(deck, nullptr);
  if (!master || !master->theme_text_colors) return look;
  const ThemeColors& colors = theme_of(deck, master)->colors;
  const ColorMapping mapping = master_color_map(deck, master);
  // The presentation's default text style comes before the master's text styles, which name tx1.
  const DefaultTextLook& stated = deck.default_text;
  if (stated.color_stated.holds && !stated.color_stated.theme && stated.color) return *stated.color;
  const ThemeColorRef reference = stated.color_stated.holds && stated.color_stated.theme
                                      ? remapped(*stated.color_stated.theme, mapping)
                                      : ThemeColorRef{.slot = mapping.tx1};
  return drawingml::resolve_theme_color(reference, colors).value_or(std::move(look));
}

std::optional<std::string> default_text_color(const Deck& deck, const Layout& layout) {
  const DefaultTextLook& stated = deck.default_text;
  if (!stated.color_stated.holds) return std::nullopt;
  if (!stated.color_stated.theme) return stated.color;
  const ThemeColorRef reference = remapped(*stated.color_stated.theme, layout_map_in_force(deck, layout));
  return drawingml::resolve_theme_color(reference, theme_of(deck, master_of(deck, &layout))->colors);
}

const std::string& placeholder_font(const ResolvedPlaceholder& place) { return inherited_font(place).family; }

InheritedFont inherited_font(const ResolvedPlaceholder& place) {
  const ThemeFonts& fonts = theme_of(place.deck, styling_master(place.deck, place.master))->fonts;
  // A typeface that the layout, the master or its text style states wins over the theme's, as it does in a file.
  for (const auto* levels :
       {place.on_layout ? &place.on_layout->levels : nullptr, place.on_master ? &place.on_master->levels : nullptr,
        place.master ? &text_styles_for(*place.master, place.slot.kind) : nullptr}) {
    const LevelStyle* style = levels ? top_level_style(*levels) : nullptr;
    if (!style || !style->font) continue;
    const std::string& font = *style->font;
    // A level that names a font of another script than Latin shows that font, which no Latin reference names.
    if (const auto code = theme_font_code(font)) {
      return {theme_font(fonts, *code), code->script == FontScript::latin ? std::optional(code->slot) : std::nullopt};
    }
    return {font, style->font_theme.slot};
  }
  return place.slot.kind == PlaceholderKind::title ? InheritedFont{fonts.major, ThemeFontSlot::major}
                                                   : InheritedFont{fonts.minor, ThemeFontSlot::minor};
}

namespace {

// The placeholder whose own colour the text inherits: the layout's or the master's slot that colours it, else the
// master's behind a slot that an edit put on the layout, which states none unless its theme gives the layout one, so
// that a file shows it in the colour of its master's. None where the text shows the colour of its look.
const Placeholder* inherited_color_source(const ResolvedPlaceholder& place) {
  if (const Placeholder* source = given_color(coloring_placeholder(place))) return source;
  const Placeholder* behind = given_color(master_coloring_placeholder(place));
  return !behind || (place.layout && layout_states_color(place)) ? nullptr : behind;
}

// The colour that the placeholder which colours the text gives it. A master's slot holds the colour that its theme
// colour, or the one that its file states, gives under the master's mapping; text below a layout of a mapping of its
// own shows what that gives under the layout's, as a file's reader finds it and as a layout's slot already holds it.
ListColor source_color(const ResolvedPlaceholder& place, const Placeholder& source) {
  ListColor given{.color = *source.text_color, .theme = source.text_color_theme.value_or(std::nullopt)};
  const std::span<const Placeholder> own = place.layout ? place.layout->placeholders : std::span<const Placeholder>();
  if (!place.layout || std::ranges::any_of(own, [&](const Placeholder& it) { return &it == &source; })) return given;
  const std::optional<ThemeColorRef>& named = given.theme ? given.theme : source.text_color_stated.theme;
  const ColorMapping on_layout = layout_map_in_force(place.deck, *place.layout);
  const ColorMapping on_master = master_color_map(place.deck, place.master);
  if (!named || on_layout == on_master) return given;
  const ThemeColors& colors = theme_of(place.deck, place.master)->colors;
  // A reference that no longer gives the master's colour describes one that an edit replaced.
  if (drawingml::resolve_theme_color(remapped(*named, on_master), colors) != given.color) return given;
  ThemeColorRef mapped = remapped(*named, on_layout);
  auto color = drawingml::resolve_theme_color(mapped, colors);
  if (!color) return given;
  return {.color = *std::move(color), .theme = std::move(mapped)};
}

}  // namespace

std::string placeholder_color(const ResolvedPlaceholder& place) {
  const Placeholder* source = inherited_color_source(place);
  return source ? source_color(place, *source).color : look_color(place);
}

void take_inherited_outline(const ResolvedPlaceholder& place, TextStyle& style) {
  style.outline.reset();
  style.outline_color = {};
  inherit_outline(place, style);
}

std::optional<ThemeColorRef> inherited_color_reference(const ResolvedPlaceholder& place) {
  const Placeholder* source = inherited_color_source(place);
  return source ? source_color(place, *source).theme : std::nullopt;
}

std::optional<ThemeColorRef> placeholder_color_reference(const ResolvedPlaceholder& place) {
  const Placeholder* source = given_color(coloring_placeholder(place));
  if (!source || source->text_color_inherited) return std::nullopt;
  return source_color(place, *source).theme;
}

std::optional<ThemeColorRef> look_color_reference(const ResolvedPlaceholder& place) {
  if (inherited_color_source(place)) return std::nullopt;
  ListColor ink = look_ink(place);
  if (!ink.theme) return std::nullopt;
  // Plain text in the dark colour follows tx1 without a reference, as the file's reader holds it.
  if (ink.theme->scheme == "tx1" && ink.theme->slot == "dk1" && ink.theme->ops.empty()) return std::nullopt;
  const Master* master = styling_master(place.deck, place.master);
  if (drawingml::resolve_theme_color(*ink.theme, theme_of(place.deck, master)->colors) != ink.color)
    return std::nullopt;
  return std::move(ink.theme);
}

bool inherits_plain_color(const ResolvedPlaceholder& place) {
  const auto plain = [](const std::optional<ThemeColorRef>& theme) {
    return theme && theme->scheme == "tx1" && theme->slot == "dk1" && theme->ops.empty();
  };
  // A slot holds no reference where it leaves its text to tx1 or to nothing, and an empty one for a value.
  if (const Placeholder* source = inherited_color_source(place))
    return !source->text_color_theme || plain(source_color(place, *source).theme);
  return plain(look_ink(place).theme);
}

bool inherits_style_color(const ResolvedPlaceholder& place, const TextStyle& style) {
  const Placeholder* source = inherited_color_source(place);
  if (!source) return style.color == look_color(place);
  ListColor given = source_color(place, *source);
  return style.color == given.color && style.color_theme.to_optional() == given.theme;
}

std::optional<std::string> title_slide_text_color(const Deck& deck, const Layout& layout, PlaceholderKind kind) {
  const TitleSlideLook* look = catalog_title_slide_colors(*theme_of(deck, master_of(deck, &layout)), &layout);
  if (!look || kind == PlaceholderKind::picture) return std::nullopt;
  return look->text.of(kind);
}

void state_catalog_layout_colors(const Deck& before, Deck& deck) {
  for (auto& shared : deck.layouts) {
    const Layout* was = find_by_id(before.layouts, shared->id);
    Layout layout = *shared;
    // A title layout that takes its ground from the new theme's title look takes the text colours of that look with
    // it: a file cannot say which of the colours it states a theme of the catalog gave it.
    const bool grounded = was && follows_title_look(*was, *before.theme, *deck.theme);
    for (Placeholder& placeholder : layout.placeholders) {
      const auto stated = catalog_text_color(deck, layout, placeholder);
      const auto old = was ? catalog_text_color(before, *was, placeholder) : std::nullopt;
      // What the catalog stated before follows the theme; what the package or the user stated stays. A slot that only
      // shows its master's colour states none, so it takes what the theme states, as the layout's file then does.
      const bool shows_master = placeholder.text_color_inherited;
      if (shows_master && !stated) continue;
      const bool follows = shows_master || (!placeholder.text_color_by_style && (grounded || !placeholder.text_color ||
                                                                                 (old && states(placeholder, *old))));
      if (!follows || (!stated && !placeholder.text_color)) continue;
      placeholder.text_color = stated.transform([](const ListColor& it) { return it.color; });
      placeholder.text_color_theme = stated.transform([](const ListColor& it) { return it.theme; });
      placeholder.text_color_by_theme = stated.has_value();
      placeholder.text_color_by_style = placeholder.text_color_inherited = false;
    }
    replace_if_changed(shared, std::move(layout));
  }
}

std::optional<ListColor> built_master_text_color(const Placeholder& placeholder) {
  if (!placeholder.text_color_built || !placeholder.text_color) return std::nullopt;
  return ListColor{.color = *placeholder.text_color, .theme = placeholder.text_color_theme.value_or(std::nullopt)};
}

void state_layout_text_colors(Deck& deck) {
  for (auto& layout : deck.layouts) {
    if (LayoutTextColors colors = theme_layout_text_colors(deck, *layout); colors != layout->theme_text_colors)
      layout.edit().theme_text_colors = std::move(colors);
  }
}

void state_built_master_colors(Deck& deck) {
  for (auto& shared : deck.masters) {
    const Theme& theme = *theme_of(deck, shared.get());
    const ThemeVariantData* variant = find_catalog_theme_variant(theme.id, theme.variant);
    Master master = *shared;
    master.theme_text_colors.reset();
    if (variant) {
      master.theme_text_colors = theme_master_colors(*variant, master);
      for (Placeholder& placeholder : master.placeholders) {
        if (placeholder.text_color && !placeholder.text_color_built) continue;
        ListColor built = theme_master_color(deck, *variant, master, placeholder.kind);
        placeholder.text_color = std::move(built.color);
        placeholder.text_color_theme = std::move(built.theme);
        placeholder.text_color_built = true;
      }
    }
    replace_if_changed(shared, std::move(master));
  }
}

const SlotShape* inherited_shape(const ResolvedPlaceholder& place) {
  const Placeholder* from = place.on_layout ? place.on_layout : place.on_master;
  return from && from->shape ? &*from->shape : nullptr;
}

void take_inherited_shape(TextShape& shape, const SlotShape& inherited, const Transform& frame) {
  shape.fill = inherited.fill;
  shape.fill_theme = inherited.fill_theme;
  shape.fill_alpha = inherited.fill_alpha;
  shape.gradient = inherited.gradient;
  shape.picture_fill = inherited.picture_fill;
  shape.preset = inherited.preset;
  shape.paths = inherited.paths;
  // The slot's own adjustments are not inherited: the preset's text box is that of its defaults.
  const drawingml::BoxSize box{frame.width, frame.height};
  const bool evaluated = !shape.preset.empty() && shape.preset != drawingml::custom_preset &&
                         drawingml::preset_needs_evaluation(shape.preset, {}, box);
  shape.text_rect = evaluated ? drawingml::preset_text_rect(shape.preset, {}, box) : std::nullopt;
}

std::optional<Element> placeholder_element(const ResolvedPlaceholder& place) {
  const Transform frame = TRY_OPTIONAL(place.fitted_frame());
  TextElement text;
  text.placeholder = place.slot.kind;
  text.placeholder_idx = place.slot.idx;
  // A file cannot tie a placeholder to one of several slots that share its index and kind, so it states the frame.
  text.inherited = frame == place.frame() && place.slot.nth == 0;
  text.style = placeholder_text_look(place);
  text.align = place.align();
  text.anchor = place.anchor();
  text.body = place.body();
  text.body_was_set.holds = true;
  if (const SlotShape* shape = inherited_shape(place)) take_inherited_shape(text, *shape, frame);
  return Element{.transform = frame, .content = std::move(text)};
}

std::optional<ShownColor> level_color(const Deck& deck, const std::string& layout_id, const TextElement& text,
                                      std::uint8_t level, const ColorMapping& mapping) {
  const ResolvedPlaceholder place(deck, layout_id, slot_of(text, 0));
  const LevelColor* ink = place.master ? level_color_for(*place.master, place.slot.kind, level) : nullptr;
  if (!ink) return std::nullopt;
  if (!ink->theme) return ShownColor{ink->color, std::nullopt};
  ThemeColorRef mapped = remapped(*ink->theme, mapping);
  auto color = drawingml::resolve_theme_color(mapped, theme_of(deck, place.master)->colors);
  if (!color) return std::nullopt;
  return ShownColor{std::move(*color), std::move(mapped)};
}

void show_level_colors(const Deck& deck, const Slide& slide, TextElement& text, TextRange range) {
  if (!text.placeholder || text.style.gradient || text.text.empty() ||
      std::ranges::none_of(text.paragraphs, [](const ParagraphFormat& it) { return it.level > 0; })) {
    return;
  }
  const ColorMapping mapping = effective_color_map(deck, slide.layout_id, slide.color_map);
  std::vector<TextRun> pieces = runs_cut_at_line_feeds(text);
  std::size_t line = 0;
  std::uint64_t start = 0;
  for (TextRun& piece : pieces) {
    const std::uint8_t level = line < text.paragraphs.size() ? text.paragraphs[line].level : 0;
    const std::uint64_t end = start + utf16_length(piece.text);
    const bool in_range = start < range.end && end > range.start;
    start = end;
    if (piece.text.ends_with('\n')) ++line;
    if (!in_range || level == 0 || piece.color || piece.fill_none == true) continue;
    if (auto shown = level_color(deck, slide.layout_id, text, level, mapping)) {
      piece.color = std::move(shown->color);
      piece.color_theme = std::move(shown->theme);
    }
  }
  text.runs = normalize_runs(text.text, std::move(pieces));
}

}  // namespace korvelin::theme
