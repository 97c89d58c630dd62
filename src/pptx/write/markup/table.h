// The markup of a table.
#pragma once

#include <vector>

#include "model/element/table.h"
#include "pptx/write/markup/hyperlink.h"
#include "pptx/write/markup/paragraph_properties.h"
#include "xml/markup.h"

namespace korvelin::pptx {

xml::Element table_markup(const TableElement& table, const HyperlinkIds& links);

// Every attribute of `a:tcPr` that the cell decides, in order; one at its default has no value.
std::vector<xml::Attribute> cell_property_attributes(const TableCell& cell);
LineAlignments cell_paragraph_alignments(const TableCell& cell);

}  // namespace korvelin::pptx
