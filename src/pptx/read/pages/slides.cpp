/*
 * Reads one slide part, with its notes, animations, media timing, transition and comments, and
 * appends it to the deck. The layout named by the slide's relationships supplies the theme and the
 * inherited records, so it is looked up before the context is built and any content is read. Much
 * of what cannot be kept becomes a loss record, while a failure in the slide's own part, its
 * relationships, its comments or the budget is returned as an error.
 */
#include "pptx/read/pages/slides.h"

#include "drawingml/color/theme_reference.h"
#include "drawingml/run_properties.h"
#include "pptx/read/pages/background.h"
#include "pptx/read/read_state.h"
#include "pptx/read/shapes/nodes.h"
#include "pptx/read/shapes/shape_tree.h"
#include "pptx/read/timing/animations.h"
#include "pptx/read/timing/media.h"
#include "pptx/read/timing/transition.h"
#include "pptx/vocabulary/member_bindings.h"
#include "xml/names.h"

namespace korvelin::pptx {
namespace {

// Null both for a slide without a layout relationship and for one whose layout is not among those
// read.
const LayoutRecord* find_layout(const ReadState& state, const SourcePart& slide) {
  const auto part = slide.relationships.first_part_of_type("/slideLayout");
  const auto* layout = part ? find_value(state.layouts_by_part, *part) : nullptr;
  return layout ? *layout : nullptr;
}

void read_slide_background(const PartContext& context, xml::Node root, Slide& slide) {
  Background background = read_background(context, root, slide);
  if (background.loss) {
    context.approximate(LossKind::background_slide);
  } else if (!background.color && context.layout && context.layout->background_lost) {
    // The layout's lost background matters only where the slide has no colour of its own to cover
    // it. A loss in the slide's own background is recorded instead of this one, not beside it.
    context.approximate(LossKind::background_layout, slide.layout_id);
  }
  slide.background = std::move(background.color);
  slide.background_alpha = background.alpha;
}

// A slide without notes and one whose notes cannot be parsed both give an empty string; only the
// second leaves a loss record.
std::string read_notes(const PartContext& context) {
  const auto part = context.relationships->first_part_of_type("/notesSlide");
  if (!part) return {};
  const auto document = context.state->parse_embedded(*part);
  if (document) return drawingml::text_body_plain_text(find_notes_body_shape(document->root()).child(p::txBody));
  context.approximate(LossKind::notes_unreadable, *part);
  return {};
}

ReadResult<Slide> read_content(const PartContext& context, xml::Node root, const CommentAuthors& authors) {
  Slide slide;
  slide.id = context.location;
  if (context.layout) {
    slide.layout_id = part_stem(context.layout->part.name);
  } else {
    context.approximate(LossKind::slide_without_layout);
  }
  // Set only for an override, so that a slide without one is not given a map of its own.
  if (color_map_override(root)) slide.color_map = drawingml::color_mapping_of(*context.color_map);
  for (const PageBinding<Slide>& binding : slide_bindings()) slide.*binding.member = read_page_member(root, binding);

  read_slide_background(context, root, slide);
  for (const xml::Node shape : shape_tree_node(root).children()) read_shape_tree(context, shape, slide.elements);
  slide.notes = read_notes(context);
  slide.transition = read_transition(context, root);

  // Built once the shape tree is complete, because the timing and the comments below are matched
  // against the slide's finished elements.
  ElementIndex elements(context.location, slide.elements);
  const xml::Node timing = root.child(p::timing);
  slide.animations = read_timing(context, timing, elements);
  apply_media_timing(timing, elements);
  slide.comments = TRY(read_comments(context, authors, elements));
  return slide;
}

}  // namespace

ReadResult<> read_slide(ReadState& state, const SlideEntry& entry, const CommentAuthors& authors) {
  // An entry that leads to no part is recorded as dropped and counts as success, so the remaining
  // slides are still read.
  if (!entry.part) {
    state.result.report.push_dropped_record(entry.key, LossKind::slide_unresolved, entry.relationship_id);
    return {};
  }
  const SourcePart part = TRY(SourcePart::read(state.package, *entry.part, state.budget.page_markup));
  const LayoutRecord* layout = find_layout(state, part);
  const xml::Node mapping = color_map_override(part.root());
  // Kept in a local because the context stores the map's address.
  const drawingml::ColorMap own_map = drawingml::read_color_map(mapping);

  // The layout's colour map applies only if there is a layout and the slide has no override.
  // Without a layout the slide falls back on the deck's theme and on `own_map`, even if that was
  // read from an absent node.
  PartContext context(state, entry.key, part.relationships, layout ? layout->master.theme : state.deck_theme(),
                      layout && !mapping ? layout->color_map : own_map);
  context.layout = layout;
  context.master = layout ? &layout->master : nullptr;
  // The answer is not tested here: a refusal is remembered by the allowance, and the budget is
  // checked after the slide is appended.
  context.reserve(sizeof(Slide) + (layout ? layout->part.name.size() : 0));
  Slide slide = TRY(read_content(context, part.root(), authors));
  state.result.deck.slides.emplace_back(std::move(slide));
  return state.check_budget(part.name);
}

}  // namespace korvelin::pptx
