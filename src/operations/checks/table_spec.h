// The tables and table cells of a request.
#pragma once

#include <string_view>

#include "model/element/table.h"
#include "operations/checks/check.h"

namespace korvelin {

struct TableStyleFlag {
  std::string_view key;
  bool TableElement::* shown;
};

inline constexpr TableStyleFlag table_style_flags[] = {
    {"firstRow", &TableElement::first_row}, {"lastRow", &TableElement::last_row}, {"bandRow", &TableElement::band_row},
    {"firstCol", &TableElement::first_col}, {"lastCol", &TableElement::last_col}, {"bandCol", &TableElement::band_col},
};

// What a table has beyond the members of every element.
Checked<> check_table_spec(const json::Value& spec);

Checked<> check_cell_borders(const json::Value& borders);

// The anchor, insets, direction and paragraphs that a cell may have.
Checked<> check_cell_text_spec(const json::Value& cell);

}  // namespace korvelin
