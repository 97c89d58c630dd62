#include "pptx/read/shapes/placeholder_list.h"

#include "pptx/read/part_context.h"
#include "pptx/read/read_state.h"
#include "pptx/read/shapes/nodes.h"
#include "support/hash.h"

namespace korvelin::pptx {

void PlaceholderList::add(PlaceholderTemplate slot) {
  const std::size_t position = templates_.size();
  if (slot.idx) by_index_[*slot.idx].add(position);
  by_type_[slot.type].add(position);
  by_type_and_index_[{slot.type, slot.idx.value_or(0)}].add(position);
  templates_.push_back(std::move(slot));
}

PlaceholderList::Match PlaceholderList::find(PlaceholderType type, std::optional<std::uint32_t> idx) const {
  if (const Positions* shared = idx ? find_value(by_index_, *idx) : nullptr) {
    const Positions* of_type = shared->count > 1 ? find_value(by_type_and_index_, std::pair{type, *idx}) : nullptr;
    return {&templates_[(of_type ? of_type : shared)->first]};
  }
  const Positions* positions = find_value(by_type_, type);
  if (!positions) return {};
  if (positions->count > 1) positions = find_value(by_type_and_index_, std::pair{type, idx.value_or(0)});
  if (!positions || positions->count > 1) return {.ambiguous = true};
  return {&templates_[positions->first]};
}

std::optional<Transform> PlaceholderCandidates::transform() const {
  for (const PlaceholderTemplate* slot : templates) {
    if (slot->transform) return slot->transform;
  }
  return std::nullopt;
}

PlaceholderCandidates find_placeholder_candidates(const PartContext& context, xml::Node mark) {
  using Match = PlaceholderList::Match;
  const PlaceholderType type = placeholder_type(mark);
  const Match on_layout = context.layout ? context.layout->placeholders.find(type, placeholder_index(mark)) : Match{};
  Match on_master = context.master ? context.master->placeholders.find(type, std::nullopt) : Match{};
  // Masters have no subtitle: a subtitle takes after the master's body, as it takes the body's text styles. Where the
  // body is not one, the subtitle goes on without it.
  if (context.master && type == PlaceholderType::subtitle && !on_master.found && !on_master.ambiguous) {
    on_master.found = context.master->placeholders.find(PlaceholderType::body, std::nullopt).found;
  }
  if (on_layout.ambiguous || on_master.ambiguous) return {.ambiguous = true};
  std::vector templates{on_layout.found, on_master.found};
  std::erase(templates, nullptr);
  return {std::move(templates)};
}

}  // namespace korvelin::pptx
