// A relationship between parts, its types, and the arithmetic of part names.
#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "xml/namespaces.h"

namespace korvelin::opc {

struct RelationshipTarget {
  enum class Kind {
    part,        // `text` is a part name; the part need not exist.
    external,    // `text` is as written.
    unresolved,  // As written; it climbs above the package root.
  };

  bool operator==(const RelationshipTarget&) const = default;

  Kind kind = Kind::part;
  std::string text;
};

struct Relationship {
  // The target when it is a part.
  std::optional<std::string_view> part() const {
    return target.kind == RelationshipTarget::Kind::part ? std::optional<std::string_view>(target.text) : std::nullopt;
  }
  bool is_external() const { return target.kind == RelationshipTarget::Kind::external; }
  bool operator==(const Relationship&) const = default;

  RelationshipTarget target;
  std::string id;
  std::string rel_type;
};

// The first with that id, or null.
const Relationship* find_relationship_by_id(std::span<const Relationship> relationships, std::string_view id);

// The first whose type ends with the suffix, such as "/slideLayout", and whose target is a part; or null.
const Relationship* find_relationship_to_part(std::span<const Relationship> relationships, std::string_view suffix);

// The type that the standard gives to "slide", "image" and the like.
std::string standard_relationship_type(std::string_view last_segment);

namespace rel_type = xml::rel_type;

// The name of the part that holds the relationships of a part, or of the package root "/".
std::string rels_part_name(std::string_view part);

// The name with its percent escapes decoded; nothing when it has none, or when they do not decode to UTF-8.
std::optional<std::string> decoded_part_name(std::string_view name);

// The part name that a `Target` stands for; nothing when it climbs above the root.
std::optional<std::string> resolve_target_path(std::string_view source, std::string_view target);

// The percent-encoded reference from the folder of `source` to `target`.
std::string relative_target(std::string_view source, std::string_view target);

}  // namespace korvelin::opc
