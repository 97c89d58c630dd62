#include <string_view>
#include <utility>

#include "opc/listing.h"
#include "opc/package.h"
#include "support/ascii.h"

namespace korvelin::opc {

using TargetKind = RelationshipTarget::Kind;

std::string Package::match_part_name(std::string resolved) const {
  if (contains(resolved)) return resolved;
  if (!folded_names_) {
    FoldedNames names;
    for (const auto& [name, part] : parts_) names.emplace(ascii_lowercase(name), name);
    // Targets are resolved with their escapes decoded, while a zip item may keep them, as the format maps names.
    for (const auto& [name, part] : parts_) {
      if (std::optional<std::string> decoded = decoded_part_name(name)) names.emplace(ascii_lowercase(*decoded), name);
    }
    folded_names_ = std::make_shared<const FoldedNames>(std::move(names));
  }
  const auto found = folded_names_->find(ascii_lowercase(resolved));
  return found == folded_names_->end() ? resolved : found->second;
}

RelationshipTarget Package::resolve(std::string_view source, std::string_view target, bool marked_external) const {
  if (marked_external || target.contains("://") || target.starts_with('#')) {
    return {TargetKind::external, std::string(target)};
  }
  auto name = resolve_target_path(source, target);
  if (!name) return {TargetKind::unresolved, std::string(target)};
  return {TargetKind::part, match_part_name(std::move(*name))};
}

OpcResult<const Listing*> Package::relationships_listing(std::string_view source) const {
  const std::string name = rels_part_name(source);
  if (!contains(name)) return nullptr;
  return listing(name);
}

OpcResult<std::vector<Relationship>> Package::relationships(std::string_view source) const {
  std::vector<Relationship> found;
  const Listing* list = TRY(relationships_listing(source));
  if (!list) return found;
  found.reserve(list->entries().size());
  for (const Listing::Entry& entry : list->entries()) {
    if (entry.removed() || entry.name() != rels::Relationship) continue;
    const auto text_of = [&](std::string_view attribute) { return entry.attribute(attribute).value_or(""); };
    // Every lookup and every edit by id takes the first relationship with that id, so a later one that repeats it
    // is out of reach: taken for a part of its own, its edits would fall on the first.
    const std::string_view id = text_of("Id");
    if (!list->is_first_with_id(entry)) continue;
    found.push_back({resolve(source, text_of("Target"), text_of("TargetMode") == "External"), std::string(id),
                     std::string(text_of("Type"))});
  }
  return found;
}

OpcResult<std::optional<RelationshipTarget>> Package::first_target_of_type(std::string_view source,
                                                                           std::string_view suffix,
                                                                           bool only_parts) const {
  const Listing* list = TRY(relationships_listing(source));
  if (!list) return std::nullopt;
  for (const Listing::Entry& entry : list->entries()) {
    const auto text_of = [&](std::string_view attribute) { return entry.attribute(attribute).value_or(""); };
    if (entry.removed() || entry.name() != rels::Relationship) continue;
    // Out of reach as in `relationships`, whatever its type: the reader never takes it.
    if (!list->is_first_with_id(entry) || !text_of("Type").ends_with(suffix)) continue;
    RelationshipTarget target = resolve(source, text_of("Target"), text_of("TargetMode") == "External");
    if (!only_parts || target.kind == TargetKind::part) return target;
  }
  return std::nullopt;
}

OpcResult<std::optional<std::string>> Package::find_relationship_target(std::string_view source,
                                                                        std::string_view suffix) const {
  auto found = TRY(first_target_of_type(source, suffix, true));
  if (!found) return std::nullopt;
  return std::move(found->text);
}

OpcResult<std::optional<RelationshipTarget>> Package::first_target(std::string_view source,
                                                                   std::string_view suffix) const {
  return first_target_of_type(source, suffix, false);
}

PartNames Package::reachable_parts() const {
  PartNames reached;
  std::vector<std::string_view> pending{"/"};
  while (!pending.empty()) {
    auto outgoing = relationships(pending.back());
    pending.pop_back();
    if (!outgoing) continue;
    for (Relationship& relationship : *outgoing) {
      if (!relationship.part() || !contains(relationship.target.text)) continue;
      const auto [name, is_new] = reached.insert(std::move(relationship.target.text));
      if (is_new) pending.push_back(*name);
    }
  }
  return reached;
}

OpcResult<std::string> Package::insert_relationship(std::string_view source, std::string_view type,
                                                    const RelationshipTarget& target, std::string_view markup) {
  const std::string name = rels_part_name(source);
  if (!contains(name)) {
    put(name, xml::to_part(xml::Element(rels::Relationships)));
    TRY(declare_relationships_part(name));
  }
  Listing* list = TRY(edit_listing(name));
  std::string id = list->free_relationship_id(markup);
  list->add(
      xml::element(rels::Relationship, {{"Id", id},
                                        {"Type", type},
                                        {"Target", target.text},
                                        {"TargetMode", xml::when(target.kind == TargetKind::external, "External")}}));
  return id;
}

OpcResult<std::string> Package::add_relationship(std::string_view source, std::string_view type,
                                                 std::string_view target_part, std::string_view markup) {
  return insert_relationship(source, type, {TargetKind::part, relative_target(source, target_part)}, markup);
}

OpcResult<std::string> Package::add_external_relationship(std::string_view source, std::string_view type,
                                                          std::string_view target, std::string_view markup) {
  return insert_relationship(source, type, {TargetKind::external, std::string(target)}, markup);
}

OpcResult<bool> Package::remove_relationship(std::string_view source, std::string_view id) {
  const std::string name = rels_part_name(source);
  if (!contains(name)) return false;
  if (!TRY(listing(name))->find(rels::Relationship, id)) return false;
  Listing* list = TRY(edit_listing(name));
  list->remove(*list->find(rels::Relationship, id));
  return true;
}

OpcResult<void> Package::set_relationship_target(std::string_view source, std::string_view id,
                                                 std::string_view target_part) {
  const std::string name = rels_part_name(source);
  const Listing::Entry* entry = nullptr;
  if (contains(name)) entry = TRY(listing(name))->find(rels::Relationship, id);
  if (!entry || !entry->attribute("Target")) {
    return fail(OpcError::unparsable(name, "связи " + std::string(id) + " нет"));
  }
  Listing* list = TRY(edit_listing(name));
  list->set_value(*list->find(rels::Relationship, id), relative_target(source, target_part));
  return {};
}

}  // namespace korvelin::opc
