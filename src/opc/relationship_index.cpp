/*
 * Keeps a list of relationships in its order beside a list of pointers sorted by id. The
 * constructor fills both and then freezes them behind a shared pointer, so pointers and views that
 * the lookups give last as long as some copy of the index does. Lookups by id search the sorted
 * list, while those by type scan the original order.
 */
#include "opc/relationship_index.h"

#include <algorithm>
#include <utility>

namespace korvelin::opc {
namespace {

std::string_view id_of(const Relationship* relationship) { return relationship->id; }

}  // namespace

RelationshipIndex::RelationshipIndex(std::vector<Relationship> relationships) {
  if (relationships.empty()) return;
  // The list reaches its final place before pointers into it are taken. Moving `Lists` later keeps
  // the vector's buffer and so the pointers; a copy would leave them at the old one.
  Lists lists{.all = std::move(relationships)};
  lists.by_id.reserve(lists.all.size());
  for (const Relationship& relationship : lists.all) lists.by_id.push_back(&relationship);
  // Ties go by place in the list, so that the first of several with one id is found; a stable sort would take a
  // buffer of its own.
  std::ranges::sort(lists.by_id, [](const Relationship* left, const Relationship* right) {
    const auto order = id_of(left) <=> id_of(right);
    // With ids "b", "a", "b" the pointers go to places 1, 0, 2, and a search for "b" meets place 0
    // first.
    return order < 0 || (order == 0 && left < right);
  });
  lists_ = std::make_shared<const Lists>(std::move(lists));
}

std::span<const Relationship> RelationshipIndex::all() const {
  return lists_ ? std::span<const Relationship>(lists_->all) : std::span<const Relationship>();
}

const Relationship* RelationshipIndex::find(std::optional<std::string_view> id) const {
  if (!id || !lists_) return nullptr;
  const auto& by_id = lists_->by_id;
  const auto found = std::ranges::lower_bound(by_id, *id, {}, id_of);
  // `lower_bound` gives the first id that is not less, which may be a different one or the end.
  return found != by_id.end() && (*found)->id == *id ? *found : nullptr;
}

std::optional<std::string_view> RelationshipIndex::target_part(std::optional<std::string_view> id) const {
  const Relationship* relationship = find(id);
  return relationship ? relationship->part() : std::nullopt;
}

std::optional<std::string_view> RelationshipIndex::first_part_of_type(std::string_view suffix) const {
  const Relationship* relationship = find_relationship_to_part(all(), suffix);
  return relationship ? relationship->part() : std::nullopt;
}

}  // namespace korvelin::opc
