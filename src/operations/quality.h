// Warnings about the slides that a batch changed, for a caller that cannot look at them.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "document/deck_change.h"

namespace korvelin {

// Names the elements that reach past the slide's edge and the shapes whose text is hard to read, in deck order.
std::vector<std::string> quality_report(const Deck& deck, const std::optional<DeckChange>& change);

}  // namespace korvelin
