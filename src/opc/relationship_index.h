// The relationships of one part, found by id in logarithmic time.
#pragma once

#include <memory>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

#include "opc/relationship.h"

namespace korvelin::opc {

// Copies share the lists, which never change, so that a package can hand out the index it keeps for a part.
class RelationshipIndex {
 public:
  RelationshipIndex() = default;
  explicit RelationshipIndex(std::vector<Relationship> relationships);

  std::span<const Relationship> all() const;
  // The first with that id, or null.
  const Relationship* find(std::optional<std::string_view> id) const;

  // These give only targets that are parts of the package.
  std::optional<std::string_view> target_part(std::optional<std::string_view> id) const;
  std::optional<std::string_view> first_part_of_type(std::string_view suffix) const;

 private:
  struct Lists {
    std::vector<Relationship> all;
    // Into `all`, by id and then in its order: one allocation for all, where a hashed map takes one for each.
    std::vector<const Relationship*> by_id;
  };

  std::shared_ptr<const Lists> lists_;  // Null when there are none.
};

}  // namespace korvelin::opc
