/*
 * Checks a table's grid, cells, style flags and size, and serves the checks of cell borders and
 * cell text on their own. check_table_spec goes from the columns to the rows and cells, and
 * compares the sums with the transform only when those have passed. That order matters, because
 * the sums convert widths and heights without testing them and need one line at least in each
 * direction.
 */
#include "operations/checks/table_spec.h"

#include <fmt/format.h>

#include <algorithm>

#include "model/element/table_grid.h"
#include "model/forms/element.h"
#include "model/json.h"
#include "operations/checks/form_member.h"
#include "operations/checks/paint.h"
#include "operations/checks/transform.h"
#include "operations/text_params.h"
#include "support/saturating.h"

namespace korvelin {
namespace {

using json::Value;

constexpr auto border_sides = name_table("left", "right", "top", "bottom", "diagonalDown", "diagonalUp");
// Beside the sides, a cell of a snapshot names the theme colours that they came from.
constexpr auto border_themes =
    name_table("leftTheme", "rightTheme", "topTheme", "bottomTheme", "diagonalDownTheme", "diagonalUpTheme");

// All three members are needed, but the colour among them may be null.
bool is_border(const json::Member& side) {
  const auto& line = side.value;
  return has_exactly(line, {"color", "width", "dash"}) && is_color_value(line["color"]) &&
         is_line_width(line["width"]) && is_one_of(line["dash"], names_of<LineDash>);
}

// Whether theme names may stand beside the sides: a whole cell may carry them, borders given alone
// may not.
enum class BorderThemes { refused, named };

Checked<> check_borders(const Value& borders, BorderThemes themes) {
  const auto is_member = [&](const json::Member& member) {
    // When themes are refused, a name such as leftTheme falls through to the test of the sides and
    // fails there.
    if (themes == BorderThemes::named && contains(border_themes, member.key)) return is_theme_color_ref(member.value);
    return contains(border_sides, member.key) && is_border(member);
  };
  // An empty object passes, as it names no wrong side.
  if (borders.is_object() && std::ranges::all_of(*borders.as_object(), is_member)) return {};
  return fail(fmt::format("borders must name sides ({}) with a color, a width in EMU from 1 to {} and a dash ({})",
                          listed(border_sides), max_line_width, listed(names_of<LineDash>)));
}

// How many lines lie from a cell to the table's end, its own included.
struct Room {
  std::int64_t rows;
  std::int64_t columns;
};

// A span counts the cell itself, so it starts at 2 and ends at the table's edge. In a table of
// four columns the third cell has room for 2: gridSpan 2 passes and 3 does not. In the last column
// the range from 2 to 1 is empty, so any gridSpan is refused.
bool has_valid_merge(const Value& cell, Room room) {
  const auto span_fits = [&](std::string_view key, std::int64_t most) {
    return !cell.find(key) || is_integer_in(cell[key], 2, most);
  };
  // A merge flag may be true or left out; false is refused.
  return span_fits("gridSpan", room.columns) && span_fits("rowSpan", room.rows) &&
         all_absent_or(cell, {"hMerge", "vMerge"}, [](const Value& flag) { return flag.as_bool() == true; });
}

Checked<> check_cell(const Value& cell, Room room) {
  TRY(require(cell["text"].is_string(), "every cell needs a text"));
  TRY(require(has_valid_merge(cell, room),
              "gridSpan and rowSpan must be whole numbers from 2 within the grid, hMerge and vMerge must be true"));
  // An absent fill reads as null, which is allowed.
  TRY(check_fill(cell["fill"]));
  constexpr std::string_view fill_theme = form_member<&TableCell::fill_theme>().key;
  if (!absent_or(cell, fill_theme, is_theme_color_ref))
    return fail(fmt::format("{} must name a theme colour slot and whole modifiers of {{ op, value }}", fill_theme));
  if (const auto* borders = cell.find("borders")) TRY(check_borders(*borders, BorderThemes::named));
  return check_cell_text_spec(cell);
}

Checked<> check_rows(const json::Array& rows, std::int64_t column_count) {
  TRY(require(!rows.empty(), "rows must be a non-empty list"));
  auto rows_left = std::ssize(rows);
  for (const auto& row : rows) {
    const auto& cells = row["cells"].items();
    TRY(require(is_length(row["height"]) && std::ssize(cells) == column_count,
                "every row needs a height in EMU and a cell for every column"));
    auto columns_left = column_count;
    // The room shrinks with each cell. In a table of two rows and three columns the first row's
    // cells get {2, 3}, {2, 2} and {2, 1}, and the second row starts at {1, 3}.
    for (const auto& cell : cells) TRY(check_cell(cell, {rows_left, columns_left--}));
    --rows_left;
  }
  return {};
}

// Fitting a grid to its frame leaves every line at least one EMU. When the last one needed that, the sum is a little
// over.
bool fills_extent(const LineSizes& sizes, const Value& extent) {
  // The sizes must not be empty, since the last one is read. Widths 1000 and 1 in an extent of
  // 1000 exceed it by 1, which passes because the last is 1 and two lines allow up to 2. Widths
  // 500 and 501 exceed it by 1 as well but fail, as their last line was not raised to the least
  // size. A sum below the extent fails in any case.
  const Emu excess = saturating_sub(total_size(sizes), to_emu(extent));
  return is_whole_number(extent) && excess >= 0 && excess <= (sizes.back() == 1 ? std::ssize(sizes) : 0);
}

bool adds_up(const Value& spec) {
  LineSizes widths;
  LineSizes heights;
  for (const auto& column : spec["columns"].items()) widths.push_back(to_emu(column));
  for (const auto& row : spec["rows"].items()) heights.push_back(to_emu(row["height"]));
  return fills_extent(widths, spec["transform"]["width"]) && fills_extent(heights, spec["transform"]["height"]);
}

}  // namespace

Checked<> check_table_spec(const Value& spec) {
  TRY(require(is_non_empty_list_of(spec["columns"], is_positive_length),
              "columns must be positive whole widths in EMU"));
  // The number of columns is what each row's cells are counted against.
  TRY(check_rows(spec["rows"].items(), std::ssize(spec["columns"].items())));
  TRY(require(absent_or(spec, "style", is_string), "style must be a string"));
  // These two must be given, while the four flags below may be left out.
  TRY(require(all_members(spec, {"firstRow", "bandRow"}, is_boolean), "firstRow and bandRow must be booleans"));
  TRY(require(all_absent_or(spec, {"firstCol", "lastRow", "lastCol", "bandCol"}, is_boolean),
              "firstCol, lastRow, lastCol and bandCol must be booleans"));
  TRY(require(adds_up(spec), "table columns and rows must add up to its transform"));
  // An absent rotation is refused as well, since an empty optional does not equal 0.
  return require(spec["transform"]["rotation"].as_f64() == 0, "a table does not rotate");
}

Checked<> check_cell_borders(const Value& borders) { return check_borders(borders, BorderThemes::refused); }

Checked<> check_cell_text_spec(const Value& cell) {
  TRY(check_name(cell, "anchor", names_of<TextAnchor>));
  TRY(require(absent_or(cell, "insets", reads_as<TextInsets>),
              "insets must carry left, top, right and bottom in whole EMU"));
  if (!absent_or(cell, "vertical", reads_as<TextVertical>)) {
    return fail("vertical must be one of " + listed(names_of<TextVertical>));
  }
  if (const auto* paragraphs = cell.find("paragraphs")) TRY(parse_paragraph_formats(*paragraphs));
  return {};
}

}  // namespace korvelin
