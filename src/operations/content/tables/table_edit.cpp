/*
 * Looks up the table and the cells that a request names, and commits the edits made to them.
 * Operations call find_table first, which lets table_of dereference the cast unchecked.
 */
#include "operations/content/tables/table_edit.h"

#include <fmt/format.h>

namespace korvelin {

Result<ElementRef> find_table(const Document& document, const Params& params, std::string_view part) {
  auto target = TRY(find_element(document, params));
  if (!target->as<TableElement>()) return refuse_kind(Code::invalid_params, *target, fmt::format("has no {}", part));
  return target;
}

Result<CellPosition> parse_cell_ref(Param cell, const TableElement& table, std::string_view malformed) {
  const auto row = TRY(cell["row"].integer().required(malformed));
  const auto column = TRY(cell["column"].integer().required(malformed));
  // A well-formed position outside the grid gets its own code, apart from the `malformed` refusal
  // for members that are not integers.
  if (const auto position = find_position(table, row, column)) return *position;
  return refuse(Code::index_out_of_range, fmt::format("no cell {}:{}", row, column));
}

Answer edit_table(Document& document, const ElementRef& target, FunctionRef<void(TableElement&)> edit) {
  return edit_element<TableElement>(document, target, edit, Commit::always);
}

}  // namespace korvelin
