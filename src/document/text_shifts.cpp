#include "document/text_shifts.h"

#include <limits>
#include <span>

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
    log->push_back({text_splice_diff(old->text, rich->text), made_by});
    journal.on_rollback([log] { log->pop_back(); });
  }
}

HistoryEntry TextShifts::caught_up(HistoryEntry entry, Direction direction) const {
  auto& splice = std::get<TextSplice>(entry.part);
  const std::vector<Shift>& log = logs_.at(splice.slide_id).at(splice.element_id());
  const std::uint64_t length = utf16_length(splice.text.from(direction));
  for (const auto& [change, made_by] : std::span(log).subspan(entry.shifts_applied)) {
    if (made_by == entry.rev) continue;
    if (splice.position >= change.old_end) {
      splice.position = splice.position - change.old_end + change.new_end;
    } else if (splice.position + length > change.start) {
      splice.position = out_of_reach;
    }
  }
  entry.shifts_applied = log.size();
  return entry;
}

}  // namespace korvelin
