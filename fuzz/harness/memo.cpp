/*
 * Two stores keyed by digests, which take their memory on construction and do not grow. One is a
 * hash table of digests alone, the other a buffer that texts fill from front to back. Each makes
 * room by forgetting everything at once.
 */
#include "fuzz/harness/memo.h"

#include <algorithm>
#include <functional>

#include "support/hash.h"

namespace korvelin::fuzz {

Digest::Digest(std::string_view text)
    : fnv(fnv1a(text)), hash(std::hash<std::string_view>{}(text)), size(text.size()) {}

DigestSet::DigestSet(std::size_t capacity_bits) : slots_(std::size_t{1} << capacity_bits) {}

// Linear probing from the slot of the hash; an empty slot ends the search.
std::size_t DigestSet::free_slot(const Digest& digest) const {
  // The number of slots is a power of two, so the mask does the work of a remainder and wraps the
  // probe at the end.
  const std::size_t mask = slots_.size() - 1;
  std::size_t slot = digest.hash & mask;
  while (slots_[slot] != Digest() && slots_[slot] != digest) slot = (slot + 1) & mask;
  return slot;
}

bool DigestSet::contains(const Digest& digest) const { return slots_[free_slot(digest)] == digest; }

void DigestSet::insert(const Digest& digest) {
  if (contains(digest)) return;
  // Keeping half the slots empty ends every probe. With 20 bits, the 524,289th digest clears the
  // table and is counted as its first.
  if (++count_ > slots_.size() / 2) {
    std::ranges::fill(slots_, Digest());
    count_ = 1;
  }
  slots_[free_slot(digest)] = digest;
}

TextMemo::TextMemo(std::size_t bytes, std::size_t entries)
    : bytes_(std::make_unique_for_overwrite<char[]>(bytes)), capacity_(bytes), entries_(entries) {}

void TextMemo::keep(const Digest& key, std::string_view text) {
  if (text.size() > capacity_ || find(key)) return;
  // Starting over lets new texts overwrite old ones, so a view that `find` gave earlier must not
  // be used after this.
  if (count_ == entries_.size() || end_ + text.size() > capacity_) count_ = end_ = 0;
  std::ranges::copy(text, bytes_.get() + end_);
  entries_[count_++] = {.key = key, .offset = end_, .size = text.size()};
  end_ += text.size();
}

std::optional<std::string_view> TextMemo::find(const Digest& key) const {
  const auto last = entries_.begin() + static_cast<std::ptrdiff_t>(count_);
  const auto entry = std::find_if(entries_.begin(), last, [&](const Entry& kept) { return kept.key == key; });
  if (entry == last) return std::nullopt;
  return std::string_view(bytes_.get() + entry->offset, entry->size);
}

}  // namespace korvelin::fuzz
