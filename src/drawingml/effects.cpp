/*
 * Settles whose effects a shape shows, its own or those of the theme style, and walks that list
 * with an `EffectReader`, which picks a method by element name. Effects with a single colour get
 * it through `color_of`, which fills in the placeholder, takes the alpha off and resolves the
 * rest. What the model cannot hold is reported to the context; depending on the case, the effect
 * is then dropped or kept in a simpler form.
 */
#include "drawingml/effects.h"

#include "drawingml/lines.h"
#include "drawingml/theme/style_refs.h"
#include "drawingml/units.h"
#include "drawingml/value_sets.h"
#include "support/number_text.h"
#include "support/text.h"

namespace korvelin::drawingml {
namespace {

constexpr std::int64_t preset_shadow_count = 20;

// The alpha is in whole percent, 100 where the colour states none. The reference is set only for
// an element's own effects.
struct EffectColor {
  std::string color;
  std::int64_t alpha;
  std::optional<ThemeColorRef> reference;
};

// A missing attribute counts as 0.
Emu length(xml::Node effect, const char* name) { return effect.integer(name).value_or(0); }

bool is_skewed(xml::Node effect) { return length(effect, "kx") != 0 || length(effect, "ky") != 0; }

std::int64_t shadow_direction(xml::Node shadow) {
  // The wrap comes after the rounding, because 359.6 degrees rounds to 360, a full turn that has
  // yet to be wrapped.
  return round_to(wrap_degrees(std::round(to_degrees(shadow.integer("dir").value_or(0)))));
}

// The model holds a reflection that is the shape's mirror image across its left, right or top edge by its direction.
std::optional<std::int64_t> sideways_reflection_direction(xml::Node reflection) {
  const std::int64_t direction = reflection.integer("dir").value_or(0);
  // An absent `fadeDir` is unequal to any number, so it has to be stated even where the direction
  // is 0.
  if (is_skewed(reflection) || reflection.integer("fadeDir") != direction) return std::nullopt;
  const std::int64_t sx = reflection.percentage("sx").value_or(hundred_percent);
  const std::int64_t sy = reflection.percentage("sy").value_or(hundred_percent);
  // The default, bottom alignment, matches none of the cases below, so a reflection without `algn`
  // never counts as sideways.
  const std::string_view align = reflection.attribute("algn").value_or("b");
  const bool mirrors_x = sx == -hundred_percent && sy == hundred_percent;
  const bool mirrors_y = sx == hundred_percent && sy == -hundred_percent;
  if (direction == 0 && mirrors_x && align.ends_with('r')) return 0;
  // Angles are compared in 60000ths of a degree, here 10800000, but returned in whole degrees.
  if (direction == 180 * units_per_degree && mirrors_x && contains(name_table("l", "tl", "bl"), align)) return 180;
  if (direction == 270 * units_per_degree && mirrors_y && align.starts_with('t')) return 270;
  return std::nullopt;
}

// Holds the context and the placeholder colour by reference and the name as a view, so it must not
// outlive them. `read_effects` keeps one for a single list.
class EffectReader {
 public:
  EffectReader(const Context& context, EffectSource source, const std::optional<Color>& reference,
               std::string_view name)
      : context_(context), source_(source), reference_(reference), name_(name) {}

  // An effect that cannot be read leaves an earlier one of its family in place.
  void read(xml::Node effect, ShapeEffects& effects) const {
    // The three shadow elements share one member, so the last one that can be read wins.
    const auto keep = [](auto& member, auto value) {
      if (value) member = std::move(value);
    };
    const std::string_view kind = effect.local_name();
    if (kind == "outerShdw") return keep(effects.shadow, shadow(effect, ShadowKind::outer));
    if (kind == "innerShdw") return keep(effects.shadow, shadow(effect, ShadowKind::inner));
    if (kind == "prstShdw") return keep(effects.shadow, preset_shadow(effect));
    if (kind == "glow") return keep(effects.glow, glow(effect));
    if (kind == "softEdge") return keep(effects.soft_edges, std::optional(ShapeSoftEdges{length(effect, "rad")}));
    if (kind == "reflection") return keep(effects.reflection, reflection(effect));
    if (kind == "fillOverlay") return keep(effects.fill_overlay, fill_overlay(effect));
    report();
  }

 private:
  // Returns `nullopt` so that a method with any optional result can report and give up in one
  // statement.
  std::nullopt_t report(LossKind kind = LossKind::effects) const {
    context_.approximate(kind, name_);
    return std::nullopt;
  }

  std::optional<EffectColor> color_of(xml::Node effect) const {
    Color color = TRY_OPTIONAL(read_first_color(effect));
    // The placeholder is replaced before the alpha is stripped, so that an alpha arriving with the
    // substitute is taken off too; left in, it would make the resolution fail.
    color.substitute_placeholder(reference_);
    const std::int64_t alpha = color.strip_alpha().value_or(100);
    ColorResult resolved = context_.resolve(color);
    if (!resolved) return report(LossKind::effect_color);
    // This has to come before the colour text is moved out on the next line, since `theme_ref`
    // compares against it.
    auto reference = source_ == EffectSource::own ? context_.theme_ref(color, *resolved) : std::nullopt;
    return EffectColor{std::move(*resolved), alpha, std::move(reference)};
  }

  std::optional<ShapeGlow> glow(xml::Node effect) const {
    EffectColor color = TRY_OPTIONAL(color_of(effect));
    return ShapeGlow{color.color, color.alpha, length(effect, "rad"), std::move(color.reference)};
  }

  // Reporting here loses only the scale or its precision, never the shadow. An inner shadow gets
  // no scale at all, a fractional one such as 102.5% is reported and stored in whole percent, and
  // exactly 100% is stored as none.
  std::optional<std::int64_t> shadow_scale(std::optional<std::int64_t> stored, ShadowKind kind) const {
    if (!stored) return std::nullopt;
    if (kind == ShadowKind::inner) return report();
    if (*stored % units_per_percent != 0) report();
    return *stored == hundred_percent ? std::nullopt : std::optional(to_whole_percent(*stored));
  }

  // Adds what outer, inner and preset shadows have in common. Without a usable colour the whole
  // shadow is dropped.
  std::optional<ShapeShadow> cast_shadow(xml::Node effect, ShapeShadow shadow) const {
    EffectColor color = TRY_OPTIONAL(color_of(effect));
    shadow.color = std::move(color.color);
    shadow.alpha = color.alpha;
    shadow.color_theme = std::move(color.reference);
    shadow.distance = length(effect, "dist");
    shadow.direction = shadow_direction(effect);
    return shadow;
  }

  std::optional<ShapeShadow> shadow(xml::Node effect, ShadowKind kind) const {
    ShapeShadow shadow;
    shadow.kind = kind;
    shadow.blur = length(effect, "blurRad");
    shadow.scale_x = shadow_scale(effect.percentage("sx"), kind);
    shadow.scale_y = shadow_scale(effect.percentage("sy"), kind);
    // The skew is lost, but the shadow is kept.
    if (is_skewed(effect)) report();
    return cast_shadow(effect, std::move(shadow));
  }

  std::optional<ShapeShadow> preset_shadow(xml::Node effect) const {
    ShapeShadow shadow;
    shadow.kind = ShadowKind::preset;
    shadow.preset =
        parse_integer<std::int64_t>(strip_prefix(effect.attribute("prst").value_or(""), "shdw").value_or(""));
    // "shdw13" gives preset 13. A number outside 1 to 20 drops the effect.
    if (shadow.preset < 1 || shadow.preset > preset_shadow_count) return report();
    return cast_shadow(effect, std::move(shadow));
  }

  std::optional<ShapeReflection> reflection(xml::Node effect) const {
    const bool is_below =
        effect.integer("dir") == downward_degrees * units_per_degree && effect.percentage("sy") == -hundred_percent;
    // No direction stands for the reflection below the shape, so a missing one means failure only
    // when `is_below` is false.
    const auto direction = is_below ? std::nullopt : sideways_reflection_direction(effect);
    if (!is_below && !direction) return report();
    const auto percent = [&](const char* name) {
      return to_whole_percent(effect.percentage(name).value_or(hundred_percent));
    };
    return ShapeReflection{percent("stA"), percent("endPos"), length(effect, "blurRad"), length(effect, "dist"),
                           direction};
  }

  std::optional<FillOverlay> fill_overlay(xml::Node effect) const {
    const std::string blend(effect.attribute("blend").value_or(""));
    if (!contains(blend_modes, blend)) return report();
    const xml::Node fill = effect.first_child();
    if (fill.is(a::gradFill)) {
      if (auto gradient = read_line_gradient(context_, effect, "fill", name_)) {
        if (source_ == EffectSource::style) {
          // The gradient reader is not told the source, so the references it sets are cleared
          // here. For a solid fill `color_of` leaves them out by itself.
          for (GradientStop& stop : gradient->stops) stop.color_theme.reset();
        }
        return FillOverlay{blend, std::nullopt, std::nullopt, std::move(gradient)};
      }
    } else if (fill.is(a::solidFill)) {
      if (auto color = color_of(fill))
        return FillOverlay{blend, color->color, color->alpha, std::nullopt, std::move(color->reference)};
    }
    // Reached by other kinds of fill and by those that failed above. A solid fill whose colour
    // does not resolve has already been reported by `color_of` under another kind.
    return report();
  }

  const Context& context_;
  EffectSource source_;
  const std::optional<Color>& reference_;
  std::string_view name_;
};

}  // namespace

std::optional<ShapeEffects> read_shape_effects(const Context& context, const ShapeLook& look) {
  // Read before the check below, because this call also reports the shape's own 3D properties.
  auto own = read_effects(context, look.properties, EffectSource::own, std::nullopt, look.name);
  // A stated list replaces the style's even when it is empty. The elements are tested, not `own`,
  // which is none for an empty list too.
  if (look.properties.child(a::effectLst) || look.properties.child(a::effectDag)) return own;
  const StyleRef reference = TRY_OPTIONAL(read_style_ref(look.style.child(a::effectRef)));
  // An index below 1 refers to no style.
  if (reference.idx < 1) return std::nullopt;
  const xml::Node style = effect_style(*context.theme, reference);
  if (!style) context.approximate(LossKind::effects, look.name);
  // `read_effects` looks for 3D properties only under `spPr`, so those of a style are reported
  // here.
  if (has_3d_properties(style)) context.approximate(LossKind::shape_3d, look.name);
  return read_effects(context, style, EffectSource::style, reference.color, look.name);
}

std::optional<ShapeEffects> read_effects(const Context& context, xml::Node parent, EffectSource source,
                                         const std::optional<Color>& reference, std::string_view name) {
  // An effect graph is only reported; the loop below reads nothing but the effect list.
  if (parent.child(a::effectDag)) context.approximate(LossKind::effects, name);
  if (parent.local_name() == "spPr" && has_3d_properties(parent)) context.approximate(LossKind::shape_3d, name);
  const EffectReader reader(context, source, reference, name);
  ShapeEffects effects;
  for (const xml::Node effect : parent.child(a::effectLst).children()) reader.read(effect, effects);
  if (effects.empty()) return std::nullopt;
  return effects;
}

bool has_3d_properties(xml::Node parent) { return parent.child(a::scene3d) || parent.child(a::sp3d); }

}  // namespace korvelin::drawingml
