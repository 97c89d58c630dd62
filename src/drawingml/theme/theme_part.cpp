/*
 * Turns the parsed XML of a theme into a ThemePart. read_theme_part finds a:themeElements, leaves
 * colours, fonts and format lists to read_theme_elements, then adds the name and the effect
 * styles. A required node that is absent ends the read with a ThemeError, which TRY passes up
 * through the helpers. A slot whose colour is not plain RGB does not end it: the colour is derived
 * from the scheme or left at a default, and the slot's name is recorded as approximated.
 */
#include "drawingml/theme/theme_part.h"

#include <ranges>

#include "drawingml/color/color_map.h"
#include "support/text.h"

namespace korvelin::drawingml {
namespace {

// `node` comes without its prefix, which is added here. The std::unexpected converts to a Result
// of whatever value type the caller returns.
std::unexpected<ThemeError> missing(std::string_view node) {
  return fail(ThemeError{ThemeError::Kind::missing_node, concat({"a:", node})});
}

Result<xml::Node, ThemeError> required_child(xml::Node parent, xml::Name name) {
  if (const xml::Node child = parent.child(name)) return child;
  return missing(name.local);
}

// Transforms that give no plain colour, such as alpha, are passed over.
std::optional<std::string> apply_supported_modifiers(std::string_view hex, std::vector<ColorOp> modifiers) {
  // Tries each modifier alone on mid grey and drops those that yield nothing, so that one of them
  // cannot make the whole list fail below.
  std::erase_if(modifiers, [](const ColorOp& modifier) { return !apply_color_modifiers("#808080", {&modifier, 1}); });
  const ColorResult result = apply_color_modifiers(hex, modifiers);
  return result ? std::optional(*result) : std::nullopt;
}

// A slot may refer to another slot, but references are followed one level only.
std::optional<std::string> derive_slot_color(xml::Node scheme, const Color& color) {
  if (color.base == ColorBase::rgb) return apply_supported_modifiers(color.text, color.modifiers);
  if (color.base != ColorBase::scheme) return std::nullopt;
  const Color sibling = TRY_OPTIONAL(read_first_color(scheme.child({xml::Ns::a, ColorMap().map_slot(color.text)})));
  // A sibling that is itself a reference ends the search, so slots that refer to each other, or to
  // themselves, cannot loop.
  if (sibling.base != ColorBase::rgb) return std::nullopt;
  // The sibling's own modifiers come first, because the reference means its finished colour; the
  // modifiers of the referring slot then work on that result.
  const std::string base = TRY_OPTIONAL(apply_supported_modifiers(sibling.text, sibling.modifiers));
  return apply_supported_modifiers(base, color.modifiers);
}

// The colours that stand in for slots that a theme gives no usable colour.
ThemeColors default_palette() {
  return {"#000000", "#FFFFFF", "#44546A", "#E7E6E6", "#4472C4", "#ED7D31",
          "#A5A5A5", "#FFC000", "#5B9BD5", "#70AD47", "#0563C1", "#954F72"};
}

Result<void, ThemeError> read_slot_colors(xml::Node scheme, ThemePart& theme) {
  // The defaults go in first, so a slot for which nothing can be derived below simply keeps its
  // own.
  theme.colors = default_palette();
  for (const auto& [name, member] : theme_slots) {
    // An absent slot element is an error, unlike a slot whose colour cannot be used.
    const xml::Node slot = TRY(required_child(scheme, {xml::Ns::a, name}));
    const Color color = read_first_color(slot).value_or(Color{});
    if (color.base == ColorBase::rgb && color.modifiers.empty()) {
      theme.colors.*member = color.text;
      continue;
    }
    if (auto derived = derive_slot_color(scheme, color)) theme.colors.*member = std::move(*derived);
    // Reached whether a colour was derived or the default stayed.
    theme.approximated_slots.emplace_back(name);
  }
  return {};
}

Result<std::string, ThemeError> read_latin_typeface(xml::Node scheme, xml::Name font) {
  // Only an absent typeface fails; an empty one is accepted. The error gives the path, such as
  // a:majorFont/a:latin.
  if (auto typeface = scheme.child(font, a::latin).string("typeface")) return std::move(*typeface);
  return missing(concat({font.local, "/a:latin"}));
}

}  // namespace

ScriptFonts read_script_fonts(xml::Node font) {
  const auto named_typeface = [&](xml::Name script) {
    auto typeface = font.child(script).string("typeface");
    // An empty typeface counts as none here, unlike in read_latin_typeface.
    return typeface == "" ? std::nullopt : typeface;
  };
  ScriptFonts fonts{named_typeface(a::ea), named_typeface(a::cs), {}};
  // A theme names a typeface for each of some thirty scripts, and every read of a deck reads them.
  fonts.scripts.reserve(static_cast<std::size_t>(std::ranges::distance(font.children(a::font))));
  for (const xml::Node entry : font.children(a::font)) {
    auto script = entry.string("script"), typeface = entry.string("typeface");
    // An entry without either attribute is skipped, so the list may end up shorter than the space
    // reserved.
    if (script && typeface) fonts.scripts.push_back({std::move(*script), std::move(*typeface)});
  }
  return fonts;
}

std::string ThemeError::message() const {
  return (kind == Kind::not_xml ? "тема не XML: " : "в теме нет узла ") + detail;
}

Result<ThemePart, ThemeError> read_theme_part(xml::Node root) {
  const xml::Node elements = TRY(required_child(root, a::themeElements));
  ThemePart theme = TRY(read_theme_elements(elements));
  theme.name = root.attribute("name").value_or("");
  theme.effect_styles = root.find(a::effectStyleLst).children(a::effectStyle).to_vector();
  return theme;
}

Result<ThemePart, ThemeError> read_theme_elements(xml::Node elements) {
  ThemePart theme;
  const xml::Node colors = TRY(required_child(elements, a::clrScheme));
  TRY(read_slot_colors(colors, theme));

  const xml::Node fonts = TRY(required_child(elements, a::fontScheme));
  theme.fonts.major = TRY(read_latin_typeface(fonts, a::majorFont));
  theme.fonts.minor = TRY(read_latin_typeface(fonts, a::minorFont));
  theme.fonts.major_scripts = read_script_fonts(fonts.child(a::majorFont));
  theme.fonts.minor_scripts = read_script_fonts(fonts.child(a::minorFont));

  const xml::Node formats = elements.child(a::fmtScheme);
  // Fills come as elements of different names, so every child is kept, while the line list takes
  // a:ln alone.
  theme.fill_styles = formats.child(a::fillStyleLst).children().to_vector();
  theme.background_fill_styles = formats.child(a::bgFillStyleLst).children().to_vector();
  theme.line_styles = formats.child(a::lnStyleLst).children(a::ln).to_vector();
  return theme;
}

}  // namespace korvelin::drawingml
