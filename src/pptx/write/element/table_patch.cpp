#include <algorithm>
#include <ranges>
#include <tuple>

#include "drawingml/lines.h"
#include "pptx/vocabulary/table_attributes.h"
#include "pptx/write/element/kind_patches.h"
#include "pptx/write/markup/table.h"
#include "pptx/write/text/text_body.h"
#include "support/names.h"

namespace korvelin::pptx {
namespace {

bool same_structure(const TableRow& source, const TableRow& model) {
  const auto structure = [](const TableCell& cell) {
    return std::tie(cell.grid_span, cell.row_span, cell.h_merge, cell.v_merge, cell.borders);
  };
  return std::ranges::equal(source.cells, model.cells, {}, structure, structure);
}

// The markup can be patched cell by cell only while its grid, merges and borders are those of the model.
bool can_patch(xml::Node table, const TableElement& source, const TableElement& model) {
  const std::size_t columns = table.child(a::tblGrid).children(a::gridCol).count();
  return columns == source.columns.size() && columns == model.columns.size() &&
         table.children(a::tr).count() == source.rows.size() &&
         std::ranges::all_of(table.children(a::tr),
                             [&](xml::Node row) { return row.children(a::tc).count() == columns; }) &&
         std::ranges::equal(source.rows, model.rows, same_structure);
}

bool is_unmodelled_format(xml::Node node) {
  const bool is_border = node.parent().is(a::tcPr) && contains(cell_border_elements | std::views::keys, node.name());
  return node.is(a::cell3D) || (is_border && !drawingml::line_is_modelled(node));
}

bool same_look(const TableElement& source, const TableElement& model) {
  return source.style == model.style && std::ranges::all_of(table_flag_attributes | std::views::values,
                                                            [&](auto flag) { return source.*flag == model.*flag; });
}

void patch_cell(const ElementSite& site, const TableCell& source, const TableCell& model) {
  if (source.fill != model.fill) site.record_loss("table-cell-fill");
  const auto old_attributes = cell_property_attributes(source), attributes = cell_property_attributes(model);
  for (std::size_t i = 0; i < attributes.size(); ++i) {
    if (attributes[i].value == old_attributes[i].value) continue;
    site.editor.set_attribute(site.editor.ensure_child(site.node, a::tcPr), attributes[i].name, attributes[i].value);
  }

  if (static_cast<const RichText&>(source) == model) return;
  if (!site.node.child(a::txBody)) return site.record_loss("table-cell-text");
  BodyPatch body;
  if (LineAlignments alignments = cell_paragraph_alignments(model); alignments != cell_paragraph_alignments(source)) {
    body.alignments = std::move(alignments);
  }
  write_text_body(site, {.source = source, .model = model, .formats_paragraphs = true, .body = std::move(body)});
}

// In a group the reader fits a table's lines to its frame, and outside one it makes the frame their sum. A table that
// leaves or joins a group has each line written as the model holds it, since the file's lines may not be what was
// read; otherwise only the lines that changed are written.
struct GridPatch {
  bool from_markup = false;

  void patch(const ElementSite& site, xml::Node line, xml::AttributeName name, Emu source, Emu model) const {
    if (from_markup ? line.integer(name) != model : source != model) site.editor.set_attribute(line, name, model);
  }
};

void patch_row(const ElementSite& site, const GridPatch& sizes, xml::Node row, const TableRow& source,
               const TableRow& model) {
  sizes.patch(site, row, "h", source.height, model.height);
  const std::vector<xml::Node> cells = row.children(a::tc).to_vector();
  for (std::size_t i = 0; i < std::min(cells.size(), model.cells.size()); ++i) {
    if (source.cells[i] != model.cells[i]) {
      patch_cell({site.slide, site.editor, cells[i], site.name}, source.cells[i], model.cells[i]);
    }
  }
}

}  // namespace

void patch_table(const ElementSite& site, const Element& source_element, const Element& model_element) {
  const TableElement &source = *source_element.as<TableElement>(), &model = *model_element.as<TableElement>();
  const GridPatch sizes{.from_markup = model_element.group_id != source_element.group_id};
  if (source == model && !sizes.from_markup) return;
  const xml::Node table = site.node.find(a::tbl);
  if (!table) return site.record_loss("table");
  if (!can_patch(table, source, model)) {
    if (std::ranges::any_of(table.descendants(), is_unmodelled_format)) site.record_loss("table-format");
    // The model holds no sound of a click, so the links of new markup play none.
    if (table.find(a::snd)) site.record_loss("link");
    return site.editor.replace(table, table_markup(model, site.slide.links));
  }

  if (!same_look(source, model)) site.record_loss("table-style");
  const std::vector<xml::Node> columns = table.child(a::tblGrid).children(a::gridCol).to_vector();
  for (std::size_t i = 0; i < columns.size(); ++i)
    sizes.patch(site, columns[i], "w", source.columns[i], model.columns[i]);
  const std::vector<xml::Node> rows = table.children(a::tr).to_vector();
  for (std::size_t i = 0; i < rows.size(); ++i) patch_row(site, sizes, rows[i], source.rows[i], model.rows[i]);
}

}  // namespace korvelin::pptx
