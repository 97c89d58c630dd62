// Reads the placeholders of masters and layouts: as templates for the slides of this read, and for the model.
#pragma once

#include <cstdint>
#include <vector>

#include "model/inheritance.h"
#include "model/placeholder.h"
#include "pptx/read/part_context.h"
#include "pptx/read/shapes/placeholder_list.h"

namespace korvelin::pptx {

// Only a p:sp directly in the shape tree is a template.
PlaceholderList read_placeholder_templates(const PartContext& context, xml::Node root);

// The templates of the kinds that the model has.
std::vector<Placeholder> master_placeholders(const PartContext& context, const MasterRecord& master);
std::vector<Placeholder> layout_placeholders(const PartContext& context, const LayoutRecord& layout);

// The placeholder that a slide's shape `slot` inherits from, as the model holds the layout and the master, with the
// placeholders on each that the file matches it with.
ResolvedPlaceholder resolve_placeholder(const PartContext& context, const PlaceholderCandidates& candidates,
                                        PlaceholderSlot slot);

// The indexes of the templates of the other types.
std::vector<std::uint32_t> other_placeholder_indexes(const LayoutRecord& layout);

}  // namespace korvelin::pptx
