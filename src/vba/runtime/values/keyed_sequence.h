// The ordered, hashed list of entries behind Collection and Dictionary.
#pragma once

#include <cstddef>
#include <cstdint>
#include <deque>
#include <memory>
#include <optional>
#include <vector>

#include "vba/runtime/values/variant.h"

namespace korvelin::vba {

class KeyedSequence : public ContainerCell {
 public:
  struct Entry {
    std::optional<Variant> key;
    Variant value;
    std::int64_t rank = 0;  // Rises along the sequence, so that an entry's position is found by bisection.
    std::size_t hash = 0;
  };

  std::int32_t count() const { return static_cast<std::int32_t>(entries_.size()); }

 protected:
  explicit KeyedSequence(CompareMode mode);

  // Only while the sequence is empty.
  void set_mode(CompareMode mode) { mode_ = mode; }

  const std::deque<std::shared_ptr<Entry>>& entries() const { return entries_; }
  // The earliest entry whose key matches, or null.
  Entry* find(const Variant& key) const;
  std::size_t position_of(const Entry& entry) const;

  Fallible<void> insert(std::size_t position, std::optional<Variant> key, Variant value);
  void rekey(Entry& entry, Variant key);
  void erase(std::size_t position);
  void clear();

 private:
  void drop_references() override;
  std::int64_t rank_for(std::size_t position);
  void index(Entry& entry);
  void unindex(const Entry& entry);
  void place(Entry& entry);

  // Open addressing over the keyed entries, so that a lookup touches one slot and the entry it names.
  struct Slot {
    std::size_t hash = 0;
    Entry* entry = nullptr;  // Null ends a probe.
  };

  std::deque<std::shared_ptr<Entry>> entries_;
  std::vector<Slot> slots_;
  std::size_t filled_slots_ = 0;  // Holding an entry, or a mark where one was taken out.
  std::size_t keyed_ = 0;
  CompareMode mode_;
  MemoryCharge charge_;
};

}  // namespace korvelin::vba
