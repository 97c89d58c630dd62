/*
 * Produces the markup of a theme part in two ways: `new_theme_part` builds one whole, while
 * `patch_theme_part` edits an existing one in place. Both use the same helpers for scheme names,
 * typeface elements and the design mark, so a value is spelled alike on either path. Patching
 * works on one `xml::Editor` taken from the save context, which is stored after the name, format
 * scheme, colours, fonts and mark have been dealt with. A format scheme that cannot be taken over
 * is recorded as a loss on the context, and the save goes on.
 */
#include "pptx/write/masters/theme_part.h"

#include <algorithm>
#include <utility>

#include "drawingml/color/color.h"
#include "drawingml/theme/format_scheme.h"
#include "drawingml/theme/theme_part.h"
#include "pptx/vocabulary/design_marks.h"
#include "pptx/write/masters/design_mark_patch.h"
#include "pptx/write/masters/master_markup.h"
#include "support/names.h"
#include "theme/format_schemes.h"
#include "theme/schemes.h"

namespace korvelin::pptx {
namespace {

using xml::element;

// Where losses of single colours and fonts are reported. A lost format scheme is reported against
// the whole presentation instead.
constexpr std::string_view theme_location = "theme";

// A scheme found by the theme's id gives its catalog name; an id that finds nothing falls back to
// the theme's own name, so the scheme still gets a name. `font_scheme_name` works the same way.
std::string_view color_scheme_name(const Theme& theme) {
  const auto* scheme = theme::find_color_scheme(theme.colors_id);
  return scheme ? scheme->name : theme.name;
}

std::string_view font_scheme_name(const Theme& theme) {
  const auto* scheme = theme::find_font_scheme(theme.fonts_id);
  return scheme ? scheme->name : theme.name;
}

// An absent typeface still gives an element, because a font collection must have its `a:latin`,
// `a:ea` and `a:cs` children.
xml::Element typeface_markup(xml::Name name, const std::optional<std::string>& typeface) {
  return element(name, {{"typeface", typeface.value_or("")}});
}

xml::Markup script_list_markup(const ScriptFonts& fonts) {
  xml::Markup list;
  for (const auto& [script, typeface] : fonts.scripts)
    list += element(a::font, {{"script", script}, {"typeface", typeface}});
  return list;
}

// The order is that of the schema: latin, east Asian and complex script first, then the `a:font`
// entries for single scripts.
xml::Element font_markup(xml::Name name, const std::string& latin, const ScriptFonts& scripts) {
  return element(name, typeface_markup(a::latin, latin), typeface_markup(a::ea, scripts.east_asian),
                 typeface_markup(a::cs, scripts.complex), script_list_markup(scripts));
}

// A style list has three entries at the least.
xml::Markup thrice(const xml::Element& style) { return {style, style, style}; }

void patch_colors(SaveContext& context, xml::Editor& editor, xml::Node scheme, const Theme& theme) {
  editor.set_attribute(scheme, "name", color_scheme_name(theme));
  for (const auto& [slot, member] : theme_slots) {
    const xml::Node holder = scheme.child({xml::Ns::a, slot});
    const std::string& color = theme.colors.*member;
    // Compares colours, not markup: a slot that already reads as the wanted colour keeps the
    // markup it has.
    if (!holder || drawingml::read_first_color(holder) == drawingml::Color::from_hex(color)) continue;
    if (!holder.first_child()) context.record_loss(theme_location, LossKind::color_slot, slot);
    editor.replace(holder.first_child(), rgb_color_markup(color));
  }
}

void patch_script_fonts(xml::Editor& editor, xml::Node font, const ScriptFonts& wanted) {
  const ScriptFonts current = drawingml::read_script_fonts(font);
  if (current == wanted) return;
  for (const auto& [name, typeface] : {std::pair(a::ea, wanted.east_asian), std::pair(a::cs, wanted.complex)}) {
    const xml::Node node = font.child(name);
    if (!node) editor.insert_child(font, typeface_markup(name, typeface));
    if (typeface || node.attribute("typeface")) editor.set_attribute(node, "typeface", typeface.value_or(""));
  }
  // The per-script `a:font` entries are rewritten as a block, so they are left alone when only the
  // east Asian or complex typeface differs.
  if (current.scripts == wanted.scripts) return;
  editor.remove_child(font, a::font);
  if (const xml::Node first = font.child(a::font)) return editor.replace(first, script_list_markup(wanted));
  editor.insert_child(font, script_list_markup(wanted));
}

// The major and the minor font go through the same steps; only the element name and the model's
// members differ.
void patch_fonts(SaveContext& context, xml::Editor& editor, xml::Node scheme, const Theme& theme) {
  const ThemeFonts& fonts = theme.fonts;
  editor.set_attribute(scheme, "name", font_scheme_name(theme));
  const auto patch = [&](xml::Name name, const std::string& latin, const ScriptFonts& scripts) {
    const xml::Node font = scheme.child(name);
    if (!font.child(a::latin)) context.record_loss(theme_location, LossKind::font, name.local);
    editor.set_attribute(font.child(a::latin), "typeface", latin);
    patch_script_fonts(editor, font, scripts);
  };
  patch(a::majorFont, fonts.major, fonts.major_scripts);
  patch(a::minorFont, fonts.minor, fonts.minor_scripts);
}

}  // namespace

xml::Element format_scheme_markup(const Theme& theme) {
  constexpr int thin_line = 6350;
  // The placeholder colour is filled in by whatever refers to the style, so one plain fill serves
  // a shape of any theme colour.
  const xml::Element plain = element(a::solidFill, xml::val_element(a::schemeClr, drawingml::placeholder_color_name));
  drawingml::StyleListMarkup styles{thrice(plain), thrice(element(a::ln, {{"w", thin_line}}, plain)),
                                    thrice(element(a::effectStyle, element(a::effectLst)))};
  // A format scheme replaces the fills, lines and effects together. The background fills below are
  // plain in either case, and the name is the theme's.
  if (const auto formats = theme::format_scheme(theme)) styles = drawingml::format_scheme_xml(*formats);
  return element(a::fmtScheme, {{"name", theme.name}}, element(a::fillStyleLst, std::move(styles.fills)),
                 element(a::lnStyleLst, std::move(styles.lines)), element(a::effectStyleLst, std::move(styles.effects)),
                 element(a::bgFillStyleLst, thrice(plain)));
}

// Markup built here is written with the usual prefixes, so it can go into a part only where these
// mean the same. With `a` bound to the DrawingML namespace this is true; with the same namespace
// bound to `d` it is false. The first binding found for the namespace decides.
bool binds_usual_prefix(xml::Node node, xml::Ns ns) {
  const auto bindings = node.bindings();
  const xml::Binding* binding = find_row(bindings, &xml::Binding::uri, xml::uri_of(ns));
  return binding && binding->prefix == xml::usual_prefix(ns);
}

std::string new_theme_part(const Theme& theme) {
  xml::Element colors(a::clrScheme, {{"name", color_scheme_name(theme)}});
  // The children of `a:clrScheme` form a fixed sequence, so the order of `theme_slots` is the
  // order in the part. An empty colour becomes black, since a slot needs a colour inside it.
  for (const auto& [slot, member] : theme_slots) {
    const std::string& color = theme.colors.*member;
    colors.add(element({xml::Ns::a, slot}, rgb_color_markup(color.empty() ? "000000" : color)));
  }
  const xml::Element fonts = element(a::fontScheme, {{"name", font_scheme_name(theme)}},
                                     font_markup(a::majorFont, theme.fonts.major, theme.fonts.major_scripts),
                                     font_markup(a::minorFont, theme.fonts.minor, theme.fonts.minor_scripts));
  return xml::to_part(element(a::theme, {{"name", theme.name}},
                              element(a::themeElements, std::move(colors), fonts, format_scheme_markup(theme)),
                              element(a::objectDefaults), element(a::extraClrSchemeLst),
                              xml::wrap(a::extLst, design_extension(a::ext, theme_design_mark(theme)))));
}

WriteResult<> patch_theme_part(SaveContext& context, std::string_view part, const Theme& theme,
                               xml::Element format_scheme) {
  xml::Editor editor = TRY(context.edit(part));
  editor.allow_default_namespace();
  editor.set_attribute(editor.root(), "name", theme.name);
  const xml::Node elements = editor.root().child(a::themeElements);
  // An empty element means that the caller has no format scheme to give, and the part keeps its
  // own. The part also keeps its own when its prefixes do not fit, but then the loss is recorded.
  if (format_scheme) {
    const xml::Node current = elements.child(a::fmtScheme);
    if (binds_usual_prefix(current, xml::Ns::a)) {
      editor.replace(current, std::move(format_scheme));
    } else {
      context.record_loss(whole_presentation, LossKind::theme_format_scheme, theme.name);
    }
  }
  if (const xml::Node colors = elements.child(a::clrScheme)) patch_colors(context, editor, colors, theme);
  if (const xml::Node fonts = elements.child(a::fontScheme)) patch_fonts(context, editor, fonts, theme);
  put_design_mark(editor, a::extLst, a::ext, theme_design_mark(theme));
  // Hands the edited part back to the context, so any further patch has to come before this.
  context.store(part, editor);
  return {};
}

}  // namespace korvelin::pptx
