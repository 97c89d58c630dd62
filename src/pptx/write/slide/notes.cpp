/*
 * Brings a slide's notes part in line with the model's notes. The slide's own relationships lead
 * to the part; one whose back link names a different slide is let go and then counts as none. From
 * there control either builds a notes slide with its links, or edits the text of the body shape
 * already there and stores the part. Clearing the notes leaves an existing part in place with its
 * text rewritten.
 */
#include "pptx/write/slide/notes.h"

#include "pptx/read/shapes/nodes.h"
#include "pptx/write/markup/non_visual.h"
#include "pptx/write/markup/page.h"
#include "pptx/write/markup/paragraphs.h"
#include "pptx/write/masters/page_masters.h"
#include "pptx/write/text/text_body.h"

namespace korvelin::pptx {
namespace {

using xml::element;

constexpr std::string_view slide_image_placeholder =
    R"(<p:sp><p:nvSpPr><p:cNvPr id="2" name="Slide Image Placeholder 1"/><p:cNvSpPr>)"
    R"(<a:spLocks noGrp="1" noRot="1" noChangeAspect="1"/></p:cNvSpPr><p:nvPr><p:ph type="sldImg"/></p:nvPr>)"
    R"(</p:nvSpPr><p:spPr/></p:sp>)";

// The image placeholder above has shape id 2, so the body takes 3 to stay distinct from it.
std::string new_notes_slide_xml(std::string_view notes) {
  xml::Markup shapes = xml::literal(slide_image_placeholder);
  shapes += element(
      p::sp,
      element(p::nvSpPr, cnvpr_markup(3, "Notes Placeholder 2"), non_visual_locks_markup(p::sp, {.grouping = true}),
              element(p::nvPr, element(p::ph, {{"type", "body"}, {"idx", 1}}))),
      element(p::spPr), text_body_markup(p::txBody, element(a::bodyPr), text_paragraphs_markup(notes)));
  xml::Element root = page_root_markup(p::notes);
  root.add(element(p::cSld, shape_tree_markup(std::move(shapes)))).add(color_map_override_markup(std::nullopt));
  return xml::to_part(root);
}

// The master comes first, since the new part links to it. The part and the slide point at each
// other: the slide's link is how a later save finds the notes, the link back is how it tells whose
// they are.
WriteResult<> create_notes_slide(const SlideSite& site) {
  SaveContext& context = site.context;
  const PartKind& kind = part_kind::notes_slide;
  const std::string master = TRY(ensure_notes_master_part(context));
  const std::string part = context.new_part_name(kind.name_prefix);
  TRY(context.add_part(part, new_notes_slide_xml(site.slide.notes), kind.content_type));
  TRY(context.relate(part, part_kind::notes_master.relationship, master));
  TRY(context.relate(part, part_kind::slide.relationship, site.part));
  TRY(context.relate(site.part, kind.relationship, part));
  return {};
}

// A notes slide that names another slide as its own stays with that slide, and this one lets go of it.
WriteResult<bool> let_go_of_other_slides_notes(const SlideSite& site, std::string_view notes_part) {
  SaveContext& context = site.context;
  const auto owner = TRY(context.output().find_relationship_target(notes_part, "/slide"));
  // A notes part that names no slide counts as this slide's own.
  if (!owner || *owner == site.part) return false;
  for (const opc::Relationship& relationship : TRY(context.output().relationships(site.part))) {
    if (relationship.rel_type.ends_with("/notesSlide") && relationship.part() == notes_part) {
      TRY(context.unrelate(site.part, relationship.id));
    }
  }
  return true;
}

}  // namespace

WriteResult<> write_notes_slide(SlideSite& site, std::string_view source_notes) {
  auto part = TRY(site.context.output().find_relationship_target(site.part, "/notesSlide"));
  if (part && TRY(let_go_of_other_slides_notes(site, *part))) part.reset();
  if (!part) return site.slide.notes.empty() ? WriteResult<>() : create_notes_slide(site);

  xml::Editor editor = TRY(site.context.edit(*part));
  // Without a body shape there is nowhere to put the text: the loss is recorded, the call still
  // succeeds and the part is not stored.
  const xml::Node shape = find_notes_body_shape(editor.root());
  if (!shape) {
    site.record_loss(LossKind::notes_body_missing);
    return {};
  }
  // Notes are held as a bare string, so both sides have no runs and run formatting is left out of
  // the patch.
  const RichText source{std::string(source_notes), {}, {}}, model{site.slide.notes, {}, {}};
  write_text_body({site, editor, shape, ""}, {.source = source, .model = model, .formats_runs = false});
  site.context.store(*part, editor);
  return {};
}

}  // namespace korvelin::pptx
