// The markup of a table.
#pragma once

#include <vector>

#include "model/element/table.h"
#include "pptx/vocabulary/table_attributes.h"
#include "pptx/write/markup/hyperlink.h"
#include "pptx/write/markup/paragraph_properties.h"
#include "xml/markup.h"

namespace korvelin::pptx {

xml::Element table_markup(const TableElement& table, const HyperlinkIds& links);
xml::Element table_row_markup(const TableRow& row, const HyperlinkIds& links);
xml::Element table_cell_markup(const TableCell& cell, const HyperlinkIds& links);

// Nothing when the cell has no such border.
xml::Element cell_border_markup(const TableCell& cell, const CellBorderElement& border);
// The spans and merge flags of `a:tc`; those at their defaults have no value.
std::vector<xml::Attribute> cell_structure_attributes(const TableCell& cell);

// Every attribute of `a:tcPr` that the cell decides, in order; one at its default has no value.
std::vector<xml::Attribute> cell_property_attributes(const TableCell& cell);
LineAlignments cell_paragraph_alignments(const TableCell& cell);

}  // namespace korvelin::pptx
