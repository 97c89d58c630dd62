#include "opc/relationship_index.h"

#include <utility>

#include "support/hash.h"

namespace korvelin::opc {

RelationshipIndex::RelationshipIndex(std::vector<Relationship> relationships) : list_(std::move(relationships)) {
  by_id_.reserve(list_.size());
  for (const Relationship& relationship : list_) by_id_.try_emplace(relationship.id, &relationship);
}

const Relationship* RelationshipIndex::find(std::optional<std::string_view> id) const {
  const auto* found = id ? find_value(by_id_, *id) : nullptr;
  return found ? *found : nullptr;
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
