/*
 * Reuses the source slide's own markup for an opaque element, so that details the model does not
 * hold survive a save. `find_origin` traces an element, or the one it was copied from, back to its
 * shape in the source. `find_frame_origin` keeps that origin only while the content still matches,
 * and `copy_frame` then rewrites relationship ids, shape ids, non-visual properties and position
 * in a copy of the markup. Parsed slides are cached in `site.origin_slides`; a `FrameOrigin`
 * points into that cache and into the source deck, so both must outlive it.
 */
#include "pptx/write/frames/frame_copy.h"

#include <algorithm>
#include <memory>
#include <span>
#include <utility>

#include "model/lookup.h"
#include "pptx/read/shapes/nodes.h"
#include "pptx/write/element/non_visual_patch.h"
#include "pptx/write/frames/relationship_copier.h"
#include "pptx/write/slide/placement.h"
#include "pptx/write/slide/shape_index.h"
#include "pptx/write/slide/transform_patch.h"
#include "support/hash.h"
#include "support/text.h"

namespace korvelin::pptx {

// One parsed slide serves every element traced back to it, so it is shared as const and changes go
// through an `xml::Editor`.
struct OriginSlide {
  xml::Document document;
  ShapeIndex shapes;
  std::vector<opc::Relationship> relationships;
};

namespace {

// A change of theme gives such colours other values without making the chart another one.
std::optional<ChartView> without_theme_colors(const SharedOptional<ChartView>& chart) {
  ChartView view = TRY_OPTIONAL(chart.to_optional());
  const auto forget = [](std::optional<std::string>& color, std::optional<ThemeColorRef>& reference) {
    // A colour without a theme reference stays, so a change to it still counts as a change of
    // content.
    if (std::exchange(reference, std::nullopt)) color.reset();
  };
  for (auto& [part, text] : view.text) forget(text.color, text.color_theme);
  forget(view.grid_color, view.grid_theme);
  forget(view.axis_color, view.axis_theme);
  for (ChartSeries& series : view.series) forget(series.color, series.color_theme);
  for (ChartLayer& layer : view.combo) {
    for (ChartSeries& series : layer.series) forget(series.color, series.color_theme);
  }
  return view;
}

// The shapes of a copy's drawing are named after the copy.
bool have_same_drawing(const Elements& a, const Elements& b) {
  return std::ranges::equal(a, b, [](const Shared<Element>& first, const Shared<Element>& second) {
    // Only two different objects with different ids need the renamed copy; the others are compared
    // as they stand.
    if (same(first, second) || first->id == second->id) return first == second;
    Element renamed = *second;
    renamed.id = first->id;
    return *first == renamed;
  });
}

// Position and flips are left out of the comparison, because `copy_frame` writes the element's own
// into the copy.
bool has_same_content(const Element& a, const Element& b) {
  const auto* first = a.as<OpaqueElement>();
  const auto* second = b.as<OpaqueElement>();
  return first && second && first->part == second->part && have_same_drawing(first->shapes, second->shapes) &&
         first->equation == second->equation &&
         without_theme_colors(first->chart) == without_theme_colors(second->chart);
}

// Null for a slide that cannot be indexed.
std::shared_ptr<const OriginSlide> read_origin_slide(const opc::Package& source, std::string_view part) {
  auto document = source.parse(part);
  auto relationships = source.relationships(part);
  if (!document || !relationships) return nullptr;
  auto shapes = ShapeIndex::of(shape_tree_node(document->root()));
  if (!shapes) return nullptr;
  return std::make_shared<const OriginSlide>(
      OriginSlide{std::move(*document), std::move(*shapes), std::move(*relationships)});
}

// The frame's id is taken before the allocation, so that the picture inside the frame gets a
// different one. The new id is then taken too, which keeps it from a later shape.
std::uint32_t spare_shape_id(ShapeIdAllocator& ids, std::uint32_t frame_id) {
  ids.take(frame_id);
  const std::uint32_t id = ids.allocate("");
  ids.take(id);
  return id;
}

}  // namespace

std::optional<FrameOrigin> find_origin(SlideSite& site, const Element& element) {
  const SaveContext& context = site.context;
  const std::string* copied_from = find_value(context.copy_origins, element.id);
  const std::string& origin_id = copied_from ? *copied_from : element.id;
  // An id such as "256-4" gives slide "256" and shape "4". An id without a dash has no origin. The
  // slide is looked up by its own half, the element by the whole id.
  const auto [slide_id, shape_id] = TRY_OPTIONAL(split_once(origin_id, '-'));
  const std::string* part = find_value(context.source_slide_parts, slide_id);
  const Slide* slide = part ? find_by_id(context.source_deck.slides, slide_id) : nullptr;
  const Element* original = slide ? find_by_id(slide->elements, origin_id) : nullptr;
  if (!original) return std::nullopt;
  // Each slide part is read once. A null result is stored as well, so a slide that could not be
  // read is not tried again for its other elements.
  const auto [known, is_new] = site.origin_slides.try_emplace(*part);
  if (is_new) known->second = read_origin_slide(context.source, *part);
  const OriginSlide* origin_slide = known->second.get();
  const xml::Node shape = origin_slide ? origin_slide->shapes.find(shape_id) : xml::Node();
  return shape ? std::optional(FrameOrigin{origin_slide, shape, shape_id, original}) : std::nullopt;
}

std::optional<FrameOrigin> find_frame_origin(SlideSite& site, const Element& element) {
  std::optional<FrameOrigin> origin = find_origin(site, element);
  if (!origin || !has_same_content(*origin->element, element)) return std::nullopt;
  return origin;
}

WriteResult<xml::Element> copy_frame(SlideSite& site, std::uint32_t shape_id, const FrameOrigin& origin,
                                     const Element& element) {
  RelationshipCopier copier(site.context, site.part, origin.slide->relationships);
  const auto is_dangling = [&](const auto& attribute) {
    return names_relationship(attribute) && !copier.has(attribute.value);
  };
  // `RelationshipCopier::copy` needs an id that the source slide has, so all ids are checked
  // before the first one is copied. A frame that is given up thus leaves no copied parts behind.
  if (std::ranges::any_of(origin.shape.descendants(),
                          [&](xml::Node node) { return std::ranges::any_of(node.attributes(), is_dangling); })) {
    site.record_loss(LossKind::opaque_relationship, element.id);
    return xml::Element();
  }
  xml::Editor editor(origin.slide->document);
  for (const xml::Node node : origin.shape.descendants()) {
    for (const xml::SourceAttribute& attribute : node.attributes()) {
      if (names_relationship(attribute)) editor.set_attribute(node, attribute.name, TRY(copier.copy(attribute.value)));
    }
    if (node.local_name() != "cNvPr") continue;
    // The picture that stands for an embedded object is a shape of its own, whose id the original may still be using.
    const bool is_preview = static_cast<bool>(node.ancestor(p::oleObj));
    if (is_preview) editor.set_attribute(node, "id", spare_shape_id(*site.shape_ids, shape_id));
    // This reads the id in the source, which the edits above do not change. Other shapes nested in
    // the frame keep their ids and properties; a preview passes only when it shares the frame's
    // id, and then keeps its spare one.
    if (node.attribute("id") != origin.shape_id) continue;
    if (!is_preview) editor.set_attribute(node, "id", shape_id);
    // The shape is two levels above its `cNvPr`, with the non-visual wrapper between them.
    const ElementSite shape{site, editor, node.parent().parent(), element.id};
    patch_non_visual(shape, *origin.element, element, PatchStage::any_kind);
    patch_non_visual(shape, *origin.element, element, PatchStage::same_kind);
  }
  patch_frame_xfrms(editor, origin.shape, element.transform, *element.as<Flips>());
  return editor.copy_with_bindings(origin.shape);
}

}  // namespace korvelin::pptx
