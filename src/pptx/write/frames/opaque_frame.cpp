/*
 * Writes the slide markup of an opaque element from the best source at hand. A copy of the
 * source's shape is tried first; if the content has changed or there is no such shape, the frame
 * is built from the model as a chart, a diagram or an equation. Charts and diagrams put their
 * content in parts related to the slide and refer to them from a graphic frame, while an equation
 * is written inline as a text box. An element that fits none of these gives empty markup and a
 * recorded loss.
 */
#include "pptx/write/frames/opaque_frame.h"

#include <utility>

#include "drawingml/paint_markup.h"
#include "pptx/write/frames/chart_part.h"
#include "pptx/write/frames/diagram_parts.h"
#include "pptx/write/frames/frame_copy.h"
#include "pptx/write/markup/geometry.h"
#include "pptx/write/markup/non_visual.h"

namespace korvelin::pptx {
namespace {

using drawingml::with_end_tag;
using xml::Ns;
using xml::xmlns;

xml::Element locks_markup(xml::Name kind, const Element& element) {
  return non_visual_locks_markup(kind, locks_of(element));
}

// The namespace of the content also says what kind of graphic it is.
xml::Element graphic_frame_markup(std::string_view word, std::uint32_t shape_id, const Element& element,
                                  xml::Element locks, xml::Element content) {
  // The `uri` is derived from the content's root element, so the two cannot disagree: a `c:chart`
  // gives the chart namespace. The name is read here, before the content is moved away below.
  const std::string_view kind = xml::uri_of(content.name().ns);
  return xml::element(p::graphicFrame,
                      xml::element(p::nvGraphicFramePr, cnvpr_markup(shape_id, numbered_name(word, shape_id), element),
                                   std::move(locks), xml::element(p::nvPr)),
                      xfrm_markup(p::xfrm, element.transform, *element.as<Flips>()),
                      xml::element(a::graphic, xml::element(a::graphicData, {{"uri", kind}}, std::move(content))));
}

xml::Element chart_frame_markup(std::uint32_t shape_id, const Element& element, std::string_view relationship) {
  xml::Element locks = locks_markup(p::graphicFrame, element);
  // A chart frame carries an `a:graphicFrameLocks` even when the element locks nothing.
  if (locks.children().empty()) locks.add(xml::Element(a::graphicFrameLocks));
  return graphic_frame_markup("Chart", shape_id, element, std::move(locks),
                              xml::element(c::chart, {xmlns(Ns::c), {r::id, relationship}}));
}

xml::Element equation_shape_markup(std::uint32_t shape_id, const Element& element, xml::Element content) {
  const OpaqueElement& opaque = *element.as<OpaqueElement>();
  // A missing title and an empty one both give the numbered name.
  const std::string name = opaque.title.value_or("").empty() ? numbered_name("Equation", shape_id) : *opaque.title;
  return xml::element(
      p::sp,
      xml::element(p::nvSpPr, cnvpr_markup(shape_id, name, element), locks_markup(p::sp, element).set("txBox", true),
                   xml::element(p::nvPr)),
      xml::element(p::spPr, xfrm_markup(a::xfrm, element.transform, opaque), preset_geometry_markup("rect")),
      xml::element(p::txBody, xml::element(a::bodyPr), xml::element(a::lstStyle),
                   with_end_tag(xml::element(a::p, std::move(content)))));
}

// A reader without Office Math shows the text in italics.
xml::Element equation_frame_markup(std::uint32_t shape_id, const Element& element, std::string_view text) {
  // With empty text the formula has no run and `plain` stays empty, but both shapes are still
  // written, so the element keeps its place on the slide.
  xml::Element formula = with_end_tag(xml::Element(m::oMath));
  xml::Element plain;
  if (!text.empty()) {
    formula.add(xml::element(m::r, xml::text_element(m::t, text)));
    plain = xml::element(a::r, xml::element(a::rPr, {{"lang", "en-US"}, {"i", true}}), xml::text_element(a::t, text));
  }
  xml::Element math = xml::element(a14::m, xml::element(m::oMathPara, {xmlns(Ns::m)}, std::move(formula)));
  // Both branches use the same shape id, which is no clash because a reader takes either the
  // choice or the fallback. The choice requires `a14`, the namespace of the element that wraps the
  // formula in a paragraph.
  return xml::element(mc::AlternateContent, {xmlns(Ns::mc)},
                      xml::element(mc::Choice, {xmlns(Ns::a14), {"Requires", xml::usual_prefix(Ns::a14)}},
                                   equation_shape_markup(shape_id, element, std::move(math))),
                      xml::element(mc::Fallback, equation_shape_markup(shape_id, element, std::move(plain))));
}

}  // namespace

WriteResult<xml::Element> write_opaque_frame(SlideSite& site, std::uint32_t shape_id, const Element& element) {
  SaveContext& context = site.context;
  // An origin settles the matter: if `copy_frame` gives nothing, it has recorded the loss itself,
  // and no frame is built from the model.
  if (const auto origin = find_frame_origin(site, element)) return copy_frame(site, shape_id, *origin, element);
  const OpaqueElement& opaque = *element.as<OpaqueElement>();
  // A chart element without chart data, or one whose data gives no chart markup, falls through to
  // the cases below.
  if (auto chart = opaque.part == OpaqueKind::chart && opaque.chart ? chart_space_xml(*opaque.chart) : std::nullopt) {
    const std::string relationship = TRY(context.add_related_part(site.part, part_kind::chart, std::move(*chart)));
    // The chart is still written when some layers cannot be drawn; the loss only reports them.
    if (!draws_every_layer(*opaque.chart)) site.record_loss(LossKind::chart_layer, element.id);
    return chart_frame_markup(shape_id, element, relationship);
  }
  // A diagram without shapes has nothing to build boxes from and goes on to the last cases.
  if (opaque.part == OpaqueKind::smartart && !opaque.shapes.empty()) {
    xml::Element parts = TRY(add_diagram_parts(context, site.part, opaque.shapes));
    return graphic_frame_markup("Diagram", shape_id, element, locks_markup(p::graphicFrame, element), std::move(parts));
  }
  if (opaque.equation) return equation_frame_markup(shape_id, element, *opaque.equation);
  site.record_loss(LossKind::opaque_origin, element.id);
  return xml::Element();
}

}  // namespace korvelin::pptx
