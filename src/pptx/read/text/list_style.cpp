#include "pptx/read/text/list_style.h"

#include <array>

#include "drawingml/list_levels.h"
#include "drawingml/value_sets.h"
#include "pptx/read/text/paragraph_properties.h"
#include "pptx/read/text/text_style.h"
#include "pptx/vocabulary/text_layout.h"
#include "xml/names.h"

namespace korvelin::pptx {
namespace {

using drawingml::DmlRunProperties;
using drawingml::list_level_elements;

// Each of the members that `own` leaves unstated takes the value that `base` has.
template <class T, class... Members>
void inherit(T& own, const T& base, Members... members) {
  const auto take = [&](auto member) {
    if (!(own.*member)) own.*member = base.*member;
  };
  (take(members), ...);
}

// What a level leaves unstated, it takes from the list style's `a:defPPr`.
void inherit_run(DmlRunProperties& own, const DmlRunProperties& base) {
  using R = DmlRunProperties;
  inherit(own, base, &R::size, &R::outline, &R::latin, &R::cap, &R::bold, &R::italic);
  if (!own.underline) {
    own.underline = base.underline;
    own.underline_style = base.underline_style;
  }
  if (!own.color && !own.fill_none) {
    own.color = base.color;
    own.fill_none = base.fill_none;
  }
}

void inherit_paragraphs(LevelStyle& own, const LevelStyle& base) {
  using L = LevelStyle;
  inherit(own, base, &L::bullet, &L::line_spacing, &L::space_before, &L::space_after, &L::align, &L::margin_left,
          &L::indent, &L::bullet_color, &L::bullet_size);
  if (own.tabs.empty()) own.tabs = base.tabs;
}

// What a level states of its paragraphs. Its runs are those of the list's `ListStyle`.
LevelStyle read_level_paragraphs(xml::Node element) {
  LevelStyle style{read_paragraph_properties(element)};
  style.level = 0;
  style.margin_left = element.integer("marL");
  style.indent = element.integer("indent");
  style.align = read_paragraph_align(element);
  return style;
}

// The run properties of a level, with what they take from the list style's `a:defPPr`.
void take_run_properties(const PartContext& context, const DmlRunProperties& run, LevelStyle& style) {
  style.size = run.size;
  style.font = run.latin;
  style.font_theme.slot = from_stored_name<ThemeFontSlot>(run.latin);
  style.bold = run.bold;
  style.italic = run.italic;
  if (run.cap) {
    style.caps = run.cap == "all";
    style.small_caps = run.cap == "small";
  }
  style.underline = run.underline;
  if (run.underline == true && contains(drawingml::underline_styles, run.underline_style))
    style.underline_style = std::string(*run.underline_style);
  if (run.outline) style.outline = text_outline(context, *run.outline);
}

}  // namespace

ListStyle::ListStyle(xml::Node element) {
  if (!element.first_child()) return;
  align_ = first_level_align(element);
  const DmlRunProperties base = drawingml::read_run_properties(element.child(a::defPPr, a::defRPr));
  const bool base_says_nothing = base == DmlRunProperties{};
  std::array<xml::Node, std::size(list_level_elements)> defaults;
  std::size_t count = 0;
  for (std::size_t index = 0; index < defaults.size(); ++index) {
    defaults[index] = element.child(list_level_elements[index], a::defRPr);
    if (defaults[index] || !base_says_nothing) count = index + 1;
  }
  // Room for all at once: masters state all nine levels.
  levels_.reserve(count);
  for (std::size_t index = 0; index < count; ++index) {
    inherit_run(levels_.emplace_back(drawingml::read_run_properties(defaults[index])), base);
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

std::vector<LevelStyle> read_level_styles(const PartContext& context, xml::Node list_style, const ListStyle& runs) {
  // An empty list, as most placeholders carry, says nothing at any level. Checked first, as reading it is not cheap.
  if (!list_style.first_child()) return {};
  const LevelStyle base = read_level_paragraphs(list_style.child(a::defPPr));
  std::array<xml::Node, std::size(list_level_elements)> elements;
  std::size_t stated = 0;
  std::size_t left_out = elements.size();
  for (std::size_t level = 0; level < elements.size(); ++level) {
    elements[level] = list_style.child(list_level_elements[level]);
    if (elements[level]) {
      ++stated;
    } else if (left_out == elements.size()) {
      left_out = level;
    }
  }
  // Every level that the list leaves out is the same, and is read once.
  LevelStyle unstated = read_level_paragraphs(xml::Node{});
  inherit_paragraphs(unstated, base);
  if (left_out < elements.size()) take_run_properties(context, runs.level(left_out), unstated);
  const LevelStyle nothing;
  const bool unstated_says_nothing = unstated == nothing;
  std::vector<LevelStyle> levels;
  levels.reserve(unstated_says_nothing ? stated : elements.size());
  for (std::uint8_t level = 0; level < elements.size(); ++level) {
    const xml::Node element = elements[level];
    if (!element && unstated_says_nothing) continue;
    LevelStyle style = element ? read_level_paragraphs(element) : unstated;
    if (element) {
      inherit_paragraphs(style, base);
      take_run_properties(context, runs.level(level), style);
    }
    if (style == nothing) continue;
    style.level = level;
    levels.push_back(std::move(style));
  }
  return levels;
}

}  // namespace korvelin::pptx
