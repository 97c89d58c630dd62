#include "pptx/write/masters/own_shape_fonts.h"

#include <algorithm>
#include <array>
#include <optional>
#include <string>

#include "drawingml/list_levels.h"
#include "pptx/read/text/list_style.h"
#include "pptx/write/masters/master_parts.h"

namespace korvelin::pptx {
namespace {

using drawingml::list_level_elements;
using xml::element;
using Pinned = std::array<std::optional<std::string>, 9>;  // For each list level, from the first.

// The typeface that each level of the default text style gave and gives no longer, where the replacement reached it.
// A theme font's code is no typeface that a replacement reaches.
Pinned replaced_typefaces(const SaveContext& context, xml::Node source_style) {
  const std::vector<std::string>& fonts = context.deck.default_text_fonts;
  const std::vector<std::string>& source = context.source_deck.default_text_fonts;
  const ListStyle levels(source_style);
  Pinned pinned;
  for (std::size_t level = 0; level < pinned.size(); ++level) {
    const std::optional<std::string_view> typeface = levels.level(level).latin;
    const auto found = typeface ? std::ranges::find(source, *typeface) : source.end();
    if (found != source.end() && fonts[static_cast<std::size_t>(found - source.begin())] != *found)
      pinned[level] = std::string(*typeface);
  }
  return pinned;
}

// A placeholder takes its text's looks from its layout and master, a font reference names a theme font, and a list
// style that names a typeface is the shape's own. A shape without letters has none to show it, as the session holds.
bool takes_default_typeface(xml::Node shape) {
  if (shape.child(p::nvSpPr, p::nvPr, p::ph)) return false;
  const auto reference = shape.child(p::style, a::fontRef).attribute("idx");
  if (reference == "major" || reference == "minor") return false;
  const xml::Node body = shape.child(p::txBody);
  if (!body || body.child(a::lstStyle).find(a::latin)) return false;
  return std::ranges::any_of(body.descendants(a::t), [](xml::Node text) { return !text.text().empty(); });
}

// The shape's own list style names the typeface at each level that its paragraphs take one from the default text
// style, so that the text and its style both show it, as a run that names it already does.
WriteResult<> keep_in_part(SaveContext& context, std::string_view part, const Pinned& pinned) {
  if (!context.source.contains(part)) return {};
  xml::Editor editor = TRY(context.edit(part));
  for (const xml::Node shape : editor.root().child(p::cSld, p::spTree).descendants(p::sp)) {
    if (!takes_default_typeface(shape)) continue;
    const xml::Node body = shape.child(p::txBody);
    std::array<bool, 9> used{};
    for (const xml::Node paragraph : body.children(a::p)) {
      used[std::min(paragraph.child(a::pPr).attribute<std::size_t>("lvl").value_or(0), used.size() - 1)] = true;
    }
    for (std::size_t level = 0; level < used.size(); ++level) {
      if (!used[level] || !pinned[level]) continue;
      const xml::Target list = editor.ensure_child(body, a::lstStyle);
      const xml::Target properties =
          editor.ensure_child(editor.ensure_child(list, list_level_elements[level]), a::defRPr);
      editor.set_child(properties, element(a::latin, {{"typeface", *pinned[level]}}));
    }
  }
  context.store(part, editor);
  return {};
}

}  // namespace

WriteResult<> keep_own_shape_fonts(SaveContext& context, xml::Node source_style) {
  if (context.deck.default_text_fonts == context.source_deck.default_text_fonts ||
      context.deck.default_text_fonts.size() != context.source_deck.default_text_fonts.size()) {
    return {};
  }
  const Pinned pinned = replaced_typefaces(context, source_style);
  if (std::ranges::none_of(pinned, [](const auto& typeface) { return typeface.has_value(); })) return {};
  const MasterParts parts = TRY(find_master_parts(context));
  for (const auto& found : {&parts.masters, &parts.layouts}) {
    for (const auto& [id, part] : *found) TRY(keep_in_part(context, part, pinned));
  }
  return {};
}

}  // namespace korvelin::pptx
