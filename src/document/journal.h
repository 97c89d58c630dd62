// Records how to take back each change to a document, so that a rollback costs what the change cost.
#pragma once

#include <cstddef>
#include <functional>
#include <type_traits>
#include <utility>
#include <vector>

namespace korvelin {

// Nothing is recorded outside a transaction. Steps may refer to the document's members, so a document must not move
// while one is open.
class Journal {
 public:
  template <class Step>
  void on_rollback(Step&& step) {
    if (depth_ > 0) steps_.emplace_back(std::forward<Step>(step));
  }

  template <class T>
  void assign(T& target, std::type_identity_t<T> value) {
    on_rollback([&target, old = std::exchange(target, std::move(value))]() mutable { target = std::move(old); });
  }

  template <class Map>
  void assign(Map& map, const typename Map::key_type& key, typename Map::mapped_type value) {
    const auto [entry, is_new] = map.try_emplace(key, value);
    if (is_new) return on_rollback([&map, key] { map.erase(key); });
    on_rollback([&map, key, old = std::exchange(entry->second, std::move(value))] { map.insert_or_assign(key, old); });
  }

  // Transactions nest; each is known by the mark that `open` gave.
  std::size_t open() {
    ++depth_;
    return steps_.size();
  }

  void commit() {
    if (--depth_ == 0) steps_.clear();
  }

  void roll_back(std::size_t mark) {
    for (; steps_.size() > mark; steps_.pop_back()) steps_.back()();
    --depth_;
  }

 private:
  std::vector<std::function<void()>> steps_;
  std::size_t depth_ = 0;
};

}  // namespace korvelin
