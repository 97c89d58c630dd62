// Where the markup of a table keeps the model's flags, borders and insets. Each table is in the order of writing.
#pragma once

#include <string_view>
#include <utility>

#include "model/element/table.h"
#include "xml/names.h"

namespace korvelin::pptx {

// Attributes of a:tblPr.
inline constexpr std::pair<std::string_view, bool TableElement::*> table_flag_attributes[] = {
    {"firstRow", &TableElement::first_row}, {"lastRow", &TableElement::last_row},
    {"firstCol", &TableElement::first_col}, {"lastCol", &TableElement::last_col},
    {"bandRow", &TableElement::band_row},   {"bandCol", &TableElement::band_col},
};

// Children of a:tcPr.
inline constexpr std::pair<xml::Name, SharedOptional<ShapeLine> CellBorders::*> cell_border_elements[] = {
    {a::lnL, &CellBorders::left},
    {a::lnR, &CellBorders::right},
    {a::lnT, &CellBorders::top},
    {a::lnB, &CellBorders::bottom},
    {a::lnTlToBr, &CellBorders::diagonal_down},
    {a::lnBlToTr, &CellBorders::diagonal_up},
};

// Attributes of a:tcPr.
inline constexpr std::pair<std::string_view, Emu TextInsets::*> cell_inset_attributes[] = {
    {"marL", &TextInsets::left},
    {"marR", &TextInsets::right},
    {"marT", &TextInsets::top},
    {"marB", &TextInsets::bottom},
};

}  // namespace korvelin::pptx
