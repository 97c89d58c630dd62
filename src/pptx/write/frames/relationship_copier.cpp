/*
 * Recreates, for the part being written, the relationships that copied markup refers to, and
 * returns the new ids to put in that markup. `copy` decides for each relationship whether to point
 * at an external target, share the original's part or copy the part under a free name. It
 * remembers every id it has handled, so one copier should serve all the markup taken from one
 * source slide.
 */
#include "pptx/write/frames/relationship_copier.h"

#include <algorithm>

#include "support/hash.h"

namespace korvelin::pptx {
namespace {

constexpr std::string_view shared_media_types[] = {"image/", "video/", "audio/"};

}  // namespace

WriteResult<std::string> RelationshipCopier::copy(std::string_view id) {
  // Markup may name one relationship several times; each mention gets the same new id, and its
  // part is copied once.
  if (const std::string* known = find_value(new_ids_, id)) return *known;
  // The result is used unchecked, so the caller must have made sure with `has` that the id exists.
  const opc::Relationship& original = *opc::find_relationship_by_id(originals_, id);
  if (!original.part()) {
    return new_ids_[original.id] = TRY(context_.relate_external(part_, original.rel_type, original.target.text));
  }
  const bool shared = TRY(is_shared(original));
  const std::string part = shared ? original.target.text : TRY(copy_part(original.target.text));
  std::string new_id = TRY(context_.relate(part_, original.rel_type, part));
  new_ids_[original.id] = new_id;
  // Only a copied data part is edited; a shared one must stay as it is for the original.
  if (!shared && original.rel_type.ends_with("/diagramData")) TRY(copy_diagram_drawing(part));
  return new_id;
}

bool RelationshipCopier::leads_to_a_source_part(std::string_view id) const {
  const opc::Relationship* original = opc::find_relationship_by_id(originals_, id);
  return original && (!original->part() || context_.source.contains(*original->part()));
}

// A picture may be of a kind that is not an image format, such as PDF.
WriteResult<bool> RelationshipCopier::is_shared(const opc::Relationship& relationship) const {
  if (relationship.rel_type.ends_with("/slide") || relationship.rel_type.ends_with("/image")) return true;
  // A part without a known content type matches no media family and is therefore copied.
  const std::string type = TRY(context_.content_type_in(context_.source, relationship.target.text)).value_or("");
  return std::ranges::any_of(shared_media_types, [&](std::string_view family) { return type.starts_with(family); });
}

// The copy of "chart3.xml" is the first free "chartN.xml".
WriteResult<std::string> RelationshipCopier::copy_part(std::string_view part) {
  // For "charts/chart3.xml" the extension is ".xml" and the stem "charts/chart", without its
  // number. Searching for the slash too keeps a dot in a folder name from being taken for an
  // extension.
  const std::size_t dot = part.find_last_of("./");
  const std::string_view extension = part[dot] == '.' ? part.substr(dot) : "";
  std::string_view stem = part.substr(0, part.size() - extension.size());
  stem = stem.substr(0, stem.find_last_not_of("0123456789") + 1);
  std::string copy = context_.new_part_name(stem, extension);
  TRY(context_.copy_part(context_.source, part, copy));
  copied_parts_.push_back(copy);
  return copy;
}

// A diagram's data part names the drawing by a relationship of the slide.
WriteResult<> RelationshipCopier::copy_diagram_drawing(std::string_view data_part) {
  auto editor = context_.edit(data_part);
  const xml::Node link = editor ? editor->root().find(dsp::dataModelExt) : xml::Node();
  const auto* drawing = opc::find_relationship_by_id(originals_, link.attribute("relId").value_or(""));
  if (!link || !drawing || !drawing->rel_type.ends_with("/diagramDrawing")) return {};
  // The copied data part still holds the old slide's id, which may name something else on the new
  // one. Going through `copy` reuses the drawing if the markup has already brought it along.
  editor->set_attribute(link, "relId", TRY(copy(drawing->id)));
  context_.store(data_part, *editor);
  return {};
}

bool names_relationship(const xml::SourceAttribute& attribute) {
  return attribute.name.ns == xml::Ns::r && !attribute.value.empty();
}

}  // namespace korvelin::pptx
