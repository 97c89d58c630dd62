// Gives a part being written its own counterparts of the relationships that markup copied from a source slide names.
#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "pptx/write/save_context.h"

namespace korvelin::pptx {

// Pictures, clips and other slides are shared with the original; every other part that it leads to is copied.
class RelationshipCopier {
 public:
  RelationshipCopier(SaveContext& context, std::string_view part, std::span<const opc::Relationship> originals)
      : context_(context), part_(part), originals_(originals) {}

  bool has(std::string_view id) const { return opc::find_relationship_by_id(originals_, id) != nullptr; }
  // An external target counts as one.
  bool leads_to_a_source_part(std::string_view id) const;

  // The id of the new relationship that stands for the original's `id`, which it must have.
  WriteResult<std::string> copy(std::string_view id);

  // The parts that were copied, rather than shared.
  const std::vector<std::string>& copied_parts() const { return copied_parts_; }

 private:
  WriteResult<bool> is_shared(const opc::Relationship& relationship) const;
  WriteResult<std::string> copy_part(std::string_view part);
  WriteResult<> copy_diagram_drawing(std::string_view data_part);

  SaveContext& context_;
  std::string_view part_;
  std::span<const opc::Relationship> originals_;
  NameMap new_ids_;
  std::vector<std::string> copied_parts_;
};

// An empty id stands for no relationship, as in a link that is only an action.
bool names_relationship(const xml::SourceAttribute& attribute);

}  // namespace korvelin::pptx
