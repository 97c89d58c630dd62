// Starting a deck from the defaults or from a built-in theme.
#include "operations/deck/handlers.h"
#include "operations/format/themes.h"
#include "operations/structure/new_slide.h"
#include "theme/apply_layouts.h"
#include "theme/defaults.h"
#include "theme/layout_catalog.h"
#include "theme/placeholder_look.h"
#include "theme/restyle.h"

namespace korvelin {

Result<Answer> deck_new(Document& document, const Params& params) {
  // A themeId that is not a string is refused, while a title that is not a string falls back to
  // the default title below.
  const auto theme_id = TRY(params["themeId"].string().if_present("themeId must be a string"));
  Deck deck = theme::default_deck();
  if (theme_id) {
    const theme::CatalogTheme* entry = TRY(require_catalog_theme(*theme_id));
    theme::apply_theme_layouts(deck, entry->id, {std::string(theme::title_layout_id)});
    restyle_for_catalog_theme(deck, *entry);
    // Also where the theme leaves an opened file's own text styles alone.
    if (auto styles = theme::design_text_styles(entry->id, deck.theme->fonts)) {
      Master& master = deck.masters.front().edit();
      master.text_styles = std::move(*styles);
      theme::show_style_alignments(master);
    }
  }
  theme::state_built_master_colors(deck);
  deck.id = document.new_id(IdKind::deck);
  deck.title = params["title"].string().value_or("Presentation1");
  // The slide is made from the deck, so the layouts and master have to be final by now.
  deck.slides.emplace_back(new_slide(document, deck, theme::title_layout_id));
  // The deck is moved away here, so the answer reads it back from the document.
  document.start(std::move(deck));
  return Answer().with_deck(document.deck());
}

}  // namespace korvelin
