// Keeps the positions of text splices in the history right as their texts change.
//
// Moving every splice at every keystroke would cost as much as the history is long. So the changes of each element's
// text are logged, and a splice catches up with them when it is next needed.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "document/history_stack.h"
#include "model/text/splice.h"
#include "support/hash.h"

namespace korvelin {

class TextShifts {
 public:
  // Begins to log the text of the splice's element, if nothing has yet, and gives the length of that log.
  std::size_t follow(const TextSplice& splice);

  // Logs the followed texts that changed. The entry with the revision `made_by` describes that change itself.
  void record(const SlideEdit& edit, std::optional<Revision> made_by, Journal& journal);

  // The entry, waiting for a step in that direction, with the positions of its text splices in the present text.
  HistoryEntry caught_up(HistoryEntry entry, Direction direction) const;

 private:
  struct Shift {
    TextDifference change;
    std::optional<Revision> made_by;
  };

  // `movable`: no other splice of the same step comes between this one and the present text.
  void catch_up(TextSplice& splice, Revision step, Direction direction, bool movable) const;

  StringMap<StringMap<std::vector<Shift>>> logs_;  // By slide, then by element.
};

}  // namespace korvelin
