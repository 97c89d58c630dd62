// What a request changed, as an answer reports it under "changed".
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "document/live_deck.h"
#include "document/slide_revisions.h"
#include "json/codec.h"
#include "model/deck_members.h"

namespace korvelin {

// How the ids of a list of slides or elements changed.
struct ListChange {
  std::vector<std::string> removed;
  std::optional<std::vector<std::string>> order;  // All ids, when one was added or those that stayed were reordered.
  bool reordered = false;

  bool only_adds() const { return order && !reordered && removed.empty(); }
};

// A slide that changed in nothing but its elements.
struct ElementsChange : ListChange {
  std::string slide_id;
  Elements put;  // New or changed.
  // For each of `put`, whether it is an element of the slide before whose text stayed as it was. False throughout on a
  // slide whose ids repeat, where the id does not tell which element was which.
  std::vector<bool> kept_text;
};

struct DeckChange : ListChange {
  Revision from = 0;
  std::vector<const DeckMember*> set;  // Both in the byte order of their keys.
  std::vector<const DeckMember*> unset;
  SharedOptional<Deck> deck;          // Holds the values of `set`.
  std::vector<Shared<Slide>> slides;  // New, or changed in more than their elements.
  std::vector<ElementsChange> elements;
  RaisedRevisions revisions;  // Those that rose.
};

// How one slide of DeckEdits::slides changed.
struct SlideOutcome {
  bool whole = false;                      // New, or changed in more than its elements.
  std::optional<ElementsChange> elements;  // Otherwise, none when its elements are equal.
  bool looks_alike = false;                // It draws as it did.
};

// A slide compared as soon as a request replaced it, while what it holds was still fresh in memory. It stands for as
// long as the request leaves both slides as they are.
struct EarlyOutcome {
  Shared<Slide> before;
  Shared<Slide> after;
  SlideOutcome outcome;
};

SlideOutcome compare_slide(const Slide* before, const Slide& after);

// Each slide is compared once, for both the report and the revisions; one compared early is not compared again.
std::vector<SlideOutcome> compare_slides(const DeckEdits& edits, std::vector<EarlyOutcome> early);

// None when the JSON form of the deck is what it was.
std::optional<DeckChange> describe_change(const DeckEdits& edits, std::vector<SlideOutcome> outcomes, const Deck& deck,
                                          RaisedRevisions revisions);

template <>
struct json::Codec<DeckChange> {
  static void write(Writer& out, const DeckChange& change);
};

}  // namespace korvelin
