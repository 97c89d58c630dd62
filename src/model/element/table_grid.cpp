/*
 * Treats rows and columns as lines along an axis, so that sizing, inserting and splitting are
 * written once. Small accessors pick the storage, span and merge flag that belong to the axis. The
 * line edits change the grid alone; fit_frame_to_grid or fit_grid_to_frame then brings grid and
 * frame back into agreement. When lines are added, the spans of the blocks they cut are updated
 * first and the cells inserted last, since insertion can move cells in memory.
 */
#include "model/element/table_grid.h"

#include <algorithm>
#include <numeric>
#include <optional>
#include <utility>

#include "model/theme/table_style.h"
#include "support/saturating.h"

namespace korvelin {
namespace {

constexpr Emu new_row_height = 370840;
constexpr Emu narrowest_column = 208280;
// The smallest height that resize_line keeps: 116841 stays, 116840 becomes 0.
constexpr Emu lowest_fixed_row = 116841;

TableAxis across(TableAxis axis) { return axis == TableAxis::rows ? TableAxis::columns : TableAxis::rows; }

// How many lines along the axis a block covers, and whether a cell continues the block of the line before it.
auto& span_along(auto& cell, TableAxis axis) { return axis == TableAxis::rows ? cell.row_span : cell.grid_span; }
auto& merged_along(auto& cell, TableAxis axis) { return axis == TableAxis::rows ? cell.v_merge : cell.h_merge; }

auto& size_at(auto& table, TableAxis axis, std::size_t line) {
  return axis == TableAxis::rows ? table.rows[line].height : table.columns[line];
}

TableCell& cell_at(TableElement& table, TableAxis axis, std::size_t line, std::size_t position) {
  return axis == TableAxis::rows ? table.rows[line].cells[position] : table.rows[position].cells[line];
}

// The blank cell that carries the block of `cell` one line further.
TableCell continuation_of(const TableCell& cell, TableAxis axis) {
  // The other axis keeps its flag and span, so a block two columns wide stays two wide in the
  // added row. The span along the axis stays absent, as it belongs to the cell that begins the
  // block.
  TableCell covered;
  merged_along(covered, axis) = true;
  merged_along(covered, across(axis)) = merged_along(cell, across(axis));
  span_along(covered, across(axis)) = span_along(cell, across(axis));
  return covered;
}

// The nearest cell at or before `line` that begins a block along the axis.
TableCell* block_start(TableElement& table, TableAxis axis, std::size_t line, std::size_t position) {
  // `end` is one past the line examined, so the unsigned count can stop at 0 without wrapping.
  for (auto end = line + 1; end > 0; --end) {
    if (auto& cell = cell_at(table, axis, end - 1, position); !merged_along(cell, axis)) return &cell;
  }
  return nullptr;
}

// Needs one cell for each line of the other axis. References to cells taken before the call may
// dangle after it.
void insert_cells(TableElement& table, TableAxis axis, std::size_t index, Emu size, std::vector<TableCell> cells) {
  const auto offset = static_cast<std::ptrdiff_t>(index);
  if (axis == TableAxis::rows) {
    table.rows.insert(table.rows.begin() + offset, TableRow{size, std::move(cells)});
    return;
  }
  table.columns.insert(table.columns.begin() + offset, size);
  for (std::size_t row = 0; row < cells.size(); ++row) {
    table.rows[row].cells.insert(table.rows[row].cells.begin() + offset, std::move(cells[row]));
  }
}

}  // namespace

// `columns` must not be 0. The division drops its remainder: a page 12192000 wide gives three
// columns of 2709333, which add up to 8127999, not 8128000.
TableElement new_grid(Emu page_width, std::size_t rows, std::size_t columns) {
  TableElement table;
  table.columns.assign(columns, mul_div(page_width, 2, 3) / static_cast<Emu>(columns));
  table.rows.assign(rows, TableRow{new_row_height, std::vector<TableCell>(columns)});
  table.style = default_table_style_id;
  table.first_row = true;
  table.band_row = true;
  return table;
}

std::size_t line_count(const TableElement& table, TableAxis axis) {
  return axis == TableAxis::rows ? table.rows.size() : table.columns.size();
}

LineSizes line_sizes(const TableElement& table, TableAxis axis) {
  LineSizes sizes(line_count(table, axis));
  for (std::size_t line = 0; line < sizes.size(); ++line) sizes[line] = size_at(table, axis, line);
  return sizes;
}

// `sizes` must not be longer than the axis; lines beyond its end keep their size.
void set_line_sizes(TableElement& table, TableAxis axis, const LineSizes& sizes) {
  for (std::size_t line = 0; line < sizes.size(); ++line) size_at(table, axis, line) = sizes[line];
}

// Saturates because overflow of a signed sum would be undefined.
Emu total_size(std::span<const Emu> sizes) {
  return std::accumulate(sizes.begin(), sizes.end(), Emu{0}, saturating_add<Emu>);
}

LineSizes scale_sizes(std::span<const Emu> sizes, Emu total) {
  if (sizes.empty()) return {};
  const auto old_total = static_cast<double>(total_size(sizes));
  // A row of no height, which its text sizes, keeps none beside rows that have one, and what is left of the total goes
  // to the last line with a size.
  const bool keeps_zeros = old_total != 0;
  std::size_t taker = sizes.size() - 1;
  while (keeps_zeros && taker > 0 && sizes[taker] == 0) --taker;
  // For example, {200, 0, 100, 0} scaled to 600 gives {400, 0, 200, 0}, the third line being the
  // taker. If all are 0, none is skipped: {0, 0, 0} scaled to 9 gives {1, 1, 7}.
  LineSizes scaled(sizes.size(), 0);
  for (std::size_t line = 0; line < taker; ++line) {
    if (keeps_zeros && sizes[line] == 0) continue;
    const double exact = keeps_zeros ? static_cast<double>(sizes[line]) * static_cast<double>(total) / old_total : 0;
    scaled[line] = std::max<Emu>(round_to(exact), 1);
  }
  scaled[taker] = std::max<Emu>(saturating_sub(total, total_size(scaled)), 1);
  // Lines of 1 rounded up can leave the last less than nothing; the longest lines give back the excess, so that the
  // sizes add up to the total whenever it has room for 1 on each line.
  Emu excess = saturating_sub(total_size(scaled), total);
  // {1, 1, 28, 2} scaled to 8 arrives here as {1, 1, 7, 1}, an excess of 2, and leaves as {1, 1,
  // 5, 1}.
  while (excess > 0) {
    Emu& longest = *std::ranges::max_element(scaled);
    const Emu given = std::min(excess, longest - 1);
    // Every line is down to 1, so the total cannot be met; without this exit the loop would not
    // end.
    if (given <= 0) break;
    longest -= given;
    excess -= given;
  }
  return scaled;
}

// Scaling bypasses the bounds of resize_line, so columns may end up narrower than
// narrowest_column.
void fit_grid_to_frame(TableElement& table, const Transform& frame) {
  table.columns = scale_sizes(table.columns, frame.width);
  set_line_sizes(table, TableAxis::rows, scale_sizes(line_sizes(table, TableAxis::rows), frame.height));
}

// Rows of height 0 add nothing to the frame's height.
void fit_frame_to_grid(Transform& frame, const TableElement& table) {
  frame.width = total_size(table.columns);
  frame.height = total_size(line_sizes(table, TableAxis::rows));
}

void resize_line(TableElement& table, TableAxis axis, std::size_t index, Emu size) {
  if (axis == TableAxis::columns) size = std::max(size, narrowest_column);
  if (axis == TableAxis::rows && size < lowest_fixed_row) size = 0;
  size_at(table, axis, index) = size;
}

// The bounds can change the total: columns of 300000 and 100000 have a mean of 200000, and both
// become 208280.
void distribute_lines(TableElement& table, TableAxis axis) {
  const auto sizes = line_sizes(table, axis);
  const Emu mean = mul_div(total_size(sizes), 1, std::ssize(sizes), Rounding::half_up);
  for (std::size_t line = 0; line < sizes.size(); ++line) resize_line(table, axis, line, mean);
}

void insert_line(TableElement& table, TableAxis axis, std::size_t index, Emu size) {
  std::vector<TableCell> cells(line_count(table, across(axis)));
  // An index equal to the line count appends: no line is displaced, so the cells stay blank and no
  // block grows.
  for (std::size_t position = 0; index < line_count(table, axis) && position < cells.size(); ++position) {
    const auto& displaced = cell_at(table, axis, index, position);
    // Only a displaced cell that continues a block is cut through. With a block over rows 1 to 3,
    // inserting at 2 makes its span 4, while inserting at 1 or 4 leaves it at 3.
    if (!merged_along(displaced, axis)) continue;
    cells[position] = continuation_of(displaced, axis);
    if (auto* start = block_start(table, axis, index, position)) {
      if (auto& span = span_along(*start, axis)) span = saturating_add(*span, 1);
    }
  }
  insert_cells(table, axis, index, size, std::move(cells));
}

// `sizes` must not be empty. The original line keeps its cells and takes the first size.
void subdivide_line(TableElement& table, TableAxis axis, std::size_t index, std::span<const Emu> sizes) {
  size_at(table, axis, index) = sizes.front();
  // Runs from the last size to the first, as each line goes in directly after `index` and pushes
  // the earlier ones along.
  for (auto remaining = sizes.size() - 1; remaining > 0; --remaining) {
    std::vector<TableCell> cells(line_count(table, across(axis)));
    for (std::size_t position = 0; position < cells.size(); ++position) {
      cells[position] = continuation_of(cell_at(table, axis, index, position), axis);
      if (auto* start = block_start(table, axis, index, position)) {
        auto& span = span_along(*start, axis);
        // An absent span counts as 1, so a plain cell split in three goes from 1 to 2 to 3, and a
        // block of span 3 with one line split in three ends at 5.
        span = saturating_add(std::max<std::int64_t>(span.value_or(1), 1), 1);
      }
    }
    insert_cells(table, axis, index + 1, sizes[remaining], std::move(cells));
  }
}

}  // namespace korvelin
