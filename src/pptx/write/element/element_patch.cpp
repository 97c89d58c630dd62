/*
 * Compares an element as it was read with the one to save and passes each difference to a patch
 * that edits the shape's markup in place. The general patches run first, in stages before and
 * after the transform, and the patch of the element's own kind runs last. Errors return to the
 * caller, while changes that cannot be written are recorded as losses on the site.
 */
#include "pptx/write/element/element_patch.h"

#include <algorithm>
#include <concepts>
#include <string>

#include "pptx/write/element/kind_patches.h"
#include "pptx/write/element/non_visual_patch.h"
#include "pptx/write/followed_colors.h"
#include "pptx/write/markup/ink.h"
#include "pptx/write/slide/transform_patch.h"

namespace korvelin::pptx {
namespace {

void rewrite_ink_part(const ElementSite& site, const InkElement& ink) {
  SaveContext& context = site.slide.context;
  const auto relationships = context.output().relationships(site.slide.part).value_or(std::vector<opc::Relationship>());
  const auto id = site.node.attribute(r::id);
  const opc::Relationship* relationship = id ? opc::find_relationship_by_id(relationships, *id) : nullptr;
  // The ink's part is overwritten under its own name, so the shape and its relationship stay as
  // they are.
  if (relationship && relationship->part()) {
    context.put(*relationship->part(), write_ink_part(ink, context.deck.theme->colors));
  } else {
    site.record_loss(LossKind::ink);
  }
}

WriteResult<> patch_kind(const ElementSite& site, const InheritedRuns& inherited, const Element& source,
                         const Element& model) {
  switch (model.kind()) {
    case ElementKind::shape:
      return patch_shape(site, inherited, source, model);
    case ElementKind::text:
      return patch_text_element(site, inherited, source, model);
    case ElementKind::picture:
      return patch_picture(site, source, model);
    case ElementKind::table:
      patch_table(site, source, model);
      break;
    case ElementKind::ink:
      if (source.content != model.content) rewrite_ink_part(site, *model.as<InkElement>());
      break;
    case ElementKind::opaque:
      break;
  }
  return {};
}

}  // namespace

WriteResult<> write_element(const ElementSite& site, const InheritedRuns& inherited, Element source,
                            const Element& model) {
  patch_non_visual(site, source, model, PatchStage::any_kind);
  // The patches below need two elements of one kind, so a changed kind ends here, with the first
  // stage already written.
  if (source.kind() != model.kind()) {
    site.record_loss(LossKind::kind);
    return {};
  }
  // This changes the copy that was passed by value, and all later comparisons use it.
  align_colors(source, model);
  patch_non_visual(site, source, model, PatchStage::same_kind);
  patch_transform(site, source, model);
  patch_non_visual(site, source, model, PatchStage::after_frame);
  return patch_kind(site, inherited, source, model);
}

}  // namespace korvelin::pptx
