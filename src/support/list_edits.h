// Edits of a vector by position.
#pragma once

#include <cstddef>
#include <type_traits>
#include <utility>
#include <vector>

namespace korvelin {

template <class T>
void insert_item(std::vector<T>& items, std::size_t index, std::type_identity_t<T> item) {
  items.insert(items.begin() + static_cast<std::ptrdiff_t>(index), std::move(item));
}

template <class T>
T take_item(std::vector<T>& items, std::size_t index) {
  T item = std::move(items[index]);
  items.erase(items.begin() + static_cast<std::ptrdiff_t>(index));
  return item;
}

// The item ends up at `to`.
template <class T>
void move_item(std::vector<T>& items, std::size_t from, std::size_t to) {
  insert_item(items, to, take_item(items, from));
}

}  // namespace korvelin
