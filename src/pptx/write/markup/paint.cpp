/*
 * Turns the model's colours, fills, lines and picture effects into DrawingML. Colours meet in
 * `color_markup` or, while they follow the theme, in `scheme_color_markup`; gradients, patterns,
 * duotones and solid fills build on these. Two kinds of alpha run through the code: a colour's or
 * picture's own, and that of the whole fill, which is added after it. The functions that choose
 * between fills take the picture's markup ready made, where an empty element means that there is
 * no picture.
 */
#include "pptx/write/markup/paint.h"

#include <algorithm>

#include "drawingml/color/color.h"
#include "drawingml/color/color_transform.h"
#include "drawingml/coordinates.h"
#include "drawingml/paint_markup.h"
#include "drawingml/units.h"
#include "model/paint/color_text.h"
#include "model/theme/theme.h"

namespace korvelin::pptx {
namespace {

using drawingml::stored_fraction;
using drawingml::stored_percent;
using drawingml::with_end_tag;
using xml::element;
using xml::when;

constexpr std::int64_t opaque = 100;

// An empty optional compares less than a number, so it passes through and stays empty. 40 stays
// 40, while 100 and above become none.
Alpha unless_opaque(Alpha alpha) { return alpha < opaque ? alpha : std::nullopt; }

// The alpha of a whole fill modulates that of each of its colours, after the colour's own.
xml::Element with_fill_alpha(xml::Element color, Alpha alpha) {
  // A colour of 50 per cent in a fill of 40 per cent is painted at 20 per cent.
  if (const Alpha translucent = unless_opaque(alpha))
    color.add(xml::val_element(a::alphaMod, stored_percent(*translucent)));
  return color;
}

// A picture's own alpha comes first, so that the fill's follows it as a second one.
xml::Element with_fill_alpha_on_blip(xml::Element fill, Alpha alpha) {
  xml::Element* blip = fill.child(a::blip);
  // An empty picture has no blip either, so callers may pass one and get it back unchanged.
  if (!blip || !unless_opaque(alpha)) return fill;
  // A picture without an alpha of its own gets an opaque one, so that a fill alpha of 40 is still
  // the second of the two and is not taken for the picture's.
  if (!blip->child(a::alphaModFix)) blip->insert_child(blip_alpha_markup(opaque));
  blip->add(blip_alpha_markup(alpha));
  return fill;
}

// No adjustment counts as 0, and 150 is held to 100.
std::int32_t stored_adjustment(std::optional<double> percent) {
  return stored_percent(std::clamp(percent.value_or(0), -100.0, 100.0));
}

// Shape and background gradients share this. The path comes separately because a `ShapeGradient`,
// as which both are passed, does not carry it.
xml::Element gradient_with_path(const ShapeGradient& gradient, const std::optional<GradientPath>& path, Alpha alpha) {
  xml::Markup stops;
  const auto add = [&](const GradientStop& stop) {
    stops += drawingml::gradient_stop_markup(
        stop.position, with_fill_alpha(followed_color_markup(stop.color, stop.color_theme, stop.alpha), alpha));
  };
  std::ranges::for_each(gradient.stops, add);
  // The schema asks for two stops at least.
  if (gradient.stops.size() == 1) add(gradient.stops.front());
  return drawingml::gradient_markup(std::move(stops), gradient.angle, gradient.scaled, path);
}

// The fill's alpha goes on both colours, as `a:pattFill` has no place for one.
xml::Element pattern_fill_markup(const PatternFill& pattern, Alpha alpha) {
  const auto color = [&](const std::string& of, const std::optional<ThemeColorRef>& reference, Alpha own) {
    return with_fill_alpha(followed_color_markup(of, reference, own), alpha);
  };
  return element(a::pattFill, {{"prst", pattern.preset}},
                 element(a::fgClr, color(pattern.foreground, pattern.foreground_theme, pattern.foreground_alpha)),
                 element(a::bgClr, color(pattern.background, pattern.background_theme, pattern.background_alpha)));
}

// `is_written` sees the fraction before it is stored, and a side that it refuses has no attribute.
// The callers differ for tiny values: 0.000001 is written as 0 in a fill rectangle but left out of
// a picture's crop, which tests the stored number.
xml::Element sides_markup(xml::Name name, const Crop& sides, bool (*is_written)(double)) {
  const auto side = [&](double fraction) { return when(is_written(fraction), stored_fraction(fraction)); };
  return element(
      name, {{"l", side(sides.left)}, {"t", side(sides.top)}, {"r", side(sides.right)}, {"b", side(sides.bottom)}});
}

xml::Element fill_rectangle_markup(xml::Name name, const std::optional<Crop>& sides) {
  // Without sides a default `Crop` stands in, and the element itself is still written.
  return sides_markup(name, sides.value_or(Crop{}), [](double fraction) { return fraction != 0; });
}

xml::Element tile_markup(const PictureTile& tile) {
  return element(a::tile, {{"tx", drawingml::stored_coordinate(tile.x)},
                           {"ty", drawingml::stored_coordinate(tile.y)},
                           {"sx", stored_percent(tile.scale_x)},
                           {"sy", stored_percent(tile.scale_y)},
                           {"flip", name_of(tile.flip)},
                           {"algn", name_of(tile.align)}});
}

xml::Element duotone_markup(const std::optional<Duotone>& duotone, const std::optional<DuotoneTheme>& references = {}) {
  if (!duotone) return {};
  // This has to be a named local, because the reference below may be bound to it.
  const DuotoneTheme none;
  const DuotoneTheme& given = references ? *references : none;
  return element(a::duotone, followed_color_markup(duotone->front(), given[0]),
                 followed_color_markup(duotone->back(), given[1]));
}

xml::Element line_end_markup(xml::Name name, const SharedOptional<LineEnd>& end) {
  if (!end) return {};
  return element(name, {{"type", name_of(end->kind)}, {"w", name_of(end->width)}, {"len", name_of(end->length)}});
}

}  // namespace

xml::Element color_markup(std::string_view color, Alpha alpha) {
  const std::string value = normalize_hex_color(color).value_or(std::string(color));
  // The slot test reads the text as given, not the normalized value. The "#" is dropped because
  // `val` holds bare digits.
  return element(is_theme_slot(color) ? a::schemeClr : a::srgbClr, {{"val", drawingml::without_number_signs(value)}},
                 drawingml::color_modifiers_markup({}, unless_opaque(alpha)));
}

xml::Element color_with_alpha_markup(std::string_view color, Alpha alpha) {
  return with_end_tag(color_markup(color, alpha));
}

xml::Element text_color_markup(std::string_view color, Alpha alpha) {
  // The slot test comes first, so that a slot's name is not parsed as hex digits.
  return is_theme_slot(color) ? color_markup(color, alpha)
                              : color_markup(drawingml::Color::from_hex(color).text, alpha);
}

xml::Element scheme_color_markup(const ThemeColorRef& reference, Alpha alpha) {
  // `scheme`, when present, is the name written, in place of the slot.
  return element(a::schemeClr, {{"val", reference.scheme.value_or(reference.slot)}},
                 drawingml::color_modifiers_markup(reference.ops, unless_opaque(alpha)));
}

xml::Element followed_color_markup(std::string_view color, const ThemeColorRef* reference, Alpha alpha) {
  // With a reference the colour text is not used.
  return reference ? scheme_color_markup(*reference, alpha) : color_markup(color, alpha);
}

xml::Element followed_color_markup(std::string_view color, const std::optional<ThemeColorRef>& reference, Alpha alpha) {
  return followed_color_markup(color, reference ? &*reference : nullptr, alpha);
}

xml::Element solid_fill_markup(const std::optional<std::string>& color, const ThemeColorRef* reference, Alpha alpha) {
  // The colour is tested first, so a reference without a colour still gives `a:noFill`.
  if (!color) return element(a::noFill);
  return element(a::solidFill, followed_color_markup(*color, reference, alpha));
}

xml::Element gradient_fill_markup(const ShapeGradient& gradient, Alpha alpha) {
  return gradient_with_path(gradient, std::nullopt, alpha);
}

xml::Element gradient_fill_markup(const BackgroundGradient& gradient, Alpha alpha) {
  return gradient_with_path(gradient, gradient.path, alpha);
}

xml::Element blip_fill_markup(const PictureFill& fill, std::string_view relationship_id) {
  // The alpha on the blip is the picture's own; that of the whole fill is added later, by
  // `own_fill_markup` or `background_markup`. The schema wants the blip, the source rectangle and
  // then either a tile or a stretch.
  return element(
      a::blipFill, {{"rotWithShape", true}},
      with_end_tag(element(a::blip, {{r::embed, relationship_id}}, blip_alpha_markup(fill.alpha),
                           duotone_markup(fill.duotone, fill.duotone_theme))),
      fill_rectangle_markup(a::srcRect, fill.crop),
      fill.tile ? tile_markup(*fill.tile) : element(a::stretch, fill_rectangle_markup(a::fillRect, fill.stretch)));
}

// The picture wins over the gradient, and the gradient over the colour. An empty result means that
// no fill is stated, which is not the same as `a:noFill`.
xml::Element own_fill_markup(const TextShape& shape, xml::Element picture) {
  if (picture) return with_fill_alpha_on_blip(std::move(picture), shape.fill_alpha);
  if (shape.gradient) return gradient_fill_markup(*shape.gradient, shape.fill_alpha);
  return shape.fill ? solid_fill_markup(shape.fill, shape.fill_theme.get(), shape.fill_alpha) : xml::Element();
}

xml::Element shape_fill_markup(const ShapeElement& shape, xml::Element picture) {
  if (shape.pattern_fill) return pattern_fill_markup(*shape.pattern_fill, shape.fill_alpha);
  xml::Element fill = own_fill_markup(shape, std::move(picture));
  return fill ? fill : element(a::noFill);
}

xml::Element background_markup(std::string_view color, const ThemeColorRef* reference,
                               const SharedOptional<BackgroundGradient>& gradient, xml::Element picture, Alpha alpha) {
  xml::Element fill = with_fill_alpha_on_blip(std::move(picture), alpha);
  if (!fill)
    fill = gradient ? gradient_fill_markup(*gradient, alpha) : solid_fill_markup(std::string(color), reference, alpha);
  return element(p::bg, element(p::bgPr, std::move(fill), element(a::effectLst)));
}

xml::Element blip_alpha_markup(Alpha alpha) {
  return alpha ? element(a::alphaModFix, {{"amt", stored_percent(*alpha)}}) : xml::Element();
}

xml::Markup recolor_markup(const SharedOptional<PictureRecolor>& recolor) {
  xml::Markup effects;
  if (!recolor) return effects;
  if (const auto& change = recolor->color_change) {
    // `useA` is true by default in the standard, so it is stated just when it is false.
    effects += element(a::clrChange, {{"useA", when(change->ignore_alpha, false)}},
                       element(a::clrFrom, color_markup(change->from)),
                       element(a::clrTo, color_markup(change->to, change->to_alpha)));
  }
  if (recolor->grayscale) effects += element(a::grayscl);
  effects += duotone_markup(recolor->duotone, recolor->duotone_theme);
  const std::int32_t bright = stored_adjustment(recolor->brightness);
  const std::int32_t contrast = stored_adjustment(recolor->contrast);
  // The test is on the stored numbers, so an adjustment too small to store leaves no `a:lum`. A
  // brightness of 20 without contrast states `bright` alone.
  if (bright != 0 || contrast != 0) {
    effects += element(a::lum, {{"bright", when(bright != 0, bright)}, {"contrast", when(contrast != 0, contrast)}});
  }
  return effects;
}

xml::Element src_rect_markup(const std::optional<Crop>& crop) {
  if (!crop) return {};
  return sides_markup(a::srcRect, *crop, [](double fraction) { return stored_fraction(fraction) != 0; });
}

xml::Element line_markup(xml::Name name, const ShapeLine& line, xml::Element fill) {
  // The fill must precede the dash, and line ends that a caller appends must follow it.
  return element(name, {{"w", line.width}}, std::move(fill), xml::val_element(a::prstDash, name_of(line.dash)));
}

xml::Element outline_fill_markup(const Element& figure) {
  // `figure` must be a `Figure`, since the cast is dereferenced unchecked.
  const Figure& look = *figure.as<Figure>();
  if (!look.line) return {};
  // The gradient counts just while the line has a colour; without one the line gets `a:noFill`.
  if (look.line->color && look.line_gradient) return gradient_fill_markup(*look.line_gradient, look.line_alpha);
  return solid_fill_markup(look.line->color, look.line_theme.get(), look.line_alpha);
}

xml::Element outline_markup(const Element& figure) {
  const Figure& look = *figure.as<Figure>();
  if (!look.line) return {};
  xml::Element line = line_markup(a::ln, *look.line, outline_fill_markup(figure));
  // Line ends belong to shapes alone; other figures stop at the dash.
  if (const auto* shape = figure.as<ShapeElement>()) {
    line.add(
        xml::siblings(line_end_markup(a::headEnd, shape->line_head), line_end_markup(a::tailEnd, shape->line_tail)));
  }
  return line;
}

}  // namespace korvelin::pptx
