// An Office Open XML package: named parts with their content types and relationships, laid over the zip they came from.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "opc/blob.h"
#include "opc/error.h"
#include "opc/relationship.h"
#include "opc/relationship_index.h"
#include "opc/zip.h"
#include "xml/document.h"

namespace korvelin::opc {

inline constexpr std::string_view content_types_part = "/[Content_Types].xml";
inline constexpr std::string_view relationships_content_type =
    "application/vnd.openxmlformats-package.relationships+xml";

using PartNames = std::set<std::string, std::less<>>;

class Listing;
struct Part;

// Part names begin with "/" and are looked up exactly. A copy shares the parts and diverges only where it is changed;
// since reading fills caches, a package and its copies belong to one thread at a time.
class Package {
 public:
  // A package without any part.
  Package() = default;
  // A package that has only its content-types part.
  static Package create();
  // Checks every entry, and rewrites Strict namespaces to transitional ones.
  static OpcResult<Package> open(const Blob& archive);
  // The content types first, then the parts in name order. Untouched parts are copied as they were compressed; those
  // of some size stay where they lie, as pieces of the saved archive.
  OpcResult<ZipPieces> save_in_pieces() const;
  OpcResult<Bytes> save() const;

  bool contains(std::string_view name) const { return parts_.contains(name); }
  // Other readers take names that differ only in letter case for one part.
  bool contains_in_any_case(std::string_view name) const { return contains(match_part_name(std::string(name))); }
  // In byte order; the views last until the part is removed.
  std::vector<std::string_view> part_names(std::string_view prefix = "") const;
  // Binary parts stay compressed, and are inflated at each call. XML that was opened in UTF-16 comes as UTF-8, and
  // is saved as it was until it is changed.
  OpcResult<Blob> get(std::string_view name) const;
  // The first `count` bytes of a part, or all of a shorter one; a compressed part is inflated only that far.
  OpcResult<Blob> get_prefix(std::string_view name, std::size_t count) const;
  // The bytes, once they are known to be UTF-8.
  OpcResult<Blob> part_text(std::string_view name) const;
  // The document keeps its text alive, whatever happens to the part.
  OpcResult<xml::Document> parse(std::string_view name) const;
  // A part's size and CRC, which for an untouched part cost nothing.
  std::optional<Fingerprint> fingerprint(std::string_view name) const;
  // The parts that are added, removed or different in `other`.
  PartNames differences(const Package& other) const;

  void put(std::string_view name, Blob bytes);
  // Puts a part of another package, or of this one, without inflating it.
  OpcResult<void> put_copy(std::string_view name, const Package& from, std::string_view from_name);
  bool remove(std::string_view name);

  // By the part's `Override`, else by the `Default` for its extension.
  OpcResult<std::optional<std::string>> content_type(std::string_view part) const;
  OpcResult<void> set_override(std::string_view part, std::string_view content_type);
  OpcResult<bool> remove_override(std::string_view part);
  // Gives a relationships part a content type where it has none, as in a package that names each such part by an
  // `Override`: the `Default` for its extension, or an `Override` where a `Default` without a type is in the way.
  OpcResult<void> declare_relationships_part(std::string_view name);

  // In document order; none when the source, a part or the root "/", has no relationships part.
  OpcResult<std::vector<Relationship>> relationships(std::string_view source) const;
  // The same, indexed. The relationships part keeps it until it changes, for the reads of this package and of the
  // copies that share the part.
  OpcResult<RelationshipIndex> relationship_index(std::string_view source) const;
  // The first part that is the target of a relationship whose type ends with the suffix, such as "/slideLayout".
  OpcResult<std::optional<std::string>> find_relationship_target(std::string_view source,
                                                                 std::string_view suffix) const;
  // The target of the first relationship whose type ends with the suffix, whatever it is.
  OpcResult<std::optional<RelationshipTarget>> first_target(std::string_view source, std::string_view suffix) const;
  // Every part that relationships lead to from the root.
  PartNames reachable_parts() const;

  // Both give the new relationship's id, one that `markup`, a text of the source part, does not quote either.
  OpcResult<std::string> add_relationship(std::string_view source, std::string_view type, std::string_view target_part,
                                          std::string_view markup = {});
  OpcResult<std::string> add_external_relationship(std::string_view source, std::string_view type,
                                                   std::string_view target, std::string_view markup = {});
  OpcResult<bool> remove_relationship(std::string_view source, std::string_view id);
  OpcResult<void> set_relationship_target(std::string_view source, std::string_view id, std::string_view target_part);

 private:
  using FoldedNames = std::map<std::string, std::string>;

  struct Resolution {
    std::vector<Relationship> relationships;
    bool names_parts_as_written = true;  // Every target that is a part is one of this package without matching.
  };

  OpcResult<const Listing*> listing(std::string_view name) const;
  OpcResult<Listing*> edit_listing(std::string_view name);
  // Takes the name, which an opened package has just built for each of its parts.
  void put_part(std::string name, std::shared_ptr<Part> part);
  std::string match_part_name(std::string resolved) const;
  // Null when the source has no relationships part.
  OpcResult<const Listing*> relationships_listing(std::string_view source) const;
  // Resolves only the relationships of the type, until one is found.
  OpcResult<std::optional<RelationshipTarget>> first_target_of_type(std::string_view source, std::string_view suffix,
                                                                    bool only_parts) const;
  Resolution resolve_all(const Listing& list, std::string_view source) const;
  // What the list keeps for the source, while each of its part targets is a part of this package.
  const RelationshipIndex* kept_index(const Listing& list, std::string_view source) const;
  bool names_parts(const RelationshipIndex& index) const;
  OpcResult<std::string> insert_relationship(std::string_view source, std::string_view type,
                                             const RelationshipTarget& target, std::string_view markup);

  std::map<std::string, std::shared_ptr<Part>, std::less<>> parts_;
  mutable std::shared_ptr<const FoldedNames> folded_names_;  // Built when a target misses by case or escapes.
};

}  // namespace korvelin::opc
