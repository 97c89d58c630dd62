// The rows and columns of a table, handled alike as the lines along one axis.
//
// Everything here takes the table to be rectangular and not empty, as the reader and the paste checks make it.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

#include "model/element/table.h"
#include "model/geometry.h"
#include "support/names.h"

namespace korvelin {

enum class TableAxis : std::uint8_t { rows, columns };
constexpr auto names(Tag<TableAxis>) {
  using enum TableAxis;
  return name_rows<TableAxis>({{rows, "rows"}, {columns, "columns"}});
}

// No edit gives a table more rows or more columns.
inline constexpr std::size_t max_table_lines = 75;

// Row heights or column widths.
using LineSizes = std::vector<Emu>;

// Blank cells in the default style, two thirds of the page wide.
TableElement new_grid(Emu page_width, std::size_t rows, std::size_t columns);

std::size_t line_count(const TableElement& table, TableAxis axis);
LineSizes line_sizes(const TableElement& table, TableAxis axis);
void set_line_sizes(TableElement& table, TableAxis axis, const LineSizes& sizes);
Emu total_size(std::span<const Emu> sizes);

// The sizes in proportion, each at least 1, the last taking what is left of the total; a size of 0 stays 0 while others
// have a size, and the last that has one takes what is left. When that leaves it less than 1, the longest lines give
// back the difference, so the sizes add up to any total that allows 1 for each.
LineSizes scale_sizes(std::span<const Emu> sizes, Emu total);

// The two ways to restore the rule that the columns and rows add up to the frame.
void fit_grid_to_frame(TableElement& table, const Transform& frame);
void fit_frame_to_grid(Transform& frame, const TableElement& table);

// A column too narrow is widened, and a row too low becomes 0, which lets its text decide.
void resize_line(TableElement& table, TableAxis axis, std::size_t index, Emu size);

// Gives every line the mean size, within the bounds of `resize_line`.
void distribute_lines(TableElement& table, TableAxis axis);

// A line of blank cells before `index`. Where it cuts through a merged block, the block grows.
void insert_line(TableElement& table, TableAxis axis, std::size_t index, Emu size);

// Replaces a line by several of the given sizes; every block that covered it covers them all.
void subdivide_line(TableElement& table, TableAxis axis, std::size_t index, std::span<const Emu> sizes);

}  // namespace korvelin
