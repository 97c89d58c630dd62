/*
 * Edits a picture's markup in place, one aspect at a time, and leaves aspects that agree alone.
 * Crop, alpha, recolouring and the image itself are patched in the picture's blip fill, and a
 * clip's settings in its media extension. Geometry, outline and effects go through the patches
 * shared with other figures. A clip or an image that cannot be exchanged is recorded as a loss,
 * while a failed relationship stops the patch with an error.
 */
#include "pptx/read/shapes/nodes.h"
#include "pptx/write/element/figure_patch.h"
#include "pptx/write/element/kind_patches.h"
#include "pptx/write/markup/paint.h"
#include "pptx/write/slide/relationships.h"

namespace korvelin::pptx {
namespace {

// Some programs wrap the fill in alternate content.
xml::Node find_fill(const ElementSite& site) { return site.node.find(p::blipFill); }

void patch_crop(const ElementSite& site, const std::optional<Crop>& crop) {
  const xml::Node fill = find_fill(site);
  // Setting a crop takes a fill that already has a source rectangle or a blip, while clearing one
  // takes only the fill.
  if (!fill || (crop && !fill.child(a::srcRect) && !fill.child(a::blip))) return site.record_loss(LossKind::crop);
  site.editor.put_or_remove_child(fill, a::srcRect, src_rect_markup(crop));
}

void patch_alpha(const ElementSite& site, Alpha alpha) {
  const xml::Node blip = find_fill(site).child(a::blip);
  if (!blip) return site.record_loss(LossKind::picture_alpha);
  // Replacing the old effect keeps a second change of alpha from stacking on the first.
  if (const xml::Node existing = blip.child(a::alphaModFix)) {
    return site.editor.replace(existing, blip_alpha_markup(alpha));
  }
  site.editor.prepend_child(blip, blip_alpha_markup(alpha));
}

void patch_recolor(const ElementSite& site, const SharedOptional<PictureRecolor>& recolor) {
  const xml::Node blip = find_fill(site).child(a::blip);
  // All four go before the new one is inserted, so a change from greyscale to duotone does not
  // leave both in force.
  for (const xml::Name effect : {a::clrChange, a::grayscl, a::duotone, a::lum}) site.editor.remove_child(blip, effect);
  site.editor.insert_child(blip, recolor_markup(recolor));
}

// The clip itself cannot be exchanged, only its settings.
WriteResult<> patch_media(const ElementSite& site, const SharedOptional<MediaLink>& source,
                          const SharedOptional<MediaLink>& media) {
  // Adding or removing a clip also fails this test, since one side is then null, and is recorded
  // as a replacement.
  const bool is_same_clip = source && media && source->kind == media->kind && source->media_id == media->media_id;
  const xml::Node extension = find_nv_props(site.node).child(p::nvPr).find(p14::media);
  if (!is_same_clip || !extension) {
    site.record_loss(is_same_clip ? LossKind::media : LossKind::media_replace);
    return {};
  }
  const auto captions = TRY(caption_track_relationships(site.slide, *media, site.name));
  xml::Element rewritten = xml::Element::from(extension);
  // Only the children are swapped: the copy keeps the extension's attributes, among them the
  // reference to the clip. The loop walks the source node, so removing from the copy does not
  // disturb it.
  for (const xml::Node child : extension.children()) rewritten.remove_child(child.name());
  site.editor.replace(extension, std::move(rewritten.add(media_extension_markup(*media, captions))));
  return {};
}

WriteResult<> patch_image(const ElementSite& site, const std::string& image_part) {
  SaveContext& context = site.slide.context;
  const xml::Node blip = find_fill(site).child(a::blip);
  // A picture without an embedded image, such as one that is only linked, has no reference to
  // redirect.
  if (!blip.attribute(r::embed) || !context.output().contains(image_part)) {
    site.record_loss(LossKind::picture_media_missing);
    return {};
  }
  // The slide's part must own the relationship, because the blip's id is looked up there.
  const std::string id = TRY(context.relate(site.slide.part, "image", image_part));
  site.editor.set_attribute(blip, r::embed, id);
  return {};
}

}  // namespace

WriteResult<> patch_picture(const ElementSite& site, const Element& source, const Element& model) {
  const PictureElement &from = *source.as<PictureElement>(), &to = *model.as<PictureElement>();
  if (from.crop != to.crop) patch_crop(site, to.crop);
  if (from.alpha != to.alpha) patch_alpha(site, to.alpha);
  if (from.recolor != to.recolor) patch_recolor(site, to.recolor);
  if (from.media != to.media) TRY(patch_media(site, from.media, to.media));
  patch_geometry(site, source, model);
  patch_outline(site, source, model);
  patch_effects(site, source, model);
  return from.media_id == to.media_id ? WriteResult<>() : patch_image(site, to.media_id);
}

}  // namespace korvelin::pptx
