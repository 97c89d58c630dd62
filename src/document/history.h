// Undo and redo, for several authors at once.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>

#include "document/history_stack.h"
#include "document/text_shifts.h"
#include "support/result.h"

namespace korvelin {

// The depths count the entries that the author can step through.
struct HistoryState {
  Revision mark = 0;  // Of the newest undo entry, whoever made it.
  std::size_t redo_depth = 0;
  std::size_t undo_depth = 0;
};

// A request without an author steps through everyone's entries.
class History {
 public:
  HistoryState state(const Origin& origin) const;

  // Adds a change that was just made, and drops what could be redone.
  void push(HistoryEntry entry, Journal& journal);

  // Makes a keystroke part of its author's latest entry, when it types on at the end of that or deletes back into it.
  // Gives the element that the deck should now hold, or none when the keystroke needs an entry of its own.
  std::optional<Shared<Element>> fold(const TextSplice& keystroke, const Origin& origin, Journal& journal);

  // Restores the deck and moves the author's newest entry to the other stack.
  Result<> step(Direction direction, const Origin& origin, LiveDeck& deck, Journal& journal);

  // The entries pushed between these two become one, when there are any. Batches do not nest.
  void begin_batch(Journal& journal);
  void end_batch(const Origin& origin, Revision rev, Journal& journal);

  // Tells where a keystroke changed its text, since a comparison of the texts cannot always tell.
  void note(const TextSplice& keystroke) { shifts_.note(keystroke, Direction::redo); }

  // Due at the start of every request.
  void begin_request() { shifts_.forget_notes(); }
  // Due at the end of every request: moves the stored text positions over what it changed.
  void follow(const DeckEdits& edits, Journal& journal);

 private:
  void clear_redo(Journal& journal);
  void note_splices(const HistoryPart& part, Direction direction);
  bool is_free_to_grow(EntryKey key) const;

  HistoryStack undo_;
  HistoryStack redo_;
  TextShifts shifts_;
  EntryKey last_key_ = 0;
  std::optional<EntryKey> last_key_before_batch_;
  std::optional<Revision> current_splice_rev_;  // Of the splice that the running request made, extended or moved.
};

}  // namespace korvelin
