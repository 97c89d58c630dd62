// A number for each slide that rises whenever what the slide shows may have changed, so that a host knows what to draw
// again.
#pragma once

#include <map>
#include <string>
#include <utility>
#include <vector>

#include "document/live_deck.h"
#include "support/hash.h"

namespace korvelin {

// By slide id. Slides at revision 0 are left out.
using SlideRevisions = std::map<std::string, Revision>;
// Slide ids with their new numbers, in byte order of the ids.
using RaisedRevisions = std::vector<std::pair<std::string, Revision>>;

class RevisionTracker {
 public:
  explicit RevisionTracker(const Deck& deck);

  SlideRevisions of(const Deck& deck) const;

  // Gives the numbers that rose. `alike` tells for each of the edited slides whether it draws as it did.
  RaisedRevisions advance(const DeckEdits& edits, const std::vector<bool>& alike, const Deck& deck, Journal& journal);

 private:
  StringMap<Revision> revisions_;  // Entries outlive their slides, which an undo may bring back.
};

}  // namespace korvelin
