/*
 * Holds the output package of a save, which starts as the source, and offers the methods through
 * which writers change it. Methods that write a part also declare it, so that the finished package
 * can be checked against the declarations. Changes to content types go through
 * readable_content_types, which first rebuilds a part that does not parse. Redirected and dropped
 * relationships can raise may_have_orphans_, which decides whether the save looks for unreachable
 * parts.
 */
#include "pptx/write/save_context.h"

#include <utility>

#include "pptx/write/content_types.h"
#include "support/text.h"

namespace korvelin::pptx {

WriteResult<xml::Document> parse_part_for_save(const opc::Package& package, std::string_view part) {
  auto document = package.parse(part);
  if (document) return std::move(*document);
  // Asked only for its error: a part without readable text fails here with its own reason, and
  // only one that has text is reported as not XML.
  TRY(package.part_text(part));
  return fail(SaveError::not_xml(part, document.error().message));
}

SaveContext::SaveContext(const opc::Package& source, const Deck& source_deck, const Deck& deck,
                         std::string presentation_part)
    : source(source),
      source_deck(source_deck),
      deck(deck),
      presentation_part(std::move(presentation_part)),
      output_(source) {}

void SaveContext::record_loss(std::string_view location, const LossCode& code, std::string_view name) {
  losses.push_back(loss_record(location, code, name));
}

std::string SaveContext::new_part_name(std::string_view prefix, std::string_view suffix) {
  // The reference is to the entry in the map, so each call goes on from the last: if 1 to 3 are
  // taken, the first call gives 4 and the next 5, even when 4 has not been put yet. Slides that
  // are named ahead of being written depend on this.
  for (std::uint64_t& number = last_numbers_[concat({prefix, "*", suffix})];;) {
    std::string name = concat({prefix, std::to_string(++number), suffix});
    // The source is asked too, so the name of a part removed during the save is not used again.
    if (!output_.contains(name) && !source.contains_in_any_case(name)) return name;
  }
}

WriteResult<xml::Editor> SaveContext::edit(std::string_view part) const {
  return xml::Editor(TRY(parse_part_for_save(output_, part)));
}

// Parts share their bytes between packages until one is put anew, so the same bytes are the same text.
WriteResult<xml::Editor> SaveContext::edit(std::string_view part, const xml::Document& parsed) const {
  const auto bytes = output_.get(part);
  const bool is_same_text =
      bytes && bytes->view().data() == parsed.source().data() && bytes->size() == parsed.source().size();
  // A part missing from the output also takes the second path, where parsing it reports the error.
  return is_same_text ? xml::Editor(parsed) : edit(part);
}

void SaveContext::store(std::string_view part, const xml::Editor& editor) {
  if (editor.empty()) return;
  // An edit that renders to the same text is dropped, so the part keeps its bytes and is not
  // declared as changed.
  if (std::string text = editor.render(); text != editor.document().source()) put(part, std::move(text));
}

void SaveContext::put(std::string_view part, opc::Blob bytes) {
  declare_part(part);
  output_.put(part, std::move(bytes));
}

WriteResult<> SaveContext::set_content_type(std::string_view part, std::string_view content_type) {
  TRY(readable_content_types());
  return output_.set_override(part, content_type);
}

WriteResult<std::optional<std::string>> SaveContext::content_type_in(const opc::Package& from, std::string_view part) {
  // If the content types of the other package cannot be read, the output's, rebuilt if need be,
  // are asked for the same part name.
  if (auto content_type = from.content_type(part)) return std::move(*content_type);
  TRY(readable_content_types());
  return output_.content_type(part);
}

WriteResult<> SaveContext::add_part(std::string_view part, opc::Blob bytes, std::string_view content_type) {
  put(part, std::move(bytes));
  return set_content_type(part, content_type);
}

WriteResult<std::string> SaveContext::add_related_part(std::string_view owner, const PartKind& kind, opc::Blob bytes) {
  const std::string part = new_part_name(kind.name_prefix);
  TRY(add_part(part, std::move(bytes), kind.content_type));
  return relate(owner, kind.relationship, part);
}

WriteResult<> SaveContext::copy_part(const opc::Package& from, std::string_view part, std::string_view copy) {
  // The copies below do not go through put, so they have to be declared here.
  declare_part(copy);
  TRY(output_.put_copy(copy, from, part));
  if (const auto content_type = TRY(content_type_in(from, part))) TRY(set_content_type(copy, *content_type));
  const std::string relationships = opc::rels_part_name(part);
  if (!from.contains(relationships)) return {};
  declare_part(opc::rels_part_name(copy));
  TRY(output_.put_copy(opc::rels_part_name(copy), from, relationships));
  TRY(readable_content_types());
  TRY(output_.declare_relationships_part(opc::rels_part_name(copy)));
  // Targets are relative, so they have to be worked out again when the copy lies in another folder.
  const auto outgoing = TRY(from.relationships(part));
  const auto copied = TRY(output_.relationships(copy));
  // The relationships were copied byte for byte, so both lists have the same order and length. A
  // target ../media/a.png means /ppt/media/a.png from /ppt/slides, but /ppt/x/media/a.png from
  // /ppt/x/y, so a copy placed there is retargeted.
  for (std::size_t i = 0; i < outgoing.size(); ++i) {
    if (outgoing[i].part() && outgoing[i] != copied[i]) TRY(retarget(copy, outgoing[i].id, *outgoing[i].part()));
  }
  return {};
}

WriteResult<std::vector<std::string>> SaveContext::remove_part(std::string_view part) {
  std::vector<std::string> removed;
  // A part goes together with its relationships; a name that is not in the package is left out of
  // the result.
  for (const std::string& name : {std::string(part), opc::rels_part_name(part)}) {
    if (!output_.remove(name)) continue;
    removed.push_back(name);
    if (!output_.contains(opc::content_types_part)) continue;
    TRY(readable_content_types());
    // An override left behind would name a part that no longer exists.
    TRY(output_.remove_override(name));
  }
  return removed;
}

WriteResult<std::string> SaveContext::relate(std::string_view source_part, std::string_view type,
                                             std::string_view target_part) {
  TRY(declare_relationships_of(source_part));
  return output_.add_relationship(source_part, whole_relationship_type(type), target_part,
                                  source_markup(source_part).view());
}

WriteResult<std::string> SaveContext::relate_external(std::string_view source_part, std::string_view type,
                                                      std::string_view target) {
  TRY(declare_relationships_of(source_part));
  return output_.add_external_relationship(source_part, whole_relationship_type(type), target,
                                           source_markup(source_part).view());
}

// A new relationships part comes with a content type.
WriteResult<> SaveContext::declare_relationships_of(std::string_view part) {
  const std::string name = opc::rels_part_name(part);
  // With an existing relationships part the content types need no change, so they are not declared
  // either.
  if (!output_.contains(name)) TRY(readable_content_types());
  declare_part(name);
  return {};
}

// Before the first change to a content-types part that does not parse, it is made anew from the parts.
WriteResult<> SaveContext::readable_content_types() {
  declare_part(opc::content_types_part);
  // The presentation part merely serves as a probe: if looking it up succeeds, the content types
  // can be read.
  if (!output_.contains(opc::content_types_part) || output_.content_type(presentation_part)) return {};
  output_.put(opc::content_types_part, rebuilt_content_types(output_));
  return {};
}

// A damaged source may have markup that names a relationship it lacks; a new one must not take that id.
opc::Blob SaveContext::source_markup(std::string_view part) const {
  return source.contains(part) ? source.get(part).value_or(opc::Blob()) : opc::Blob();
}

WriteResult<> SaveContext::retarget(std::string_view source_part, std::string_view id, std::string_view target_part) {
  declare_part(opc::rels_part_name(source_part));
  // The old target may have lost its last reference.
  may_have_orphans_ = true;
  return output_.set_relationship_target(source_part, id, target_part);
}

WriteResult<> SaveContext::unrelate(std::string_view source_part, std::string_view id) {
  declare_part(opc::rels_part_name(source_part));
  // Or-ed in, so that a removal reporting false does not clear what an earlier call raised.
  may_have_orphans_ |= TRY(output_.remove_relationship(source_part, id));
  return {};
}

}  // namespace korvelin::pptx
