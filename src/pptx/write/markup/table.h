// The markup of a table.
#pragma once

#include <array>

#include "model/element/table.h"
#include "pptx/write/markup/hyperlink.h"
#include "pptx/write/markup/paragraph_properties.h"
#include "xml/markup.h"

namespace korvelin::pptx {

struct TableFlag {
  const char* attribute;
  bool TableElement::* flag;
};

// The regions of its style that a table switches on, in the order in which they are written.
inline constexpr TableFlag table_flags[] = {
    {"firstRow", &TableElement::first_row}, {"lastRow", &TableElement::last_row},
    {"firstCol", &TableElement::first_col}, {"lastCol", &TableElement::last_col},
    {"bandRow", &TableElement::band_row},   {"bandCol", &TableElement::band_col},
};

struct CellBorder {
  xml::Name element;
  SharedOptional<ShapeLine> CellBorders::* line;
};

inline constexpr CellBorder cell_borders[] = {
    {a::lnL, &CellBorders::left},
    {a::lnR, &CellBorders::right},
    {a::lnT, &CellBorders::top},
    {a::lnB, &CellBorders::bottom},
    {a::lnTlToBr, &CellBorders::diagonal_down},
    {a::lnBlToTr, &CellBorders::diagonal_up},
};

xml::Element table_markup(const TableElement& table, const HyperlinkIds& links);

// Every attribute of `a:tcPr` that the cell decides, in order; one at its default has no value.
std::array<xml::Attribute, 6> cell_property_attributes(const TableCell& cell);
LineAlignments cell_paragraph_alignments(const TableCell& cell);

}  // namespace korvelin::pptx
