// The reversible changes that the history is made of. Each holds both of its sides, as shared values.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "document/live_deck.h"

namespace korvelin {

enum class Direction : std::uint8_t { undo, redo };

template <class T>
struct Sides {
  T before;
  T after;

  // The side that a step in that direction expects to find, and the side that it leaves.
  const T& from(Direction direction) const { return direction == Direction::undo ? after : before; }
  T& from(Direction direction) { return direction == Direction::undo ? after : before; }
  const T& to(Direction direction) const { return direction == Direction::undo ? before : after; }
  T& to(Direction direction) { return direction == Direction::undo ? before : after; }
};

// The two parts that address slides by position never leave the order in which they were made: only the top of a stack
// can be one of them when it is undone or redone.

struct SlideReplaced {
  std::size_t index = 0;
  Sides<Shared<Slide>> slide;
};

// The decks hold only the run of slides that differs, which begins at `first_slide`.
struct DeckReplaced {
  std::size_t first_slide = 0;
  Sides<Shared<Deck>> deck;
};

struct PlacedElement {
  std::size_t index = 0;
  Shared<Element> element;
};

// A side is absent where the element does not exist.
struct ElementChange : Sides<std::optional<PlacedElement>> {
  const std::string& id() const { return (before ? before : after)->element->id; }
};

struct ElementsChanged {
  std::string slide_id;
  std::vector<ElementChange> changes;
};

// One keystroke, or a series of them that were folded into one step.
struct TextSplice {
  std::string slide_id;
  Sides<Shared<Element>> element;
  bool whole = true;  // Nothing else changed the element between the two sides, so they can simply be swapped.
  std::uint64_t position = 0;
  Sides<std::string> text;         // What was removed and what was inserted.
  std::size_t shifts_applied = 0;  // How many of the logged changes of its element's text `position` allows for.

  const std::string& element_id() const { return element.before->id; }
};

struct Batch;
using HistoryPart = std::variant<SlideReplaced, DeckReplaced, ElementsChanged, TextSplice, Batch>;

struct Batch {
  std::vector<HistoryPart> parts;
};

// The smallest part that turns the slide at `index` into `after`: changes of single elements wherever they will do,
// since only those can be undone beneath another author's work.
HistoryPart slide_difference(const Deck& deck, std::size_t index, const Shared<Slide>& after);
HistoryPart deck_difference(const Deck& before, const Deck& after);

void restore_deck_parts(const HistoryPart& part, Direction direction, LiveDeck& deck, Journal& journal);

// Restores the part only where the deck still shows what it expects, so that the step cannot overwrite later work. The
// top of a stack is `checked` only in its text splices, which find their texts by position. The parts of a batch are
// each held to the deck that the ones before them in the step leave, since one may change what another changed. False
// when one does not hold; what was restored before it is then to be taken back. The part learns where the step found
// the elements that it takes away, for the step back to put them there again.
bool restore_unless_overwriting(HistoryPart& part, Direction direction, bool checked, LiveDeck& deck, Journal& journal);

}  // namespace korvelin
