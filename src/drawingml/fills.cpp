/*
 * Finds the fill in force for a shape and reads it as a pattern, gradient, picture or solid
 * colour, trying them in that order. Only when the element yields none of these does `read_fill`
 * turn to the fill reference of the shape's style. Colours that all carry the same alphaMod hand
 * it to the fill as a whole, and `resolve_with_alpha` then leaves it out of each colour, so both
 * sides have to rest on the same `shared_fill_alpha` decision. Paints that cannot be resolved are
 * reported through the context.
 */
#include "drawingml/fills.h"

#include <algorithm>
#include <array>
#include <vector>

#include "drawingml/theme/style_refs.h"
#include "drawingml/units.h"
#include "drawingml/value_sets.h"
#include "support/text.h"

namespace korvelin::drawingml {
namespace {

struct TranslucentColor {
  std::string color;
  std::optional<std::int64_t> alpha;
  std::optional<ThemeColorRef> reference;
};

constexpr std::string_view fill_alpha_op = "alphaMod";
constexpr std::int64_t opaque = 100;

// A colour's alphaMod that is not the alpha of its whole fill modulates its own alpha.
std::optional<TranslucentColor> resolve_with_alpha(const Context& context, Color color, bool shares_fill_alpha) {
  // Removed in either case: a shared modulation counts in the alpha of the fill and must not count
  // again here, and `resolve` cannot apply it.
  const auto modulation = color.strip_modifier(fill_alpha_op);
  auto alpha = color.take_alpha();
  if (modulation && !shares_fill_alpha) {
    // A modulation of 50 on an alpha of 80 gives 40. A colour without an alpha starts from 100 and
    // gets 50.
    alpha = translucency(std::clamp<std::int64_t>(*modulation, 0, opaque) * alpha.value_or(opaque) / opaque);
  }
  ColorResult resolved = context.resolve(color);
  if (!resolved) return std::nullopt;
  auto reference = context.theme_ref(color, *resolved);
  return TranslucentColor{std::move(*resolved), alpha, std::move(reference)};
}

std::optional<PatternFill> read_pattern(const Context& context, xml::Node element, FillResult& fill) {
  const DmlPatternFill pattern = TRY_OPTIONAL(read_pattern_fill(element));
  const auto alpha = shared_fill_alpha(std::array{pattern.foreground, pattern.background});
  const TranslucentColor foreground = TRY_OPTIONAL(resolve_with_alpha(context, pattern.foreground, alpha.has_value()));
  const TranslucentColor background = TRY_OPTIONAL(resolve_with_alpha(context, pattern.background, alpha.has_value()));
  // Set only once both colours have resolved, so a failed pattern leaves the result untouched for
  // the kinds that `read_fill` tries next.
  fill.alpha = alpha;
  return PatternFill{.preset = std::string(pattern.preset),
                     .foreground = foreground.color,
                     .background = background.color,
                     .foreground_alpha = foreground.alpha,
                     .background_alpha = background.alpha,
                     .foreground_theme = foreground.reference,
                     .background_theme = background.reference};
}

std::optional<PictureFill> read_picture(const Context& context, const DmlPictureFill& blip, std::string_view name) {
  auto picture = picture_fill_from_blip(context, blip);
  if (!picture) {
    context.approximate({LossKind::fill_blip_fill_family, picture.error()}, name);
    return std::nullopt;
  }
  if (has_unmodelled_effects(blip)) context.approximate(LossKind::picture_fill_effect, name);
  return std::move(*picture);
}

// An embedded picture takes precedence over a linked one. The error is only a view, so a new
// reason has to be a literal or other text that outlives the call.
Result<std::string, std::string_view> find_media_part(const Context& context, const DmlPictureFill& blip) {
  if (!blip.embed) return fail(blip.link ? "linked" : "without-media");
  const opc::Relationship* relationship = context.relationships->find(blip.embed);
  if (!relationship) return fail("without-media");
  if (relationship->is_external()) return fail("linked");
  if (!relationship->part()) return fail("outside-package");
  return relationship->target.text;
}

// The fill element in force, from which each kind of fill is read: the first of the properties, or for `a:grpFill`
// that of an enclosing group. A null node where the properties state no fill; none without properties, and where a
// group fill finds no group that states one.
std::optional<xml::Node> fill_in_force(xml::Node properties) {
  constexpr std::string_view group_fill = "grpFill";
  if (!properties) return std::nullopt;
  const xml::Node own = first_fill_child(properties);
  if (own.local_name() != group_fill) return own;
  // Walks outwards from the nearest group. Groups that state no fill and groups that themselves
  // defer with `grpFill` are both stepped over.
  for (xml::Node group = properties.ancestor(p::grpSp); group; group = group.ancestor(p::grpSp)) {
    const xml::Node fill = first_fill_child(group.child(p::grpSpPr));
    if (fill && fill.local_name() != group_fill) return fill;
  }
  return std::nullopt;
}

}  // namespace

FillResult read_fill(const Context& context, const ShapeLook& look) {
  FillResult fill;
  const auto element = fill_in_force(look.properties);
  if (!element) return fill;
  if ((fill.pattern_fill = read_pattern(context, *element, fill))) return fill;
  if (const auto gradient = parse_grad_fill(*element)) {
    // A gradient that fails still ends the search: the shape did state a fill, so the style's must
    // not take its place. The picture branch works the same way.
    if ((fill.gradient = read_gradient_fill(context, *gradient, "fill", look.name)))
      fill.alpha = gradient_fill_alpha(*gradient);
    return fill;
  }
  if (const auto blip = read_picture_fill(*element)) {
    if ((fill.picture_fill = read_picture(context, *blip, look.name))) fill.alpha = picture_fill_alpha(*blip);
    return fill;
  }

  std::optional<FillColor> own = read_fill_element(*element);
  const auto reference = own ? std::nullopt : read_style_ref(look.style.child(a::fillRef));
  // The alpha is kept on the fill and taken off the colour, which could not be resolved with it.
  if (own) fill.alpha = own->color.take_alpha();
  if (const auto gradient = reference ? style_gradient(*context.theme, *reference) : std::nullopt) {
    // A style gradient that cannot be read does not end the search; `resolve_fill_color` still
    // gets the reference.
    if ((fill.gradient = read_gradient_fill(context, *gradient, "fill", look.name))) return fill;
  }
  if (PaintResult color = resolve_fill_color(context, own, reference)) {
    fill.color = std::move(*color);
  } else {
    context.approximate(color.error(), look.name);
  }
  return fill;
}

FillResult read_fill_without_pattern(const Context& context, const ShapeLook& look) {
  FillResult fill = read_fill(context, look);
  if (fill.pattern_fill) context.approximate({LossKind::fill_family, "pattFill"}, look.name);
  fill.pattern_fill.reset();
  return fill;
}

// Gives the colour unresolved and without its alpha. It picks the element and prefers the shape's
// own colour over the style's just as `read_fill` does, and the two should stay in step.
std::optional<Color> shape_fill_color(const ThemePart& theme, const ShapeLook& look) {
  const auto element = fill_in_force(look.properties);
  if (!element) return std::nullopt;
  std::optional<FillColor> own = read_fill_element(*element);
  if (own) own->color.strip_alpha();
  return style_fill_color(theme, own, own ? std::nullopt : read_style_ref(look.style.child(a::fillRef)));
}

std::optional<BackgroundGradient> read_gradient_fill(const Context& context, const DmlGradientFill& gradient,
                                                     std::string_view prefix, std::string_view name) {
  BackgroundGradient result{{to_degrees(gradient.angle), gradient.scaled, {}}, std::nullopt};
  // Settled for all stops before the loop, since a single stop without alphaMod, or with a
  // different one, makes every stop keep its own.
  const bool shares_alpha = gradient_fill_alpha(gradient).has_value();
  for (const DmlGradientStop& stop : gradient.stops) {
    auto resolved = resolve_with_alpha(context, stop.color, shares_alpha);
    // One stop that cannot be resolved gives up the whole gradient.
    if (!resolved) {
      context.approximate({LossKind::grad_fill_family, prefix}, name);
      return std::nullopt;
    }
    result.stops.push_back(
        {to_percent(stop.position), std::move(resolved->color), resolved->alpha, std::move(resolved->reference)});
  }
  // The sort has to be stable: two stops at one position form a hard edge, and swapping them would
  // exchange its sides.
  std::ranges::stable_sort(result.stops, {}, &GradientStop::position);
  if (gradient.path && contains(gradient_path_kinds, *gradient.path)) {
    result.path = to_gradient_path(*gradient.path, gradient.fill_to_rect);
  } else if (gradient.path) {
    // A path of unknown kind is reported and becomes a linear gradient that runs downwards.
    context.approximate({LossKind::gradient_path_family, prefix}, name);
    result.angle = downward_degrees;
  }
  return result;
}

Result<PictureFill, std::string_view> picture_fill_from_blip(const Context& context, const DmlPictureFill& blip) {
  PictureFill fill;
  fill.media_id = TRY(find_media_part(context, blip));
  if (const auto& tile = blip.tile) {
    const auto flip = from_name<TileFlip>(tile->flip);
    const auto align = from_name<TileAlign>(tile->align);
    if (!flip || !align) return fail("tile");
    fill.tile = PictureTile{tile->tx, tile->ty, to_percent(tile->sx), to_percent(tile->sy), *flip, *align};
  }
  if (blip.duotone) {
    // Duotone colours go through `resolve_scheme_color` whatever resolver the context carries. The
    // change is made to a copy, so the caller's context keeps its own.
    const Context full = context.with_resolver(resolve_scheme_color);
    const ColorResult dark = full.resolve(blip.duotone->front()), light = full.resolve(blip.duotone->back());
    if (!dark || !light) return fail("duotone");
    DuotoneTheme references{full.theme_ref(blip.duotone->front(), *dark), full.theme_ref(blip.duotone->back(), *light)};
    // One reference is enough to store the pair; the other side may be empty.
    if (references[0] || references[1]) fill.duotone_theme = std::move(references);
    fill.duotone = Duotone{*dark, *light};
  }
  fill.stretch = to_crop(blip.stretch);
  fill.crop = to_crop(blip.src_rect);
  if (blip.alpha) fill.alpha = translucency(to_whole_percent(*blip.alpha));
  return fill;
}

// Alphas of 50 and 50 give 50, while 50 and 40 give none, as does a colour without alphaMod or an
// empty list.
std::optional<std::int64_t> shared_fill_alpha(std::span<const Color> colors) {
  std::optional<std::int64_t> shared;
  // Taken by value, because `strip_modifier` changes the colour.
  for (Color color : colors) {
    const auto alpha = color.strip_modifier(fill_alpha_op);
    if (!alpha || (shared && alpha != shared)) return std::nullopt;
    shared = alpha;
  }
  return shared.and_then(translucency);
}

std::optional<std::int64_t> gradient_fill_alpha(const DmlGradientFill& gradient) {
  std::vector<Color> colors;
  for (const DmlGradientStop& stop : gradient.stops) colors.push_back(stop.color);
  return shared_fill_alpha(colors);
}

std::optional<std::int64_t> picture_fill_alpha(const DmlPictureFill& blip) {
  return blip.fill_alpha.and_then([](std::int64_t alpha) { return translucency(to_whole_percent(alpha)); });
}

// Duotone and alpha are not counted, as `picture_fill_from_blip` carries both over.
bool has_unmodelled_effects(const DmlPictureFill& blip) {
  return blip.grayscale || blip.lum || blip.color_change || !blip.dropped.empty();
}

std::optional<Crop> to_crop(const DmlRect& rect) {
  // A rectangle equal to the default one crops nothing and is stored as none.
  if (rect == DmlRect{}) return std::nullopt;
  return Crop{to_fraction(rect.left), to_fraction(rect.top), to_fraction(rect.right), to_fraction(rect.bottom)};
}

GradientPath to_gradient_path(std::string_view kind, const DmlRect& focus) {
  return {std::string(kind), to_percent(focus.left), to_percent(focus.top), to_percent(focus.right),
          to_percent(focus.bottom)};
}

}  // namespace korvelin::drawingml
