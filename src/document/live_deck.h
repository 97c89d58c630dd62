// The deck that is being edited. Every change passes through here, which is how a request learns what it touched
// without comparing whole decks.
#pragma once

#include <cstddef>
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include "document/id_index.h"
#include "document/journal.h"
#include "model/deck.h"

namespace korvelin {

using Revision = std::uint64_t;

// A slide that is no longer the very same object; its value may still be equal.
struct SlideEdit {
  std::optional<Shared<Slide>> before;  // None for a new slide.
  Shared<Slide> after;
};

struct DeckEdits {
  Revision from = 0;
  std::vector<SlideEdit> slides;       // In deck order.
  std::shared_ptr<const Deck> before;  // None when nothing happened but to single slides in their places.
};

class LiveDeck {
 public:
  explicit LiveDeck(Deck deck);

  const Deck& operator*() const { return deck_; }
  const Deck* operator->() const { return &deck_; }

  std::optional<std::size_t> slide_index(std::string_view id) const;

  // The slide must keep its id.
  void put_slide(std::size_t index, Shared<Slide> slide, Journal& journal);
  // The revision stays as it is.
  void put_deck(Deck deck, Journal& journal);
  void set_rev(Revision rev, Journal& journal) { journal.assign(deck_.rev, rev); }

  // `take_edits` gives what happened since `watch`.
  void watch();
  DeckEdits take_edits();

 private:
  Deck exchange_deck(Deck deck);

  Deck deck_;
  mutable std::optional<IdIndex<Slide>> index_;  // Built when first asked for.

  Revision watched_rev_ = 0;
  std::map<std::size_t, Shared<Slide>> slides_before_;
  std::shared_ptr<const Deck> deck_before_;
};

}  // namespace korvelin
