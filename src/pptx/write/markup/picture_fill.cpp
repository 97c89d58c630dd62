/*
 * Writes the blip fill of a picture, first finding or adding the image relationship in the given
 * part whose id the markup names.
 */
#include "pptx/write/markup/picture_fill.h"

#include "pptx/write/markup/paint.h"

namespace korvelin::pptx {

WriteResult<xml::Element> picture_fill_markup(SaveContext& context, std::string_view part,
                                              const SharedOptional<PictureFill>& fill, LossSite site) {
  if (!fill) return xml::Element();
  // Checked before the relationship is asked for, so that a fill without its image adds none to
  // the part and leaves only the loss.
  if (!context.output().contains(fill->media_id)) {
    context.record_loss(site.location, LossKind::picture_fill_media_missing, site.name);
    return xml::Element();
  }
  const std::string id =
      TRY(ensure_relationship(context, part, opc::standard_relationship_type("image"), fill->media_id));
  return blip_fill_markup(*fill, id);
}

WriteResult<std::string> ensure_relationship(SaveContext& context, std::string_view part, std::string_view type,
                                             std::string_view target_part) {
  const std::vector<opc::Relationship> relationships = TRY(context.output().relationships(part));
  // Two fills of one part that show the same image share one id.
  for (const opc::Relationship& existing : relationships) {
    if (existing.rel_type == type && existing.part() == target_part) return existing.id;
  }
  return context.relate(part, type, target_part);
}

}  // namespace korvelin::pptx
