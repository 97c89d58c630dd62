// New tables, and the rows and columns of a table.
#include <fmt/format.h>

#include "operations/checks/transform.h"
#include "operations/content/handlers.h"
#include "operations/content/placement.h"
#include "operations/content/tables/table_edit.h"
#include "support/number_text.h"
#include "support/saturating.h"

namespace korvelin {
namespace {

// Shared by rows and columns. The axis picks the lines to count, the wording of refusals and the
// side of the frame that grows.
Result<Answer> insert_table_line(Document& document, const Params& params, TableAxis axis) {
  const auto target = TRY(find_table(document, params, name_of(axis)));
  const auto index = TRY(params["index"].whole_number().required("index must be a whole number"));
  const auto sizes = line_sizes(table_of(target), axis);
  // An index equal to the number of lines is allowed and appends: a table of three rows takes 0 to
  // 3.
  if (index < 0 || index > std::ssize(sizes)) {
    return refuse(Code::index_out_of_range,
                  fmt::format("index {} outside 0..{}", decimal_text(*params["index"].number()), sizes.size()));
  }
  if (sizes.size() >= max_table_lines) {
    return refuse(Code::invalid_params, fmt::format("a table holds at most {} {}", max_table_lines, name_of(axis)));
  }
  const auto line = static_cast<std::size_t>(index);
  // The new line takes the size of the one before it, or of the first line when it goes in front.
  // With sizes 10, 20 and 30, index 0 gives 10, index 2 gives 20 and index 3 gives 30.
  const Emu size = sizes[line == 0 ? 0 : line - 1];
  return edit_element(document, target, [&](Element& element) {
    insert_line(*element.as<TableElement>(), axis, line, size);
    // The frame grows by the new line's size, so that the other lines need not shrink to make
    // room. The sum saturates instead of overflowing.
    auto& extent = axis == TableAxis::rows ? element.transform.height : element.transform.width;
    extent = saturating_add(extent, size);
  });
}

struct LineSize {
  std::int64_t index;
  Emu size;
};

Result<std::vector<LineSize>> parse_size_list(Param list) {
  constexpr std::string_view fault =
      "rowHeights and columnWidths must be non-empty lists of { index, size }, size — a whole number of EMU from 0";
  std::vector<LineSize> sizes;
  // A missing list yields no sizes and leaves its axis alone; a list that is present but empty is
  // refused.
  for (const Param item : TRY(list.list().where(not_empty).or_default({}, fault))) {
    const auto index = TRY(item["index"].integer().required(fault));
    sizes.push_back({index, TRY(item["size"].integer(0, highest_coordinate).required(fault))});
  }
  return sizes;
}

// Applies the sizes in request order, so an index named twice is resized twice. A bad index stops
// the loop with earlier lines already resized, hence callers must pass a table that they can throw
// away.
Result<> resize_lines(TableElement& table, TableAxis axis, const std::vector<LineSize>& sizes) {
  for (const auto [index, size] : sizes) {
    // The index comes signed from the request and the count is unsigned; cmp_greater_equal
    // compares them by value, without a conversion.
    if (index < 0 || std::cmp_greater_equal(index, line_count(table, axis))) {
      return refuse(Code::index_out_of_range,
                    fmt::format("no {} {}", axis == TableAxis::rows ? "row" : "column", index));
    }
    resize_line(table, axis, static_cast<std::size_t>(index), size);
  }
  return {};
}

Answer commit_resized(Document& document, const ElementRef& target, Element element) {
  // Resized lines no longer add up to the old frame, so it is fitted to the grid before the
  // commit.
  fit_frame_to_grid(element.transform, *element.as<TableElement>());
  return commit_element(document, target, std::move(element), Commit::always);
}

}  // namespace

Result<Answer> table_insert(Document& document, const Params& params) {
  const auto slide = TRY(find_slide(document, params["slideId"]));
  const auto rows = params["rows"].whole_number(1, max_table_lines);
  const auto columns = params["columns"].whole_number(1, max_table_lines);
  // Either value missing, fractional or out of range leads to the same refusal, and both are
  // dereferenced below.
  if (!rows || !columns) {
    return refuse(Code::invalid_params,
                  fmt::format("rows and columns must be whole numbers from 1 to {}", max_table_lines));
  }
  const auto page = page_frame(document.deck());
  auto table = new_grid(page.width, static_cast<std::size_t>(*rows), static_cast<std::size_t>(*columns));
  // Measured from the grid's own lines, so that frame and grid agree. This has to happen before
  // the table is moved into the element.
  const auto frame = centered({total_size(table.columns), total_size(line_sizes(table, TableAxis::rows))}, page);
  return append_element(document, slide, new_element(document, slide, frame, std::move(table)));
}

Result<Answer> table_row_insert(Document& document, const Params& params) {
  return insert_table_line(document, params, TableAxis::rows);
}

Result<Answer> table_column_insert(Document& document, const Params& params) {
  return insert_table_line(document, params, TableAxis::columns);
}

Result<Answer> table_cell_size(Document& document, const Params& params) {
  const auto target = TRY(find_table(document, params, "grid"));
  TRY(check_names_any(params, {"rowHeights", "columnWidths"}));
  const auto heights = TRY(parse_size_list(params["rowHeights"]));
  const auto widths = TRY(parse_size_list(params["columnWidths"]));
  // Both lists are parsed by now, but indices are checked only while resizing. The copy keeps the
  // document unchanged when a column index fails after the rows were resized.
  Element element = *target;
  TRY(resize_lines(*element.as<TableElement>(), TableAxis::rows, heights));
  TRY(resize_lines(*element.as<TableElement>(), TableAxis::columns, widths));
  return commit_resized(document, target, std::move(element));
}

Result<Answer> table_distribute(Document& document, const Params& params) {
  const auto target = TRY(find_table(document, params, "grid"));
  const auto axis = TRY(params["axis"].named<TableAxis>().required("axis must be one of rows, columns"));
  Element element = *target;
  // Works on the copy as table_cell_size does, and the frame is fitted to the lines afterwards in
  // the same way.
  distribute_lines(*element.as<TableElement>(), axis);
  return commit_resized(document, target, std::move(element));
}

}  // namespace korvelin
