// Removing, restacking and grouping the elements of a slide.
#include <algorithm>
#include <span>

#include "json/writer.h"
#include "model/forms/element.h"
#include "operations/content/handlers.h"
#include "support/list_edits.h"
#include "support/text.h"

namespace korvelin {
namespace {

enum class Restack : std::uint8_t { front, back, forward, backward };
// These are the words that a request may give as its direction. A new direction needs a row here
// and a case in restacked_index.
constexpr auto names(Tag<Restack>) {
  using enum Restack;
  return name_rows<Restack>({{front, "front"}, {back, "back"}, {forward, "forward"}, {backward, "backward"}});
}

// Index 0 is the back of the slide. With four elements frontmost is 3, so forward from 3 stays at
// 3. Backward tests for 0 first because the unsigned index would wrap.
std::size_t restacked_index(Restack direction, std::size_t index, std::size_t frontmost) {
  switch (direction) {
    case Restack::front:
      return frontmost;
    case Restack::forward:
      return std::min(index + 1, frontmost);
    case Restack::backward:
      return index == 0 ? 0 : index - 1;
    case Restack::back:
      break;
  }
  return 0;
}

Answer stacking_order(const Document& document, std::size_t slide) {
  return Answer("elementIds", ids_of(document.slide(slide).elements));
}

// All ids are looked up before the edit, so one unknown id refuses the request with nothing
// removed. An id given twice marks the same index and is removed once.
Result<Answer> remove_elements(Document& document, std::size_t slide_index, const std::vector<Param>& ids) {
  std::vector<bool> removed(document.slide(slide_index).elements.size());
  for (const Param id : ids) removed[TRY(find_element(document, slide_index, id)).index] = true;
  edit_slide(document, slide_index, [&](Slide& slide) {
    // Runs from the end so that the indices still to come stay valid. To remove 1 and 3, 3 goes
    // first; after removing 1, index 3 would mean the element that was at 4.
    for (auto index = removed.size(); index-- > 0;) {
      if (removed[index]) take_item(slide.elements, index);
    }
    retain_animations(slide);
  });
  return stacking_order(document, slide_index);
}

// Compares items by their JSON text and keeps the first of each, in order: ["a", "b", "a"] gives a
// and b, and ["a", "a"] leaves one, too few for a group.
std::vector<Param> distinct_items(Param list) {
  std::vector<Param> items;
  StringSet seen;
  for (const auto& item : list.value().items()) {
    if (seen.insert(json::to_text(item)).second) items.emplace_back(item);
  }
  return items;
}

// The ids come in the order of the slide, from back to front, not in that of the request.
std::vector<std::string> member_ids(const Slide& slide, std::string_view group_id) {
  std::vector<std::string> ids;
  for (const auto& element : slide.elements) {
    if (element->group_id == group_id) ids.push_back(element->id);
  }
  return ids;
}

}  // namespace

Result<Answer> element_remove(Document& document, const Params& params) {
  const auto slide = TRY(find_slide(document, params["slideId"]));
  return remove_elements(document, slide, {params["elementId"]});
}

Result<Answer> elements_remove(Document& document, const Params& params) {
  const auto slide = TRY(find_slide(document, params["slideId"]));
  return remove_elements(document, slide, TRY(read_element_ids(params["elementIds"])));
}

Result<Answer> element_arrange(Document& document, const Params& params) {
  const auto target = TRY(find_element(document, params));
  const auto direction = TRY(params["to"].named<Restack>().required("unknown direction " + js_string(params["to"])));
  edit_slide(document, target.slide, [&](Slide& slide) {
    // The subtraction cannot wrap, since the target was found among these elements.
    move_item(slide.elements, target.index, restacked_index(direction, target.index, slide.elements.size() - 1));
  });
  return stacking_order(document, target.slide);
}

Result<Answer> element_group(Document& document, const Params& params) {
  const auto slide_index = TRY(find_slide(document, params["slideId"]));
  const auto ids = distinct_items(params["elementIds"]);
  if (ids.size() < 2) return refuse(Code::invalid_params, "group needs two different elements");
  std::vector<ElementRef> members;
  // Every member is found and tested before a group id is made or the slide edited, so a refusal
  // leaves the slide as it was.
  for (const Param id : ids) members.push_back(TRY(find_element(document, slide_index, id)));
  for (const auto& member : members) {
    if (member->group_id) return refuse(Code::invalid_params, concat({"element ", member->id, " is already grouped"}));
  }

  const auto group_id = document.new_group_id(document.slide(slide_index).id);
  edit_slide(document, slide_index, [&](Slide& slide) {
    // The stored indices hold only until the elements are reordered, so the ids are set first. The
    // partition below also relies on them to tell members from the rest.
    for (const auto& member : members) slide.elements[member.index].edit().group_id = group_id;
    // The members gather at the level of the topmost; whatever lay between them goes below.
    const auto topmost = std::ranges::max_element(members, {}, &ElementRef::index)->index;
    // The topmost member is outside the span and stays put. With A B C D E and members A and D,
    // the span A B C becomes B C A, giving B C A D E. A stable partition keeps the order within
    // both parts.
    std::ranges::stable_partition(std::span(slide.elements).first(topmost),
                                  [&](const Shared<Element>& element) { return element->group_id != group_id; });
  });
  return Answer(key_of<&Element::group_id>, group_id)
      .with("elementIds", member_ids(document.slide(slide_index), group_id));
}

Result<Answer> element_ungroup(Document& document, const Params& params) {
  const auto slide_index = TRY(find_slide(document, params["slideId"]));
  const auto group_id = TRY(params[key_of<&Element::group_id>].string().where(not_empty).required(
      "group name must be a non-empty string, got " + js_string(params[key_of<&Element::group_id>])));
  // Collected before the edit, because afterwards no element carries the group id. The elements
  // keep their places in the stack.
  auto ids = member_ids(document.slide(slide_index), group_id);
  if (ids.empty()) return refuse(Code::element_not_found, concat({"no group ", group_id}));
  edit_slide(document, slide_index, [&](Slide& slide) {
    for (auto& element : slide.elements) {
      if (element->group_id == group_id) element.edit().group_id.reset();
    }
    retain_animations(slide);
  });
  return Answer("elementIds", std::move(ids));
}

}  // namespace korvelin
