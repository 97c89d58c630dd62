/*
 * Builds the markup of notes and handout masters, either one placeholder at a time, for adding to
 * a master that exists, or as a whole part. Both ways go through
 * `notes_master_placeholder_markup`, so a shape looks the same whichever way it is added. The page
 * decides the root element, the size hint of the date and the index of each placeholder.
 */
#include "pptx/write/masters/page_master_markup.h"

#include <utility>

#include "pptx/write/markup/geometry.h"
#include "pptx/write/markup/non_visual.h"
#include "pptx/write/markup/page.h"
#include "pptx/write/markup/paragraphs.h"
#include "pptx/write/masters/master_markup.h"
#include "support/names.h"

namespace korvelin::pptx {
namespace {

using xml::element;
using Kind = NotesPlaceholderKind;

// The schema requires an id in GUID form on a field; the date fields made here share this one.
constexpr std::string_view date_field_id = "{8F2A5C1E-6B3D-4E7F-9A0C-00000000D7E1}";

// Indexed by kind.
constexpr std::string_view shape_names[] = {"Header Placeholder", "Date Placeholder",   "Slide Image Placeholder",
                                            "Notes Placeholder",  "Footer Placeholder", "Slide Number Placeholder"};

// A slide image has no text body, so paragraphs passed for it are dropped.
xml::Element placeholder_text_markup(Kind kind, xml::Markup paragraphs) {
  if (kind == Kind::slide_image) return {};
  if (paragraphs.empty()) paragraphs = kind == Kind::page_number ? number_paragraph_markup() : empty_paragraph_markup();
  return text_body_markup(p::txBody, element(a::bodyPr), std::move(paragraphs));
}

}  // namespace

xml::Element notes_master_placeholder_markup(PrintedPage page, std::uint32_t shape_id,
                                             const NotesPlaceholder& placeholder, xml::Markup paragraphs) {
  const Kind kind = placeholder.kind;
  const bool is_image = kind == Kind::slide_image;
  // `sz` is left out for these, which by the schema's default means full size. A date is therefore
  // `quarter` on a handout master but has no `sz` on a notes master.
  const bool is_full_size = is_image || (kind == Kind::date && page == PrintedPage::notes);
  // The index is the position of the kind in the page's own list: the third kind gets `idx="2"`,
  // and the first gets no attribute, as 0 is the default. A kind that the list lacks also counts
  // as 0.
  const std::size_t index = index_of(placeholder_kinds(page), kind).value_or(0);
  xml::Element slot = element(p::ph, {{"type", notes_placeholder_type(kind)},
                                      {"sz", xml::when(!is_full_size, "quarter")},
                                      {"idx", xml::when(index != 0, index)}});
  // The slide image can still be moved and resized, but not rotated or stretched out of
  // proportion.
  xml::Element locks =
      element(a::spLocks, {{"noGrp", true}, {"noRot", xml::when(is_image)}, {"noChangeAspect", xml::when(is_image)}});
  Transform frame = placeholder.transform;
  // The frame is written unrotated; only this copy changes, not the caller's placeholder.
  frame.rotation = 0;
  return element(
      p::sp,
      element(p::nvSpPr, cnvpr_markup(shape_id, numbered_name(shape_names[std::to_underlying(kind)], shape_id - 1)),
              element(p::cNvSpPr, std::move(locks)), element(p::nvPr, std::move(slot))),
      element(p::spPr, xfrm_markup(a::xfrm, frame), preset_geometry_markup("rect")),
      placeholder_text_markup(kind, std::move(paragraphs)));
}

xml::Markup date_paragraphs_markup(const FooterDate& date) {
  if (!date.field) return text_paragraphs_markup(date.text);
  return element(a::p, field_markup(date_field_id, *date.field, date.text));
}

std::string notes_master_part_xml(PrintedPage page, const NotesMaster& master) {
  xml::Markup shapes;
  // Ids start at 2, as 1 is left to the group at the root of the shape tree.
  for (std::uint32_t shape_id = 1; const NotesPlaceholder& placeholder : master.placeholders) {
    shapes += notes_master_placeholder_markup(page, ++shape_id, placeholder);
  }
  // A master has to state a colour map, which the schema places after `p:cSld`.
  return xml::to_part(page_root_markup(page == PrintedPage::notes ? p::notesMaster : p::handoutMaster)
                          .add(element(p::cSld, shape_tree_markup(std::move(shapes))))
                          .add(color_map_markup(p::clrMap, {})));
}

}  // namespace korvelin::pptx
