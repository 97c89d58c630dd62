/*
 * Reads an image with its placement, outline, crop and colour changes. The transform and the image
 * part are settled first, and failing at either skips the picture with a loss record of the
 * matching kind. After that nothing ends the read of the picture: effects or colours that do not
 * fit are reported as approximations, and the rest is kept.
 */
#include "pptx/read/shapes/picture.h"

#include <algorithm>

#include "drawingml/effects.h"
#include "drawingml/units.h"
#include "pptx/read/hyperlinks.h"
#include "pptx/read/shapes/geometry.h"
#include "pptx/read/shapes/nodes.h"
#include "pptx/read/shapes/placeholder_list.h"
#include "pptx/read/timing/media.h"
#include "support/saturating.h"
#include "xml/names.h"

namespace korvelin::pptx {
namespace {

// The errors here are the kinds of the loss records.
template <class T>
using Found = Result<T, LossKind>;

// Used when the picture states no frame. Without a placeholder mark the candidates are empty,
// which ends in picture_without_geometry; picture_ambiguous is kept for a mark whose match is not
// unique.
Found<Transform> inherited_transform(const ShapeSource& source) {
  const xml::Node mark = find_placeholder_mark(source.node);
  const auto candidates = mark ? find_placeholder_candidates(source.context, mark) : PlaceholderCandidates{};
  if (const auto transform = candidates.transform()) return *transform;
  return fail(candidates.ambiguous ? LossKind::picture_ambiguous : LossKind::picture_without_geometry);
}

Found<std::string_view> image_part(const ShapeSource& source) {
  const opc::Relationship* relationship =
      source.context.relationships->find(source.node.find(a::blip).attribute(r::embed));
  // Three failures are told apart: no such relationship, one that points to an external target,
  // and one that is internal but leads to no part.
  if (!relationship) return fail(LossKind::picture_without_media);
  if (const auto part = relationship->part()) return *part;
  return fail(relationship->is_external() ? LossKind::picture_linked : LossKind::picture_media_outside_package);
}

std::optional<std::int64_t> read_alpha(xml::Node blip) {
  // A missing alphaModFix counts as one hundred percent, so both cases take the same conversion.
  const auto amount = blip.child(a::alphaModFix).percentage("amt").value_or(drawingml::hundred_percent);
  return drawingml::translucency(round_to(drawingml::to_percent(amount)));
}

// None when one of the colours cannot be resolved.
std::optional<PictureRecolor> to_recolor(const PartContext& context, drawingml::DmlPictureFill& blip) {
  PictureRecolor recolor{.grayscale = blip.grayscale};
  if (blip.duotone) {
    std::string dark = TRY_OPTIONAL(context.evaluate(blip.duotone->front()));
    std::string light = TRY_OPTIONAL(context.evaluate(blip.duotone->back()));
    // The references are built while dark and light still hold their values; both strings are
    // moved away below.
    DuotoneTheme references{context.theme_ref(blip.duotone->front(), dark),
                            context.theme_ref(blip.duotone->back(), light)};
    // One theme colour is enough to keep the pair, and the other entry then stays empty.
    if (references[0] || references[1]) recolor.duotone_theme = std::move(references);
    recolor.duotone = Duotone{std::move(dark), std::move(light)};
  }
  if (auto& change = blip.color_change) {
    // Alpha is taken off before the colours are evaluated: that of the source colour is discarded,
    // that of the target is kept beside the colour.
    change->from.take_alpha();
    const auto to_alpha = change->to.take_alpha();
    std::string from = TRY_OPTIONAL(context.evaluate(change->from));
    std::string to = TRY_OPTIONAL(context.evaluate(change->to));
    recolor.color_change = ColorChange{std::move(from), std::move(to), to_alpha, !change->use_alpha};
  }
  // Zero brightness or contrast stays unset, so that a fill stating only zeros equals a default
  // recolor and is dropped by the caller.
  if (blip.lum && blip.lum->bright != 0) recolor.brightness = drawingml::to_percent(blip.lum->bright);
  if (blip.lum && blip.lum->contrast != 0) recolor.contrast = drawingml::to_percent(blip.lum->contrast);
  return recolor;
}

std::optional<PictureRecolor> read_recolor(const ShapeSource& source, xml::Node blip_fill) {
  drawingml::DmlPictureFill blip = TRY_OPTIONAL(drawingml::read_picture_fill(blip_fill));
  if (!blip.dropped.empty()) source.approximate(LossKind::picture_blip_effect);
  auto recolor = to_recolor(source.context, blip);
  if (!recolor) source.approximate(LossKind::picture_recolor_color);
  // An empty optional differs from a default value, so a failed recolor passes through as none.
  // One that changes nothing becomes none here.
  if (recolor == PictureRecolor{}) recolor.reset();
  return recolor;
}

}  // namespace

std::optional<Element> read_picture(const ShapeSource& source) {
  const PartContext& context = source.context;
  const drawingml::ShapeLook look = source.look();
  const auto own_frame = source.frame(look.properties);
  // The picture's own frame wins, and the placeholder is asked only when there is none.
  const auto transform = own_frame ? to_transform(*own_frame) : inherited_transform(source);
  if (!transform) return source.skip(transform.error());
  const auto image = image_part(source);
  if (!image) return source.skip(image.error());

  // Begun only after both checks, so a skipped picture leaves no started element behind.
  Element element = source.begin_element(*transform);
  auto& picture = element.content.emplace<PictureElement>();
  picture.media_id = *image;
  // An inherited transform brings no flips; the picture then keeps its defaults.
  if (own_frame) set_flips(picture, *own_frame);
  read_outline(context, look, picture);
  report_link_actions(context, source.node, source.name);
  source.read_behaviour(picture);
  picture.media = read_media_link(context, find_nv_props(source.node).child(p::nvPr), source.name);

  ShapeGeometry geometry = read_outline_geometry(look.properties, *transform);
  picture.preset = std::move(geometry.preset);
  picture.paths = std::move(geometry.paths);

  // The fill whose picture was taken, which may stand in alternate content.
  const xml::Node blip_fill = source.node.find(p::blipFill);
  picture.crop = drawingml::to_crop(drawingml::read_rect(blip_fill.child(a::srcRect)));
  picture.alpha = read_alpha(blip_fill.child(a::blip));
  picture.recolor = read_recolor(source, blip_fill);
  picture.effects = drawingml::read_shape_effects(context, look);
  return element;
}

}  // namespace korvelin::pptx
