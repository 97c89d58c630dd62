#include "pptx/read/pages/background.h"

#include "drawingml/fills.h"
#include "drawingml/theme/style_refs.h"
#include "pptx/read/read_state.h"
#include "xml/names.h"

namespace korvelin::pptx {
namespace {

using namespace drawingml;

// The fill's own element wins over a reference to the theme. Such a reference is to a style, whose plain fill takes the
// colour that the reference names, so that the background follows that slot as one of its own would.
struct BackgroundSource {
  xml::Node properties;
  std::optional<StyleRef> reference;
};

Background read_color(const Context& context, const BackgroundSource& source) {
  if (!source.properties && !source.reference) return {.loss = "missing"};
  auto own = find_fill(source.properties);
  const auto alpha = own ? own->color.take_alpha() : std::nullopt;
  auto color = resolve_fill_color(context, own, source.reference);
  if (!color) return {.loss = color.error().text()};
  if (!*color) return {.loss = "none"};
  auto shown = own ? std::optional(own->color) : style_fill_color(*context.theme, own, source.reference);
  auto reference = context.theme_ref(std::move(shown), *color);
  return {.color = std::move(*color), .alpha = alpha, .reference = std::move(reference)};
}

// Unlike the fill of a shape, a background takes a gradient whole or not at all.
std::optional<BackgroundGradient> read_gradient(Context context, const BackgroundSource& source) {
  const auto fill = source.reference ? background_gradient_ref(*context.theme, *source.reference)
                                     : find_gradient_fill(source.properties);
  if (!fill) return std::nullopt;
  LossReport losses;
  context.report = &losses;
  auto gradient = read_gradient_fill(context, *fill, "fill", {});
  if (!gradient || !losses.approximated.empty()) return std::nullopt;
  // The stops of a style keep their references all the same: a change of the theme's colours alone reaches them in the
  // file, whose style names the slots.
  return gradient;
}

std::optional<PictureFill> read_picture(const PartContext& part, const BackgroundSource& source) {
  const auto blip =
      source.reference ? background_picture_ref(*part.theme, *source.reference) : find_picture_fill(source.properties);
  if (!blip) return std::nullopt;
  Context context = part;
  if (source.reference) context.relationships = &part.theme_record->part.relationships;
  PictureFill picture = TRY_OPTIONAL(picture_fill_from_blip(context, *blip));
  if (has_unmodelled_effects(*blip)) context.approximate(LossKind::picture_fill_effect);
  return picture;
}

Background read_paint(const PartContext& context, const BackgroundSource& source, Page& page) {
  const Context evaluating = context.with_resolver(resolve_scheme_color);
  Background plain = read_color(evaluating, source);
  if (!plain.loss) {
    page.background_theme = std::move(plain.reference);
    return plain;
  }

  page.background_gradient = read_gradient(evaluating, source);
  if (const auto& gradient = page.background_gradient) {
    context.reserve(gradient->stops.size() * sizeof(GradientStop));
    const auto own = find_gradient_fill(source.properties);
    page.background_theme = gradient->stops.front().color_theme;
    return {.color = gradient->stops.front().color, .alpha = own ? gradient_fill_alpha(*own) : std::nullopt};
  }
  page.background_picture = read_picture(context, source);
  if (!page.background_picture) return plain;
  context.reserve(page.background_picture->media_id.size());
  const auto own = find_picture_fill(source.properties);
  std::string color = context.evaluate(Color::scheme("bg1")).value_or(context.theme->colors.lt1);
  if (!source.reference) page.background_theme = context.theme_ref(Color::scheme("bg1"), color);
  return {.color = std::move(color), .alpha = own ? picture_fill_alpha(*own) : std::nullopt};
}

}  // namespace

Background read_background(const PartContext& context, xml::Node root, Page& page) {
  const xml::Node element = root.child(p::cSld, p::bg);
  if (!element) return {};
  BackgroundSource source{element.child(p::bgPr), std::nullopt};
  if (!source.properties) source.reference = read_style_ref(element.child(p::bgRef));
  Background background = read_paint(context, source, page);
  if (const auto& color = source.reference ? source.reference->color : std::nullopt) {
    background.style_color = context.theme_ref(color, context.evaluate_or_none(*color));
  }
  return background;
}

}  // namespace korvelin::pptx
