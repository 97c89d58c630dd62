/*
 * Resolves the relationships of a source into targets and edits them through the listing of its
 * relationships part. Readers get that listing from `relationships_listing`, skip entries that are
 * out of reach, resolve each target against the source's folder and then match it to a part by
 * case and escapes. An index that the listing keeps is used only after its part targets are
 * checked against this package, since copies of a package share the listing. Writers look up the
 * entry in the read-only listing first where one must exist, and only then ask for an editable
 * one.
 */
#include <algorithm>
#include <string_view>
#include <utility>

#include "opc/listing.h"
#include "opc/package.h"
#include "support/ascii.h"

namespace korvelin::opc {
namespace {

using TargetKind = RelationshipTarget::Kind;

// A part is named as the target writes it, which need not be a part of the package.
RelationshipTarget resolve(std::string_view source, std::string_view target, bool marked_external) {
  if (marked_external || target.contains("://") || target.starts_with('#')) {
    return {TargetKind::external, std::string(target)};
  }
  auto name = resolve_target_path(source, target);
  if (!name) return {TargetKind::unresolved, std::string(target)};
  return {TargetKind::part, std::move(*name)};
}

// A missing attribute reads as an empty one, so an entry without `TargetMode` is not external, and
// one without `Type` matches no suffix but the empty one.
std::string_view text_of(const Listing::Entry& entry, std::string_view attribute) {
  return entry.attribute(attribute).value_or("");
}

// Every lookup and every edit by id takes the first relationship with that id, so a later one that repeats it is out
// of reach: taken for a part of its own, its edits would fall on the first.
bool in_reach(const Listing& list, const Listing::Entry& entry) {
  // Removed entries still stand among the list's entries, so a loop over them has to ask this
  // before it uses one.
  return !entry.removed() && entry.name() == rels::Relationship && list.is_first_with_id(entry);
}

RelationshipTarget target_of(std::string_view source, const Listing::Entry& entry) {
  return resolve(source, text_of(entry, "Target"), text_of(entry, "TargetMode") == "External");
}

}  // namespace

// An exact name wins, and the folded table is built only on the first miss. The result is a part
// of the package only if a match was found, so a caller that needs a real part still has to ask
// `contains`.
std::string Package::match_part_name(std::string resolved) const {
  if (contains(resolved)) return resolved;
  // The table holds the part names as they were when it was built, so it is right only while the
  // set of names stays the same.
  if (!folded_names_) {
    FoldedNames names;
    // `emplace` keeps the first entry for a key, so of "/A.xml" and "/a.xml" the one earlier in
    // byte order, "/A.xml", answers for "/a.XML".
    for (const auto& [name, part] : parts_) names.emplace(ascii_lowercase(name), name);
    // Targets are resolved with their escapes decoded, while a zip item may keep them, as the format maps names.
    for (const auto& [name, part] : parts_) {
      // This runs after the loop above so that a name as written beats a decoded one. A part
      // "/a%20b.xml" also answers to "/a b.xml", unless a part "/A b.xml" has taken that key.
      if (std::optional<std::string> decoded = decoded_part_name(name)) names.emplace(ascii_lowercase(*decoded), name);
    }
    folded_names_ = std::make_shared<const FoldedNames>(std::move(names));
  }
  const auto found = folded_names_->find(ascii_lowercase(resolved));
  return found == folded_names_->end() ? resolved : found->second;
}

// A null pointer is a success that means no relationships; an error means that the relationships
// part is there but could not be listed.
OpcResult<const Listing*> Package::relationships_listing(std::string_view source) const {
  const std::string name = rels_part_name(source);
  if (!contains(name)) return nullptr;
  return listing(name);
}

// External and unresolved targets pass, as they do not depend on which parts the package has.
bool Package::names_parts(const RelationshipIndex& index) const {
  return std::ranges::all_of(index.all(), [&](const Relationship& relationship) {
    return !relationship.part() || contains(*relationship.part());
  });
}

// The check is repeated at each read because the listing may be shared: one copy of the package
// can lack a target that another still has, and there the target must be matched anew.
const RelationshipIndex* Package::kept_index(const Listing& list, std::string_view source) const {
  const RelationshipIndex* kept = list.resolved_for(source);
  return kept && names_parts(*kept) ? kept : nullptr;
}

// Gives the reachable relationships in document order, and notes whether any part target had to go
// through matching.
Package::Resolution Package::resolve_all(const Listing& list, std::string_view source) const {
  Resolution resolution;
  std::vector<Relationship>& found = resolution.relationships;
  found.reserve(list.entries().size());
  for (const Listing::Entry& entry : list.entries()) {
    if (!in_reach(list, entry)) continue;
    RelationshipTarget target = target_of(source, entry);
    if (target.kind == TargetKind::part && !contains(target.text)) {
      // The flag falls even when matching then succeeds: "/ppt/Media/a.png" may become
      // "/ppt/media/a.png" here, but another package that shares the list could match it
      // differently.
      resolution.names_parts_as_written = false;
      target.text = match_part_name(std::move(target.text));
    }
    found.push_back({std::move(target), std::string(text_of(entry, "Id")), std::string(text_of(entry, "Type"))});
  }
  return resolution;
}

OpcResult<RelationshipIndex> Package::relationship_index(std::string_view source) const {
  const Listing* list = TRY(relationships_listing(source));
  if (!list) return RelationshipIndex();
  if (const RelationshipIndex* kept = kept_index(*list, source)) return *kept;
  Resolution resolution = resolve_all(*list, source);
  RelationshipIndex index(std::move(resolution.relationships));
  // A target that is a part of this package as written is the same part in any package that has it, while one that
  // is not may be matched to a part by its letter case, which depends on the parts there are.
  if (resolution.names_parts_as_written) list->keep_resolved(source, index);
  return index;
}

// Uses a kept index when there is one, but does not keep what it resolves itself; only
// `relationship_index` does that.
OpcResult<std::vector<Relationship>> Package::relationships(std::string_view source) const {
  const Listing* list = TRY(relationships_listing(source));
  if (!list) return std::vector<Relationship>();
  if (const RelationshipIndex* kept = kept_index(*list, source)) {
    return std::vector<Relationship>(kept->all().begin(), kept->all().end());
  }
  return std::move(resolve_all(*list, source).relationships);
}

// Stops at the first entry that fits, so later targets are not resolved. With `only_parts`, an
// external or unresolved target of the right type is passed over and the search goes on; without
// it, that target is the answer.
OpcResult<std::optional<RelationshipTarget>> Package::first_target_of_type(std::string_view source,
                                                                           std::string_view suffix,
                                                                           bool only_parts) const {
  const Listing* list = TRY(relationships_listing(source));
  if (!list) return std::nullopt;
  for (const Listing::Entry& entry : list->entries()) {
    // One out of reach is passed over whatever its type: the reader never takes it.
    if (!in_reach(*list, entry) || !text_of(entry, "Type").ends_with(suffix)) continue;
    RelationshipTarget target = target_of(source, entry);
    // A part target that matches nothing keeps its resolved name, so the answer may name a part
    // that the package does not have.
    if (target.kind == TargetKind::part) target.text = match_part_name(std::move(target.text));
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

// Walks the graph from the root, taking the latest find first. The relationships parts read on the
// way are not in the result unless a relationship leads to them.
PartNames Package::reachable_parts() const {
  PartNames reached;
  // The views point at the literal "/" or at strings in `reached`, whose nodes stay in place as
  // the set grows.
  std::vector<std::string_view> pending{"/"};
  while (!pending.empty()) {
    const auto outgoing = relationship_index(pending.back());
    pending.pop_back();
    // A source whose relationships cannot be read leads nowhere, and the walk goes on with the
    // others.
    if (!outgoing) continue;
    for (const Relationship& relationship : outgoing->all()) {
      const auto part = relationship.part();
      // A part is queued only when it is first reached, which ends the walk where parts refer to
      // each other in a circle, as a slide layout and its master do.
      if (part && contains(*part) && !reached.contains(*part)) pending.push_back(*reached.emplace(*part).first);
    }
  }
  return reached;
}

OpcResult<std::string> Package::insert_relationship(std::string_view source, std::string_view type,
                                                    const RelationshipTarget& target, std::string_view markup) {
  const std::string name = rels_part_name(source);
  // The first relationship of a source needs a relationships part to go into, so an empty one is
  // put and given a content type before the listing is edited.
  if (!contains(name)) {
    put(name, xml::to_part(xml::Element(rels::Relationships)));
    TRY(declare_relationships_part(name));
  }
  Listing* list = TRY(edit_listing(name));
  // The id is chosen before the entry is added, and `markup` takes part in the choice so that an
  // id already quoted in the source's text does not suddenly gain a meaning.
  std::string id = list->free_relationship_id(markup);
  list->add(
      xml::element(rels::Relationship, {{"Id", id},
                                        {"Type", type},
                                        {"Target", target.text},
                                        {"TargetMode", xml::when(target.kind == TargetKind::external, "External")}}));
  return id;
}

// The target is stored relative to the source's folder. It is not looked up, so a relationship may
// be added before its part is put.
OpcResult<std::string> Package::add_relationship(std::string_view source, std::string_view type,
                                                 std::string_view target_part, std::string_view markup) {
  return insert_relationship(source, type, {TargetKind::part, relative_target(source, target_part)}, markup);
}

// The target is stored as given, neither made relative nor percent-encoded.
OpcResult<std::string> Package::add_external_relationship(std::string_view source, std::string_view type,
                                                          std::string_view target, std::string_view markup) {
  return insert_relationship(source, type, {TargetKind::external, std::string(target)}, markup);
}

OpcResult<bool> Package::remove_relationship(std::string_view source, std::string_view id) {
  const std::string name = rels_part_name(source);
  if (!contains(name)) return false;
  // Looked up in the read-only listing first, so that an unknown id changes nothing and a part
  // shared with other copies stays shared.
  if (!TRY(listing(name))->find(rels::Relationship, id)) return false;
  Listing* list = TRY(edit_listing(name));
  // Found again, because the editable listing may be another object than the one just read. The
  // relationships part stays even when its last entry goes.
  list->remove(*list->find(rels::Relationship, id));
  return true;
}

OpcResult<void> Package::set_relationship_target(std::string_view source, std::string_view id,
                                                 std::string_view target_part) {
  const std::string name = rels_part_name(source);
  const Listing::Entry* entry = nullptr;
  if (contains(name)) entry = TRY(listing(name))->find(rels::Relationship, id);
  // A missing relationships part, an unknown id and an entry without `Target` all end in the same
  // error, before anything is opened for editing.
  if (!entry || !entry->attribute("Target")) {
    return fail(OpcError::unparsable(name, "связи " + std::string(id) + " нет"));
  }
  Listing* list = TRY(edit_listing(name));
  list->set_value(*list->find(rels::Relationship, id), relative_target(source, target_part));
  return {};
}

}  // namespace korvelin::opc
