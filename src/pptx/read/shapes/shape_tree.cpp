#include "pptx/read/shapes/shape_tree.h"

#include "pptx/read/attributes.h"
#include "pptx/read/element_index.h"
#include "pptx/read/ink/ink.h"
#include "pptx/read/read_state.h"
#include "pptx/read/shapes/graphic_frame.h"
#include "pptx/read/shapes/picture.h"
#include "pptx/read/shapes/shape.h"
#include "pptx/read/shapes/table.h"
#include "xml/names.h"

namespace korvelin::pptx {
namespace {

// Counts what many elements can repeat from one place in the package: a layout, a theme, a group, a relationship.
std::size_t footprint(const Element& element) {
  std::size_t bytes = sizeof element + element.id.size() + (element.group_id ? element.group_id->size() : 0);
  if (const auto* figure = element.as<Figure>()) {
    for (const ShapePath& path : figure->paths) bytes += sizeof path + path.d.size();
  }
  if (const auto* shape = element.as<TextShape>()) {
    if (shape->gradient) bytes += shape->gradient->stops.size() * sizeof(GradientStop);
    if (shape->picture_fill) bytes += shape->picture_fill->media_id.size();
  }
  if (const auto* text = element.as<TextElement>()) bytes += text->style.font_family.size();
  if (const auto* picture = element.as<PictureElement>()) bytes += picture->media_id.size();
  return bytes;
}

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
  if (kind == "contentPart") return shape.skip("contentPart");
  return std::nullopt;
}

// Kept apart so that an element does not lie on the stack at every level of nested groups.
[[gnu::noinline]] void read_leaf(const ShapeSource& shape, Elements& elements) {
  const LossReport& report = *shape.context.report;
  const auto record_count = [&] { return report.skipped.size() + report.approximated.size(); };
  const std::size_t records_before = record_count();
  if (auto element = read_element(shape)) append_element(shape.context, std::move(*element), elements);
  shape.context.reserve((record_count() - records_before) * (sizeof(LossRecord) + shape.name.size()));
}

void read_branch(const ShapeSource& shape, Elements& elements) {
  if (shape.context.state->budget.content.has_refused()) return;
  if (shape.node.local_name() != "grpSp") return read_leaf(shape, elements);

  const auto frame = shape.frame(shape.node.child(p::grpSpPr));
  if (!frame) return shape.context.skip("group-without-geometry", shape.name);
  const std::string own_id = group_id_of(shape.context.location, shape.id);
  const EnclosingGroup group{*frame, shape.group ? shape.group->id : own_id};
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
