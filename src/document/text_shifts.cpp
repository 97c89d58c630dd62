#include "document/text_shifts.h"

#include <limits>
#include <set>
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
  if (auto* splice = std::get_if<TextSplice>(&entry.part)) catch_up(*splice, entry.rev, direction, true);
  auto* batch = std::get_if<Batch>(&entry.part);
  if (!batch) return entry;
  // The log knows a text only as the whole batch left it. Of several splices into one text, only the one nearest to
  // that moves with the later changes; the others could move only as that one moved back, and give way.
  std::set<std::pair<std::string_view, std::string_view>> texts;
  for (std::size_t step = 0; step < batch->parts.size(); ++step) {
    const std::size_t index = direction == Direction::undo ? batch->parts.size() - 1 - step : step;
    if (auto* splice = std::get_if<TextSplice>(&batch->parts[index])) {
      catch_up(*splice, entry.rev, direction, texts.emplace(splice->slide_id, splice->element_id()).second);
    }
  }
  return entry;
}

void TextShifts::catch_up(TextSplice& splice, Revision step, Direction direction, bool movable) const {
  const std::vector<Shift>& log = logs_.at(splice.slide_id).at(splice.element_id());
  const std::uint64_t length = utf16_length(splice.text.from(direction));
  for (const auto& [change, made_by] : std::span(log).subspan(splice.shifts_applied)) {
    if (made_by == step) continue;
    if (!movable) {
      splice.position = out_of_reach;
    } else if (splice.position >= change.old_end) {
      splice.position = splice.position - change.old_end + change.new_end;
    } else if (splice.position + length > change.start) {
      splice.position = out_of_reach;
    }
  }
  splice.shifts_applied = log.size();
}

}  // namespace korvelin
