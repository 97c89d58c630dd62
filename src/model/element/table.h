// Tables: a grid of cells with their text, fills, borders and merges.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "model/geometry.h"
#include "model/paint/color.h"
#include "model/paint/line.h"
#include "model/text/body.h"
#include "model/text/rich_text.h"
#include "support/shared.h"

namespace korvelin {

struct CellBorders {
  SharedOptional<ShapeLine> left;
  SharedOptional<ShapeLine> right;
  SharedOptional<ShapeLine> top;
  SharedOptional<ShapeLine> bottom;
  SharedOptional<ShapeLine> diagonal_down;
  SharedOptional<ShapeLine> diagonal_up;
  SharedOptional<ThemeColorRef> left_theme;
  SharedOptional<ThemeColorRef> right_theme;
  SharedOptional<ThemeColorRef> top_theme;
  SharedOptional<ThemeColorRef> bottom_theme;
  SharedOptional<ThemeColorRef> diagonal_down_theme;
  SharedOptional<ThemeColorRef> diagonal_up_theme;
  bool operator==(const CellBorders&) const = default;
};

// A side's line and the theme reference of its colour.
struct CellBorderSide {
  SharedOptional<ShapeLine> CellBorders::* line;
  SharedOptional<ThemeColorRef> CellBorders::* theme;
};

inline constexpr CellBorderSide cell_border_sides[] = {
    {&CellBorders::left, &CellBorders::left_theme},
    {&CellBorders::right, &CellBorders::right_theme},
    {&CellBorders::top, &CellBorders::top_theme},
    {&CellBorders::bottom, &CellBorders::bottom_theme},
    {&CellBorders::diagonal_down, &CellBorders::diagonal_down_theme},
    {&CellBorders::diagonal_up, &CellBorders::diagonal_up_theme},
};

// A merged area keeps a cell at every grid position: the top-left one has the spans, the others the merge flags.
struct TableCell : RichText {
  // Absent: no fill of the cell's own. Present but empty: explicitly no fill.
  std::optional<std::optional<std::string>> fill;
  SharedOptional<ThemeColorRef> fill_theme;
  CellBorders borders;
  std::optional<std::int64_t> grid_span;
  std::optional<std::int64_t> row_span;
  bool h_merge = false;
  bool v_merge = false;
  std::optional<TextAnchor> anchor;
  std::optional<TextInsets> insets;
  std::optional<TextVertical> vertical;
  bool operator==(const TableCell&) const = default;
};

struct TableRow {
  Emu height = 0;
  std::vector<TableCell> cells;
  bool operator==(const TableRow&) const = default;
};

// The JSON reader does not check that every row has a cell for each column.
struct TableElement {
  std::vector<Emu> columns;
  std::vector<TableRow> rows;
  std::optional<std::string> style;  // A table style's id, which the deck need not hold.
  bool first_row = false;
  bool band_row = false;
  bool first_col = false;
  bool last_row = false;
  bool last_col = false;
  bool band_col = false;
  bool operator==(const TableElement&) const = default;
};

}  // namespace korvelin
