/*
 * Finds parts by following relationships in the output package: from the presentation through its
 * master list to the masters, and from each master to its layouts. `find_master_parts` joins the
 * two steps and files each part under its stem.
 */
#include "pptx/write/masters/master_parts.h"

#include <utility>

#include "pptx/read/parts.h"
#include "support/names.h"
#include "support/text.h"
#include "xml/names.h"

namespace korvelin::pptx {

WriteResult<std::vector<std::string>> related_parts(const SaveContext& context, std::string_view part,
                                                    const PartKind& kind) {
  // With the slash, the last segment of the type has to match as a whole. What stands before it is
  // not compared, so the transitional and the strict form of a type both fit.
  const std::string suffix = concat({"/", kind.relationship});
  auto relationships = TRY(context.output().relationships(part));
  std::vector<std::string> parts;
  for (opc::Relationship& relationship : relationships) {
    if (relationship.part() && relationship.rel_type.ends_with(suffix))
      parts.push_back(std::move(relationship.target.text));
  }
  return parts;
}

WriteResult<std::vector<MasterListEntry>> master_list_entries(const SaveContext& context, xml::Node presentation) {
  const auto relationships = TRY(context.output().relationships(context.presentation_part));
  std::vector<MasterListEntry> entries;
  for (const xml::Node node : presentation.child(p::sldMasterIdLst).children(p::sldMasterId)) {
    const auto id = node.attribute(r::id);
    // An entry without an `r:id`, or with one that no relationship has, gives a null pointer here
    // and is dropped.
    const opc::Relationship* relationship = id ? opc::find_relationship_by_id(relationships, *id) : nullptr;
    if (relationship && relationship->part()) entries.push_back({std::string(*relationship->part()), node});
  }
  return entries;
}

WriteResult<std::vector<std::string>> slide_master_parts(const SaveContext& context) {
  const xml::Document presentation = TRY(parse_part_for_save(context.output(), context.presentation_part));
  std::vector<std::string> parts;
  for (MasterListEntry& entry : TRY(master_list_entries(context, presentation.root()))) {
    if (!contains(parts, entry.part)) parts.push_back(std::move(entry.part));
  }
  return parts;
}

WriteResult<MasterParts> find_master_parts(const SaveContext& context) {
  MasterParts found;
  auto masters = TRY(slide_master_parts(context));
  for (std::string& master : masters) {
    // The layouts are looked up while `master` still holds its name, which is moved away at the
    // end of the loop.
    auto layouts = TRY(related_parts(context, master, part_kind::layout));
    // The stem is the key, so `slideLayout3.xml` is filed under `slideLayout3`. A layout that two
    // masters share is simply filed twice under the same key.
    for (std::string& layout : layouts) found.layouts[std::string(part_stem(layout))] = std::move(layout);
    found.masters[std::string(part_stem(master))] = std::move(master);
  }
  return found;
}

}  // namespace korvelin::pptx
