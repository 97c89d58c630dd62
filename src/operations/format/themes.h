// What starting a deck from a built-in theme shares with applying one.
#pragma once

#include <string_view>

#include "model/deck.h"
#include "support/result.h"
#include "theme/catalog.h"

namespace korvelin {

// Refuses with "no theme …".
Result<const theme::CatalogTheme*> require_catalog_theme(std::string_view id);

// Restyles the deck for the theme's first variant, with that variant's background on every master.
void restyle_for_catalog_theme(Deck& deck, const theme::CatalogTheme& entry);

}  // namespace korvelin
