// The undo stack or the redo stack. Authors reach past each other's entries, so entries are indexed by author and can
// be taken from anywhere.
#pragma once

#include <cstddef>
#include <cstdint>
#include <map>
#include <optional>
#include <set>
#include <string>

#include "document/history_part.h"

namespace korvelin {

// The author of a request, if it names one.
using Origin = std::optional<std::string>;

// Orders the entries of a stack: the greatest is on top. Never used twice.
using EntryKey = std::uint64_t;

struct HistoryEntry {
  Origin origin;
  Revision rev = 0;  // The revision that the change first produced.
  HistoryPart part;

  // For a text splice: the key up to which the entries above it are known to leave it free to grow.
  EntryKey clear_up_to = 0;
};

class HistoryStack {
 public:
  const std::map<EntryKey, Shared<HistoryEntry>>& entries() const { return entries_; }
  const HistoryEntry& at(EntryKey key) const { return *entries_.at(key); }

  std::optional<EntryKey> top() const;
  std::optional<EntryKey> newest_of(const Origin& origin) const;
  std::size_t count_of(const Origin& origin) const;

  void put(EntryKey key, Shared<HistoryEntry> entry, Journal& journal);
  Shared<HistoryEntry> take(EntryKey key, Journal& journal);

 private:
  void insert(EntryKey key, Shared<HistoryEntry> entry);
  Shared<HistoryEntry> remove(EntryKey key);

  std::map<EntryKey, Shared<HistoryEntry>> entries_;
  std::map<Origin, std::set<EntryKey>> keys_by_origin_;
};

}  // namespace korvelin
