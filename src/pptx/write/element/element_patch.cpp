#include "pptx/write/element/element_patch.h"

#include <algorithm>
#include <concepts>
#include <string>

#include "pptx/write/element/kind_patches.h"
#include "pptx/write/element/non_visual_patch.h"
#include "pptx/write/markup/ink.h"
#include "pptx/write/slide/transform_patch.h"

namespace korvelin::pptx {
namespace {

// A reference without a colour, as beside a fill that a gradient or picture took the place of, stands for nothing.
template <class Color, class Reference>
void adopt_color(Color& source, const Reference& source_reference, const Color& model,
                 const Reference& model_reference) {
  if constexpr (!std::same_as<Color, std::string>) {
    if (!model) return;
  }
  if (source_reference && source_reference == model_reference) source = model;
}

void adopt_run_colors(RichText& source, const RichText& model) {
  if (source.runs.size() != model.runs.size()) return;
  for (std::size_t i = 0; i < source.runs.size(); ++i) {
    adopt_color(source.runs[i].color, source.runs[i].color_theme, model.runs[i].color, model.runs[i].color_theme);
  }
}

void adopt_cell_colors(TableElement& source, const TableElement& model) {
  for (std::size_t row = 0; row < std::min(source.rows.size(), model.rows.size()); ++row) {
    auto& source_cells = source.rows[row].cells;
    const auto& cells = model.rows[row].cells;
    for (std::size_t i = 0; i < std::min(source_cells.size(), cells.size()); ++i) {
      adopt_run_colors(source_cells[i], cells[i]);
    }
  }
}

// A colour whose theme reference is the same has not changed, whatever a new theme resolved it to.
void align_colors(Element& source, const Element& model) {
  if (auto* table = source.as<TableElement>()) adopt_cell_colors(*table, *model.as<TableElement>());
  if (auto* text = source.as<TextElement>()) {
    const TextStyle& style = model.as<TextElement>()->style;
    adopt_color(text->style.color, text->style.color_theme, style.color, style.color_theme);
  }
  if (auto* from = source.as<TextShape>()) {
    const TextShape& to = *model.as<TextShape>();
    adopt_run_colors(*from, to);
    adopt_color(from->fill, from->fill_theme, to.fill, to.fill_theme);
    if (from->line && to.line) adopt_color(from->line->color, from->line_theme, to.line->color, to.line_theme);
  }
}

void rewrite_ink_part(const ElementSite& site, const InkElement& ink) {
  SaveContext& context = site.slide.context;
  const auto relationships = context.output().relationships(site.slide.part).value_or(std::vector<opc::Relationship>());
  const auto id = site.node.attribute(r::id);
  const opc::Relationship* relationship = id ? opc::find_relationship_by_id(relationships, *id) : nullptr;
  if (relationship && relationship->part()) {
    context.put(*relationship->part(), write_ink_part(ink, context.deck.theme->colors));
  } else {
    site.record_loss(LossKind::ink);
  }
}

WriteResult<> patch_kind(const ElementSite& site, const InheritedRuns& inherited, const Element& source,
                         const Element& model) {
  switch (model.kind()) {
    case ElementKind::shape:
      return patch_shape(site, inherited, source, model);
    case ElementKind::text:
      return patch_text_element(site, inherited, source, model);
    case ElementKind::picture:
      return patch_picture(site, source, model);
    case ElementKind::table:
      patch_table(site, source, model);
      break;
    case ElementKind::ink:
      if (source.content != model.content) rewrite_ink_part(site, *model.as<InkElement>());
      break;
    case ElementKind::opaque:
      break;
  }
  return {};
}

}  // namespace

WriteResult<> write_element(const ElementSite& site, const InheritedRuns& inherited, Element source,
                            const Element& model) {
  patch_non_visual(site, source, model, PatchStage::any_kind);
  if (source.kind() != model.kind()) {
    site.record_loss(LossKind::kind);
    return {};
  }
  align_colors(source, model);
  patch_non_visual(site, source, model, PatchStage::same_kind);
  patch_transform(site, source, model);
  patch_non_visual(site, source, model, PatchStage::after_frame);
  return patch_kind(site, inherited, source, model);
}

}  // namespace korvelin::pptx
