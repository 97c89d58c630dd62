/*
 * Reads a table in three stages: GridReader fills the columns, rows and cells, read_style adds the
 * flags and the style id, and the frame and the grid are then made to agree. The cell budget is
 * taken before the rows are built, so a table that is too large is turned down before its cells
 * are read. Merge, border and opacity losses are gathered as flags over the cells and recorded at
 * most once for the table.
 */
#include "pptx/read/shapes/table.h"

#include <algorithm>

#include "drawingml/lines.h"
#include "drawingml/theme/style_refs.h"
#include "model/element/table_grid.h"
#include "pptx/read/attributes.h"
#include "pptx/read/hyperlinks.h"
#include "pptx/read/read_state.h"
#include "pptx/read/text/rich_text.h"
#include "pptx/vocabulary/table_attributes.h"
#include "pptx/vocabulary/text_layout.h"
#include "support/text.h"
#include "xml/names.h"

namespace korvelin::pptx {
namespace {

// Short rows are filled up, so a few kilobytes of markup could ask for gigabytes of cells.
constexpr std::size_t max_table_cells = 100'000;

// A size that is missing, zero or negative becomes 1, so each column and row has some extent.
Emu line_size(xml::Node line, xml::AttributeName size) { return std::max<Emu>(1, line.integer(size).value_or(1)); }

// A span of 4 with room for 2 becomes 2. One that is missing, negative, 0 or 1, or is cut to 1,
// gives nothing, which stands for a cell that does not span.
std::optional<std::int64_t> span_within(std::optional<std::int64_t> span, std::int64_t room) {
  const std::int64_t kept = std::min(span.value_or(1), room);
  return kept > 1 ? std::optional(kept) : std::nullopt;
}

class GridReader {
 public:
  explicit GridReader(const ShapeSource& source) : source_(source), context_(source.context) {}

  // Whether the table has a grid that the model can hold.
  bool read(xml::Node element, TableElement& table) {
    for (const xml::Node column : element.child(a::tblGrid).children(a::gridCol))
      table.columns.push_back(line_size(column, "w"));
    const std::size_t row_count = element.children(a::tr).count();
    const std::size_t cell_count = row_count * table.columns.size();
    // The fixed limit comes first, so a table that exceeds it takes nothing from the budget: 1,000
    // rows of 200 columns make 200,000 cells.
    if (cell_count > max_table_cells || !context_.state->budget.table_cells.take(cell_count, sizeof(TableCell)))
      return false;

    // rows.size() is the index of the row being read, so of five rows the first has room for a
    // span of 5 and the last for 1.
    for (const xml::Node row : element.children(a::tr))
      table.rows.push_back(read_row(row, table.columns.size(), row_count - table.rows.size()));
    if (cell_count == 0) return false;
    if (span_cut_) source_.approximate(LossKind::table_merge);
    if (border_lost_) source_.approximate(LossKind::table_border);
    if (alpha_lost_) source_.approximate(LossKind::table_cell_alpha);
    return true;
  }

 private:
  TableRow read_row(xml::Node element, std::size_t column_count, std::size_t rows_left) {
    TableRow row{line_size(element, "h"), {}};
    row.cells.reserve(column_count);
    for (const xml::Node cell_element : element.children(a::tc)) {
      TableCell cell = read_cell(cell_element);
      // A cell beyond the last column is dropped only after it is read, so the losses that
      // read_cell records for it are kept.
      if (row.cells.size() == column_count) continue;
      // Room is counted from the cell itself: the third cell of four columns can span 2.
      cell.grid_span = read_span(cell_element, "gridSpan", column_count - row.cells.size());
      cell.row_span = read_span(cell_element, "rowSpan", rows_left);
      row.cells.push_back(std::move(cell));
    }
    row.cells.resize(column_count);
    return row;
  }

  std::optional<std::int64_t> read_span(xml::Node cell, xml::AttributeName name, std::size_t room) {
    const auto span = cell.integer(name);
    // cmp_greater compares by value; a plain comparison would turn a negative span into a huge
    // unsigned number and count it as cut.
    span_cut_ = span_cut_ || std::cmp_greater(span.value_or(1), room);
    return span_within(span, static_cast<std::int64_t>(room));
  }

  TableCell read_cell(xml::Node element) {
    TableCell cell{read_rich_text(context_, RunSummary(element.child(a::txBody)))};
    cell.h_merge = element.is_true("hMerge");
    cell.v_merge = element.is_true("vMerge");

    const xml::Node properties = element.child(a::tcPr);
    for (const auto& [name, side] : cell_border_elements)
      read_border(properties.child(name), cell.borders.*side.line, cell.borders.*side.theme);
    // No fill element leaves cell.fill unset, while one that gives no colour sets it to an empty
    // value.
    if (auto fill = drawingml::find_fill(properties)) {
      // A cell has no opacity of its own, so a translucent one keeps its colour and the table reports the rest.
      const bool is_translucent = fill->kind == drawingml::FillKind::color && fill->color.take_alpha();
      const auto color = drawingml::resolve_fill_color(context_, fill, std::nullopt);
      if (!color) source_.approximate(color.error());
      alpha_lost_ = alpha_lost_ || (color && is_translucent);
      cell.fill.emplace(color.value_or(std::nullopt));
      if (*cell.fill) cell.fill_theme = context_.theme_ref(fill->color, **cell.fill);
    }

    if (const auto anchor = from_stored_name<TextAnchor>(properties.attribute("anchor")); anchor != TextAnchor::top)
      cell.anchor = anchor;
    if (const auto vertical = from_name<TextVertical>(text_attribute(properties, "vert"));
        vertical != TextVertical::horz)
      cell.vertical = vertical;
    // Begins with the model's defaults, which stand in for sides that the file leaves out. If one
    // side differs, all are stored together.
    TextInsets insets;
    for (const auto& [name, side] : cell_inset_attributes)
      insets.*side = properties.integer(name).value_or(insets.*side);
    if (insets != TextInsets{}) cell.insets = insets;
    return cell;
  }

  void read_border(xml::Node element, SharedOptional<ShapeLine>& border, SharedOptional<ThemeColorRef>& theme) {
    if (!element) return;
    const drawingml::DmlLine line = drawingml::read_line_element(element);
    auto color = drawingml::resolve_fill_color(context_, line.fill, std::nullopt);
    if (!color || !drawingml::line_is_modelled(element)) {
      border_lost_ = true;
      return;
    }
    // The reference is taken before the next line moves the colour away. A line without a colour
    // is still stored, unlike a missing border.
    if (*color) theme = context_.theme_ref(line.fill->color, **color);
    border = ShapeLine{std::move(*color), drawingml::line_width_or_default(line.width), drawingml::line_dash(line)};
  }

  const ShapeSource& source_;
  const PartContext& context_;
  bool span_cut_ = false;
  bool border_lost_ = false;
  bool alpha_lost_ = false;
};

void read_style(const ShapeSource& source, xml::Node properties, TableElement& table) {
  for (const auto& [name, flag] : table_flag_attributes) table.*flag = properties.is_true(name);
  const std::string_view written = properties.child(a::tableStyleId).text();
  if (written.empty()) return;
  const std::string_view id = trim(written);
  table.style = id;

  // The flags have to be set by now, because the table is handed over to find which losses of the
  // style apply to it.
  if (const auto& styles = source.context.state->table_styles(); styles && styles->contains(id)) {
    for (const std::string& kind : styles->applicable_losses(id, table))
      source.context.report->repeat_loss_record(source.context.location, kind, source.name);
  } else if (id != default_table_style_id) {
    source.approximate(LossKind::table_style);
  }
}

}  // namespace

std::optional<Element> read_table_frame(const ShapeSource& source) {
  report_link_actions(source.context, source.node, source.name);
  const auto frame = source.frame(source.node);
  if (!frame) return source.skip(LossKind::table_without_geometry);
  source.report_flip(*frame);

  Element element = source.begin_element(to_transform(*frame));
  auto& table = element.content.emplace<TableElement>();
  const xml::Node markup = source.node.find(a::tbl);
  if (!GridReader(source).read(markup, table)) return source.skip(LossKind::table_without_grid);
  // Clears the rotation in the same step as the test, before the frame and the grid are fitted.
  if (std::exchange(element.transform.rotation, 0) != 0) source.approximate(LossKind::table_rotation);
  read_style(source, markup.child(a::tblPr), table);

  // Editors leave a table's frame out of date. Only in a group does it count, because the group scales it.
  if (!source.group) fit_frame_to_grid(element.transform, table);
  // Runs in both cases. In a group that halves its members, columns that add up to 4,000 are
  // brought to a frame 2,000 wide.
  fit_grid_to_frame(table, element.transform);
  return element;
}

}  // namespace korvelin::pptx
