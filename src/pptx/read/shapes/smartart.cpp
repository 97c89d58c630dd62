/*
 * Turns the stored drawing of a diagram into plain shapes. The path runs from the graphic frame to
 * its data part, from there by a relationship id to the drawing part, and then over the children
 * of the drawing's shape tree. When the drawing is missing or cannot be parsed, an approximation
 * is recorded and the list comes back empty.
 */
#include "pptx/read/shapes/smartart.h"

#include "pptx/read/element_index.h"
#include "pptx/read/read_state.h"
#include "pptx/read/shapes/shape.h"
#include "pptx/read/shapes/shape_tree.h"
#include "pptx/read/text/rich_text.h"
#include "support/text.h"
#include "xml/names.h"

namespace korvelin::pptx {
namespace {

// The data part names the drawing by a relationship id: one of the page in most packages, one of its own in some.
std::optional<std::string> find_drawing_part(const ShapeSource& frame) {
  ReadState& state = *frame.context.state;
  const std::string_view data_part =
      TRY_OPTIONAL(frame.context.relationships->target_part(frame.node.find(dgm::relIds).attribute(r::dm)));
  const xml::Document data = TRY_OPTIONAL(state.parse_embedded(data_part));
  const auto id = data.root().find_named("dataModelExt").attribute("relId");

  const auto drawing_among = [&](const opc::RelationshipIndex& relationships) {
    const opc::Relationship* found = relationships.find(id);
    // The type is checked as well as the id, because the same id can name an unrelated part, such
    // as a picture, among the page's relationships. The data part's own are then tried.
    const bool is_drawing = found && found->rel_type == opc::rel_type::diagram_drawing;
    return is_drawing ? std::optional<std::string>(found->part()) : std::nullopt;
  };
  if (auto part = drawing_among(*frame.context.relationships)) return part;
  return drawing_among(TRY_OPTIONAL(read_relationships(state.package, data_part, state.budget.embedded_markup)));
}

// Gives nothing without a transform or a geometry. The element leaves here without an id, which
// the caller sets.
std::optional<Element> read_diagram_shape(const PartContext& context, xml::Node node, std::string_view name) {
  const drawingml::ShapeLook look{node.child_named("spPr"), node.child_named("style"), name};
  const drawingml::DmlTransform frame = TRY_OPTIONAL(drawingml::read_xfrm(look.properties));
  ShapeElement shape = TRY_OPTIONAL(read_drawing(context, look, frame));
  const xml::Node text_body = node.child_named("txBody");
  set_shape_text(shape, read_rich_text(context, RunSummary(text_body)), text_body);
  return Element{.transform = to_transform(frame), .content = std::move(shape)};
}

}  // namespace

Elements read_smartart_shapes(const ShapeSource& frame) {
  ReadState& state = *frame.context.state;
  const auto part = find_drawing_part(frame);
  if (!part) {
    frame.approximate(LossKind::smartart_drawing_missing);
    return {};
  }
  const auto drawing = state.parse_embedded(*part);
  if (!drawing) {
    frame.approximate(LossKind::smartart_drawing_unreadable);
    return {};
  }

  // The pictures and links of a drawing are named by its own relationships.
  const opc::RelationshipIndex links =
      read_relationships(state.package, *part, state.budget.embedded_markup).value_or(opc::RelationshipIndex{});
  // Location, theme and colour map stay those of the frame's page.
  const PartContext context(state, frame.context.location, links, *frame.context.theme_record,
                            *frame.context.color_map);
  const std::string frame_id = element_id_of(context.location, frame.id);

  Elements shapes;
  std::size_t count = 0;
  for (const xml::Node node : drawing->root().child_named("spTree").children()) {
    // The name of each shape repeats the frame's, so that length is charged before the name is
    // built.
    if (node.local_name() != "sp" || !context.reserve(frame.name.size())) continue;
    // Counted before the shape is read, so one that gives nothing still uses up its number: if the
    // second of three fails, the ids are made from 1 and 3.
    const std::string number = std::to_string(++count);
    if (auto shape = read_diagram_shape(context, node, concat({frame.name, " ", number}))) {
      shape->id = element_id_of(frame_id, number);
      append_element(context, std::move(*shape), shapes);
    }
  }
  return shapes;
}

}  // namespace korvelin::pptx
