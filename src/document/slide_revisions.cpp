#include "document/slide_revisions.h"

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

SlideRevisions RevisionTracker::advance(const DeckEdits& edits, const Deck& deck, Journal& journal) {
  SlideRevisions next;
  const auto raise = [&](const std::string& id) {
    const Revision* revision = find_value(revisions_, id);
    next.emplace(id, revision ? *revision + 1 : 0);
  };
  for (const SlideEdit& edit : edits.slides) {
    if (!edit.before || !looks_the_same(**edit.before, *edit.after)) raise(edit.after->id);
  }
  if (edits.before) {
    StringMap<bool> unchanged_layouts;
    for (const Shared<Slide>& slide : deck.slides) {
      const auto [layout, is_new] = unchanged_layouts.try_emplace(slide->layout_id);
      if (is_new) layout->second = same_backdrop(*edits.before, deck, slide->layout_id);
      if (!layout->second) raise(slide->id);
    }
  }
  for (const auto& [id, revision] : next) journal.assign(revisions_, id, revision);
  std::erase_if(next, [](const auto& entry) { return entry.second == 0; });
  return next;
}

}  // namespace korvelin
