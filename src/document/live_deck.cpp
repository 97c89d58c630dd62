#include "document/live_deck.h"

#include <algorithm>
#include <utility>

namespace korvelin {
namespace {

std::vector<SlideEdit> edits_between(const Deck& before, const Deck& after) {
  std::vector<SlideEdit> edits;
  // Slides that all keep their places need no index.
  if (std::ranges::equal(before.slides, after.slides,
                         [](const auto& a, const auto& b) { return same(a, b) || a->id == b->id; })) {
    for (std::size_t index = 0; index < after.slides.size(); ++index) {
      if (!same(before.slides[index], after.slides[index]))
        edits.push_back({before.slides[index], after.slides[index]});
    }
    return edits;
  }
  const IdIndex<Slide> index(before.slides);
  for (const Shared<Slide>& slide : after.slides) {
    const auto position = index.find(before.slides, slide->id);
    if (!position) {
      edits.push_back({std::nullopt, slide});
    } else if (!same(before.slides[*position], slide)) {
      edits.push_back({before.slides[*position], slide});
    }
  }
  return edits;
}

}  // namespace

LiveDeck::LiveDeck(Deck deck) : deck_(std::move(deck)), watched_rev_(deck_.rev) {}

std::optional<std::size_t> LiveDeck::slide_index(std::string_view id) const {
  if (!index_) index_.emplace(deck_.slides);
  return index_->find(deck_.slides, id);
}

void LiveDeck::put_slide(std::size_t index, Shared<Slide> slide, Journal& journal) {
  if (!deck_before_) slides_before_.try_emplace(index, deck_.slides[index]);
  journal.on_rollback(
      [this, index, old = std::exchange(deck_.slides[index], std::move(slide))] { deck_.slides[index] = old; });
}

void LiveDeck::put_deck(Deck deck, Journal& journal) {
  if (!deck_before_) {
    deck_before_ = deck_;
    for (const auto& [index, slide] : slides_before_) deck_before_->slides[index] = slide;
  }
  journal.on_rollback([this, old = exchange_deck(std::move(deck))]() mutable { exchange_deck(std::move(old)); });
}

Deck LiveDeck::exchange_deck(Deck deck) {
  index_.reset();
  deck.rev = deck_.rev;
  return std::exchange(deck_, std::move(deck));
}

void LiveDeck::watch() {
  watched_rev_ = deck_.rev;
  slides_before_.clear();
  deck_before_.reset();
}

DeckEdits LiveDeck::take_edits() {
  DeckEdits edits{.from = watched_rev_, .before = std::move(deck_before_)};
  if (edits.before) {
    edits.slides = edits_between(*edits.before, deck_);
  } else {
    for (auto& [index, slide] : slides_before_) edits.slides.push_back({std::move(slide), deck_.slides[index]});
  }
  watch();
  return edits;
}

}  // namespace korvelin
