// Finds slides or elements by id without walking their list.
#pragma once

#include <bit>
#include <cstddef>
#include <optional>
#include <string_view>
#include <vector>

#include "support/hash.h"
#include "support/shared.h"

namespace korvelin {

// A hash table of nothing but positions: it is built with one allocation, and stays right for any list that has the
// same ids in the same order.
template <class T>
class IdIndex {
 public:
  using Items = std::vector<Shared<T>>;

  explicit IdIndex(const Items& items) : slots_(std::bit_ceil(2 * items.size() + 1)) {
    for (std::size_t position = 0; position < items.size(); ++position) {
      auto& slot = slots_[slot_for(items, items[position]->id)];
      has_repeats_ = has_repeats_ || slot.has_value();
      if (!slot) slot = position;
    }
  }

  // The first item with that id.
  std::optional<std::size_t> find(const Items& items, std::string_view id) const { return slots_[slot_for(items, id)]; }

  bool has_repeats() const { return has_repeats_; }

 private:
  // The slot that holds the id, or the free one where it belongs.
  std::size_t slot_for(const Items& items, std::string_view id) const {
    const std::size_t mask = slots_.size() - 1;
    std::size_t slot = StringHash{}(id)&mask;
    while (slots_[slot] && items[*slots_[slot]]->id != id) slot = (slot + 1) & mask;
    return slot;
  }

  std::vector<std::optional<std::size_t>> slots_;
  bool has_repeats_ = false;
};

}  // namespace korvelin
