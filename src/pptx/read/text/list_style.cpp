#include "pptx/read/text/list_style.h"

#include "drawingml/list_levels.h"
#include "pptx/read/text/paragraph_properties.h"
#include "xml/names.h"

namespace korvelin::pptx {
namespace {

using drawingml::list_level_elements;

LevelStyle read_level_style(xml::Node element) {
  LevelStyle style{read_paragraph_properties(element)};
  style.level = 0;
  style.margin_left = element.integer("marL");
  style.indent = element.integer("indent");
  style.align = read_paragraph_align(element);

  const drawingml::DmlRunProperties run = drawingml::read_run_properties(element.child(a::defRPr));
  style.size = run.size;
  style.font = run.latin;
  style.bold = run.bold;
  style.italic = run.italic;
  if (run.cap) style.caps = run.cap == "all";
  return style;
}

}  // namespace

ListStyle::ListStyle(xml::Node element) {
  if (!element.first_child()) return;
  align_ = read_paragraph_align(element.child(a::lvl1pPr));
  for (std::size_t index = 0; index < std::size(list_level_elements); ++index) {
    const xml::Node defaults = element.child(list_level_elements[index], a::defRPr);
    if (!defaults) continue;
    levels_.resize(index);
    levels_.push_back(drawingml::read_run_properties(defaults));
  }
}

const drawingml::DmlRunProperties& ListStyle::level(std::size_t index) const {
  static const drawingml::DmlRunProperties nothing;
  return index < levels_.size() ? levels_[index] : nothing;
}

std::vector<LevelStyle> read_level_styles(xml::Node list_style) {
  std::vector<LevelStyle> levels;
  for (std::uint8_t level = 0; level < std::size(list_level_elements); ++level) {
    LevelStyle style = read_level_style(list_style.child(list_level_elements[level]));
    if (style == LevelStyle{}) continue;
    style.level = level;
    levels.push_back(std::move(style));
  }
  return levels;
}

}  // namespace korvelin::pptx
