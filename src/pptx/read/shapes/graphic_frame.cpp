/*
 * Wraps frames that the model cannot edit into opaque elements. The node is taken from the first
 * usable branch of alternate content, its frame places the element, and the kind of its content
 * then decides whether shapes, a chart view or equation text are attached. An element that ends up
 * with nothing to show carries a reason instead.
 */
#include "pptx/read/shapes/graphic_frame.h"

#include <algorithm>

#include "pptx/read/attributes.h"
#include "pptx/read/chart/chart_frame.h"
#include "pptx/read/shapes/nodes.h"
#include "pptx/read/shapes/smartart.h"
#include "xml/names.h"

namespace korvelin::pptx {
namespace {

// A graphicFrame holds its transform itself; other shapes hold it in their spPr.
xml::Node frame_properties_node(xml::Node shape) { return shape.is(p::graphicFrame) ? shape : shape.child(p::spPr); }

OpaqueKind opaque_kind(xml::Node content) {
  // This test comes first, so one element of the math namespace makes the content an equation
  // whatever its uri says.
  if (std::ranges::any_of(content.descendants(), [](xml::Node node) { return node.ns() == xml::Ns::m; }))
    return OpaqueKind::equation;
  const std::string_view uri = text_attribute(content.find(a::graphicData), "uri");
  // Only the ending counts, because the strict and transitional forms of the uri differ before it.
  if (uri.ends_with("/chart")) return OpaqueKind::chart;
  if (uri.ends_with("/diagram")) return OpaqueKind::smartart;
  return uri.ends_with("/ole") ? OpaqueKind::ole : OpaqueKind::other;
}

std::string equation_text(xml::Node content) {
  std::string text;
  for (const xml::Node piece : content.descendants(m::t)) text += piece.text();
  return text;
}

void read_content(const ShapeSource& content, OpaqueElement& opaque) {
  opaque.part = opaque_kind(content.node);
  OpaqueReason reason{OpaqueReasonKind::no_preview, {}};
  if (opaque.part == OpaqueKind::smartart) {
    opaque.shapes = read_smartart_shapes(content);
    reason.kind = OpaqueReasonKind::no_drawing;
  } else if (opaque.part == OpaqueKind::chart) {
    FrameChart chart = read_frame_chart(content);
    opaque.chart = std::move(chart.view);
    if (chart.too_large) {
      reason.kind = OpaqueReasonKind::too_large;
    } else if (chart.type_name) {
      reason = {OpaqueReasonKind::chart_kind, std::move(*chart.type_name)};
    }
  } else if (opaque.part == OpaqueKind::equation) {
    opaque.equation = equation_text(content.node);
  }
  if (!opaque.chart && !opaque.preview && opaque.shapes.empty()) opaque.reason = std::move(reason);
}

}  // namespace

std::optional<Element> read_graphic_frame(const ShapeSource& source) {
  const xml::Node choice = mc_branch_content(source.node, mc::Choice);
  const xml::Node fallback = mc_branch_content(source.node, mc::Fallback);
  // A Choice with content wins over the Fallback. When neither branch has any, the node is empty
  // and the shape is skipped below.
  const xml::Node node = !source.node.is(mc::AlternateContent) ? source.node : choice ? choice : fallback;
  const ShapeSource content(source.context, node, source.group);
  if (!node) return content.skip(LossKind::alternate_content);

  auto frame = content.frame(frame_properties_node(node));
  // The chosen branch may state no position, in which case the fallback's is used.
  if (!frame) frame = content.frame(frame_properties_node(fallback));
  if (!frame) return content.skip(LossKind::opaque_without_geometry);
  content.report_flip(*frame);

  Element element = content.begin_element(to_transform(*frame));
  auto& opaque = element.content.emplace<OpaqueElement>();
  set_flips(opaque, *frame);
  opaque.title = unless_empty(shape_id_and_name(node).name);
  // The picture of a fallback branch serves as the preview.
  opaque.preview = source.context.relationships->target_part(source.node.find(a::blip).attribute(r::embed));
  // Must follow the preview, since a reason is recorded only if chart, preview and shapes are all
  // missing.
  read_content(content, opaque);
  return element;
}

}  // namespace korvelin::pptx
