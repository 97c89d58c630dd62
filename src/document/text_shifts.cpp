#include "document/text_shifts.h"

#include <limits>
#include <map>
#include <span>
#include <utility>

#include "model/lookup.h"
#include "support/utf.h"

namespace korvelin {
namespace {

// The position of a splice whose own text was edited: no text reaches it, so stepping over it is a conflict.
constexpr std::uint64_t out_of_reach = std::numeric_limits<std::int64_t>::max();

const RichText* text_of(const Slide& slide, std::string_view element_id) {
  const Element* element = find_by_id(slide.elements, element_id);
  return element ? element->as<RichText>() : nullptr;
}

// The lengths of what a splice finds and what it leaves, measured once for all the changes that it is moved past.
struct SpliceLengths {
  std::uint64_t found = 0, left = 0;
};

// Moves the splice past a later change of its text, and gives that change as it would have been made in the text that
// the splice leaves. None where the two overlap, and the splice can no longer be found; nor can those that come after
// it.
std::optional<TextDifference> move_past(TextSplice& splice, SpliceLengths lengths, const TextDifference& change) {
  const std::uint64_t start = splice.position;
  const std::uint64_t end = start + lengths.found;
  if (start == out_of_reach) return std::nullopt;
  if (start >= change.old_end) {
    splice.position = start - change.old_end + change.new_end;
    return change;
  }
  if (end > change.start) {
    splice.position = out_of_reach;
    return std::nullopt;
  }
  const auto moved = [&](std::uint64_t at) { return at - end + start + lengths.left; };
  return TextDifference{
      .start = moved(change.start), .old_end = moved(change.old_end), .new_end = moved(change.new_end)};
}

}  // namespace

bool describes(const TextDifference& change, std::string_view before, std::string_view after) {
  const std::uint64_t before_length = utf16_length(before), after_length = utf16_length(after);
  if (change.old_end > before_length || change.new_end > after_length ||
      before_length - change.old_end != after_length - change.new_end) {
    return false;
  }
  const auto head = [&](std::string_view text) { return utf16_substring(text, 0, change.start); };
  const auto tail = [&](std::string_view text, std::uint64_t from, std::uint64_t length) {
    return utf16_substring(text, from, length - from);
  };
  const auto old_head = head(before), old_tail = tail(before, change.old_end, before_length);
  return old_head && old_tail && old_head == head(after) && old_tail == tail(after, change.new_end, after_length);
}

std::size_t TextShifts::follow(const TextSplice& splice) { return logs_[splice.slide_id][splice.element_id()].size(); }

void TextShifts::record(const SlideEdit& edit, std::optional<Revision> made_by, Journal& journal) {
  auto* logs = find_value(logs_, edit.after->id);
  if (!logs || !edit.before) return;
  const Slide& before = **edit.before;
  for (std::size_t index = 0; index < edit.after->elements.size(); ++index) {
    const Shared<Element>& element = edit.after->elements[index];
    if (index < before.elements.size() && same(element, before.elements[index])) continue;
    const auto* rich = element->as<RichText>();
    auto* log = find_value(*logs, element->id);
    // Of elements that share an id, splices reach only the first.
    if (!rich || !log || rich != text_of(*edit.after, element->id)) continue;
    const RichText* old = text_of(before, element->id);
    if (!old || old->text == rich->text) continue;
    log->push_back({change_of(edit.after->id, element->id, old->text, rich->text), made_by});
    journal.on_rollback([log] { log->pop_back(); });
  }
}

void TextShifts::note(const TextSplice& splice, Direction direction) {
  const TextDifference change{
      .start = splice.position,
      .old_end = splice.position + utf16_length(splice.text.from(direction)),
      .new_end = splice.position + utf16_length(splice.text.to(direction)),
  };
  const auto [noted, is_new] = noted_[splice.slide_id].try_emplace(splice.element_id(), change);
  if (!is_new) noted->second = std::nullopt;
}

TextDifference TextShifts::change_of(std::string_view slide_id, std::string_view element_id, std::string_view before,
                                     std::string_view after) const {
  const auto* slide = find_value(noted_, slide_id);
  const auto* noted = slide ? find_value(*slide, element_id) : nullptr;
  if (noted && *noted && describes(**noted, before, after)) return **noted;
  return text_splice_diff(before, after);
}

HistoryEntry TextShifts::caught_up(HistoryEntry entry, Direction direction) const {
  if (auto* splice = std::get_if<TextSplice>(&entry.part)) catch_up(std::span(&splice, 1), entry.rev, direction);
  auto* batch = std::get_if<Batch>(&entry.part);
  if (!batch) return entry;
  // The splices of each text, in the order in which the step meets them.
  std::map<std::pair<std::string_view, std::string_view>, std::vector<TextSplice*>> texts;
  for (std::size_t step = 0; step < batch->parts.size(); ++step) {
    const std::size_t index = direction == Direction::undo ? batch->parts.size() - 1 - step : step;
    if (auto* splice = std::get_if<TextSplice>(&batch->parts[index])) {
      texts[{splice->slide_id, splice->element_id()}].push_back(splice);
    }
  }
  for (const auto& [text, splices] : texts) catch_up(splices, entry.rev, direction);
  return entry;
}

// The splices of one step are all made in one request, so they allow for the same changes of their text.
void TextShifts::catch_up(std::span<TextSplice* const> splices, Revision step, Direction direction) const {
  const std::vector<Shift>& log = logs_.at(splices.front()->slide_id).at(splices.front()->element_id());
  std::vector<SpliceLengths> lengths;
  lengths.reserve(splices.size());
  for (const TextSplice* splice : splices) {
    lengths.push_back({utf16_length(splice->text.from(direction)), utf16_length(splice->text.to(direction))});
  }
  for (const auto& [logged, made_by] : std::span(log).subspan(splices.front()->shifts_applied)) {
    if (made_by == step) continue;
    // Each splice finds the text as the ones before it leave it, so the change passes through them to reach it.
    std::optional<TextDifference> change = logged;
    for (std::size_t index = 0; index < splices.size(); ++index) {
      if (change) {
        change = move_past(*splices[index], lengths[index], *change);
      } else {
        splices[index]->position = out_of_reach;
      }
    }
  }
  for (TextSplice* splice : splices) splice->shifts_applied = log.size();
}

}  // namespace korvelin
