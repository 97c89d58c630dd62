// Merging and splitting table cells.
#include <fmt/format.h>

#include "operations/content/handlers.h"
#include "operations/content/tables/table_edit.h"

namespace korvelin {
namespace {

std::string cell_name(CellPosition cell) { return fmt::format("cell {}:{}", cell.row, cell.column); }

// In a merged block only the leading cell may be named. Passing a covered one is refused with the
// cell's position in the message.
Result<> check_leads(const TableElement& table, CellPosition cell) {
  if (!is_covered(cell_at(table, cell))) return {};
  return refuse(Code::invalid_params, cell_name(cell) + " is covered by a merge, name the leading cell");
}

// Plans the cuts along one axis without touching the table. `parts` must be at least 1, which
// table_cell_split ensures.
Result<GridSplit> plan_split(const TableElement& table, TableAxis axis, LineRange lines, std::int64_t parts) {
  // Every part needs a line, so a count beyond the limit is refused before its cuts are made.
  if (std::cmp_less_equal(parts, max_table_lines)) {
    auto split = split_grid_lines(table, axis, lines, static_cast<std::size_t>(parts));
    // Only added lines count towards the limit: a table of 4 columns whose split adds 2 is
    // measured as 6.
    if (line_count(table, axis) + split.added_lines() <= max_table_lines) return split;
  }
  return refuse(Code::invalid_params,
                fmt::format("the grid would hold more than {} {}", max_table_lines, name_of(axis)));
}

}  // namespace

Result<Answer> table_cells_merge(Document& document, const Params& params) {
  constexpr std::string_view malformed = "from and to must be { row, column } whole numbers";
  const auto target = TRY(find_table(document, params, "cells"));
  const auto& table = table_of(target);
  const auto from = TRY(parse_cell_ref(params["from"], table, malformed));
  const auto to = TRY(parse_cell_ref(params["to"], table, malformed));
  if (from == to) return refuse(Code::invalid_params, "merge needs a rectangle of at least two cells");
  const auto rectangle = block_between(from, to);
  // The corner may itself lie inside an older merge, and then it cannot lead the new one.
  TRY(check_leads(table, rectangle.corner()));
  // An older merge that lies partly outside the rectangle would be torn apart, so the first one
  // found is named in the refusal.
  if (const auto crossing = find_crossing_merge(table, rectangle)) {
    return refuse(Code::invalid_params, "a merge crosses the rectangle at " + cell_name(*crossing));
  }
  // The rectangle was checked against the unedited table, and `edited` has the same grid at this
  // point.
  return edit_table(document, target, [&](TableElement& edited) { merge_cells(edited, rectangle); });
}

Result<Answer> table_cell_split(Document& document, const Params& params) {
  const auto target = TRY(find_table(document, params, "cells"));
  const auto& table = table_of(target);
  const auto cell = TRY(parse_cell_ref(params["cell"], table, "cell must be { row, column } whole numbers"));
  const auto rows = params["rows"].integer(1);
  const auto columns = params["columns"].integer(1);
  if (!rows || !columns) return refuse(Code::invalid_params, "rows and columns must be whole numbers from 1");
  // One by one would leave the cell as it is. A count of 1 on a single axis is fine and splits
  // along the other.
  if (*rows == 1 && *columns == 1) return refuse(Code::invalid_params, "split needs at least two parts");
  TRY(check_leads(table, cell));
  const auto block = block_led_by(table, cell);
  // Each part needs at least 1 EMU, so a block 3 EMU wide cannot be split into 4 columns.
  if (range_size(table, TableAxis::columns, block.columns) < *columns ||
      range_size(table, TableAxis::rows, block.rows) < *rows) {
    return refuse(Code::invalid_params,
                  fmt::format("{} is too small to split into {} by {}", cell_name(cell), *columns, *rows));
  }
  // Both axes are planned on the unedited table before anything changes, so a refusal for the rows
  // does not leave the columns already split.
  const auto column_split = TRY(plan_split(table, TableAxis::columns, block.columns, *columns));
  const auto row_split = TRY(plan_split(table, TableAxis::rows, block.rows, *rows));
  return edit_table(document, target, [&](TableElement& edited) { split_block(edited, row_split, column_split); });
}

}  // namespace korvelin
