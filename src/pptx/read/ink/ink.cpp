/*
 * Follows a content part's relationship to its ink part, reads the stroke and places it in the
 * frame of the shape. Each obstacle skips the element with its own loss kind. Flips and warnings
 * are reported after the last of these checks, so a skipped element does not also report
 * approximations.
 */
#include "pptx/read/ink/ink.h"

#include "pptx/read/ink/ink_part.h"
#include "pptx/read/read_state.h"
#include "xml/names.h"

namespace korvelin::pptx {

std::optional<Element> read_ink(const ShapeSource& source) {
  const auto part = source.context.relationships->target_part(source.node.attribute(r::id));
  if (!part) return source.skip(LossKind::content_part);
  const auto document = source.context.state->parse_embedded(*part);
  if (!document) return source.skip(LossKind::ink_unreadable);
  auto stroke = read_ink_part(document->root());
  if (!stroke) return source.skip(stroke.error());
  const auto frame = source.frame(source.node);
  if (!frame) return source.skip(LossKind::ink_without_geometry);

  source.report_flip(*frame);
  for (const LossKind warning : stroke->warnings) source.approximate(warning);
  // Charged before the ink is moved into the element, after which the points can no longer be
  // counted here.
  source.context.reserve(stroke->ink.points.size() * sizeof(SlidePoint));
  Element element = source.begin_element(to_transform(*frame));
  element.content = std::move(stroke->ink);
  return element;
}

}  // namespace korvelin::pptx
