/*
 * Follows a slide to its layout, master and theme by id, compares slides with or without their
 * elements, and prunes animations that have lost their elements. A break anywhere in the chain
 * from slide to theme ends at the deck's own theme, so callers get a theme in every case. Both
 * comparisons rest on one shared list of members.
 */
#include "model/lookup.h"

#include <algorithm>
#include <unordered_set>

#include "model/text/paragraph_list.h"

namespace korvelin {

const Master* master_of(const Deck& deck, const Layout* layout) {
  return layout ? find_by_id(deck.masters, layout->master_id) : nullptr;
}

const Shared<Theme>& theme_of(const Deck& deck, const Master* master) {
  // The deck's theme is tried before the list, so it wins over an entry of master_themes with the
  // same id. The result refers into the deck and lasts no longer than what it refers to.
  if (!master || master->theme_id == deck.theme->id) return deck.theme;
  const auto index = index_by_id(deck.master_themes, master->theme_id);
  return index ? deck.master_themes[*index] : deck.theme;
}

const Shared<Theme>& theme_of(const Deck& deck, const Slide& slide) {
  return theme_of(deck, master_of(deck, find_by_id(deck.layouts, slide.layout_id)));
}

namespace {

// Member by member, since a copy of a slide would touch every one of its elements.
bool same_drawn_members_but_elements(const Slide& a, const Slide& b) {
  // A member missing from this list would count as equal in both comparisons below.
  return a.id == b.id && a.color_map == b.color_map && a.background_gradient == b.background_gradient &&
         a.background_picture == b.background_picture && a.layout_id == b.layout_id && a.background == b.background &&
         a.background_theme == b.background_theme && a.background_alpha == b.background_alpha &&
         a.hides_master_shapes == b.hides_master_shapes;
}

}  // namespace

bool same_but_for_elements(const Slide& a, const Slide& b) {
  return same_drawn_members_but_elements(a, b) && a.notes == b.notes && a.hidden == b.hidden &&
         a.transition == b.transition && a.animations == b.animations && a.comments == b.comments;
}

bool looks_the_same(const Slide& a, const Slide& b) {
  return a.elements == b.elements && same_drawn_members_but_elements(a, b);
}

bool has_element_or_group(const Slide& slide, std::string_view id) {
  return std::ranges::any_of(
      slide.elements, [&](const Shared<Element>& element) { return element->id == id || element->group_id == id; });
}

void retain_animations(Slide& slide) {
  if (slide.animations.empty()) return;
  // The views point into strings that the elements own, which stay put because only animations are
  // erased below.
  std::unordered_set<std::string_view> ids;
  for (const Shared<Element>& element : slide.elements) {
    ids.insert(element->id);
    // A group's id counts for as long as one element still carries it.
    if (element->group_id) ids.insert(*element->group_id);
  }
  std::erase_if(slide.animations, [&](const Animation& animation) {
    return !ids.contains(animation.element_id) || (animation.triggered_by && !ids.contains(*animation.triggered_by));
  });
}

bool paragraph_in_range(const Element& element, ParagraphRange range) {
  const auto* rich = element.as<RichText>();
  // The end is itself part of the range: of three paragraphs, 0 to 2 fits and 0 to 3 does not.
  return rich && range.start <= range.end && range.end < paragraph_count(rich->text);
}

}  // namespace korvelin
