/*
 * Builds a shape's outline from its own `a:ln` and the theme line style that its lnRef points to.
 * The element's own fill, width and dash win, and the style supplies what they leave open.
 * Whatever the model cannot hold is reported through the context and replaced by something
 * simpler. The table border helpers at the end judge a line element without any theme.
 */
#include "drawingml/lines.h"

#include "drawingml/fills.h"
#include "drawingml/theme/style_refs.h"
#include "drawingml/units.h"
#include "support/text.h"

namespace korvelin::drawingml {
namespace {

LineDash read_dash(const Context& context, xml::Node line, const DmlLine& fallback, std::string_view name) {
  const auto own = line.child(a::prstDash).attribute("val");
  const auto dash = from_name<LineDash>(own.value_or(fallback.dash.value_or("solid")));
  // An own preset dash wins even beside a custDash. Without one, a custDash rules out the
  // fallback, and the line is reported and drawn solid.
  if (dash && contains(outline_dashes, *dash) && (own || !line.child(a::custDash))) return *dash;
  context.approximate(LossKind::outline_dash, name);
  return LineDash::solid;
}

}  // namespace

LineResult read_line(const Context& context, const ShapeLook& look) {
  const xml::Node element = look.properties.child(a::ln);
  DmlLine own = read_line_element(element);
  // A stated noFill settles the matter, so the style reference is not read.
  const bool is_hidden = own.fill && own.fill->kind == FillKind::none;
  const auto reference = is_hidden ? std::nullopt : read_style_ref(look.style.child(a::lnRef));
  const auto resolved = resolve_line_ref(context, reference.value_or(StyleRef{}));
  const ResolvedLineStyle style = resolved && *resolved ? **resolved : ResolvedLineStyle{};

  LineResult result;
  std::optional<std::string> color = style.color;
  if (!own.fill) {
    // Two empty results differ here: an outer one means the reference could not be resolved and is
    // reported, an inner one means it gives no line, which is no loss.
    if (!resolved) context.approximate(LossKind::outline_style, look.name);
    if (!resolved || !*resolved) return result;
  } else if ((result.gradient = read_line_gradient(context, element, "outline", look.name))) {
    // The line also needs a plain colour, and the first stop gives it; a parsed gradient has at
    // least one stop.
    color = result.gradient->stops.front().color;
    // This second search cannot come back empty, because read_line_gradient has just succeeded on
    // the same element.
    result.alpha = gradient_fill_alpha(*find_gradient_fill(element));
  } else {
    // Taken before the colour is resolved, so that the alpha is handed over apart from the paint.
    result.alpha = own.fill->color.take_alpha();
    PaintResult paint = resolve_fill_color(context, own.fill, std::nullopt);
    if (!paint) {
      context.approximate(LossKind::outline, look.name);
      return result;
    }
    color = std::move(*paint);
  }
  result.line = ShapeLine{std::move(color), line_width_or_default(own.width ? own.width : style.width),
                          read_dash(context, element, style, look.name)};
  const bool own_dash = element.child(a::prstDash) || element.child(a::custDash);
  // Marks only what the style really supplied. A line that states a width but no dash gets width
  // false and dash true; one that states both gets no reference.
  if (resolved && *resolved && (!own.width || !own_dash))
    result.style = LineStyleRef{.index = reference->idx, .width = !own.width, .dash = !own_dash};
  return result;
}

std::optional<Color> shape_line_color(const ThemePart& theme, const ShapeLook& look) {
  if (std::optional<FillColor> own = find_fill(look.properties.child(a::ln))) {
    own->color.strip_alpha();
    return style_fill_color(theme, own, std::nullopt);
  }
  const StyleRef reference = TRY_OPTIONAL(read_style_ref(look.style.child(a::lnRef)));
  return line_style_color(theme, reference);
}

std::optional<ShapeGradient> read_line_gradient(const Context& context, xml::Node parent, std::string_view prefix,
                                                std::string_view name) {
  const DmlGradientFill parsed = TRY_OPTIONAL(find_gradient_fill(parent));
  BackgroundGradient gradient = TRY_OPTIONAL(read_gradient_fill(context, parsed, prefix, name));
  // A path has no direction, so the stops are kept and run downward instead.
  if (gradient.path) {
    context.approximate({LossKind::gradient_path_family, prefix}, name);
    gradient.angle = downward_degrees;
  }
  return gradient;
}

bool line_is_modelled(xml::Node line) {
  std::optional<FillColor> fill = find_fill(line);
  // A line without a fill child fails here, whereas a stated noFill can pass. The alpha is taken
  // from a local copy.
  if (!fill || fill->kind == FillKind::other || fill->color.take_alpha()) return false;
  return line.attribute("cmpd").value_or("sng") == "sng" && !line.child(a::custDash) &&
         from_name<LineDash>(line.child(a::prstDash).attribute("val").value_or("solid"));
}

LineDash line_dash(const DmlLine& line) {
  return from_name<LineDash>(line.dash.value_or("solid")).value_or(LineDash::solid);
}

Emu line_width_or_default(std::optional<std::int64_t> width) {
  return width && *width >= 0 ? *width : default_line().width;
}

}  // namespace korvelin::drawingml
