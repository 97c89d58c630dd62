/*
 * Finds fixed places in the markup of pages and shapes, one child step at a time. A missing step
 * gives an empty node, and the chained lookups rely on such a node answering with nothing, so
 * callers test only the final result.
 */
#include "pptx/read/shapes/nodes.h"

#include "pptx/read/attributes.h"
#include "xml/names.h"

namespace korvelin::pptx {

xml::Node shape_tree_node(xml::Node root) { return root.child(p::cSld, p::spTree); }

xml::Node color_map_override(xml::Node root) { return root.child(p::clrMapOvr, a::overrideClrMapping); }

xml::Node find_nv_props(xml::Node shape) {
  // The prefix fits nvSpPr, nvPicPr and the like, so the kind of shape need not be known.
  xml::Node child = shape.first_child();
  while (child && !child.local_name().starts_with("nv")) child = child.next_sibling();
  return child;
}

xml::Node find_common_properties(xml::Node shape) { return find_nv_props(shape).child_named("cNvPr"); }

ShapeIdentity shape_id_and_name(xml::Node shape) {
  const xml::Node properties = find_common_properties(shape);
  return {text_attribute(properties, "id"), text_attribute(properties, "name")};
}

xml::Node find_placeholder_mark(xml::Node shape) { return find_nv_props(shape).child(p::nvPr, p::ph); }

PlaceholderType placeholder_type(xml::Node mark) { return parse_placeholder_type(mark.attribute("type")); }

std::optional<std::uint32_t> placeholder_index(xml::Node mark) { return mark.attribute<std::uint32_t>("idx"); }

xml::Name master_text_style(PlaceholderType type) {
  // Titles have their own style, body and subtitle share one, and every other type falls to
  // otherStyle.
  if (type == PlaceholderType::title) return p::titleStyle;
  return type == PlaceholderType::body || type == PlaceholderType::subtitle ? p::bodyStyle : p::otherStyle;
}

xml::Node find_placeholder_shape(xml::Node root, PlaceholderType type) {
  // Only direct children of the tree are visited, so a placeholder inside a group is not found.
  for (const xml::Node shape : shape_tree_node(root).children(p::sp)) {
    const xml::Node mark = find_placeholder_mark(shape);
    if (mark && placeholder_type(mark) == type) return shape;
  }
  return {};
}

xml::Node find_notes_body_shape(xml::Node root) { return find_placeholder_shape(root, PlaceholderType::body); }

xml::Node mc_branch_content(xml::Node alternate_content, xml::Name branch) {
  // Branches without an element are passed over; the first one with content wins.
  for (const xml::Node candidate : alternate_content.children(branch)) {
    if (const xml::Node content = candidate.first_child()) return content;
  }
  return {};
}

std::optional<LockSite> find_lock_site(xml::Node shape) {
  const LockNames* names = lock_names_for(shape.local_name());
  const xml::Node properties =
      names ? find_nv_props(shape).child({xml::Ns::p, names->drawing_properties}) : xml::Node{};
  if (!properties) return std::nullopt;
  // Properties can be found only when names is set, so this dereference does not meet a null
  // pointer.
  return LockSite{properties, *names};
}

}  // namespace korvelin::pptx
