/*
 * Turns a colour element into a base, its text and an ordered list of transforms, without applying
 * any of them. `read_color` gets the base from `read_base`, which keeps scheme names symbolic and
 * has `read_hex` work out the other kinds, then adds one modifier per child element. A colour that
 * can't be read still comes back, marked unsupported, so callers get a value rather than an error.
 * The member functions later edit that list in place, and its order matters to them.
 */
#include "drawingml/color/color.h"

#include <algorithm>
#include <utility>

#include "drawingml/color/color_transform.h"
#include "drawingml/units.h"
#include "support/ascii.h"

namespace korvelin::drawingml {
namespace {

// Every shape that inherits a colour evaluates and keeps it anew, so one from a theme or a layout must stay small.
constexpr std::size_t max_transforms = 64;
constexpr std::size_t max_name_bytes = 64;

constexpr std::pair<std::string_view, std::string_view> system_colors[] = {
    {"window", "FFFFFF"},   {"menu", "FFFFFF"},    {"btnHighlight", "FFFFFF"}, {"windowText", "000000"},
    {"menuText", "000000"}, {"btnText", "000000"}, {"captionText", "000000"},
};

std::optional<std::string> system_color_hex(xml::Node element) {
  // The recorded `lastClr` wins over the table, which serves only elements without it.
  if (auto last = element.string("lastClr")) return last;
  for (const auto& [name, hex] : system_colors) {
    if (element.attribute("val") == name) return std::string(hex);
  }
  return std::nullopt;
}

std::optional<std::string> read_hex(xml::Node element) {
  const std::string_view name = element.local_name();
  if (name == "srgbClr") return element.string("val");
  if (name == "sysClr") return system_color_hex(element);
  if (name == "prstClr") return element.attribute("val").and_then(preset_color_hex);
  if (name == "scrgbClr") {
    const auto red = element.percentage("r"), green = element.percentage("g"), blue = element.percentage("b");
    if (red && green && blue) return scrgb_color_hex(*red, *green, *blue);
  }
  if (name == "hslClr") {
    const auto hue = element.integer("hue"), sat = element.percentage("sat"), lum = element.percentage("lum");
    if (hue && sat && lum) return hsl_color_hex(*hue, *sat, *lum);
  }
  // An incomplete colour ends here too: `scrgbClr` without `b`, say, matches no later name.
  return std::nullopt;
}

Color read_base(xml::Node element) {
  if (element.local_name() == "schemeClr") {
    if (const auto name = element.attribute("val")) return Color::scheme(*name);
  }
  // A `schemeClr` without `val` falls through to here, gets no hex and ends as unsupported under
  // its element name.
  if (const auto hex = read_hex(element)) return Color::from_hex(*hex);
  return {ColorBase::unsupported, std::string(element.local_name()), {}};
}

}  // namespace

Color Color::from_hex(std::string_view digits) {
  return {ColorBase::rgb, "#" + ascii_uppercase(without_number_signs(digits)), {}};
}

Color Color::scheme(std::string_view name) { return {ColorBase::scheme, std::string(name), {}}; }

void Color::substitute_placeholder(const std::optional<Color>& reference) {
  if (!reference || !is_placeholder()) return;
  base = reference->base;
  text = reference->text;
  // The placeholder's own transforms stay behind the reference's: a reference with `lumMod` and a
  // placeholder with `tint` give `lumMod`, `tint`.
  modifiers.insert(modifiers.begin(), reference->modifiers.begin(), reference->modifiers.end());
}

std::optional<std::int64_t> Color::strip_alpha() { return strip_modifier("alpha"); }

std::optional<std::int64_t> Color::strip_modifier(std::string_view op) {
  const auto is_alpha = [&](const ColorOp& modifier) { return modifier.op == op; };
  const auto first = std::ranges::find_if(modifiers, is_alpha);
  if (first == modifiers.end()) return std::nullopt;
  // Read before the erase, which shifts the elements and invalidates `first`.
  const std::int64_t percent = to_whole_percent(first->value);
  std::erase_if(modifiers, is_alpha);
  return percent;
}

// The alpha transforms are gone afterwards even when the result is none.
std::optional<std::int64_t> Color::take_alpha() { return strip_alpha().and_then(translucency); }

// The suffix also admits names that `read_hex` doesn't know, so `read_first_color` stops at such
// an element and gives an unsupported colour instead of trying the next child.
bool is_color_element(xml::Node element) { return element.local_name().ends_with("Clr"); }

Color read_color(xml::Node element) {
  const auto oversized = [] { return Color{ColorBase::unsupported, "oversized", {}}; };
  Color color = read_base(element);
  // The text of an RGB colour includes the "#", so 63 digits pass and 64 don't.
  if (color.text.size() > max_name_bytes) return oversized();
  for (const xml::Node modifier : element.children()) {
    // Checked before the push: the 64th transform is kept, and a 65th child discards the whole
    // colour rather than just the excess.
    if (color.modifiers.size() == max_transforms || modifier.local_name().size() > max_name_bytes) return oversized();
    // A transform without a readable `val` is kept with 0, since its name and place still count.
    color.modifiers.push_back({std::string(modifier.local_name()), modifier.percentage("val").value_or(0)});
  }
  return color;
}

std::optional<Color> read_first_color(xml::Node container) {
  for (const xml::Node child : container.children()) {
    if (is_color_element(child)) return read_color(child);
  }
  return std::nullopt;
}

}  // namespace korvelin::drawingml
