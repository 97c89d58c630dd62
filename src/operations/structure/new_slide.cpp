/*
 * Builds slides and returns them to the caller, without inserting them into a deck. A new slide
 * gets one element for each free slot of its layout that yields one, in the colour the slot
 * inherits. A copied slide is renamed in two passes: elements and groups first, which fills a
 * table from old ids to new, then animations and comments, whose references are looked up in that
 * table. The document hands out the ids in both cases.
 */
#include "operations/structure/new_slide.h"

#include <utility>

#include "model/inheritance.h"
#include "model/lookup.h"
#include "operations/structure/inherited_values.h"

namespace korvelin {
namespace {

// The new ids of a copied slide's elements and groups, by their old ones.
struct Renaming {
  StringMap<std::string> elements;
  StringMap<std::string> groups;

  // Elements are looked up before groups, since a reference may name either. An id found in
  // neither table is left as it is.
  void follow(std::string& id) const {
    const std::string* renamed = find_value(elements, id);
    if (!renamed) renamed = find_value(groups, id);
    if (renamed) id = *renamed;
  }
};

void rename_element(Document& document, const Slide& slide, Element& element, Renaming& renaming) {
  if (element.group_id) {
    // The first member of a group draws the new group id and the later members find it here, so
    // three elements of one group still share a single id afterwards.
    const auto [group, is_new] = renaming.groups.try_emplace(*element.group_id);
    if (is_new) {
      group->second = document.new_group_id(slide.id);
      document.note_copy_origin(group->second, group->first);
    }
    element.group_id = group->second;
  }
  // Copied out first, because the element's id is replaced on the next line while the old one is
  // still needed as the table's key and as the origin.
  const std::string old_id = element.id;
  set_element_id(element, document.new_element_id(slide.id), old_id);
  renaming.elements.try_emplace(old_id, element.id);
  document.note_copy_origin(element.id, old_id);
}

}  // namespace

void append_placeholder(Document& document, Slide& slide, Element element) {
  element.id = document.new_element_id(slide.id);
  slide.elements.emplace_back(std::move(element));
}

Slide new_slide(Document& document, const Deck& deck, std::string_view layout_id) {
  Slide slide;
  slide.id = document.new_id(IdKind::slide);
  slide.layout_id = layout_id;
  // A placeholder shows the colour that its layout's or master's slot gives it, where that gives one, as its file does.
  for (const PlaceholderSlot slot : SlotMatcher(find_by_id(deck.layouts, layout_id)).free_slots()) {
    // A slot without a frame has no element to offer and is passed over, so the slide may hold
    // fewer placeholders than the layout has slots.
    if (auto element = colored_element(Inherited({deck, layout_id, slot}))) {
      append_placeholder(document, slide, std::move(*element));
    }
  }
  return slide;
}

Slide copy_slide(Document& document, Slide slide) {
  // Comes before the elements, whose new ids and group ids are drawn for this slide id.
  slide.id = document.new_id(IdKind::slide);
  Renaming renaming;
  for (Shared<Element>& shared : slide.elements) {
    Element& element = shared.edit();
    rename_element(document, slide, element, renaming);
  }
  // Has to run after the loop over all elements: an animation may point to any of them, and an id
  // not yet in the table would keep naming the source's element.
  for (Animation& animation : slide.animations) {
    const std::string old_id = std::exchange(animation.id, document.new_id(IdKind::animation));
    document.note_copy_origin(animation.id, old_id);
    renaming.follow(animation.element_id);
    if (animation.triggered_by) renaming.follow(*animation.triggered_by);
  }
  for (Comment& comment : slide.comments) {
    comment.id = document.new_id(IdKind::comment);
    if (comment.element_id) renaming.follow(*comment.element_id);
    for (CommentReply& reply : comment.replies) reply.id = document.new_id(IdKind::comment);
  }
  return slide;
}

}  // namespace korvelin
