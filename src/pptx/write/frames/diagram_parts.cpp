/*
 * Writes a row of shapes on a slide as a SmartArt diagram and gives back the element through which
 * the slide refers to it. Each diagram gets two parts of its own: a data part, the model of points
 * and connections, and a drawing part with the shapes at their stored positions. Three definition
 * parts, for layout, style and colours, have the same content for every diagram. The parts agree
 * only through repeated strings: ids built from a role and a shape's number, the shared unique id,
 * and names such as "box" and "node0". The drawing has to be added first, because the data part
 * states its relationship id.
 */
#include "pptx/write/frames/diagram_parts.h"

#include <fmt/core.h>

#include <memory>
#include <utility>

#include "drawingml/geometry/presets.h"
#include "pptx/write/markup/body_properties.h"
#include "pptx/write/markup/geometry.h"
#include "pptx/write/markup/paint.h"
#include "pptx/write/markup/paragraph_properties.h"
#include "pptx/write/masters/master_markup.h"
#include "support/text.h"

namespace korvelin::pptx {
namespace {

using xml::element;
using xml::Ns;
using xml::xmlns;

// Stands as uniqueId in all three definitions, and the data part repeats it as loTypeId, qsTypeId,
// csTypeId and presId. A definition with another id would no longer be the one that the data asks
// for.
constexpr std::string_view unique_id = "urn:dravenhol:slides:smartart:row";
constexpr std::string_view title = "Horizontal list";

// A gap is a ninth of a box.
constexpr std::string_view layout_nodes =
    R"(<dgm:layoutNode name="row"><dgm:varLst><dgm:dir val="norm"/><dgm:resizeHandles val="exact"/></dgm:varLst>)"
    R"(<dgm:alg type="lin"><dgm:param type="linDir" val="fromL"/></dgm:alg>)"
    R"(<dgm:shape xmlns:r="{r}" r:blip=""><dgm:adjLst/></dgm:shape><dgm:presOf/><dgm:constrLst>)"
    R"(<dgm:constr type="w" for="ch" forName="box" refType="w"/>)"
    R"(<dgm:constr type="h" for="ch" forName="box" refType="h"/>)"
    R"(<dgm:constr type="w" for="ch" forName="gap" refType="w" refFor="ch" refForName="box" fact="0.111111"/>)"
    R"(<dgm:constr type="sp" refType="w" refFor="ch" refForName="gap"/>)"
    R"(<dgm:constr type="primFontSz" for="ch" forName="box" op="equ" val="65"/></dgm:constrLst><dgm:ruleLst/>)"
    R"(<dgm:forEach name="each" axis="ch" ptType="node"><dgm:layoutNode name="box" styleLbl="node0">)"
    R"(<dgm:alg type="tx"/><dgm:shape xmlns:r="{r}" type="rect" r:blip=""><dgm:adjLst/></dgm:shape>)"
    R"(<dgm:presOf axis="desOrSelf" ptType="node"/><dgm:constrLst>)"
    R"(<dgm:constr type="lMarg" refType="primFontSz" fact="0.3"/>)"
    R"(<dgm:constr type="rMarg" refType="primFontSz" fact="0.3"/>)"
    R"(<dgm:constr type="tMarg" refType="primFontSz" fact="0.3"/>)"
    R"(<dgm:constr type="bMarg" refType="primFontSz" fact="0.3"/></dgm:constrLst>)"
    R"(<dgm:ruleLst><dgm:rule type="primFontSz" val="5" fact="NaN" max="NaN"/></dgm:ruleLst></dgm:layoutNode>)"
    R"(<dgm:forEach name="spaces" axis="followSib" ptType="sibTrans" cnt="1"><dgm:layoutNode name="gap">)"
    R"(<dgm:alg type="sp"/><dgm:shape xmlns:r="{r}" r:blip=""><dgm:adjLst/></dgm:shape>)"
    R"(<dgm:presOf/><dgm:constrLst/><dgm:ruleLst/></dgm:layoutNode></dgm:forEach></dgm:forEach></dgm:layoutNode>)";

// The label "node0" ties four places together: the styleLbl of the box in the layout, the entry
// here, the entry in the colours, and presStyleLbl on each box's point. Rename it in all of them
// or in none.
constexpr std::string_view style_labels =
    R"(<dgm:scene3d><a:camera prst="orthographicFront"/><a:lightRig rig="threePt" dir="t"/></dgm:scene3d>)"
    R"(<dgm:styleLbl name="node0">)"
    R"(<dgm:scene3d><a:camera prst="orthographicFront"/><a:lightRig rig="threePt" dir="t"/></dgm:scene3d>)"
    R"(<dgm:sp3d/><dgm:txPr/><dgm:style><a:lnRef idx="0"/><a:fillRef idx="1"/><a:effectRef idx="0"/>)"
    R"(<a:fontRef idx="minor"/></dgm:style></dgm:styleLbl>)";

// Boxes are filled with the theme's accent1 and outlined in lt1, so a diagram laid out anew from
// its definitions follows the theme of the deck.
constexpr std::string_view color_labels =
    R"(<dgm:styleLbl name="node0"><dgm:fillClrLst meth="repeat"><a:schemeClr val="accent1"/></dgm:fillClrLst>)"
    R"(<dgm:linClrLst meth="repeat"><a:schemeClr val="lt1"/></dgm:linClrLst>)"
    R"(<dgm:txLinClrLst/><dgm:txFillClrLst/></dgm:styleLbl>)";

// What sets one definition part apart from the others. The content goes in as literal markup after
// the category list, so it must be well formed and use only the prefixes dgm and a, which the root
// declares, or declare its own. The category is used a second time, in the data part's document
// point.
struct Definition {
  xml::Name root;
  std::string_view category;
  int priority;
  std::string_view content;
  std::optional<std::string_view> minimum_version = {};
};

constexpr Definition layout_definition{dgm::layoutDef, "list", 1000, layout_nodes};
constexpr Definition style_definition{dgm::styleDef, "simple", 10100, style_labels};
constexpr Definition color_definition{dgm::colorsDef, "accent1", 11000, color_labels, "12.0"};

// The layout declares the prefix r on its three shape elements, where "{r}" holds the place of the
// namespace's address; it is filled in here. The style and colour contents have no such mark and
// pass through unchanged.
std::string definition_xml(const Definition& definition) {
  return xml::to_part(element(
      definition.root, {xmlns(Ns::dgm), xmlns(Ns::a), {"uniqueId", unique_id}, {"minVer", definition.minimum_version}},
      xml::val_element(dgm::title, title), xml::val_element(dgm::desc, ""),
      element(dgm::catLst, element(dgm::cat, {{"type", definition.category}, {"pri", definition.priority}})),
      xml::literal(replace_all(definition.content, "{r}", xml::uri_of(Ns::r)))));
}

// The position of a role is written into every id, which keeps the ids of one shape's points and
// connections apart though they share its number.
enum class Role { node, parent_link, parent_transition, sibling_transition, presentation, presentation_link };

// Number 0 is the document, or the row that presents it; the shapes count from 1.
std::string model_id(Role role, std::size_t number) {
  // Sibling transition is role 3, so for the second shape this gives
  // {00000000-0000-0003-0000-000000000002}. The doubled braces print as single ones.
  return fmt::format("{{00000000-0000-{:04}-0000-{:012}}}", std::to_underlying(role), number);
}

// Serves both the data part and the drawing, under a different element name, so the two always
// hold the same text. The element must be a ShapeElement. Its whole text becomes one run in one
// paragraph.
xml::Element text_markup(xml::Name name, const Element& shape) {
  const ShapeElement& content = *shape.as<ShapeElement>();
  const xml::Element run = element(a::r, element(a::rPr, {{"lang", "en-US"}}), xml::text_element(a::t, content.text));
  return element(name, element(a::bodyPr, {{"anchor", anchor_value(content.anchor)}}), element(a::lstStyle),
                 element(a::p, element(a::pPr, {{"algn", algn_value(content.align)}}), run));
}

// A preset that the editor offers under another name is stored as its shape type.
std::string_view shape_type(std::string_view preset) {
  // A name that is not among the presets is passed on as it is.
  const auto found = drawingml::find_shape_preset(preset);
  return found ? found->shape_type : preset;
}

// The number must be the one that the shape's presentation point has in the data part, since the
// shared model id is what links the drawn shape to its node.
xml::Element drawing_shape_markup(const Element& shape, std::size_t number) {
  const ShapeElement& content = *shape.as<ShapeElement>();
  // The text's box takes the transform of the shape with the rotation set to zero; the shape's own
  // transform, written beside it, keeps the rotation.
  Transform upright = shape.transform;
  upright.rotation = 0;
  return element(
      dsp::sp, {{"modelId", model_id(Role::presentation, number)}},
      element(dsp::nvSpPr, element(dsp::cNvPr, {{"id", 0}, {"name", ""}}), element(dsp::cNvSpPr)),
      element(dsp::spPr, xfrm_markup(a::xfrm, shape.transform), preset_geometry_markup(shape_type(content.preset)),
              content.fill ? solid_fill_markup(content.fill) : xml::Element()),
      text_markup(dsp::txBody, shape), xfrm_markup(dsp::txXfrm, upright));
}

// Holds the shapes where the slide has them, while the data part says nothing of positions and
// leaves them to the layout definition.
std::string drawing_xml(const Elements& shapes) {
  xml::Element tree = element(
      dsp::spTree, element(dsp::nvGrpSpPr, element(dsp::cNvPr, {{"id", 0}, {"name", ""}}), element(dsp::cNvGrpSpPr)),
      element(dsp::grpSpPr));
  // The first shape gets number 1, as 0 is taken by the row.
  for (std::size_t i = 0; i < shapes.size(); ++i) tree.add(drawing_shape_markup(*shapes[i], i + 1));
  return xml::to_part(element(dsp::drawing, {xmlns(Ns::dsp), xmlns(Ns::a)}, std::move(tree)));
}

xml::Element point_markup(std::initializer_list<xml::Attribute> identity,
                          std::initializer_list<xml::Attribute> properties, xml::Element text = {}) {
  return element(dgm::pt, identity, element(dgm::prSet, properties), element(dgm::spPr), std::move(text));
}

// Two shapes give ten points: the document and two nodes, four transitions, then the row and two
// boxes.
xml::Element point_list_markup(const Elements& shapes) {
  const xml::Element no_text = element(dgm::t, element(a::bodyPr), element(a::lstStyle), empty_paragraph_markup());
  xml::Markup nodes = point_markup({{"modelId", model_id(Role::node, 0)}, {"type", "doc"}},
                                   {{"loTypeId", unique_id},
                                    {"loCatId", layout_definition.category},
                                    {"qsTypeId", unique_id},
                                    {"qsCatId", style_definition.category},
                                    {"csTypeId", unique_id},
                                    {"csCatId", color_definition.category},
                                    {"phldr", false}},
                                   no_text);
  // Transitions and presentations are gathered apart from the nodes in one pass over the shapes,
  // and joined in that order at the end.
  xml::Markup transitions;
  xml::Markup presentations =
      point_markup({{"modelId", model_id(Role::presentation, 0)}, {"type", "pres"}},
                   {{"presAssocID", model_id(Role::node, 0)}, {"presName", "row"}, {"presStyleCnt", 0}});
  for (std::size_t number = 1; number <= shapes.size(); ++number) {
    const auto id = [&](Role role) { return model_id(role, number); };
    nodes += point_markup({{"modelId", id(Role::node)}}, {{"phldr", false}}, text_markup(dgm::t, *shapes[number - 1]));
    for (const auto& [role, type] :
         {std::pair(Role::parent_transition, "parTrans"), std::pair(Role::sibling_transition, "sibTrans")}) {
      // Both transitions name the connection from the document to the node, and that connection
      // names them in return as parTransId and sibTransId.
      transitions +=
          point_markup({{"modelId", id(role)}, {"type", type}, {"cxnId", id(Role::parent_link)}}, {}, no_text);
    }
    // The index counts from 0 although the numbers count from 1: of three shapes, the last has
    // number 3, index 2 and count 3.
    presentations +=
        point_markup({{"modelId", id(Role::presentation)}, {"type", "pres"}}, {{"presAssocID", id(Role::node)},
                                                                               {"presName", "box"},
                                                                               {"presStyleLbl", "node0"},
                                                                               {"presStyleIdx", number - 1},
                                                                               {"presStyleCnt", shapes.size()}});
  }
  return element(dgm::ptLst, std::move(nodes), std::move(transitions), std::move(presentations));
}

// The first loop hangs each node under the document, with srcOrd keeping the order of the shapes;
// these state no type, which the format reads as parent to child.
xml::Element connection_list_markup(std::size_t count) {
  xml::Element list(dgm::cxnLst);
  for (std::size_t number = 1; number <= count; ++number) {
    list.add(element(dgm::cxn, {{"modelId", model_id(Role::parent_link, number)},
                                {"srcId", model_id(Role::node, 0)},
                                {"destId", model_id(Role::node, number)},
                                {"srcOrd", number - 1},
                                {"destOrd", 0},
                                {"parTransId", model_id(Role::parent_transition, number)},
                                {"sibTransId", model_id(Role::sibling_transition, number)}}));
  }
  // Starts at 0 because the document is presented too, by the row. Three shapes thus give three
  // connections above and four here, and an empty list still gives one.
  for (std::size_t number = 0; number <= count; ++number) {
    list.add(element(dgm::cxn, {{"modelId", model_id(Role::presentation_link, number)},
                                {"type", "presOf"},
                                {"srcId", model_id(Role::node, number)},
                                {"destId", model_id(Role::presentation, number)},
                                {"srcOrd", 0},
                                {"destOrd", 0},
                                {"presId", unique_id}}));
  }
  return list;
}

// The relationship id goes into an extension of the data model, which is how a reader gets from
// the data to the drawing. It is a relationship of the slide, not of the data part.
std::string data_xml(const Elements& shapes, std::string_view drawing_relationship) {
  const xml::Element drawing =
      element(dsp::dataModelExt, {xmlns(Ns::dsp), {"relId", drawing_relationship}, {"minVer", "12.0"}});
  return xml::to_part(element(dgm::dataModel, {xmlns(Ns::dgm), xmlns(Ns::a), xmlns(Ns::r)}, point_list_markup(shapes),
                              connection_list_markup(shapes.size()), element(dgm::bg), element(dgm::whole),
                              element(dgm::extLst, element(a::ext, {{"uri", xml::uri_of(Ns::dsp)}}, drawing))));
}

}  // namespace

WriteResult<xml::Element> add_diagram_parts(SaveContext& context, std::string_view slide_part, const Elements& shapes) {
  // Every part, the drawing included, is related to the slide itself, so the ids returned can be
  // used in the slide's markup.
  const auto add = [&](const PartKind& kind, opc::Blob bytes) {
    return context.add_related_part(slide_part, kind, std::move(bytes));
  };
  const std::string drawing = TRY(add(part_kind::diagram_drawing, drawing_xml(shapes)));
  const std::string data = TRY(add(part_kind::diagram_data, data_xml(shapes, drawing)));
  // The same for every diagram, so each is made once and shared.
  static const auto layout_xml = std::make_shared<const Bytes>(definition_xml(layout_definition));
  static const auto style_xml = std::make_shared<const Bytes>(definition_xml(style_definition));
  static const auto color_xml = std::make_shared<const Bytes>(definition_xml(color_definition));
  const std::string layout = TRY(add(part_kind::diagram_layout, layout_xml));
  const std::string style = TRY(add(part_kind::diagram_style, style_xml));
  const std::string colors = TRY(add(part_kind::diagram_colors, color_xml));
  return element(dgm::relIds, {xmlns(Ns::dgm), {r::dm, data}, {r::lo, layout}, {r::qs, style}, {r::cs, colors}});
}

}  // namespace korvelin::pptx
