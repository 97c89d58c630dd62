// The look of a table and of its cells.
#include "model/text/paragraph_list.h"
#include "operations/checks/paint.h"
#include "operations/checks/table_spec.h"
#include "operations/content/handlers.h"
#include "operations/content/tables/table_edit.h"
#include "operations/text_params.h"
#include "support/text.h"

namespace korvelin {
namespace {

// Without a list, every cell.
Result<std::vector<CellPosition>> parse_cell_list(Param list, const TableElement& table) {
  constexpr std::string_view malformed = "cells must be a non-empty list of { row, column }";
  // These include the cells that a merge covers, so callers that must not touch those skip them on
  // their own.
  if (!list.present()) return whole_grid(table).positions();
  std::vector<CellPosition> cells;
  for (const Param item : TRY(list.list().where(not_empty).required(malformed))) {
    cells.push_back(TRY(parse_cell_ref(item, table, malformed)));
  }
  return cells;
}

// Copies the named members that are present into an otherwise empty cell, so that the check for a
// cell's specification serves requests too. Missing members stay out and are not checked.
Result<> check_cell_text_members(const Params& params, Keys keys) {
  json::Object cell;
  for (const auto key : keys) {
    if (const auto* value = params[key].get()) cell[key] = *value;
  }
  return or_refuse(Code::invalid_params, check_cell_text_spec(std::move(cell)));
}

// A cell stores a setting of its text frame only when that is not the default.
template <class T>
void set_unless_default(std::optional<T>& member, const std::optional<T>& value) {
  // A missing value leaves the member as it was, while a value equal to T{} clears it. Formatting
  // a cell back to the default thus leaves no trace in it.
  if (value) member = *value == T{} ? std::nullopt : value;
}

}  // namespace

Result<Answer> table_cell_format(Document& document, const Params& params) {
  const auto target = TRY(find_table(document, params, "cells"));
  TRY(check_names_any(params, {"anchor", "fill", "borders"}));
  TRY(check_cell_text_members(params, {"anchor"}));
  TRY(or_refuse(Code::invalid_params, check_fill(params["fill"].value())));
  if (const auto* borders = params["borders"].get()) TRY(or_refuse(Code::invalid_params, check_cell_borders(*borders)));
  // Last of the checks: everything that can be refused is refused before edit_table runs, so the
  // edit itself cannot stop halfway through the cells.
  const auto cells = TRY(parse_cell_list(params["cells"], table_of(target)));

  const auto anchor = params["anchor"].named<TextAnchor>();
  const auto* fill = params["fill"].get();
  const auto borders = params["borders"].read<CellBorders>().value_or(CellBorders{});
  return edit_table(document, target, [&](TableElement& table) {
    for (const auto position : cells) {
      auto& cell = cell_at(table, position);
      if (anchor) cell.anchor = *anchor;
      if (fill) {
        cell.fill.emplace(fill->as_string());
        // The fill and its theme reference describe the same paint. A reference left from an
        // earlier fill would contradict the new one.
        cell.fill_theme.reset();
      }
      for (const auto& [line, theme] : cell_border_sides) {
        // Sides that the request does not name keep both their line and their theme reference.
        if (!(borders.*line)) continue;
        cell.borders.*line = borders.*line;
        (cell.borders.*theme).reset();
      }
    }
  });
}

Result<Answer> table_text_format(Document& document, const Params& params) {
  const auto target = TRY(find_table(document, params, "cells"));
  TRY(check_names_any(params, {"align", "insets", "vertical"}));
  const auto align = TRY(
      params["align"].read<ParagraphAlign>().if_present("align must be one of " + listed(names_of<ParagraphAlign>)));
  TRY(check_cell_text_members(params, {"insets", "vertical"}));
  const auto cells = TRY(parse_cell_list(params["cells"], table_of(target)));
  std::optional<TextRange> range;
  if (params["range"].present()) {
    // The positions of a range refer to the text of a single cell. Without a cell list a table of
    // 2 by 2 yields four cells and is refused, while a table of one cell passes.
    if (cells.size() != 1) return refuse(Code::invalid_params, "range needs exactly one cell");
    range = TRY(parse_text_range(params["range"], cell_at(table_of(target), cells.front()).text));
  }

  const auto insets = params["insets"].read<TextInsets>();
  const auto vertical = params["vertical"].read<TextVertical>();
  return edit_table(document, target, [&](TableElement& table) {
    for (const auto position : cells) {
      auto& cell = cell_at(table, position);
      // Covered cells are passed over, unlike in table_cell_format, which writes to them as well.
      // A request that names only covered cells therefore succeeds and changes none.
      if (is_covered(cell)) continue;
      if (align) edit_paragraphs(cell, range, [&](ParagraphFormat& format) { format.align = align; });
      set_unless_default(cell.insets, insets);
      set_unless_default(cell.vertical, vertical);
    }
  });
}

Result<Answer> table_style_options(Document& document, const Params& params) {
  const auto target = TRY(find_table(document, params, "table style parts"));
  TRY(check_names_any(params, {"firstRow", "lastRow", "bandRow", "firstCol", "lastCol", "bandCol"}));
  // Works on a copy, so that a malformed flag found late in the loop leaves the document as it
  // was, even though earlier flags have already been set.
  Element element = *target;
  for (const auto& [key, flag] : table_style_flags) {
    auto& shown = element.as<TableElement>()->*flag;
    // The current value serves as the default, so a missing key keeps its flag. `shown` refers
    // into the copy, and the assignment changes it in place.
    shown = TRY(params[key].boolean().or_default(shown, concat({key, " must be true or false"})));
  }
  return commit_element(document, target, std::move(element), Commit::always);
}

}  // namespace korvelin
