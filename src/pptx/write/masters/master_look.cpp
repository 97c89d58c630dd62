#include "pptx/write/masters/master_look.h"

#include <algorithm>

#include "drawingml/units.h"
#include "model/inheritance.h"
#include "model/paint/color_text.h"
#include "pptx/read/shapes/nodes.h"
#include "pptx/read/text/list_style.h"
#include "pptx/write/markup/paint.h"
#include "pptx/write/markup/paragraph_properties.h"
#include "pptx/write/masters/master_markup.h"
#include "support/names.h"
#include "theme/color_maps.h"
#include "theme/placeholder_look.h"

namespace korvelin::pptx {
namespace {

xml::Name text_style_of(PlaceholderKind kind) {
  if (kind == PlaceholderKind::title) return p::titleStyle;
  return is_content_kind(kind) ? p::bodyStyle : p::otherStyle;
}

// The colour that the theme gave the placeholder's text, where its text style's would differ, by the theme colour that
// it follows, else as a value. Nothing while the placeholder has the colour that the package gave it, or shows what its
// text style gives and says nothing else: the colour that the master holds for the style where it holds one, else the
// text colour, which the theme's text styles leave all text to.
xml::Element text_color_markup(const Deck& deck, const Master& master, const Placeholder& placeholder, bool is_stated) {
  const auto built = theme::built_master_text_color(placeholder);
  if (!built) return {};
  const ColorMapping mapping = theme::master_color_map(deck, &master);
  const std::optional<ThemeColorRef>& theme = built->theme;
  const ListColor* style = text_color_for(master, placeholder.kind);
  const bool as_style = style ? built->color == style->color && theme == style->theme
                              : theme && theme->slot == mapping.tx1 && theme->ops.empty();
  if (as_style && !is_stated) return {};
  if (!theme) return rgb_color_markup(built->color);
  return theme->ops.empty() ? mapped_color_markup(mapping, theme->slot) : scheme_color_markup(*theme);
}

}  // namespace

WriteResult<> state_master_look(SaveContext& context, std::string_view part, const Master& master) {
  xml::Editor editor = TRY(context.edit(part));
  for (const xml::Node shape : shape_tree_node(editor.root()).children(p::sp)) {
    const xml::Node mark = find_placeholder_mark(shape), body = shape.child(p::txBody);
    const auto kind = placeholder_kind_of(placeholder_type(mark));
    if (!mark || !kind || !body) continue;
    const Placeholder* wanted = find_placeholder(master.placeholders, {placeholder_index(mark).value_or(0), *kind});
    if (!wanted) continue;

    const ListStyle own(body.child(a::lstStyle)), style(editor.root().child(p::txStyles, text_style_of(*kind)));
    const auto level = [&] { return editor.ensure_child(editor.ensure_child(body, a::lstStyle), a::lvl1pPr); };
    const ParagraphAlign align = wanted->align.value_or(ParagraphAlign::left);
    if (!own.align() && style.align().value_or(ParagraphAlign::left) != align) {
      editor.set_attribute(level(), "algn", algn_value(align));
    }
    if (!own.level(0).size && wanted->font_size && style.level(0).size != wanted->font_size) {
      editor.set_attribute(editor.ensure_child(level(), a::defRPr), "sz", drawingml::stored_points(*wanted->font_size));
    }
    if (xml::Element color = text_color_markup(context.deck, master, *wanted, own.level(0).color.has_value())) {
      editor.set_child(editor.ensure_child(level(), a::defRPr), xml::element(a::solidFill, std::move(color)));
    }
  }
  context.store(part, editor);
  return {};
}

}  // namespace korvelin::pptx
