// Merging a rectangle of table cells into one block, and splitting a block into equal parts.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

#include "model/element/table_grid.h"

namespace korvelin {

struct CellPosition {
  std::size_t row = 0;
  std::size_t column = 0;
  bool operator==(const CellPosition&) const = default;
};

auto& cell_at(auto& table, CellPosition position) { return table.rows[position.row].cells[position.column]; }

// None when the table has no such cell.
std::optional<CellPosition> find_position(const TableElement& table, std::int64_t row, std::int64_t column);

// Whether the cell lies under a merged block that another cell leads.
inline bool is_covered(const TableCell& cell) { return cell.h_merge || cell.v_merge; }

// Consecutive rows or columns.
struct LineRange {
  std::size_t first = 0;
  std::size_t count = 1;

  bool contains(std::size_t line) const { return line >= first && line - first < count; }
};

struct CellBlock {
  LineRange rows;
  LineRange columns;

  CellPosition corner() const { return {rows.first, columns.first}; }
  bool contains(CellPosition cell) const { return rows.contains(cell.row) && columns.contains(cell.column); }

  // Row by row, from left to right.
  std::vector<CellPosition> positions() const;
};

CellBlock whole_grid(const TableElement& table);

// The rectangle with these two opposite corners.
CellBlock block_between(CellPosition a, CellPosition b);

// The block that a cell leads, cut at the end of the grid.
CellBlock block_led_by(const TableElement& table, CellPosition cell);

// The first cell that lies on the other side of the rectangle's edge than the cell that leads it.
std::optional<CellPosition> find_crossing_merge(const TableElement& table, const CellBlock& rectangle);

// The top-left cell keeps its look and gains the texts of the others, each in a paragraph of its own.
void merge_cells(TableElement& table, const CellBlock& rectangle);

// How some lines of the grid are cut into parts of equal size.
struct GridSplit {
  std::vector<LineSizes> segments_of_line;  // What each of the lines becomes; a line of size 0 stays one segment.
  std::vector<LineRange> parts;             // In the lines of the new grid.

  std::size_t added_lines() const;
};

Emu range_size(const TableElement& table, TableAxis axis, LineRange lines);

// The lines must measure at least one EMU for each part.
GridSplit split_grid_lines(const TableElement& table, TableAxis axis, LineRange lines, std::size_t part_count);

// The first part keeps the block's content and look; the others are blank.
void split_block(TableElement& table, const GridSplit& rows, const GridSplit& columns);

}  // namespace korvelin
