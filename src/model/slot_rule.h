// How a placeholder finds the slot of its layout that it inherits from. The reader, the writer and the operations all
// find it by this one rule, so that a placeholder shows in the session what its file shows once reopened.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>

namespace korvelin {

// A slot as the mark of a placeholder names it: its type and the index that it states, if any.
template <class Type>
struct SlotName {
  Type type{};
  std::optional<std::uint32_t> idx;
};

struct FoundSlot {
  std::optional<std::size_t> position;  // In the list searched.
  bool ambiguous = false;
};

// An index decides whatever the type, unless several slots share it: then the first of them of the type, else the first
// of them. Without an index, or where no slot has it, the only slot of the type; else the only one of the type that has
// the wanted index, where no index counts as 0. Several such, or none, leave it ambiguous: no slot is found.
template <class Type>
FoundSlot find_slot(std::span<const SlotName<Type>> slots, Type type, std::optional<std::uint32_t> idx) {
  std::optional<std::size_t> by_index, by_index_and_type;
  std::size_t sharing = 0;
  for (std::size_t position = 0; idx && position < slots.size(); ++position) {
    if (slots[position].idx != idx) continue;
    if (sharing++ == 0) by_index = position;
    if (!by_index_and_type && slots[position].type == type) by_index_and_type = position;
  }
  if (by_index) return {sharing > 1 && by_index_and_type ? by_index_and_type : by_index};

  std::optional<std::size_t> of_type, with_wanted_index;
  std::size_t typed = 0, wanted = 0;
  for (std::size_t position = 0; position < slots.size(); ++position) {
    if (slots[position].type != type) continue;
    if (typed++ == 0) of_type = position;
    if (slots[position].idx.value_or(0) == idx.value_or(0) && wanted++ == 0) with_wanted_index = position;
  }
  if (typed == 0) return {};
  if (typed == 1) return {of_type};
  return wanted == 1 ? FoundSlot{with_wanted_index} : FoundSlot{.ambiguous = true};
}

}  // namespace korvelin
