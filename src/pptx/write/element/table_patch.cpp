#include <algorithm>
#include <cstdint>
#include <optional>
#include <ranges>
#include <string>
#include <vector>

#include "drawingml/lines.h"
#include "pptx/vocabulary/table_attributes.h"
#include "pptx/write/element/kind_patches.h"
#include "pptx/write/markup/paint.h"
#include "pptx/write/markup/table.h"
#include "pptx/write/text/text_body.h"
#include "support/ascii.h"
#include "support/guid.h"
#include "support/names.h"

namespace korvelin::pptx {
namespace {

// Where a table has no more rows or columns than this, the rows and columns that a model keeps are matched to those
// of the source; a larger one whose grid changed is written anew.
constexpr std::size_t most_matched_lines = 1000;

using KeptLines = std::vector<std::optional<std::size_t>>;

bool has_full_rows(const TableElement& table) {
  return std::ranges::all_of(table.rows, [&](const TableRow& row) { return row.cells.size() == table.columns.size(); });
}

// The markup can be patched while it holds the source's grid, each row with a cell at every column.
bool can_patch(xml::Node table, const TableElement& source, const TableElement& model) {
  const std::size_t columns = table.child(a::tblGrid).children(a::gridCol).count();
  const bool same_grid = columns == model.columns.size() && source.rows.size() == model.rows.size();
  const auto is_small = [](const TableElement& lines) {
    return lines.columns.size() <= most_matched_lines && lines.rows.size() <= most_matched_lines;
  };
  return columns == source.columns.size() && table.children(a::tr).count() == source.rows.size() &&
         std::ranges::all_of(table.children(a::tr),
                             [&](xml::Node row) { return row.children(a::tc).count() == columns; }) &&
         has_full_rows(source) && has_full_rows(model) && (same_grid || (is_small(source) && is_small(model)));
}

using LineTexts = std::vector<std::string>;

// For each line of the model, the line of the source that it keeps, if any: all of them by position when the counts
// agree, and otherwise the longest run of lines in order whose texts agree. Inserted lines are new, so they are
// seldom taken for old ones. Only the lines between those that agree at both ends are compared with each other.
KeptLines kept_lines(const LineTexts& source, const LineTexts& model) {
  KeptLines kept(model.size());
  std::size_t first = 0, source_end = source.size(), model_end = model.size();
  const bool same_count = source.size() == model.size();
  while (first < source_end && first < model_end && (same_count || source[first] == model[first])) {
    kept[first] = first;
    ++first;
  }
  while (source_end > first && model_end > first && source[source_end - 1] == model[model_end - 1]) {
    kept[--model_end] = --source_end;
  }
  const std::size_t sources = source_end - first, models = model_end - first;
  std::vector<std::vector<std::uint16_t>> longest(sources + 1, std::vector<std::uint16_t>(models + 1));
  for (std::size_t s = sources; s-- > 0;) {
    for (std::size_t m = models; m-- > 0;) {
      longest[s][m] = source[first + s] == model[first + m] ? static_cast<std::uint16_t>(longest[s + 1][m + 1] + 1)
                                                            : std::max(longest[s + 1][m], longest[s][m + 1]);
    }
  }
  for (std::size_t s = 0, m = 0; s < sources && m < models;) {
    if (source[first + s] == model[first + m] && longest[s][m] == longest[s + 1][m + 1] + 1) {
      kept[first + m++] = first + s++;
    } else if (longest[s + 1][m] >= longest[s][m + 1]) {
      ++s;
    } else {
      ++m;
    }
  }
  return kept;
}

LineTexts row_texts(const TableElement& table) {
  LineTexts texts;
  for (const TableRow& row : table.rows) {
    std::string& text = texts.emplace_back();
    for (const TableCell& cell : row.cells) text += cell.text;
  }
  return texts;
}

LineTexts column_texts(const TableElement& table) {
  LineTexts texts(table.columns.size());
  for (const TableRow& row : table.rows) {
    for (std::size_t column = 0; column < texts.size(); ++column) texts[column] += row.cells[column].text;
  }
  return texts;
}

bool is_unmodelled_format(xml::Node node) {
  const bool is_border = node.parent().is(a::tcPr) &&
                         contains(cell_border_elements | std::views::transform(&CellBorderElement::name), node.name());
  return node.is(a::cell3D) || (is_border && !drawingml::line_is_modelled(node));
}

// The flags are attributes of `a:tblPr`, and the style is its `a:tableStyleId`, which the schema takes only as a GUID.
void patch_look(const ElementSite& site, xml::Node table, const TableElement& source, const TableElement& model) {
  const auto flag_changed = [&](const auto& row) { return source.*row.second != model.*row.second; };
  if (source.style == model.style && std::ranges::none_of(table_flag_attributes, flag_changed)) return;
  const auto properties = site.editor.ensure_child(table, a::tblPr);
  for (const auto& [attribute, flag] : table_flag_attributes) {
    if (source.*flag != model.*flag) site.editor.set_attribute(properties, attribute, xml::when(model.*flag));
  }
  if (source.style == model.style) return;
  if (!model.style) return site.editor.remove_child(properties, a::tableStyleId);
  if (!is_braced_guid(*model.style)) return site.record_loss(LossKind::table_style);
  site.editor.set_child(properties, xml::text_element(a::tableStyleId, ascii_uppercase(*model.style)));
}

void patch_cell_structure(const ElementSite& site, const TableCell& source, const TableCell& model) {
  const auto old_attributes = cell_structure_attributes(source), attributes = cell_structure_attributes(model);
  for (std::size_t i = 0; i < attributes.size(); ++i) {
    if (attributes[i].value != old_attributes[i].value)
      site.editor.set_attribute(site.node, attributes[i].name, attributes[i].value);
  }
  if (source.borders == model.borders) return;
  const auto properties = site.editor.ensure_child(site.node, a::tcPr);
  for (const CellBorderElement& border : cell_border_elements) {
    const auto [line, theme] = border.side;
    if (source.borders.*line == model.borders.*line && source.borders.*theme == model.borders.*theme) continue;
    site.editor.put_or_remove_child(properties, border.name, cell_border_markup(model, border));
  }
}

void patch_cell(const ElementSite& site, const TableCell& source, const TableCell& model) {
  patch_cell_structure(site, source, model);
  if (source.fill != model.fill || source.fill_theme != model.fill_theme) {
    const auto properties = site.editor.ensure_child(site.node, a::tcPr);
    if (model.fill) site.editor.set_child(properties, solid_fill_markup(*model.fill, model.fill_theme.get()));
    if (!model.fill) site.editor.remove_alternatives(properties, a::solidFill);
  }
  const auto old_attributes = cell_property_attributes(source), attributes = cell_property_attributes(model);
  for (std::size_t i = 0; i < attributes.size(); ++i) {
    if (attributes[i].value == old_attributes[i].value) continue;
    site.editor.set_attribute(site.editor.ensure_child(site.node, a::tcPr), attributes[i].name, attributes[i].value);
  }

  if (alike<RichText>(source, model)) return;
  if (!site.node.child(a::txBody)) return site.record_loss(LossKind::table_cell_text);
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

// Lines that the model keeps are patched, new ones are put after the line before them, and those it dropped go.
// `before_all` is the node that the first new line follows when it comes before every kept one; without one, such a
// line becomes the first child.
template <class Patch, class Make>
void patch_lines(const ElementSite& site, xml::Node parent, xml::Name name, const KeptLines& kept, xml::Node before_all,
                 Patch patch, Make make) {
  const std::vector<xml::Node> nodes = parent.children(name).to_vector();
  std::vector<bool> dropped(nodes.size(), true);
  xml::Node previous;
  for (std::size_t m = 0; m < kept.size(); ++m) {
    if (kept[m]) {
      dropped[*kept[m]] = false;
      previous = nodes[*kept[m]];
      patch(previous, *kept[m], m);
    } else if (previous) {
      site.editor.insert_after(previous, make(m));
    } else if (before_all) {
      site.editor.insert_after(before_all, make(m));
    } else {
      site.editor.prepend_child(parent, make(m));
    }
  }
  for (std::size_t s = 0; s < nodes.size(); ++s) {
    if (dropped[s]) site.editor.remove(nodes[s]);
  }
}

struct TablePatch {
  const ElementSite& site;
  const GridPatch& sizes;
  const TableElement& source;
  const TableElement& model;
  KeptLines columns = kept_lines(column_texts(source), column_texts(model));
  KeptLines rows = kept_lines(row_texts(source), row_texts(model));

  void patch_grid(xml::Node grid) const {
    patch_lines(
        site, grid, a::gridCol, columns, {},
        [&](xml::Node column, std::size_t s, std::size_t m) {
          sizes.patch(site, column, "w", source.columns[s], model.columns[m]);
        },
        [&](std::size_t m) { return xml::element(a::gridCol, {{"w", model.columns[m]}}); });
  }

  void patch_row(xml::Node row, std::size_t s, std::size_t m) const {
    const TableRow &old_row = source.rows[s], &new_row = model.rows[m];
    sizes.patch(site, row, "h", old_row.height, new_row.height);
    if (old_row == new_row) return;
    patch_lines(
        site, row, a::tc, columns, {},
        [&](xml::Node cell, std::size_t old_column, std::size_t column) {
          if (old_row.cells[old_column] == new_row.cells[column]) return;
          patch_cell({site.slide, site.editor, cell, site.name}, old_row.cells[old_column], new_row.cells[column]);
        },
        [&](std::size_t column) { return table_cell_markup(new_row.cells[column], site.slide.links); });
  }

  void patch_rows(xml::Node table) const {
    patch_lines(
        site, table, a::tr, rows, table.child(a::tblGrid),
        [&](xml::Node row, std::size_t s, std::size_t m) { patch_row(row, s, m); },
        [&](std::size_t m) { return table_row_markup(model.rows[m], site.slide.links); });
  }
};

}  // namespace

void patch_table(const ElementSite& site, const Element& source_element, const Element& model_element) {
  const TableElement &source = *source_element.as<TableElement>(), &model = *model_element.as<TableElement>();
  const GridPatch sizes{.from_markup = model_element.group_id != source_element.group_id};
  if (source == model && !sizes.from_markup) return;
  const xml::Node table = site.node.find(a::tbl);
  if (!table) return site.record_loss(LossKind::table);
  if (!can_patch(table, source, model)) {
    if (std::ranges::any_of(table.descendants(), is_unmodelled_format)) site.record_loss(LossKind::table_format);
    // The model holds no sound of a click, so the links of new markup play none.
    if (table.find(a::snd)) site.record_loss(LossKind::link);
    return site.editor.replace(table, table_markup(model, site.slide.links));
  }

  patch_look(site, table, source, model);
  const TablePatch patch{.site = site, .sizes = sizes, .source = source, .model = model};
  patch.patch_grid(table.child(a::tblGrid));
  patch.patch_rows(table);
}

}  // namespace korvelin::pptx
