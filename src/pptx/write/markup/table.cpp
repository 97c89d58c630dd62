/*
 * Writes a new table from the model: its properties, the column grid, then the rows, with each
 * cell's text body ahead of its own properties, in the order that the schema fixes. The links pass
 * unchanged from table to row to cell, where the paragraph writer needs them. Borders that are not
 * drawn and insets equal to the defaults are left out.
 */
#include "pptx/write/markup/table.h"

#include "drawingml/paint_markup.h"
#include "model/text/paragraph_list.h"
#include "pptx/vocabulary/table_attributes.h"
#include "pptx/write/markup/body_properties.h"
#include "pptx/write/markup/paint.h"
#include "pptx/write/markup/paragraphs.h"
#include "support/guid.h"
#include "support/saturating.h"

namespace korvelin::pptx {
namespace {

using drawingml::with_end_tag;
using xml::element;
using xml::when;

xml::Element cell_properties_markup(const TableCell& cell) {
  xml::Element properties(a::tcPr);
  for (const auto& [name, value] : cell_property_attributes(cell)) properties.set(name, value);
  // Borders go ahead of the fill, as the schema wants them in `a:tcPr`.
  for (const CellBorderElement& border : cell_border_elements) properties.add(cell_border_markup(cell, border));
  if (cell.fill) properties.add(solid_fill_markup(*cell.fill, cell.fill_theme.get()));
  return with_end_tag(std::move(properties));
}

}  // namespace

xml::Element cell_border_markup(const TableCell& cell, const CellBorderElement& border) {
  // `side` pairs two members of the borders, the line and its theme colour, so that one routine
  // serves whichever side it is given.
  const auto [line, theme] = border.side;
  const auto& drawn = cell.borders.*line;
  return drawn ? line_markup(border.name, *drawn, solid_fill_markup(drawn->color, (cell.borders.*theme).get()))
               : xml::Element();
}

std::vector<xml::Attribute> cell_structure_attributes(const TableCell& cell) {
  return {{"rowSpan", cell.row_span},
          {"gridSpan", cell.grid_span},
          {"hMerge", when(cell.h_merge)},
          {"vMerge", when(cell.v_merge)}};
}

xml::Element table_cell_markup(const TableCell& cell, const HyperlinkIds& links) {
  xml::Element markup(a::tc);
  for (const auto& [name, value] : cell_structure_attributes(cell)) markup.set(name, value);
  markup.add(text_body_markup(a::txBody, element(a::bodyPr),
                              new_paragraphs_markup(cell, cell_paragraph_alignments(cell), links)));
  markup.add(cell_properties_markup(cell));
  return markup;
}

xml::Element table_row_markup(const TableRow& row, const HyperlinkIds& links) {
  xml::Element cells(a::tr, {{"h", row.height}});
  // Cells covered by a merge are written too, with `hMerge` or `vMerge`, so that the row keeps one
  // `a:tc` for each of its cells.
  for (const TableCell& cell : row.cells) cells.add(table_cell_markup(cell, links));
  return with_end_tag(std::move(cells));
}

xml::Element table_markup(const TableElement& table, const HyperlinkIds& links) {
  xml::Element properties(a::tblPr);
  for (const auto& [attribute, flag] : table_flag_attributes) properties.set(attribute, when(table.*flag));
  // A pasted style may be any text, but the schema takes only a GUID in capitals.
  if (table.style && is_braced_guid(*table.style))
    properties.add(xml::text_element(a::tableStyleId, ascii_uppercase(*table.style)));
  xml::Element grid(a::tblGrid);
  for (const Emu width : table.columns) grid.add(element(a::gridCol, {{"w", width}}));

  xml::Element markup = element(a::tbl, with_end_tag(std::move(properties)), with_end_tag(std::move(grid)));
  for (const TableRow& row : table.rows) markup.add(table_row_markup(row, links));
  return markup;
}

std::vector<xml::Attribute> cell_property_attributes(const TableCell& cell) {
  std::vector<xml::Attribute> attributes;
  // A cell without insets takes the defaults and so states none, as does a side set to its
  // default. One too large for 32 bits is held at the limit: 3000000000 becomes 2147483647.
  const TextInsets defaults, insets = cell.insets.value_or(defaults);
  for (const auto& [name, side] : cell_inset_attributes)
    attributes.push_back({name, when(insets.*side != defaults.*side, saturating_cast<std::int32_t>(insets.*side))});
  attributes.push_back({"vert", cell.vertical.transform(name_of<TextVertical>)});
  attributes.push_back({"anchor", anchor_value(cell.anchor)});
  return attributes;
}

LineAlignments cell_paragraph_alignments(const TableCell& cell) {
  LineAlignments alignments;
  for (const ParagraphFormat& format : paragraph_formats_for_text(cell.text, cell.paragraphs)) {
    // A paragraph without an alignment still adds an empty entry, since `new_paragraph_layout`
    // looks alignments up by line number: left out, it would shift those after it up by one line.
    alignments.push_back(format.align);
  }
  return alignments;
}

}  // namespace korvelin::pptx
