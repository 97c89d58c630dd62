/*
 * Applies changes to the open deck and records them for undo, with one journal passed along so
 * that an enclosing Transaction can take them back. A commit raises the revision and gives the
 * history a part worked out against the deck as it stood. begin_request starts the watch on edits,
 * and end_request turns those edits into moved text positions, slide revisions and the reported
 * change.
 */
#include "document/document.h"

#include <utility>

namespace korvelin {

// Members initialise in the order of their declaration, so ids_ reads the deck that open_ already
// owns; the argument has been moved from by then.
Document::Document(Deck deck, const std::vector<std::string>& source_parts, SourcePictures source_pictures)
    : open_(std::move(deck)),
      ids_(*open_->deck),
      media_(std::make_shared<const SourcePartNames>(
                 std::vector<std::string_view>(source_parts.begin(), source_parts.end())),
             std::move(source_pictures)) {}

// The store shares the names that the package read once, for as long as the package lives.
Document::Document(Deck deck, std::shared_ptr<const OpenedPackage> source, SourcePictures source_pictures)
    : open_(std::move(deck)),
      ids_(*open_->deck),
      media_(std::shared_ptr<const SourcePartNames>(source, &source->part_names), std::move(source_pictures)),
      source_(std::move(source)) {}

void Document::start(Deck deck) {
  journal_.assign(open_, OpenDeck(std::move(deck)));
  media_.clear(journal_);
  journal_.assign(source_, nullptr);
}

std::string Document::add_media(MediaRole role, media::FileType type, Bytes data) {
  return media_.add(role, type, std::move(data), journal_);
}

std::string Document::intern_media(MediaRole role, media::FileType type, Bytes data) {
  return media_.intern(role, type, std::move(data), journal_);
}

void Document::set_media_duration(std::string media_id, std::uint32_t milliseconds) {
  media_.record_length(std::move(media_id), milliseconds);
}

// Keeps chains flat: with b noted as a copy of a, noting c as a copy of b stores a for c.
void Document::note_copy_origin(const std::string& copy_id, const std::string& source_id) {
  const std::string* root = find_value(copy_origins_, source_id);
  journal_.assign(copy_origins_, copy_id, root ? *root : source_id);
}

void Document::commit_slide(std::size_t index, Shared<Slide> slide) {
  // Must precede put_slide, since the difference is taken against the slide still in the deck.
  checkpoint(slide_difference(deck(), index, slide));
  open_->deck.put_slide(index, std::move(slide), journal_);
}

void Document::commit_deck(Deck deck) {
  checkpoint(deck_difference(this->deck(), deck));
  open_->deck.put_deck(std::move(deck), journal_);
}

void Document::commit_splice(std::size_t slide_index, std::size_t element_index, TextSplice splice, Folding folding) {
  open_->history.note(splice);
  const auto folded = folding == Folding::allowed ? open_->history.fold(splice, origin_, journal_) : std::nullopt;
  Slide edited = slide(slide_index);
  // Folding may give back an earlier element: typing a letter and deleting it empties the series,
  // which then leaves no entry.
  edited.elements[element_index] = folded.value_or(splice.element.after);
  open_->deck.put_slide(slide_index, std::move(edited), journal_);
  // A folded keystroke is already part of an existing entry, so only the revision rises.
  folded ? raise_rev() : checkpoint(std::move(splice));
}

Result<> Document::commit_batch(FunctionRef<Result<>()> steps) {
  Transaction transaction(*this);
  const Revision start = rev();
  open_->history.begin_batch(journal_);
  // A refusal returns here, and the transaction's destructor rolls everything back.
  TRY(steps());
  // Three commits from revision 7 reach 10; this sets 8, which end_batch then reads for the joined
  // entry.
  if (rev() != start) open_->deck.set_rev(start + 1, journal_);
  open_->history.end_batch(origin_, rev(), journal_);
  transaction.commit();
  return {};
}

Result<> Document::history_step(Direction direction) {
  TRY(open_->history.step(direction, origin_, open_->deck, journal_));
  raise_rev();
  return {};
}

void Document::compare_early(const Shared<Slide>& before, const Shared<Slide>& after) {
  if (same(before, after)) return;
  early_outcomes_.push_back({before, after, compare_slide(before.get(), *after)});
}

void Document::begin_request() {
  early_outcomes_.clear();
  if (open_) {
    open_->deck.watch();
    open_->history.begin_request();
  }
}

std::optional<DeckChange> Document::end_request() {
  const DeckEdits edits = open_->deck.take_edits();
  open_->history.follow(edits, journal_);
  std::vector<SlideOutcome> outcomes = compare_slides(edits, std::exchange(early_outcomes_, {}));
  std::vector<bool> alike;
  alike.reserve(outcomes.size());
  // Collected before the outcomes are moved into the report below.
  for (const SlideOutcome& outcome : outcomes) alike.push_back(outcome.looks_alike);
  RaisedRevisions revisions = open_->revisions.advance(edits, alike, deck(), journal_);
  return describe_change(edits, std::move(outcomes), deck(), std::move(revisions));
}

void Document::raise_rev() { open_->deck.set_rev(rev() + 1, journal_); }

void Document::checkpoint(HistoryPart part) {
  // Comes first because the entry carries the raised revision.
  raise_rev();
  open_->history.push({origin_, rev(), std::move(part)}, journal_);
}

}  // namespace korvelin
