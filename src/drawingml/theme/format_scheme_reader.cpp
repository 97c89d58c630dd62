/*
 * Reads the fill, line and effect style lists of a theme into the model, one entry for each child
 * and in markup order, because shapes select these styles by position. An entry that cannot be
 * represented therefore still takes its place, as a fill of another kind, a line without colour or
 * an effect style with fewer effects. The entry readers share one colour reader, which rejects a
 * whole colour rather than return part of it.
 */
#include <ranges>

#include "drawingml/fills.h"
#include "drawingml/theme/format_scheme.h"
#include "drawingml/units.h"
#include "support/ascii.h"

namespace korvelin::drawingml {
namespace {

// A colour with a modifier outside this list is rejected, apart from alpha, which is kept in a
// field of its own.
constexpr auto style_modifiers = name_table("tint", "shade", "satMod", "lumMod", "lumOff", "hueMod");

std::int64_t integer_or_zero(xml::Node element, const char* name) { return element.integer(name).value_or(0); }

// Every read of a deck reads its themes' lists: room is made for them at once rather than as they grow.
std::size_t child_count(xml::NodeRange children) { return static_cast<std::size_t>(std::ranges::distance(children)); }

// Literal colours get a leading "#" and capitals, so "ff8000" becomes "#FF8000", while scheme
// names stay bare. The writer tells the two apart by that sign. A system colour is taken from the
// value last stored with it, and of the preset names just black and white are known.
std::optional<std::string> read_style_color_base(xml::Node element) {
  const std::string_view name = element.local_name();
  const auto hex = [](std::string_view digits) { return "#" + ascii_uppercase(digits); };
  if (name == "schemeClr") return element.string("val");
  if (name == "srgbClr") return element.attribute("val").transform(hex);
  if (name == "sysClr") return element.attribute("lastClr").transform(hex);
  if (name == "prstClr" && element.attribute("val") == "black") return "#000000";
  if (name == "prstClr" && element.attribute("val") == "white") return "#FFFFFF";
  return std::nullopt;
}

std::optional<StyleColor> read_style_color(xml::Node parent) {
  const xml::Node element = parent.first_child();
  StyleColor color;
  color.color = TRY_OPTIONAL(read_style_color_base(element));
  // An empty base colour stands for the placeholder, which the selecting reference fills in; the
  // writer turns it back into the placeholder's name.
  if (color.color == placeholder_color_name) color.color.reset();
  color.ops.reserve(child_count(element.children()));
  for (const xml::Node modifier : element.children()) {
    // A modifier without a readable value rejects the colour too, since dropping it would silently
    // change the shade.
    const std::int64_t value = TRY_OPTIONAL(modifier.percentage("val"));
    if (modifier.local_name() == "alpha") {
      color.alpha = to_whole_percent(value);
    } else if (contains(style_modifiers, modifier.local_name())) {
      color.ops.push_back({std::string(modifier.local_name()), value});
    } else {
      return std::nullopt;
    }
  }
  return color;
}

// One unreadable stop gives up the whole gradient. A path and a linear angle exclude each other:
// when a path is present, the angle and scaling are not read.
std::optional<ThemeFillStyle> read_gradient_style(xml::Node element) {
  if (!element.child(a::gsLst)) return std::nullopt;
  ThemeFillStyle style;
  style.kind = ThemeFillKind::gradient;
  style.stops.reserve(child_count(element.child(a::gsLst).children(a::gs)));
  for (const xml::Node stop : element.child(a::gsLst).children(a::gs)) {
    StyleColor color = TRY_OPTIONAL(read_style_color(stop));
    style.stops.push_back({to_percent(stop.percentage("pos").value_or(0)), std::move(color)});
  }
  if (const xml::Node path = element.child(a::path)) {
    style.path = to_gradient_path(path.attribute("path").value_or("circle"), read_rect(path.child(a::fillToRect)));
  } else {
    style.angle = to_degrees(integer_or_zero(element.child(a::lin), "ang"));
    style.scaled = element.child(a::lin).is_true("scaled");
  }
  return style;
}

ThemeFillStyle read_fill_style(xml::Node element) {
  const std::string_view name = element.local_name();
  ThemeFillStyle style;
  // The kind is set before the gradient and solid cases are tried, so that a gradient or colour
  // that fails to read falls back to `other`.
  style.kind = name == "noFill" ? ThemeFillKind::none : ThemeFillKind::other;
  if (name == "gradFill") return read_gradient_style(element).value_or(style);
  if (auto color = name == "solidFill" ? read_style_color(element) : std::nullopt) {
    style.kind = ThemeFillKind::solid;
    style.color = std::move(*color);
  }
  return style;
}

ThemeLineStyle read_line_style(xml::Node element) {
  // An unknown dash name, or one that outlines do not support, becomes solid. A missing width
  // becomes 0.
  const auto dash = from_name<LineDash>(element.child(a::prstDash).attribute("val").value_or(""));
  return {integer_or_zero(element, "w"), dash && contains(outline_dashes, *dash) ? *dash : LineDash::solid,
          read_style_color(element.child(a::solidFill))};
}

// Each kind of effect has one slot, and a later element of the same kind replaces an earlier one.
// Inner and outer shadows share a slot. A glow or shadow whose colour cannot be read leaves its
// slot empty.
ThemeEffectStyle read_effect_style(xml::Node element) {
  ThemeEffectStyle style;
  for (const xml::Node effect : element.child(a::effectLst).children()) {
    const std::string_view name = effect.local_name();
    const Emu radius = integer_or_zero(effect, "rad");
    const Emu blur = integer_or_zero(effect, "blurRad");
    const Emu distance = integer_or_zero(effect, "dist");
    if (name == "glow") {
      style.glow =
          read_style_color(effect).transform([&](const StyleColor& color) { return ThemeGlow{radius, color}; });
    } else if (name == "softEdge") {
      style.soft_edges = ShapeSoftEdges{radius};
    } else if (name == "outerShdw" || name == "innerShdw") {
      style.shadow = read_style_color(effect).transform([&](const StyleColor& color) {
        return ThemeShadow{name == "innerShdw" ? "inner" : "outer", blur, distance,
                           to_degrees(integer_or_zero(effect, "dir")), color};
      });
    } else if (name == "reflection") {
      style.reflection = ShapeReflection{to_whole_percent(effect.percentage("stA").value_or(0)),
                                         to_whole_percent(effect.percentage("endPos").value_or(hundred_percent)), blur,
                                         distance, std::nullopt};
    }
  }
  return style;
}

}  // namespace

std::optional<ThemeFormats> read_format_scheme(xml::Node theme_root) {
  const xml::Node scheme = theme_root.find(a::fmtScheme);
  if (!scheme) return std::nullopt;
  ThemeFormats formats;
  formats.fills.reserve(child_count(scheme.child(a::fillStyleLst).children()));
  formats.lines.reserve(child_count(scheme.child(a::lnStyleLst).children()));
  formats.effects.reserve(child_count(scheme.child(a::effectStyleLst).children()));
  for (const xml::Node fill : scheme.child(a::fillStyleLst).children()) formats.fills.push_back(read_fill_style(fill));
  for (const xml::Node line : scheme.child(a::lnStyleLst).children()) formats.lines.push_back(read_line_style(line));
  for (const xml::Node effects : scheme.child(a::effectStyleLst).children()) {
    formats.effects.push_back(read_effect_style(effects));
  }
  return formats;
}

}  // namespace korvelin::drawingml
