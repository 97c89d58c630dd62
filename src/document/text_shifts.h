// Keeps the positions of text splices in the history right as their texts change.
//
// Moving every splice at every keystroke would cost as much as the history is long. So the changes of each element's
// text are logged, and a splice catches up with them when it is next needed.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "document/history_stack.h"
#include "model/text/splice.h"
#include "support/hash.h"

namespace korvelin {

// Whether the change turns `before` into `after`, whatever it inserts.
bool describes(const TextDifference& change, std::string_view before, std::string_view after);

class TextShifts {
 public:
  // Begins to log the text of the splice's element, if nothing has yet, and gives the length of that log.
  std::size_t follow(const TextSplice& splice);

  // Tells where a splice of this request, in that direction, changed its element's text. The log then holds the change
  // as it was made, rather than as a comparison of the texts would guess it: "the cat " typed before "the " looks like
  // "cat the " typed after it.
  void note(const TextSplice& splice, Direction direction);

  // Logs the followed texts that changed. The entry with the revision `made_by` describes that change itself.
  void record(const SlideEdit& edit, std::optional<Revision> made_by, Journal& journal);
  // Due once a request has been recorded, or refused.
  void forget_notes() { noted_.clear(); }

  // The entry, waiting for a step in that direction, with the positions of its text splices in the present text.
  HistoryEntry caught_up(HistoryEntry entry, Direction direction) const;

 private:
  struct Shift {
    TextDifference change;
    std::optional<Revision> made_by;
  };

  // Splices of one step into one text, in the order in which the step meets them.
  void catch_up(std::span<TextSplice* const> splices, Revision step, Direction direction) const;

  // How the text changed between these two, by what was noted of it or else by comparing them.
  TextDifference change_of(std::string_view slide_id, std::string_view element_id, std::string_view before,
                           std::string_view after) const;

  StringMap<StringMap<std::vector<Shift>>> logs_;  // By slide, then by element.
  // Of the request that runs, by slide, then by element; none for an element that more than one splice changed.
  StringMap<StringMap<std::optional<TextDifference>>> noted_;
};

}  // namespace korvelin
