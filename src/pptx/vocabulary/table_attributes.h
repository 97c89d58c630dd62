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

// Children of a:tcPr, in the order of `cell_border_sides`.
struct CellBorderElement {
  xml::Name name;
  CellBorderSide side;
};

inline constexpr CellBorderElement cell_border_elements[] = {
    {a::lnL, cell_border_sides[0]}, {a::lnR, cell_border_sides[1]},      {a::lnT, cell_border_sides[2]},
    {a::lnB, cell_border_sides[3]}, {a::lnTlToBr, cell_border_sides[4]}, {a::lnBlToTr, cell_border_sides[5]},
};

// Attributes of a:tcPr.
inline constexpr std::pair<std::string_view, Emu TextInsets::*> cell_inset_attributes[] = {
    {"marL", &TextInsets::left},
    {"marR", &TextInsets::right},
    {"marT", &TextInsets::top},
    {"marB", &TextInsets::bottom},
};

}  // namespace korvelin::pptx
