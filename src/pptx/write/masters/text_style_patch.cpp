#include "pptx/write/masters/text_style_patch.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "drawingml/list_levels.h"
#include "drawingml/paint_markup.h"
#include "drawingml/units.h"
#include "theme/fonts.h"

namespace korvelin::pptx {
namespace {

using drawingml::list_level_elements;
using xml::element;

LevelStyle level_of(const std::vector<LevelStyle>& levels, std::size_t level) {
  const auto found = std::ranges::find(levels, level, &LevelStyle::level);
  if (found != levels.end()) return *found;
  LevelStyle plain;
  plain.level = static_cast<std::uint8_t>(level);
  return plain;
}

bool same_paragraphs(const LevelStyle& one, const LevelStyle& other) {
  return static_cast<const ParagraphProperties&>(one) == static_cast<const ParagraphProperties&>(other);
}

xml::Value toggle_value(std::optional<bool> on) { return xml::when(on.has_value(), on == true ? "1" : "0"); }

// "+mj-lt", "+mn-ea" and the like name one of the theme's fonts.
std::optional<std::string_view> theme_typeface(std::optional<std::string_view> typeface, const ThemeFonts& fonts) {
  const auto code = typeface.and_then(theme::theme_font_code);
  return code ? std::optional<std::string_view>(theme::theme_font(fonts, *code)) : std::nullopt;
}

void patch_font(xml::Element& run, xml::Node stated, const std::optional<std::string>& font, const ThemeFonts& fonts) {
  const auto named = theme_typeface(stated.child(a::latin).attribute("typeface"), fonts);
  if (named && named == font) return;
  run.remove_child(a::latin);
  if (font) run.set_child(element(a::latin, {{"typeface", *font}}));
}

// The level that `source` is, if any, with the run members that changed stated anew.
xml::Element patched_level(xml::Name name, xml::Node source, const LevelStyle& before, const LevelStyle& after,
                           const ThemeFonts& fonts) {
  xml::Element level = source ? xml::Element::from(source) : element(name);
  const xml::Node stated = source.child(a::defRPr);
  xml::Element run = stated ? xml::Element::from(stated) : element(a::defRPr);
  if (before.size != after.size) run.restate("sz", after.size.transform(drawingml::stored_points));
  if (before.bold != after.bold) run.restate("b", toggle_value(after.bold));
  if (before.italic != after.italic) run.restate("i", toggle_value(after.italic));
  if (before.caps != after.caps) {
    run.restate("cap", xml::when(after.caps.has_value(), after.caps == true ? "all" : "none"));
  }
  if (before.font != after.font) patch_font(run, stated, after.font, fonts);
  level.remove_child(a::defRPr);
  if (run.has_attributes() || !run.children().empty()) level.set_child(std::move(run));
  return drawingml::with_end_tag(std::move(level));
}

// Each level that differs, where `list` is where new level elements go and `source` the list that the part has. False
// when one differs in its paragraph properties too, which stay as they are.
bool patch_level_styles(xml::Editor& editor, xml::Target list, xml::Node source, const std::vector<LevelStyle>& before,
                        const std::vector<LevelStyle>& after, const ThemeFonts& fonts) {
  bool complete = true;
  for (std::size_t index = 0; index < list_level_elements.size(); ++index) {
    const LevelStyle from = level_of(before, index), to = level_of(after, index);
    if (from == to) continue;
    complete = complete && same_paragraphs(from, to);
    const xml::Name name = list_level_elements[index];
    if (const xml::Node level = source.child(name)) {
      editor.replace(level, patched_level(name, level, from, to, fonts));
    } else {
      editor.insert_child(list, patched_level(name, level, from, to, fonts));
    }
  }
  return complete;
}

}  // namespace

bool patch_text_styles(xml::Editor& editor, xml::Node root, const MasterTextStyles& before,
                       const MasterTextStyles& after, const ThemeFonts& fonts) {
  bool complete = true;
  constexpr std::pair<xml::Name, std::vector<LevelStyle> MasterTextStyles::*> lists[] = {
      {p::titleStyle, &MasterTextStyles::title},
      {p::bodyStyle, &MasterTextStyles::body},
      {p::otherStyle, &MasterTextStyles::other}};
  for (const auto& [name, member] : lists) {
    // A list that the model leaves empty is one that it does not hold, such as that of a new deck.
    if (before.*member == after.*member || (after.*member).empty()) continue;
    const xml::Node list = root.child(p::txStyles, name);
    const xml::Target target =
        list ? xml::Target(list) : editor.ensure_child(editor.ensure_child(root, p::txStyles), name);
    complete = patch_level_styles(editor, target, list, before.*member, after.*member, fonts) && complete;
  }
  return complete;
}

}  // namespace korvelin::pptx
