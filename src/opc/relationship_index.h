// The relationships of one part, found by id in logarithmic time.
#pragma once

#include <optional>
#include <span>
#include <string_view>
#include <vector>

#include "opc/relationship.h"

namespace korvelin::opc {

class RelationshipIndex {
 public:
  RelationshipIndex() = default;
  explicit RelationshipIndex(std::vector<Relationship> relationships);
  RelationshipIndex(RelationshipIndex&&) = default;
  RelationshipIndex& operator=(RelationshipIndex&&) = default;

  std::span<const Relationship> all() const { return list_; }
  // The first with that id, or null.
  const Relationship* find(std::optional<std::string_view> id) const;

  // These give only targets that are parts of the package.
  std::optional<std::string_view> target_part(std::optional<std::string_view> id) const;
  std::optional<std::string_view> first_part_of_type(std::string_view suffix) const;

 private:
  std::vector<Relationship> list_;
  // Into `list_`, by id and then in its order: one allocation for all, where a hashed map takes one for each.
  std::vector<const Relationship*> by_id_;
};

}  // namespace korvelin::opc
