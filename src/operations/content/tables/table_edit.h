// What the table operations share: finding the table and the cells that a request names.
#pragma once

#include <string_view>

#include "model/element/table_merge.h"
#include "operations/handler.h"

namespace korvelin {

// Any other kind of element is refused as having no `part`.
Result<ElementRef> find_table(const Document& document, const Params& params, std::string_view part);

inline const TableElement& table_of(const ElementRef& target) { return *target->as<TableElement>(); }

// {row, column}; `malformed` refuses any other form.
Result<CellPosition> parse_cell_ref(Param cell, const TableElement& table, std::string_view malformed);

// A table operation is an undo step even when it changes nothing.
Answer edit_table(Document& document, const ElementRef& target, FunctionRef<void(TableElement&)> edit);

}  // namespace korvelin
