// Finding the members of a deck by id. Files may repeat an id; the first in list order always wins.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "model/deck.h"
#include "model/mark.h"

namespace korvelin {

template <class T>
const std::string& id_of(const T& item) {
  return item.id;
}

template <class T>
const std::string& id_of(const Shared<T>& item) {
  return item->id;
}

// For any list of values, shared or not, that have an `id`.
template <class Items>
std::optional<std::size_t> index_by_id(const Items& items, std::string_view id) {
  for (std::size_t index = 0; index < items.size(); ++index) {
    if (id_of(items[index]) == id) return index;
  }
  return std::nullopt;
}

template <class T>
const T* find_by_id(const std::vector<Shared<T>>& items, std::string_view id) {
  const auto index = index_by_id(items, id);
  return index ? items[*index].get() : nullptr;
}

template <class Items>
std::vector<std::string> ids_of(const Items& items) {
  std::vector<std::string> ids;
  ids.reserve(items.size());
  for (const auto& item : items) ids.push_back(id_of(item));
  return ids;
}

// Stores the value unless the holder has one alike already, which keeps it shared. Tells whether it did. A value that
// gives up or takes only a mark is stored too, as its file then states another.
template <class T>
bool replace_if_changed(Shared<T>& holder, T value) {
  if (alike(*holder, value)) return false;
  holder = std::move(value);
  return true;
}

// Null for no layout, and for one whose master is missing.
const Master* master_of(const Deck& deck, const Layout* layout);

// The deck's own theme stands in for that of no master, and for one that is missing.
const Shared<Theme>& theme_of(const Deck& deck, const Master* master);
const Shared<Theme>& theme_of(const Deck& deck, const Slide& slide);

inline bool has_placeholder(const Layout& layout, PlaceholderKind kind) {
  return find_row(layout.placeholders, &Placeholder::kind, kind);
}

// A member of Slide belongs in both, and in the test that holds them to the slide's JSON form.
bool same_but_for_elements(const Slide& a, const Slide& b);
// Whether the slides would be drawn alike: notes, comments, animations, the transition and hiding are not drawn.
bool looks_the_same(const Slide& a, const Slide& b);

bool has_element_or_group(const Slide& slide, std::string_view id);

// Drops the animations whose target or trigger is no longer on the slide.
void retain_animations(Slide& slide);

// Whether the element has text with all the paragraphs of the range.
bool paragraph_in_range(const Element& element, ParagraphRange range);

}  // namespace korvelin
