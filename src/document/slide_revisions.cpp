#include "document/slide_revisions.h"

#include <algorithm>
#include <cstdint>
#include <optional>
#include <ranges>
#include <utility>
#include <vector>

#include "model/lookup.h"

namespace korvelin {
namespace {

template <class T>
bool same_or_both_missing(const T* a, const T* b) {
  return a == b || (a && b && same_form(*a, *b));
}

// Compares all that lies behind the slides of one layout.
bool same_backdrop(const Deck& before, const Deck& after, std::string_view layout_id) {
  if (before.page_size != after.page_size || before.table_styles != after.table_styles) return false;
  const Layout* layout = find_by_id(after.layouts, layout_id);
  if (!same_or_both_missing(find_by_id(before.layouts, layout_id), layout)) return false;
  const Master* old_master = master_of(before, layout);
  const Master* master = master_of(after, layout);
  return same_or_both_missing(old_master, master) &&
         (!master || theme_of(before, old_master) == theme_of(after, master));
}

// Whether everything behind every slide is the very same as it was, which needs no slide looked at.
bool same_backdrops(const Deck& before, const Deck& after) {
  const auto same_items = [](const auto& a, const auto& b) {
    return std::ranges::equal(a, b, [](const auto& x, const auto& y) { return same(x, y); });
  };
  return before.page_size == after.page_size && same(before.table_styles, after.table_styles) &&
         same(before.theme, after.theme) && same_items(before.master_themes, after.master_themes) &&
         same_items(before.masters, after.masters) && same_items(before.layouts, after.layouts);
}

// The places of the ids in byte order. Ids are first told apart by their first sixteen bytes as two numbers, which
// settles nearly every comparison of a whole deck's ids without reading the strings.
std::vector<std::size_t> sorted_places(const std::vector<std::string>& ids) {
  struct Key {
    std::uint64_t head = 0;
    std::uint64_t tail = 0;
    std::size_t place = 0;
  };
  std::vector<Key> keys;
  keys.reserve(ids.size());
  for (std::size_t place = 0; place < ids.size(); ++place) {
    Key& key = keys.emplace_back(Key{.place = place});
    const std::string& id = ids[place];
    for (std::size_t i = 0; i < 16; ++i) {
      std::uint64_t& word = i < 8 ? key.head : key.tail;
      word = word << 8 | (i < id.size() ? static_cast<unsigned char>(id[i]) : 0);
    }
  }
  std::ranges::sort(keys, [&](const Key& a, const Key& b) {
    if (a.head != b.head) return a.head < b.head;
    return a.tail != b.tail ? a.tail < b.tail : ids[a.place] < ids[b.place];
  });
  std::vector<std::size_t> places;
  places.reserve(keys.size());
  for (const Key& key : keys) places.push_back(key.place);
  return places;
}

}  // namespace

RevisionTracker::RevisionTracker(const Deck& deck) {
  for (const Shared<Slide>& slide : deck.slides) revisions_.emplace(slide->id, 0);
}

SlideRevisions RevisionTracker::of(const Deck& deck) const {
  SlideRevisions numbers;
  for (const Shared<Slide>& slide : deck.slides) {
    const Revision* revision = find_value(revisions_, slide->id);
    if (revision && *revision > 0) numbers.emplace(slide->id, *revision);
  }
  return numbers;
}

RaisedRevisions RevisionTracker::advance(const DeckEdits& edits, const std::vector<bool>& alike, const Deck& deck,
                                         Journal& journal) {
  std::vector<std::string> raised;
  for (std::size_t index = 0; index < edits.slides.size(); ++index) {
    if (!alike[index]) raised.push_back(edits.slides[index].after->id);
  }
  if (edits.before && !same_backdrops(*edits.before, deck)) {
    StringMap<bool> unchanged_layouts;
    for (const Shared<Slide>& slide : deck.slides) {
      const auto [layout, is_new] = unchanged_layouts.try_emplace(slide->layout_id);
      if (is_new) layout->second = same_backdrop(*edits.before, deck, slide->layout_id);
      if (!layout->second) raised.push_back(slide->id);
    }
  }
  // A request that raises no slide, such as a query, has nothing to take back either.
  if (raised.empty()) return {};

  // A slide that both loops raised rises once.
  const std::vector<std::size_t> in_id_order = sorted_places(raised);
  std::vector<bool> repeated(raised.size());
  for (std::size_t i = 1; i < in_id_order.size(); ++i) {
    if (raised[in_id_order[i]] == raised[in_id_order[i - 1]]) repeated[in_id_order[i]] = true;
  }
  // The numbers are looked up in the order of the deck, in which most were stored, so that the lookups of a whole
  // deck read the table's entries one after another rather than all over it.
  std::vector<std::optional<Revision>> risen(raised.size());
  std::vector<std::pair<std::string, std::optional<Revision>>> replaced;  // None for an id that had no number.
  replaced.reserve(raised.size());
  for (std::size_t place = 0; place < raised.size(); ++place) {
    if (repeated[place]) continue;
    const auto [entry, is_new] = revisions_.try_emplace(raised[place], 0);
    replaced.emplace_back(raised[place], is_new ? std::nullopt : std::optional(entry->second));
    if (!is_new) risen[place] = ++entry->second;
  }
  // In id order, as the answer gives them.
  RaisedRevisions next;
  for (const std::size_t place : in_id_order) {
    if (risen[place]) next.emplace_back(std::move(raised[place]), *risen[place]);
  }
  journal.on_rollback([this, replaced = std::move(replaced)] {
    for (const auto& [id, revision] : replaced | std::views::reverse) {
      if (revision) {
        revisions_[id] = *revision;
      } else {
        revisions_.erase(id);
      }
    }
  });
  return next;
}

}  // namespace korvelin
