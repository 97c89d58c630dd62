/*
 * Walks a shape tree depth first and dissolves its groups, so that the members land in one flat
 * list in the order of the file. read_branch recurses into groups, and read_leaf gives other nodes
 * to the reader that read_element picks. Both the elements and the loss records are charged to the
 * budget, and read_branch goes no further once the content budget has refused.
 */
#include "pptx/read/shapes/shape_tree.h"

#include "pptx/read/attributes.h"
#include "pptx/read/element_index.h"
#include "pptx/read/footprint.h"
#include "pptx/read/ink/ink.h"
#include "pptx/read/read_state.h"
#include "pptx/read/shapes/graphic_frame.h"
#include "pptx/read/shapes/picture.h"
#include "pptx/read/shapes/shape.h"
#include "pptx/read/shapes/table.h"
#include "xml/names.h"

namespace korvelin::pptx {
namespace {

xml::Node find_ink(xml::Node alternate_content) {
  for (const xml::Node choice : alternate_content.children(mc::Choice)) {
    if (const xml::Node ink = choice.child(p::contentPart)) return ink;
  }
  return {};
}

std::optional<Element> read_element(const ShapeSource& shape) {
  const std::string_view kind = shape.node.local_name();
  if (kind == "sp" || kind == "cxnSp") return read_shape(shape);
  if (kind == "pic") return read_picture(shape);
  if (kind == "graphicFrame") {
    const bool is_table = text_attribute(shape.node.find(a::graphicData), "uri").ends_with("/table");
    return is_table ? read_table_frame(shape) : read_graphic_frame(shape);
  }
  if (kind == "AlternateContent") {
    const xml::Node ink = find_ink(shape.node);
    return ink ? read_ink(ShapeSource(shape.context, ink, shape.group)) : read_graphic_frame(shape);
  }
  if (kind == "contentPart") return shape.skip(LossKind::content_part);
  // Other children, such as a group's own properties, give nothing and are not reported.
  return std::nullopt;
}

// Kept apart so that an element does not lie on the stack at every level of nested groups.
[[gnu::noinline]] void read_leaf(const ShapeSource& shape, Elements& elements) {
  const LossReport& report = *shape.context.report;
  // The counts are taken before the shape is read, so that only its own records are charged: with
  // 3 skipped before and 5 after, the last two are.
  const std::size_t skipped = report.skipped.size();
  const std::size_t approximated = report.approximated.size();
  if (shape.group && shape.node.child(p::spPr).child_named("grpFill")) shape.context.reserve(shape.group->fill_markup);
  if (auto element = read_element(shape)) append_element(shape.context, std::move(*element), elements);
  shape.context.reserve(footprint(std::span(report.skipped).subspan(skipped)) +
                        footprint(std::span(report.approximated).subspan(approximated)));
}

void read_branch(const ShapeSource& shape, Elements& elements) {
  if (shape.context.state->budget.content.has_refused()) return;
  if (shape.node.local_name() != "grpSp") return read_leaf(shape, elements);

  const xml::Node properties = shape.node.child(p::grpSpPr);
  const auto frame = shape.frame(properties);
  if (!frame) return shape.context.skip(LossKind::group_without_geometry, shape.name);
  const std::string own_id = group_id_of(shape.context.location, shape.id);
  // A nested group starts as a copy of the outer one and so keeps the outermost id. That id is a
  // view of own_id, which must live until the loop over the children ends.
  EnclosingGroup group = shape.group ? *shape.group : EnclosingGroup{.id = own_id};
  group.transform = *frame;
  // Adds the bytes from the start of the group to the end of its properties: 300 for an outer
  // group and 200 for an inner one make 500 for a member of the inner one.
  group.fill_markup += properties.span().end - shape.node.span().begin;
  for (const xml::Node child : shape.node.children()) read_branch(ShapeSource(shape.context, child, &group), elements);
}

}  // namespace

void read_shape_tree(const PartContext& context, xml::Node shape, Elements& elements) {
  read_branch(ShapeSource(context, shape, nullptr), elements);
}

void append_element(const PartContext& context, Element&& element, Elements& elements) {
  if (context.reserve(footprint(element))) elements.emplace_back(std::move(element));
}

}  // namespace korvelin::pptx
