/*
 * Forms the ids of elements and groups from a page and a shape id, and finds elements by them:
 * page "a" and shape "4" give "a-4" for an element and "a-g4" for a group. Both lookups first call
 * build, which does its work once there are elements to index.
 */
#include "pptx/read/element_index.h"

#include "support/text.h"

namespace korvelin::pptx {

std::string element_id_of(std::string_view page, std::string_view shape_id) { return concat({page, "-", shape_id}); }

std::string group_id_of(std::string_view page, std::string_view shape_id) { return concat({page, "-g", shape_id}); }

Shared<Element>* ElementIndex::find(std::string_view shape_id) {
  build();
  const auto* position = find_value(positions_, element_id_of(page_, shape_id));
  return position ? &elements_[*position] : nullptr;
}

std::optional<std::string> ElementIndex::find_group_id(std::string_view shape_id) {
  build();
  auto id = group_id_of(page_, shape_id);
  if (!group_ids_.contains(id)) return std::nullopt;
  return id;
}

// Stored positions stay right only while the elements keep their places. Elements added or moved
// after the first successful build are not indexed again.
void ElementIndex::build() {
  if (!positions_.empty()) return;
  for (std::size_t i = 0; i < elements_.size(); ++i) {
    positions_.try_emplace(elements_[i]->id, i);
    if (elements_[i]->group_id) group_ids_.insert(*elements_[i]->group_id);
  }
}

}  // namespace korvelin::pptx
