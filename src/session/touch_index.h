// When each thing in the deck was last changed, which decides whether a request made against an older revision may
// stand.
#pragma once

#include <string_view>

#include "document/deck_change.h"
#include "support/hash.h"

namespace korvelin {

class TouchIndex {
 public:
  void record(const DeckChange& change, Revision rev);

  // Whether anything that `change` touches has changed after the `expected` revision.
  bool conflicts(const DeckChange& change, Revision expected) const;

 private:
  struct SlideTouches {
    Revision whole = 0;     // Added, removed, or changed in more than its elements.
    Revision anything = 0;  // That, or any change of its elements.
    Revision stacking = 0;
    StringMap<Revision> elements;
  };

  bool conflicts(const ElementsChange& change, Revision expected) const;

  StringMap<Revision> deck_members_;
  Revision slide_order_ = 0;
  StringMap<SlideTouches> slides_;
};

}  // namespace korvelin
