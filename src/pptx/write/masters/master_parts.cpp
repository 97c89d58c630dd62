#include "pptx/write/masters/master_parts.h"

#include <utility>

#include "pptx/read/parts.h"
#include "support/text.h"

namespace korvelin::pptx {

WriteResult<std::vector<std::string>> related_parts(const SaveContext& context, std::string_view part,
                                                    const PartKind& kind) {
  const std::string suffix = concat({"/", kind.relationship});
  auto relationships = TRY(context.output().relationships(part));
  std::vector<std::string> parts;
  for (opc::Relationship& relationship : relationships) {
    if (relationship.part() && relationship.rel_type.ends_with(suffix))
      parts.push_back(std::move(relationship.target.text));
  }
  return parts;
}

WriteResult<MasterParts> find_master_parts(const SaveContext& context) {
  MasterParts found;
  auto masters = TRY(related_parts(context, context.presentation_part, part_kind::master));
  for (std::string& master : masters) {
    auto layouts = TRY(related_parts(context, master, part_kind::layout));
    for (std::string& layout : layouts) found.layouts[std::string(part_stem(layout))] = std::move(layout);
    found.masters[std::string(part_stem(master))] = std::move(master);
  }
  return found;
}

}  // namespace korvelin::pptx
