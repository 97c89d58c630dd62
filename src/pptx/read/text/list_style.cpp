#include "pptx/read/text/list_style.h"

#include "drawingml/list_levels.h"
#include "pptx/read/text/paragraph_properties.h"
#include "xml/names.h"

namespace korvelin::pptx {
namespace {

using drawingml::DmlRunProperties;
using drawingml::list_level_elements;

template <class T>
void inherit(std::optional<T>& own, const std::optional<T>& base) {
  if (!own) own = base;
}

// What a level leaves unstated, it takes from the list style's `a:defPPr`.
void inherit_run(DmlRunProperties& own, const DmlRunProperties& base) {
  inherit(own.size, base.size);
  inherit(own.outline, base.outline);
  inherit(own.latin, base.latin);
  inherit(own.cap, base.cap);
  inherit(own.bold, base.bold);
  inherit(own.italic, base.italic);
  if (!own.underline) {
    own.underline = base.underline;
    own.underline_style = base.underline_style;
  }
  if (!own.color && !own.fill_none) {
    own.color = base.color;
    own.fill_none = base.fill_none;
  }
}

void inherit_level(LevelStyle& own, const LevelStyle& base) {
  inherit(own.bullet, base.bullet);
  inherit(own.line_spacing, base.line_spacing);
  inherit(own.space_before, base.space_before);
  inherit(own.space_after, base.space_after);
  inherit(own.align, base.align);
  inherit(own.margin_left, base.margin_left);
  inherit(own.indent, base.indent);
  inherit(own.bullet_color, base.bullet_color);
  inherit(own.bullet_size, base.bullet_size);
  if (own.tabs.empty()) own.tabs = base.tabs;
  inherit(own.size, base.size);
  inherit(own.font, base.font);
  inherit(own.bold, base.bold);
  inherit(own.italic, base.italic);
  inherit(own.caps, base.caps);
}

LevelStyle read_level_style(xml::Node element) {
  LevelStyle style{read_paragraph_properties(element)};
  style.level = 0;
  style.margin_left = element.integer("marL");
  style.indent = element.integer("indent");
  style.align = read_paragraph_align(element);

  const DmlRunProperties run = drawingml::read_run_properties(element.child(a::defRPr));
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
  align_ = first_level_align(element);
  const DmlRunProperties base = drawingml::read_run_properties(element.child(a::defPPr, a::defRPr));
  for (std::size_t index = 0; index < std::size(list_level_elements); ++index) {
    const xml::Node defaults = element.child(list_level_elements[index], a::defRPr);
    if (!defaults && base == DmlRunProperties{}) continue;
    levels_.resize(index);
    inherit_run(levels_.emplace_back(drawingml::read_run_properties(defaults)), base);
  }
}

const drawingml::DmlRunProperties& ListStyle::level(std::size_t index) const {
  static const drawingml::DmlRunProperties nothing;
  return index < levels_.size() ? levels_[index] : nothing;
}

std::optional<ParagraphAlign> first_level_align(xml::Node list_style) {
  if (const auto align = read_paragraph_align(list_style.child(a::lvl1pPr))) return align;
  return read_paragraph_align(list_style.child(a::defPPr));
}

std::vector<LevelStyle> read_level_styles(xml::Node list_style) {
  const LevelStyle base = read_level_style(list_style.child(a::defPPr));
  std::vector<LevelStyle> levels;
  for (std::uint8_t level = 0; level < std::size(list_level_elements); ++level) {
    LevelStyle style = read_level_style(list_style.child(list_level_elements[level]));
    inherit_level(style, base);
    if (style == LevelStyle{}) continue;
    style.level = level;
    levels.push_back(std::move(style));
  }
  return levels;
}

}  // namespace korvelin::pptx
