#include "document/history.h"

#include <algorithm>

#include "support/overloaded.h"
#include "support/utf.h"

namespace korvelin {
namespace {

// Whether undoing the part leaves alone whatever was typed into the splice's element after it.
bool spares_typing(const HistoryPart& part, const TextSplice& splice) {
  return match(
      part,  //
      [](const TextSplice&) { return true; },
      [&](const ElementsChanged& changed) {
        return changed.slide_id != splice.slide_id ||
               std::ranges::none_of(changed.changes,
                                    [&](const ElementChange& it) { return it.id() == splice.element_id(); });
      },
      [](const auto&) { return false; });
}

// What the series has inserted once the keystroke has joined it; none when the keystroke does not continue it.
std::optional<std::string> continued_text(const TextSplice& series, const TextSplice& keystroke) {
  const auto& [removed, inserted] = keystroke.text;
  const std::uint64_t end = series.position + utf16_length(series.text.after);
  if (keystroke.position + utf16_length(removed) != end) return std::nullopt;
  if (removed.empty()) return series.text.after + inserted;
  if (!inserted.empty() || keystroke.position < series.position) return std::nullopt;
  return std::string(utf16_substring(series.text.after, 0, keystroke.position - series.position).value_or(""));
}

// Whether the part holds a text splice, whose position follows the later changes of its text.
bool holds_splice(const HistoryPart& part) {
  const auto* batch = std::get_if<Batch>(&part);
  return std::holds_alternative<TextSplice>(part) || (batch && std::ranges::any_of(batch->parts, holds_splice));
}

}  // namespace

HistoryState History::state(const Origin& origin) const {
  const auto depth = [&](const HistoryStack& stack) {
    return origin ? stack.count_of(origin) : stack.entries().size();
  };
  const auto top = undo_.top();
  return {.mark = top ? undo_.at(*top).rev : 0, .redo_depth = depth(redo_), .undo_depth = depth(undo_)};
}

void History::push(HistoryEntry entry, Journal& journal) {
  if (auto* splice = std::get_if<TextSplice>(&entry.part)) {
    splice->shifts_applied = shifts_.follow(*splice);
    journal.assign(current_splice_rev_, entry.rev);
  }
  undo_.put(++last_key_, std::move(entry), journal);
  clear_redo(journal);
}

std::optional<Shared<Element>> History::fold(const TextSplice& keystroke, const Origin& origin, Journal& journal) {
  const EntryKey key = TRY_OPTIONAL(undo_.newest_of(origin));
  // A batch must be one step of its own.
  if (key <= last_key_before_batch_) return std::nullopt;
  const auto* stored = std::get_if<TextSplice>(&undo_.at(key).part);
  if (!stored || stored->slide_id != keystroke.slide_id || stored->element_id() != keystroke.element_id()) {
    return std::nullopt;
  }
  HistoryEntry entry = shifts_.caught_up(undo_.at(key), Direction::undo);
  auto& series = std::get<TextSplice>(entry.part);
  series.text.after = TRY_OPTIONAL(continued_text(series, keystroke));
  if (!is_free_to_grow(key)) return std::nullopt;

  series.whole = series.whole && series.element.after == keystroke.element.before;
  series.element.after = keystroke.element.after;
  entry.clear_up_to = last_key_;
  journal.assign(current_splice_rev_, entry.rev);
  clear_redo(journal);
  undo_.take(key, journal);
  if (series.text.before.empty() && series.text.after.empty()) {
    // No entry is left that could bring back a field which the typing cut in two.
    return series.whole ? series.element.before : series.element.after;
  }
  undo_.put(key, std::move(entry), journal);
  return keystroke.element.after;
}

// The top entry is undone without a check, so nothing may be typed beneath one that would erase it.
bool History::is_free_to_grow(EntryKey key) const {
  const HistoryEntry& entry = undo_.at(key);
  const auto unchecked = undo_.entries().upper_bound(std::max(key, entry.clear_up_to));
  return std::all_of(unchecked, undo_.entries().end(), [&](const auto& above) {
    return spares_typing(above.second->part, std::get<TextSplice>(entry.part));
  });
}

Result<> History::step(Direction direction, const Origin& origin, LiveDeck& deck, Journal& journal) {
  const bool undoing = direction == Direction::undo;
  HistoryStack& source = undoing ? undo_ : redo_;
  const auto key = origin ? source.newest_of(origin) : source.top();
  if (!key && undoing) return refuse(Code::nothing_to_undo, "undo stack is empty");
  if (!key) return refuse(Code::nothing_to_redo, "redo stack is empty");

  Shared<HistoryEntry> entry = source.entries().at(*key);
  const bool types = holds_splice(entry->part);
  if (types) entry = shifts_.caught_up(*entry, direction);
  const std::size_t mark = journal.open();
  if (!restore_unless_overwriting(entry.edit().part, direction, key != source.top(), deck, journal)) {
    journal.roll_back(mark);
    return refuse(Code::undo_conflict,
                  "someone else has changed what this step changed: undoing it would overwrite their work");
  }
  journal.commit();
  if (types) {
    journal.assign(current_splice_rev_, entry->rev);
    note_splices(entry->part, direction);
  }
  source.take(*key, journal);
  (undoing ? redo_ : undo_).put(++last_key_, std::move(entry), journal);
  return {};
}

void History::begin_batch(Journal& journal) { journal.assign(last_key_before_batch_, last_key_); }

void History::end_batch(const Origin& origin, Revision rev, Journal& journal) {
  Batch batch;
  while (undo_.top() > last_key_before_batch_) batch.parts.push_back(undo_.take(*undo_.top(), journal)->part);
  std::ranges::reverse(batch.parts);
  journal.assign(last_key_before_batch_, std::nullopt);
  if (batch.parts.empty()) return;
  // What the batch typed moves with what is typed later, but not with the batch's own change of the text.
  if (std::ranges::any_of(batch.parts, holds_splice)) journal.assign(current_splice_rev_, rev);
  push({origin, rev, std::move(batch)}, journal);
}

void History::follow(const DeckEdits& edits, Journal& journal) {
  for (const SlideEdit& edit : edits.slides) shifts_.record(edit, current_splice_rev_, journal);
  shifts_.forget_notes();
  journal.assign(current_splice_rev_, std::nullopt);
}

void History::note_splices(const HistoryPart& part, Direction direction) {
  if (const auto* splice = std::get_if<TextSplice>(&part)) shifts_.note(*splice, direction);
  if (const auto* batch = std::get_if<Batch>(&part)) {
    for (const HistoryPart& step : batch->parts) note_splices(step, direction);
  }
}

void History::clear_redo(Journal& journal) {
  if (redo_.top()) journal.assign(redo_, {});
}

}  // namespace korvelin
