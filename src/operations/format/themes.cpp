// Giving the deck another built-in theme, variant, colour scheme, font scheme or background style.
#include "operations/format/themes.h"

#include <fmt/format.h>

#include <algorithm>
#include <iterator>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "model/element/traversal.h"
#include "operations/format/handlers.h"
#include "operations/structure/rehome.h"
#include "support/number_text.h"
#include "support/saturating.h"
#include "support/text.h"
#include "theme/apply_layouts.h"
#include "theme/color_maps.h"
#include "theme/default_typeface.h"
#include "theme/placeholder_look.h"
#include "theme/restyle.h"
#include "theme/schemes.h"

namespace korvelin {
namespace {

using theme::MasterBackground;
using theme::ThemeVariantData;

// Reads the deck as the document holds it now, so changes have to be committed before the call.
Answer theme_answer(const Document& document) {
  return Answer("theme", document.deck().theme).with_deck(document.deck());
}

// Commit::always stores the deck even when the restyled one equals the old. Callers that want no
// commit for an unchanged look return before they come here.
Answer apply_theme(Document& document, Shared<Theme> next, std::optional<MasterBackground> background = {}) {
  edit_deck(document, [&](Deck& deck) { theme::restyle_for_theme(deck, next, background); }, Commit::always);
  return theme_answer(document);
}

// A change of colours or fonts comes to the theme of every master alike, so that a master of a theme of its own keeps
// that theme's formats, and the fonts or the colours that the change leaves it.
template <class Change>
Answer change_themes(Document& document, const Change& change) {
  // The change runs on copies, once for the deck's theme and once for each master theme, so it
  // must not depend on which theme it is given or on how often it runs.
  Theme next = *document.deck().theme;
  change(next);
  std::vector<Shared<Theme>> own;
  for (const Shared<Theme>& theme : document.deck().master_themes) {
    Theme changed = *theme;
    change(changed);
    own.emplace_back(std::move(changed));
  }
  edit_deck(
      document, [&](Deck& deck) { theme::restyle_for_theme(deck, std::move(next), {}, std::move(own)); },
      Commit::always);
  return theme_answer(document);
}

// Goes by id and variant alone, so a theme that took other colours or fonts still finds the record
// it started from. Null when the catalog has no such pair.
const ThemeVariantData* catalog_record(const Theme& of) { return theme::find_catalog_theme_variant(of.id, of.variant); }

// The masters that no slide uses keep their look, their layouts and their own theme.
void restore_other_masters(Deck& deck, const Deck& before, std::string_view rebuilt_master_id) {
  // Must run after the restyle: it overwrites masters and layouts that the restyle reached, and it
  // compares their themes with the deck's new one.
  for (const auto& master : before.masters) {
    const auto index = index_by_id(deck.masters, master->id);
    if (!index || master->id == rebuilt_master_id) continue;
    deck.masters[*index] = master;
    for (auto& layout : deck.layouts) {
      if (layout->master_id != master->id) continue;
      // A layout that the old deck did not have stays as the restyle left it, even under a
      // restored master.
      if (const auto old = index_by_id(before.layouts, layout->id)) layout = before.layouts[*old];
    }
    const Shared<Theme>& own = theme_of(before, master.get());
    // The theme of a restored master may be the one the whole deck had before. It is listed once,
    // however many masters share it, and not at all when the deck's present theme has its id.
    if (own->id != deck.theme->id && !find_by_id(deck.master_themes, own->id)) deck.master_themes.push_back(own);
  }
}

// Text boxes are restyled from the colour that their layout gave them, which the new layouts do not know. One that a
// built-in theme built gave them the text colour of its mapping, as its file does, and not the look of its design.
void carry_free_text_colors(const Deck& before, Deck& deck) {
  // Worked out at most once, and only when an old layout without a text colour turns up. The
  // dereference below happens in just that case.
  std::optional<std::string> free_text;
  for (std::size_t slide = 0; slide < deck.slides.size(); ++slide) {
    // Slides are paired by position, so both decks must hold the same slides in the same order.
    const Layout* old = find_by_id(before.layouts, before.slides[slide]->layout_id);
    const auto index = index_by_id(deck.layouts, deck.slides[slide]->layout_id);
    // A layout that already has a text colour is passed over, also when an earlier slide set it
    // here. If slides 0 and 3 now share a layout, the old layout of slide 0 decides.
    if (!old || !index || deck.layouts[*index]->text_color) continue;
    if (!old->text_color && !free_text) free_text = theme::stated_free_text_color(before);
    deck.layouts[*index].edit().text_color =
        old->text_color ? *old->text_color
                        : theme::mapped_text_color(before, *old, theme::layout_map_in_force(before, *old), *free_text);
  }
}

// Masters are compared by number only. When just their contents differ, theme_apply drops the new
// layouts and restyles the old deck instead.
bool same_structure(const Deck& a, const Deck& b) {
  return a.layouts == b.layouts && a.slides == b.slides && a.masters.size() == b.masters.size();
}

// Only the first master is asked. A style that it states wins; otherwise the record's style
// counts, provided that the master still shows the record's background. No value means that the
// style can't be told, and as this equals no number, background_apply then goes ahead with the one
// requested.
std::optional<std::uint8_t> current_background_style(const Deck& deck) {
  if (deck.masters.empty()) return std::nullopt;
  const Master& master = *deck.masters.front();
  if (master.background_style) return master.background_style;
  const ThemeVariantData* record = catalog_record(*theme_of(deck, &master));
  return record && master.background == record->background ? record->background_style : std::nullopt;
}

// In the deck's theme and in those of masters that have their own.
void replace_theme_font(Deck& deck, std::string_view from, std::string_view to) {
  // Gives back the very theme it got when neither font matches, so that the comparison below can
  // tell that no restyle is needed.
  const auto replaced = [&](const Shared<Theme>& theme) {
    if (theme->fonts.major != from && theme->fonts.minor != from) return theme;
    Theme next = *theme;
    if (next.fonts.major == from) next.fonts.major = to;
    if (next.fonts.minor == from) next.fonts.minor = to;
    // The fonts are no longer those of the scheme with this id. If the id stayed, theme_fonts
    // would take a request for that scheme as already met and not bring its fonts back.
    next.fonts_id.clear();
    return Shared<Theme>(std::move(next));
  };
  Shared<Theme> theme = replaced(deck.theme);
  std::vector<Shared<Theme>> own;
  std::ranges::transform(deck.master_themes, std::back_inserter(own), replaced);
  if (theme == deck.theme && own == deck.master_themes) return;
  theme::restyle_for_theme(deck, std::move(theme), {}, std::move(own));
}

void replace_font(Element& element, std::string_view from, std::string_view to) {
  if (auto* text = element.as<TextElement>(); text && text->style.font_family == from) {
    text->style.font_family = to;
    // What the text no longer takes from its layout or master, it states, as the file does: a new theme leaves it,
    // whatever its name. A theme font that it follows is the theme's, which has the new font too.
    FontReference& reference = text->style.font_theme;
    if (!reference.slot && !reference.script_code) reference.own = true;
  }
  for_each_run(element, [&](TextRun& run) {
    // A run in another font keeps its theme and script references; only a replaced one loses them.
    if (run.font != from) return;
    run.font = to;
    // Only the deck's theme takes the new font, so a run that showed a font of another theme now names its own.
    run.font_theme.reset();
    run.font_script.code.reset();
  });
}

// A replaced font reaches neither masters nor layouts: what their own shapes took from the default text style, they
// keep.
void keep_own_shape_typefaces(const Deck& before, Deck& deck) {
  const auto keep = [&](auto& pages) {
    for (auto& page : pages) {
      // Only a page whose elements differ is edited, so the others stay equal to what they were.
      if (Elements elements = theme::keep_default_typeface(before, deck, page->elements); elements != page->elements)
        page.edit().elements = std::move(elements);
    }
  };
  keep(deck.masters);
  keep(deck.layouts);
}

}  // namespace

Result<const theme::CatalogTheme*> require_catalog_theme(std::string_view id) {
  if (const theme::CatalogTheme* found = theme::find_catalog_theme(id)) return found;
  return refuse(Code::unknown_theme, fmt::format("no theme {} in the built-in catalog", id));
}

void restyle_for_catalog_theme(Deck& deck, const theme::CatalogTheme& entry) {
  // Variants are numbered from 1 but stored from 0, so both arguments mean the same one. The entry
  // must have at least one variant.
  theme::restyle_for_theme(deck, *theme::theme_from_catalog(entry, 1), MasterBackground{entry.variants[0].background});
}

// Builds the new deck aside and commits it once at the end, so a refusal leaves the document
// alone. The old deck is kept throughout, because the later steps compare with it or copy from it.
Result<Answer> theme_apply(Document& document, const Params& params) {
  const std::string_view id = TRY(params["themeId"].string().required("themeId must be a string"));
  const Deck before = document.deck();
  // Asking for the theme that the deck has changes nothing, even if its variant, colours or fonts
  // were changed since.
  if (id == before.theme->id) return theme_answer(document);
  const theme::CatalogTheme* entry = TRY(require_catalog_theme(id));

  Deck deck = before;
  const auto master_id = theme::apply_theme_layouts(deck, id, theme::slide_layout_ids(deck));
  const bool rebuilt = master_id && !same_structure(deck, before);
  if (rebuilt) {
    // The text colours come after the rehoming, since they go by the layout that each slide has
    // now, and before the restyle, which works from them.
    rehome_slides(before, deck, [](std::size_t) {});
    carry_free_text_colors(before, deck);
  } else {
    // Drops whatever apply_theme_layouts did to the copy, so that the restyle starts from the
    // untouched deck.
    deck = before;
  }
  restyle_for_catalog_theme(deck, *entry);
  if (rebuilt) restore_other_masters(deck, before, *master_id);
  document.commit_deck(std::move(deck));
  return theme_answer(document);
}

Result<Answer> theme_colors(Document& document, const Params& params) {
  const std::string_view id = TRY(params["colorsId"].string().required("colorsId must be a string"));
  const Theme& current = *document.deck().theme;
  // Only the deck's theme is compared. A master with other colours of its own does not bring on a
  // change when this id matches.
  if (id == current.colors_id) return theme_answer(document);
  ThemeColors colors;
  // The theme's own id stands for the colours of its variant, which is the way back from another
  // scheme. If the catalog lacks that variant, the request is refused and the id is not tried as a
  // scheme.
  if (const auto* own = id == current.id ? catalog_record(current) : nullptr) {
    colors = own->palette.colors();
  } else if (const auto* scheme = id == current.id ? nullptr : theme::find_color_scheme(id)) {
    colors = scheme->palette.colors();
  } else {
    return refuse(Code::unknown_color_scheme, fmt::format("no colour scheme {} in the built-in catalog", id));
  }
  return change_themes(document, [&](Theme& theme) {
    theme.colors = colors;
    theme.colors_id = id;
  });
}

Result<Answer> theme_fonts(Document& document, const Params& params) {
  const std::string_view id = TRY(params["fontsId"].string().required("fontsId must be a string"));
  const Theme& current = *document.deck().theme;
  if (id == current.fonts_id) return theme_answer(document);
  std::string_view major, minor;
  // The same choice as in theme_colors: the theme's own id brings back the fonts of its variant,
  // any other id has to name a font scheme.
  if (const auto* own = id == current.id ? catalog_record(current) : nullptr) {
    major = own->major_font;
    minor = own->minor_font;
  } else if (const auto* scheme = id == current.id ? nullptr : theme::find_font_scheme(id)) {
    major = scheme->major;
    minor = scheme->minor;
  } else {
    return refuse(Code::unknown_font_scheme, fmt::format("no font scheme {} in the built-in catalog", id));
  }
  return change_themes(document, [&](Theme& theme) {
    theme.fonts.major = major;
    theme.fonts.minor = minor;
    theme.fonts_id = id;
  });
}

Result<Answer> theme_variant_apply(Document& document, const Params& params) {
  const std::int64_t number = TRY(params["variant"].whole_number().required("variant must be an integer"));
  const Deck& deck = document.deck();
  const theme::CatalogTheme* entry = theme::find_catalog_theme(deck.theme->id);
  // The cast stops at the largest value where a plain one would wrap: 4294967297 would turn into 1
  // and pick the first variant. The refusal quotes the number as it was given.
  const auto next = entry ? theme::theme_from_catalog(*entry, saturating_cast<std::uint32_t>(number)) : std::nullopt;
  if (!next) {
    return refuse(Code::unknown_theme_variant, fmt::format("no variant {} of theme {} in the built-in catalog",
                                                           decimal_text(*params["variant"].number()), deck.theme->id));
  }
  // The theme was just built from the catalog, so its record is taken to be there.
  const std::string_view background = catalog_record(*next)->background;
  const auto shows_it = [&](const auto& master) {
    return master->background == background && !master->background_style;
  };
  // Choosing the present variant again still resets the deck if colours, fonts or a background
  // style were changed: the theme has to equal the catalog's, and each master has to show its
  // background with no style stated.
  if (*next == *deck.theme && std::ranges::all_of(deck.masters, shows_it)) return theme_answer(document);
  return apply_theme(document, *next, MasterBackground{background});
}

Result<Answer> background_apply(Document& document, const Params& params) {
  const std::int64_t number = TRY(params["style"].whole_number().required("style must be an integer"));
  // Held at 255 for larger numbers, so that 257 doesn't become style 1.
  const auto style = saturating_cast<std::uint8_t>(number);
  const auto slot = theme::background_style_slot(style);
  if (!slot) {
    return refuse(Code::unknown_background_style,
                  fmt::format("no background style {}: the menu has {}", decimal_text(*params["style"].number()),
                              theme::background_style_count));
  }
  // A handle of its own, because apply_theme replaces the deck that it was read from.
  const Shared<Theme> current = document.deck().theme;
  const ThemeVariantData* record = catalog_record(*current);
  if (!record) {
    return refuse(
        Code::no_background_styles,
        fmt::format("theme {} is not in the built-in catalog: its background fill styles are not read", current->id));
  }
  if (current_background_style(document.deck()) != style) {
    // The variant's default style is applied as its plain background, without a style number;
    // current_background_style recognises it by comparing backgrounds. Any other style passes its
    // slot along with the number.
    const bool is_default = record->background_style == style;
    apply_theme(document, current, is_default ? MasterBackground{record->background} : MasterBackground{*slot, style});
  }
  return Answer("style", number).with_deck(document.deck());
}

Result<Answer> fonts_replace(Document& document, const Params& params) {
  const auto font_name = [&](std::string_view key) {
    // Trimmed for this check only. A name with a space before it is searched for with that space.
    const auto is_name = [](std::string_view name) { return !trim(name).empty(); };
    return params[key].string().where(is_name).required("from and to must be non-empty font names");
  };
  const std::string_view from = TRY(font_name("from"));
  const std::string_view to = TRY(font_name("to"));
  if (from == to) return theme_answer(document);
  edit_deck(document, [&](Deck& deck) {
    replace_theme_font(deck, from, to);
    std::ranges::replace(deck.default_text_fonts, from, to);
    const FontReference& named = deck.default_text.font_theme;
    // A default font that follows a theme slot or a script is left alone here, as its font is a
    // matter of the theme.
    if (deck.default_text.font == from && !named.slot && !named.script_code) deck.default_text.font = to;
    // Comes after the default fonts have changed, because it compares the two decks. The document
    // still gives the old one here: edit_deck works on a copy and commits when this function has
    // returned.
    keep_own_shape_typefaces(document.deck(), deck);
    for (auto& slide : deck.slides)
      edit_each_element(slide, [&](Element& element) { replace_font(element, from, to); });
  });
  return theme_answer(document);
}

}  // namespace korvelin
