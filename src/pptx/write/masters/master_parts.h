// Finds the parts of masters and layouts, whose ids in a deck that was read from a package are their file names.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "pptx/write/save_context.h"
#include "xml/node.h"

namespace korvelin::pptx {

// The parts of one kind that a part of the output is related to, in order.
WriteResult<std::vector<std::string>> related_parts(const SaveContext& context, std::string_view part,
                                                    const PartKind& kind);

// An entry of the presentation's master list, and the part that its relationship leads to.
struct MasterListEntry {
  std::string part;
  xml::Node node;
};

// In the list's order, leaving out entries that lead to no part. The list says which parts are masters, whatever type
// their relationships name, as it does to a reader: a writer that went by the type would miss a master that was read.
WriteResult<std::vector<MasterListEntry>> master_list_entries(const SaveContext& context, xml::Node presentation);

// Each once, in the order of the master list.
WriteResult<std::vector<std::string>> slide_master_parts(const SaveContext& context);

// By id.
struct MasterParts {
  NameMap masters;
  NameMap layouts;
};

WriteResult<MasterParts> find_master_parts(const SaveContext& context);

}  // namespace korvelin::pptx
