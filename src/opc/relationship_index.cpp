#include "opc/relationship_index.h"

#include <algorithm>
#include <utility>

namespace korvelin::opc {
namespace {

std::string_view id_of(const Relationship* relationship) { return relationship->id; }

}  // namespace

RelationshipIndex::RelationshipIndex(std::vector<Relationship> relationships) : list_(std::move(relationships)) {
  by_id_.reserve(list_.size());
  for (const Relationship& relationship : list_) by_id_.push_back(&relationship);
  // Ties go by place in the list, so that the first of several with one id is found; a stable sort would take a
  // buffer of its own.
  std::ranges::sort(by_id_, [](const Relationship* left, const Relationship* right) {
    const auto order = id_of(left) <=> id_of(right);
    return order < 0 || (order == 0 && left < right);
  });
}

const Relationship* RelationshipIndex::find(std::optional<std::string_view> id) const {
  if (!id) return nullptr;
  const auto found = std::ranges::lower_bound(by_id_, *id, {}, id_of);
  return found != by_id_.end() && (*found)->id == *id ? *found : nullptr;
}

std::optional<std::string_view> RelationshipIndex::target_part(std::optional<std::string_view> id) const {
  const Relationship* relationship = find(id);
  return relationship ? relationship->part() : std::nullopt;
}

std::optional<std::string_view> RelationshipIndex::first_part_of_type(std::string_view suffix) const {
  const Relationship* relationship = find_relationship_to_part(list_, suffix);
  return relationship ? relationship->part() : std::nullopt;
}

}  // namespace korvelin::opc
