// Finds slides or elements by id without walking their list.
#pragma once

#include <algorithm>
#include <cstddef>
#include <numeric>
#include <optional>
#include <string_view>
#include <utility>
#include <vector>

#include "support/shared.h"

namespace korvelin {

// Holds only positions, so it stays right for any list that has the same ids in the same order.
template <class T>
class IdIndex {
 public:
  using Items = std::vector<Shared<T>>;

  explicit IdIndex(const Items& items) : positions_(items.size()) {
    std::iota(positions_.begin(), positions_.end(), std::size_t{0});
    std::ranges::sort(positions_, {},
                      [&](std::size_t position) { return std::pair(id_in(items)(position), position); });
  }

  // The first item with that id.
  std::optional<std::size_t> find(const Items& items, std::string_view id) const {
    const auto position = std::ranges::lower_bound(positions_, id, {}, id_in(items));
    if (position == positions_.end() || items[*position]->id != id) return std::nullopt;
    return *position;
  }

  bool has_repeats(const Items& items) const {
    return std::ranges::adjacent_find(positions_, {}, id_in(items)) != positions_.end();
  }

 private:
  static auto id_in(const Items& items) {
    return [&items](std::size_t position) { return std::string_view(items[position]->id); };
  }

  std::vector<std::size_t> positions_;
};

}  // namespace korvelin
