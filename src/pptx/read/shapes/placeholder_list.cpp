/*
 * Stores the placeholder templates of a page and works out which of them a shape inherits from,
 * layout before master.
 */
#include "pptx/read/shapes/placeholder_list.h"

#include "pptx/read/part_context.h"
#include "pptx/read/read_state.h"
#include "pptx/read/shapes/nodes.h"

namespace korvelin::pptx {

void PlaceholderList::add(PlaceholderTemplate slot) {
  // The name is copied before the slot is moved. Both vectors must grow together, because find
  // uses a position in names_ as an index into templates_.
  names_.push_back({slot.type, slot.idx});
  templates_.push_back(std::move(slot));
}

PlaceholderList::Match PlaceholderList::find(PlaceholderType type, std::optional<std::uint32_t> idx) const {
  const FoundSlot slot = find_slot(std::span<const SlotName<PlaceholderType>>(names_), type, idx);
  // This points into templates_, so a later add that reallocates would invalidate it.
  return {slot.position ? &templates_[*slot.position] : nullptr, slot.ambiguous};
}

std::optional<Transform> PlaceholderCandidates::transform() const {
  // The layout's transform wins; a template without one passes the question on to the master's.
  for (const PlaceholderTemplate* slot : templates) {
    if (slot->transform) return slot->transform;
  }
  return std::nullopt;
}

PlaceholderCandidates find_placeholder_candidates(const PartContext& context, xml::Node mark) {
  using Match = PlaceholderList::Match;
  const PlaceholderType type = placeholder_type(mark);
  const Match on_layout = context.layout ? context.layout->placeholders.find(type, placeholder_index(mark)) : Match{};
  // The index counts on the layout only, as the master is searched by type alone.
  Match on_master = context.master ? context.master->placeholders.find(type, std::nullopt) : Match{};
  // Masters have no subtitle: a subtitle takes after the master's body, as it takes the body's text styles. Where the
  // body is not one, the subtitle goes on without it.
  if (context.master && type == PlaceholderType::subtitle && !on_master.found && !on_master.ambiguous) {
    on_master.found = context.master->placeholders.find(PlaceholderType::body, std::nullopt).found;
  }
  if (on_layout.ambiguous || on_master.ambiguous) return {.ambiguous = true};
  std::vector templates{on_layout.found, on_master.found};
  // transform() dereferences every entry, so no null may remain.
  std::erase(templates, nullptr);
  return {std::move(templates)};
}

}  // namespace korvelin::pptx
