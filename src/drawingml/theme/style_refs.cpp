/*
 * Looks up the theme styles that references select and puts the reference's colour in place of the
 * placeholder. Two families share the lookup: the resolve functions return final colours and say
 * why they fail, while the others return symbolic colours or parsed fills and give none on
 * failure. Callers such as the table style reader use both, the first for the painted colour and
 * the second to remember its theme origin.
 */
#include "drawingml/theme/style_refs.h"

#include <utility>

#include "support/text.h"

namespace korvelin::drawingml {
namespace {

// Fill indexes above this one count into the background fill styles; it and 0 both select no style.
constexpr std::int64_t background_index_base = 1000;

// A style is read again for every shape that selects it. Real ones take a kilobyte or two.
constexpr std::size_t max_style_bytes = 16 * 1024;

// For fills, 0 and 1000 mean that nothing is painted, which is not an error. Line references treat
// just 0 that way.
bool selects_no_fill(const StyleRef& reference) { return reference.idx == 0 || reference.idx == background_index_base; }

bool selects_background(const StyleRef& reference) { return reference.idx > background_index_base; }

// An oversized entry counts as missing.
xml::Node numbered_entry(const std::vector<xml::Node>& list, std::int64_t number) {
  // Numbers count from 1, so 3 selects list[2], and 4 in a list of three gives an empty node. The
  // lower bound is tested first, which keeps the cast below from wrapping; cmp_greater compares
  // the signed number with the unsigned size by value.
  if (number < 1 || std::cmp_greater(number, list.size())) return {};
  const xml::Node entry = list[static_cast<std::size_t>(number - 1)];
  return entry.source().size() <= max_style_bytes ? entry : xml::Node();
}

// Index 2 selects the second fill style, and 1002 the second background fill style.
xml::Node fill_style(const ThemePart& theme, const StyleRef& reference) {
  if (selects_no_fill(reference)) return {};
  if (!selects_background(reference)) return numbered_entry(theme.fill_styles, reference.idx);
  return numbered_entry(theme.background_fill_styles, reference.idx - background_index_base);
}

// Takes the entry by value, so the substitution changes a copy. A placeholder without a reference
// colour to replace it gives none; an entry with a fixed colour needs no reference colour.
std::optional<Color> substitute_style_fill(std::optional<FillColor> entry, const StyleRef& reference) {
  if (!entry || entry->kind != FillKind::color) return std::nullopt;
  if (entry->color.is_placeholder() && !reference.color) return std::nullopt;
  entry->color.substitute_placeholder(reference.color);
  return std::move(entry->color);
}

PaintResult resolve_style_color(const Context& context, const FillColor& entry, const StyleRef& reference) {
  if (entry.kind == FillKind::none) return std::nullopt;
  if (entry.kind == FillKind::other) return fail(LossCode(LossKind::fill_style_family, entry.name));
  // Other kinds have returned by now, so the remaining way to get no colour is a placeholder that
  // the reference gives no colour for.
  const auto color = substitute_style_fill(entry, reference);
  if (!color) return fail(LossCode(LossKind::color_family, "phClr"));
  return TRY(context.resolve(*color));
}

}  // namespace

// The order sets the precedence: an own fill ends the search even when it is empty or fails, and
// the theme is consulted just without one. With three fill styles, index 0 paints nothing, 2 takes
// the second style, and 7 fails with the number 7 in its loss code.
PaintResult resolve_fill_color(const Context& context, const std::optional<FillColor>& own,
                               const std::optional<StyleRef>& reference) {
  if (own) {
    if (own->kind == FillKind::none) return std::nullopt;
    if (own->kind == FillKind::other) return fail(LossCode(LossKind::fill_family, own->name));
    return TRY(context.resolve(own->color));
  }
  if (!reference || selects_no_fill(*reference)) return std::nullopt;
  const xml::Node style = fill_style(*context.theme, *reference);
  if (!style) return fail(LossCode(LossKind::fill_style_family, std::to_string(reference->idx)));
  // An element that does not read as a fill becomes kind `other` under its own name, so the
  // failure names it.
  const FillColor entry = read_fill_element(style).value_or(FillColor{FillKind::other, {}, style.local_name()});
  return resolve_style_color(context, entry, *reference);
}

Result<std::optional<ResolvedLineStyle>, LossCode> resolve_line_ref(const Context& context, const StyleRef& reference) {
  if (reference.idx == 0) return std::nullopt;
  const xml::Node style = numbered_entry(context.theme->line_styles, reference.idx);
  if (!style) return fail(LossCode(LossKind::line_style_family, std::to_string(reference.idx)));
  ResolvedLineStyle line{read_line_element(style), std::nullopt};
  // A line style that states no fill keeps an empty colour and is no failure.
  if (line.fill) line.color = TRY(resolve_style_color(context, *line.fill, reference));
  return line;
}

std::optional<Color> style_fill_color(const ThemePart& theme, const std::optional<FillColor>& own,
                                      const std::optional<StyleRef>& reference) {
  if (own) return own->kind == FillKind::color ? std::optional(own->color) : std::nullopt;
  if (!reference) return std::nullopt;
  return substitute_style_fill(read_fill_element(fill_style(theme, *reference)), *reference);
}

std::optional<Color> line_style_color(const ThemePart& theme, const StyleRef& reference) {
  return substitute_style_fill(find_fill(numbered_entry(theme.line_styles, reference.idx)), reference);
}

std::optional<DmlGradientFill> style_gradient(const ThemePart& theme, const StyleRef& reference) {
  DmlGradientFill gradient = TRY_OPTIONAL(parse_grad_fill(fill_style(theme, reference)));
  for (DmlGradientStop& stop : gradient.stops) stop.color.substitute_placeholder(reference.color);
  return gradient;
}

// Just indexes above 1000 count here; a reference to an ordinary fill style gives none even if
// that style is a gradient.
std::optional<DmlGradientFill> background_gradient_ref(const ThemePart& theme, const StyleRef& reference) {
  return selects_background(reference) ? style_gradient(theme, reference) : std::nullopt;
}

std::optional<DmlPictureFill> background_picture_ref(const ThemePart& theme, const StyleRef& reference) {
  if (!selects_background(reference)) return std::nullopt;
  DmlPictureFill picture = TRY_OPTIONAL(read_picture_fill(fill_style(theme, reference)));
  if (picture.duotone) {
    for (Color& color : *picture.duotone) color.substitute_placeholder(reference.color);
  }
  return picture;
}

// The index is kept as given, without a look at the theme's lists. A colour that fails to resolve
// is left empty, but the index still goes out.
std::optional<ThemeStyleRef> lent_style(const Context& context, const std::optional<StyleRef>& reference) {
  if (!reference || reference->idx == 0) return std::nullopt;
  ThemeStyleRef chosen{.index = reference->idx};
  if (reference->color) {
    const ColorResult color = context.resolve(*reference->color);
    chosen.color = color ? std::optional(*color) : std::nullopt;
    chosen.color_theme = context.theme_ref(reference->color, chosen.color);
  }
  return chosen;
}

xml::Node effect_style(const ThemePart& theme, const StyleRef& reference) {
  return numbered_entry(theme.effect_styles, reference.idx);
}

}  // namespace korvelin::drawingml
