// Finding one's way in the markup of a page and its shapes. The writers look at source markup with these too.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

#include "pptx/vocabulary/locks.h"
#include "pptx/vocabulary/placeholder_types.h"
#include "xml/node.h"

namespace korvelin::pptx {

// `root` is the root element of a slide, a layout, a master or a notes page.
xml::Node shape_tree_node(xml::Node root);
xml::Node color_map_override(xml::Node root);

// The non-visual properties of any kind of shape, such as p:nvSpPr.
xml::Node find_nv_props(xml::Node shape);
// The cNvPr within them.
xml::Node find_common_properties(xml::Node shape);

// As written; empty when absent.
struct ShapeIdentity {
  std::string_view id;
  std::string_view name;
};
ShapeIdentity shape_id_and_name(xml::Node shape);

// The p:ph of a shape that is a placeholder.
xml::Node find_placeholder_mark(xml::Node shape);
PlaceholderType placeholder_type(xml::Node mark);
std::optional<std::uint32_t> placeholder_index(xml::Node mark);

// The style in a master's p:txStyles that a placeholder of the type takes its paragraphs from.
xml::Name master_text_style(PlaceholderType type);

// The first p:sp of the page's shape tree that is a placeholder of the type.
xml::Node find_placeholder_shape(xml::Node root, PlaceholderType type);
xml::Node find_notes_body_shape(xml::Node root);

// The first element in the mc:Choice or mc:Fallback branches of an mc:AlternateContent.
xml::Node mc_branch_content(xml::Node alternate_content, xml::Name branch);

// Where a shape keeps its locks.
struct LockSite {
  xml::Node drawing_properties;  // such as p:cNvSpPr
  const LockNames& names;

  xml::Node locks() const { return drawing_properties.child({xml::Ns::a, names.locks}); }
};
std::optional<LockSite> find_lock_site(xml::Node shape);

}  // namespace korvelin::pptx
