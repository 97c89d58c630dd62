/*
 * Replaces slides or the whole deck while noting what stood there at the last `watch`, so that
 * `take_edits` can pair old slides with new ones. Single replacements note only the slide's old
 * object. The first replacement of the deck turns those notes into one full earlier deck, which
 * alone serves until the next `watch`.
 */
#include "document/live_deck.h"

#include <algorithm>
#include <utility>

namespace korvelin {
namespace {

// Slides that are gone from `after` yield no edit, and neither does a mere move: from [A, B] to
// [B, A2, C], where A2 has A's id, the edits are A to A2 and none to C.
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
  // A slide that is the very same object is unchanged, and only the others need their ids read.
  const PlaceIndex<Slide> same_slides(before.slides);
  std::optional<IdIndex<Slide>> ids;
  for (const Shared<Slide>& slide : after.slides) {
    if (same_slides.find(slide)) continue;
    if (!ids) ids.emplace(before.slides);
    const auto position = ids->find(before.slides, slide->id);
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
  // Only the first replacement at an index is noted, so repeated ones give one edit, from the
  // oldest object to the newest.
  if (!deck_before_) slides_before_.try_emplace(index, deck_.slides[index]);
  // The exchange runs while the step is being built, so it happens even when no transaction is
  // open and the journal drops the step.
  journal.on_rollback(
      [this, index, old = std::exchange(deck_.slides[index], std::move(slide))] { deck_.slides[index] = old; });
}

void LiveDeck::put_deck(Deck deck, Journal& journal) {
  auto old = std::make_shared<const Deck>(exchange_deck(std::move(deck)));
  if (!deck_before_ && slides_before_.empty()) {
    deck_before_ = old;
  } else if (!deck_before_) {
    Deck before = *old;
    // The noted indexes still fit the old deck: had another deck been put since the watch began,
    // `deck_before_` would be set.
    for (const auto& [index, slide] : slides_before_) before.slides[index] = slide;
    deck_before_ = std::make_shared<const Deck>(std::move(before));
  }
  // Undone only when a request fails, so the copy is made only then.
  journal.on_rollback([this, old = std::move(old)] { exchange_deck(*old); });
}

Deck LiveDeck::exchange_deck(Deck deck) {
  index_.reset();
  // Carried over before the exchange, so a rollback of `put_deck` leaves the revision alone as
  // well.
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
    // The map runs in order of index, which is deck order.
    for (auto& [index, slide] : slides_before_) edits.slides.push_back({std::move(slide), deck_.slides[index]});
  }
  watch();
  return edits;
}

}  // namespace korvelin
