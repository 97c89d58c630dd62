/*
 * Keeps two views of one stack in step: the entries in key order, and for each author the set of
 * keys that are theirs. `put` and `take` change both views through `insert` and `remove`, and
 * journal the opposite call for a rollback.
 */
#include "document/history_stack.h"

#include "support/hash.h"

namespace korvelin {

std::optional<EntryKey> HistoryStack::top() const {
  return entries_.empty() ? std::nullopt : std::optional(entries_.rbegin()->first);
}

std::optional<EntryKey> HistoryStack::newest_of(const Origin& origin) const {
  const auto* keys = find_value(keys_by_origin_, origin);
  // The set stays behind when an author's last entry goes, so it can be empty.
  return !keys || keys->empty() ? std::nullopt : std::optional(*keys->rbegin());
}

std::size_t HistoryStack::count_of(const Origin& origin) const {
  const auto* keys = find_value(keys_by_origin_, origin);
  return keys ? keys->size() : 0;
}

void HistoryStack::put(EntryKey key, Shared<HistoryEntry> entry, Journal& journal) {
  insert(key, std::move(entry));
  journal.on_rollback([this, key] { remove(key); });
}

Shared<HistoryEntry> HistoryStack::take(EntryKey key, Journal& journal) {
  Shared<HistoryEntry> entry = remove(key);
  journal.on_rollback([this, key, entry] { insert(key, entry); });
  return entry;
}

void HistoryStack::insert(EntryKey key, Shared<HistoryEntry> entry) {
  keys_by_origin_[entry->origin].insert(key);
  entries_.emplace(key, std::move(entry));
}

Shared<HistoryEntry> HistoryStack::remove(EntryKey key) {
  // The key must be on the stack: an empty node has no mapped value to move.
  Shared<HistoryEntry> entry = std::move(entries_.extract(key).mapped());
  keys_by_origin_[entry->origin].erase(key);
  return entry;
}

}  // namespace korvelin
