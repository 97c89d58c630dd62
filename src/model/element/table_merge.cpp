/*
 * Marks rectangles of table cells as merged blocks and cuts blocks back into equal parts. A block
 * lives in the cells themselves: the corner cell holds the content, and the rest are blank cells
 * flagged h_merge or v_merge. Merging gathers the texts first and splitting first subdivides the
 * grid lines; both then hand their blocks to lay_block, which overwrites the cells. A GridSplit
 * has to be computed before the table changes, since its parts already count in the lines of the
 * new grid.
 */
#include "model/element/table_merge.h"

#include <algorithm>
#include <iterator>
#include <utility>

#include "model/text/paragraph_list.h"
#include "model/text/run_list.h"
#include "support/saturating.h"

namespace korvelin {
namespace {

LineRange range_between(std::size_t a, std::size_t b) { return {std::min(a, b), std::max(a, b) - std::min(a, b) + 1}; }

// A missing or zero span counts as one line, and a long one stops at the grid's end: with 5 lines,
// first 3 and span 4 give 2 lines. `first` must lie below line_count, or the clamp has no valid
// upper bound.
LineRange spanned_lines(std::size_t first, std::optional<std::int64_t> span, std::size_t line_count) {
  return {first, std::clamp<std::size_t>(saturating_cast<std::size_t>(span.value_or(1)), 1, line_count - first)};
}

std::optional<std::int64_t> stored_span(LineRange lines) {
  return lines.count > 1 ? std::optional(static_cast<std::int64_t>(lines.count)) : std::nullopt;
}

CellPosition leading_cell(const TableElement& table, CellPosition cell) {
  const auto go_left = [&] {
    while (cell.column > 0 && cell_at(table, cell).h_merge) --cell.column;
  };
  go_left();
  while (cell.row > 0 && cell_at(table, cell).v_merge) --cell.row;
  // The second pass serves covered cells flagged v_merge alone: in a 2 by 2 block, (1,1) goes up
  // to (0,1), and that cell's h_merge then leads to (0,0).
  go_left();
  return cell;
}

// The cells of a block's first row all carry its height, and those of its first column its width.
void lay_block(TableElement& table, const CellBlock& block, TableCell leading) {
  for (const auto position : block.positions()) {
    auto& cell = cell_at(table, position);
    // Each cell is replaced whole, so old text and marks vanish. The marks that `leading` brings
    // along are overwritten below.
    cell = position == block.corner() ? std::exchange(leading, {}) : TableCell{};
    cell.h_merge = position.column > block.columns.first;
    cell.v_merge = position.row > block.rows.first;
    // In a block of 2 rows and 3 columns the corner gets grid_span 3 and row_span 2, the cell to
    // its right just row_span 2, the cell below it just grid_span 3, and the inner cells neither.
    cell.grid_span = cell.h_merge ? std::nullopt : stored_span(block.columns);
    cell.row_span = cell.v_merge ? std::nullopt : stored_span(block.rows);
  }
}

// A damaged file can give a line a negative size.
Emu usable_size(Emu size) { return std::max<Emu>(size, 0); }

void subdivide_lines(TableElement& table, TableAxis axis, const GridSplit& split) {
  auto line = split.parts.front().first;
  for (const auto& segments : split.segments_of_line) {
    subdivide_line(table, axis, line, segments);
    line += segments.size();
  }
}

}  // namespace

std::vector<CellPosition> CellBlock::positions() const {
  std::vector<CellPosition> all;
  for (auto row = rows.first; rows.contains(row); ++row) {
    for (auto column = columns.first; columns.contains(column); ++column) all.push_back({row, column});
  }
  return all;
}

std::optional<CellPosition> find_position(const TableElement& table, std::int64_t row, std::int64_t column) {
  if (row < 0 || row >= std::ssize(table.rows) || column < 0 || column >= std::ssize(table.columns))
    return std::nullopt;
  return CellPosition{static_cast<std::size_t>(row), static_cast<std::size_t>(column)};
}

CellBlock whole_grid(const TableElement& table) { return {{0, table.rows.size()}, {0, table.columns.size()}}; }

CellBlock block_between(CellPosition a, CellPosition b) {
  return {range_between(a.row, b.row), range_between(a.column, b.column)};
}

CellBlock block_led_by(const TableElement& table, CellPosition cell) {
  const auto& leading = cell_at(table, cell);
  return {spanned_lines(cell.row, leading.row_span, table.rows.size()),
          spanned_lines(cell.column, leading.grid_span, table.columns.size())};
}

std::optional<CellPosition> find_crossing_merge(const TableElement& table, const CellBlock& rectangle) {
  for (const auto position : whole_grid(table).positions()) {
    // Catches both directions. If the rectangle ends at column 1 and a block covers columns 1 and
    // 2, the cell in column 2 is outside while its leader is inside.
    if (rectangle.contains(position) != rectangle.contains(leading_cell(table, position))) return position;
  }
  return std::nullopt;
}

void merge_cells(TableElement& table, const CellBlock& rectangle) {
  auto merged = cell_at(table, rectangle.corner());
  merged.runs = runs_or_plain_run(merged);
  // The corner gets a format for each of its own paragraphs before others are appended; otherwise
  // the next cell's formats would slide onto them.
  merged.paragraphs = paragraph_formats_for_text(merged.text, std::move(merged.paragraphs));
  for (const auto position : rectangle.positions()) {
    const auto& cell = cell_at(table, position);
    // Covered cells add nothing, but an empty cell that is not covered still adds a paragraph. The
    // line break goes into both text and runs, which must spell the same characters.
    if (position == rectangle.corner() || is_covered(cell)) continue;
    merged.text.append("\n").append(cell.text);
    merged.runs.push_back(TextRun{{}, "\n"});
    std::ranges::move(runs_or_plain_run(cell), std::back_inserter(merged.runs));
    // A text keeps the formats of its paragraphs, as it keeps those of its characters.
    std::ranges::move(paragraph_formats_for_text(cell.text, cell.paragraphs), std::back_inserter(merged.paragraphs));
  }
  merged.runs = normalize_runs(merged.text, std::move(merged.runs));
  merged.paragraphs = normalize_paragraphs(merged.text, std::move(merged.paragraphs));
  lay_block(table, rectangle, std::move(merged));
}

std::size_t GridSplit::added_lines() const {
  std::size_t added = 0;
  for (const auto& segments : segments_of_line) added += segments.size() - 1;
  return added;
}

Emu range_size(const TableElement& table, TableAxis axis, LineRange lines) {
  auto sizes = line_sizes(table, axis);
  std::ranges::transform(sizes, sizes.begin(), usable_size);
  return total_size(std::span(sizes).subspan(lines.first, lines.count));
}

// Walks the lines and the ideal part ends together and cuts a line where an end falls inside it.
// Lines of 100 and 50 in 2 parts have ends at 75 and 150: the segments are {75, 25} and {50}, and
// the parts take 1 and 2 new lines.
GridSplit split_grid_lines(const TableElement& table, TableAxis axis, LineRange lines, std::size_t part_count) {
  const auto sizes = line_sizes(table, axis);
  const Emu total = range_size(table, axis, lines);
  GridSplit split{{}, {{lines.first, 0}}};
  const auto end_of_part = [&] {
    // Each end is computed from the total, so rounding errors do not add up and the last end is
    // exactly the total.
    return mul_div(total, std::ssize(split.parts), static_cast<std::int64_t>(part_count), Rounding::nearest);
  };

  Emu offset = 0;
  for (const Emu size : std::span(sizes).subspan(lines.first, lines.count)) {
    auto& segments = split.segments_of_line.emplace_back();
    const Emu end_of_line = saturating_add(offset, usable_size(size));
    do {
      // A new part opens when its first segment is due. The count check keeps trailing lines of
      // size 0 in the last part.
      if (const auto last = split.parts.back(); offset == end_of_part() && split.parts.size() < part_count) {
        split.parts.push_back({last.first + last.count, 0});
      }
      segments.push_back(std::min(end_of_line, end_of_part()) - offset);
      offset += segments.back();
      ++split.parts.back().count;
    } while (offset < end_of_line);
  }
  return split;
}

void split_block(TableElement& table, const GridSplit& rows, const GridSplit& columns) {
  subdivide_lines(table, TableAxis::columns, columns);
  subdivide_lines(table, TableAxis::rows, rows);
  // Copied out because lay_block overwrites the corner; the first part takes this content and the
  // exchange leaves blanks for the rest.
  auto leading = cell_at(table, {rows.parts.front().first, columns.parts.front().first});
  for (const auto part_rows : rows.parts) {
    for (const auto part_columns : columns.parts)
      lay_block(table, {part_rows, part_columns}, std::exchange(leading, {}));
  }
}

}  // namespace korvelin
