// Finds slides or elements by id without walking their list.
#pragma once

#include <bit>
#include <cstddef>
#include <cstdint>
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

// Finds where the very same object stands in a list, without reading any of the objects, so that a pass over two
// versions of a long list reads only what changed.
template <class T>
class PlaceIndex {
 public:
  using Items = std::vector<Shared<T>>;

  explicit PlaceIndex(const Items& items)
      : slots_(std::bit_ceil(2 * items.size() + 1)), shift_(64 - std::bit_width(slots_.size() - 1)) {
    for (std::size_t position = 0; position < items.size(); ++position) {
      Slot& slot = slots_[slot_for(items[position].get())];
      if (!slot.object) slot = {items[position].get(), position};
    }
  }

  // The first place of the object.
  std::optional<std::size_t> find(const Shared<T>& item) const {
    const Slot& slot = slots_[slot_for(item.get())];
    return slot.object ? std::optional(slot.position) : std::nullopt;
  }

 private:
  struct Slot {
    const T* object = nullptr;
    std::size_t position = 0;
  };

  std::size_t slot_for(const T* object) const {
    const std::size_t mask = slots_.size() - 1;
    // The high bits of a product, since the low bits of an address are the same for every object.
    std::size_t slot =
        shift_ >= 64 ? 0 : (std::uint64_t{reinterpret_cast<std::uintptr_t>(object)} * 0x9e3779b97f4a7c15ULL) >> shift_;
    while (slots_[slot].object && slots_[slot].object != object) slot = (slot + 1) & mask;
    return slot;
  }

  std::vector<Slot> slots_;
  int shift_;
};

}  // namespace korvelin
