// The editing state of one session: the deck with its history, its media and the counters of its ids.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "document/deck_change.h"
#include "document/history.h"
#include "document/id_counters.h"
#include "document/media_store.h"
#include "document/source_package.h"
#include "support/function_ref.h"
#include "support/result.h"

namespace korvelin {

enum class Folding : std::uint8_t { allowed, never };

// References into the deck last until the next commit; hold a `Shared` value to keep one longer.
class Document {
 public:
  Document() = default;
  // A deck that was read from a package with these parts.
  explicit Document(Deck deck, const std::vector<std::string>& source_parts = {}, SourcePictures source_pictures = {});
  // A deck that was read from `source`, whose pictures `source_pictures` reads.
  Document(Deck deck, std::shared_ptr<const OpenedPackage> source, SourcePictures source_pictures);
  // Neither may happen during a transaction.
  Document(Document&&) = default;
  Document& operator=(Document&&) = default;

  bool has_deck() const { return open_.has_value(); }
  Revision rev() const { return open_ ? deck().rev : 0; }

  // Starts over with a new deck and no history, media or package. The ids go on counting.
  void start(Deck deck);

  // Null unless the deck was opened from a package.
  const OpenedPackage* source() const { return source_.get(); }
  // For another document of the same package, which reads nothing of it again.
  std::shared_ptr<const OpenedPackage> shared_source() const { return source_; }

  // The author of the changes that follow.
  void set_origin(Origin origin) { origin_ = std::move(origin); }

  std::string new_id(IdKind kind) { return ids_.next(kind, journal_); }
  std::string new_element_id(const std::string& slide_id) { return ids_.next(slide_id, MemberKind::element, journal_); }
  std::string new_group_id(const std::string& slide_id) { return ids_.next(slide_id, MemberKind::group, journal_); }

  const MediaStore& media() const { return media_; }
  std::string add_media(MediaRole role, media::FileType type, Bytes data);
  std::string intern_media(MediaRole role, media::FileType type, Bytes data);
  void set_media_duration(std::string media_id, std::uint32_t milliseconds);

  const CopyOrigins& copy_origins() const { return copy_origins_; }
  void note_copy_origin(const std::string& copy_id, const std::string& source_id);

  // Everything from here on needs a deck.

  const Deck& deck() const { return *open_->deck; }
  const Slide& slide(std::size_t index) const { return *deck().slides[index]; }
  std::optional<std::size_t> slide_index(std::string_view id) const { return open_->deck.slide_index(id); }
  SlideRevisions slide_revisions() const { return open_->revisions.of(deck()); }

  // Each is one undo step and raises the revision, even when nothing differs. The history keeps only what does.
  void commit_slide(std::size_t index, Shared<Slide> slide);
  void commit_deck(Deck deck);

  // `splice` starts from the element at these positions.
  void commit_splice(std::size_t slide_index, std::size_t element_index, TextSplice splice, Folding folding);

  // Makes all that `steps` commits one undo step and one revision, or takes it all back when it refuses.
  Result<> commit_batch(FunctionRef<Result<>()> steps);

  Result<> history_step(Direction direction);
  HistoryState history_state() const { return open_->history.state(origin_); }

  // Tells that a request has just replaced the slide `before` by `after`, so that they are compared while what they
  // hold is fresh in memory rather than in a pass over all slides at the end of the request.
  void compare_early(const Shared<Slide>& before, const Shared<Slide>& after);

  // These two enclose every request. The second brings the slide revisions and the history's text positions up to date.
  void begin_request();
  std::optional<DeckChange> end_request();

 private:
  friend class Transaction;

  struct OpenDeck {
    explicit OpenDeck(Deck deck) : deck(std::move(deck)), revisions(*this->deck) {}

    LiveDeck deck;
    RevisionTracker revisions;
    History history;
  };

  void raise_rev();
  void checkpoint(HistoryPart part);

  std::optional<OpenDeck> open_;
  std::vector<EarlyOutcome> early_outcomes_;  // Of this request.
  Origin origin_;
  IdCounters ids_;
  MediaStore media_;
  std::shared_ptr<const OpenedPackage> source_;
  CopyOrigins copy_origins_;
  Journal journal_;
};

// Unless it is committed, takes back everything done to the document during its life: the deck, the history, the
// revisions, the ids and the media. Its cost follows the change, not the deck. Transactions nest.
class Transaction {
 public:
  explicit Transaction(Document& document) : journal_(&document.journal_), mark_(journal_->open()) {}
  Transaction(const Transaction&) = delete;
  Transaction& operator=(const Transaction&) = delete;
  ~Transaction() { roll_back(); }

  // Whichever of the two comes first ends the transaction.
  void commit() {
    if (journal_) std::exchange(journal_, nullptr)->commit();
  }
  void roll_back() {
    if (journal_) std::exchange(journal_, nullptr)->roll_back(mark_);
  }

 private:
  Journal* journal_;
  std::size_t mark_;
};

}  // namespace korvelin
