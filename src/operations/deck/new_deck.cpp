// Starting a deck from the defaults or from a built-in theme.
#include <fmt/format.h>

#include "operations/deck/handlers.h"
#include "operations/structure/new_slide.h"
#include "theme/defaults.h"

namespace korvelin {

Result<Answer> deck_new(Document& document, const Params& params) {
  const auto theme_id = TRY(params["themeId"].string().if_present("themeId must be a string"));
  if (theme_id && theme_id != theme::default_theme_id) {
    return refuse(Code::unknown_theme, fmt::format("no theme {} in the built-in catalog", *theme_id));
  }
  Deck deck = theme::default_deck();
  deck.id = document.new_id(IdKind::deck);
  deck.title = params["title"].string().value_or("Presentation1");
  deck.slides.emplace_back(new_slide(document, deck, theme::title_layout_id));
  document.start(std::move(deck));
  return Answer().with_deck(document.deck());
}

}  // namespace korvelin
