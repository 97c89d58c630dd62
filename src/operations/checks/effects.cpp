/*
 * Checks the effects of a request or a snapshot and writes a checked patch into a `ShapeEffects`.
 * Both checking entry points end in `check_effects_values`, which walks the `effect_kinds` table
 * and runs the check of each effect that is given; these checks are mostly lists of member rules.
 * `apply_effects_patch` walks the same table to replace effects. It reports no faults, so a patch
 * has to pass `check_effect_names` before it is applied.
 */
#include "operations/checks/effects.h"

#include <fmt/format.h>

#include <algorithm>
#include <limits>
#include <vector>

#include "drawingml/units.h"
#include "drawingml/value_sets.h"
#include "model/json.h"
#include "operations/checks/paint.h"
#include "support/saturating.h"

namespace korvelin {
namespace {

using json::Value;

// Serves both as the excluded upper bound of a direction and as the modulus that wraps a rounded
// one.
constexpr std::int64_t full_turn = 360;
constexpr std::int64_t shadow_preset_count = 20;

// A file stores lengths, and percentages in thousandths, in 32 bits.
constexpr std::int64_t longest_length = std::numeric_limits<std::int32_t>::max();
// The division rounds down, so the largest scale still fits in 32 bits once it is multiplied back
// into file units.
constexpr std::int64_t largest_scale = longest_length / drawingml::units_per_percent;

// One member that an effect must have. `requirement` ends the sentence "<effect>.<key> must be
// ...", so it is worded to follow "must be".
struct MemberRule {
  std::string_view key;
  ValueTest test;
  std::string_view requirement;
};

constexpr MemberRule percentage(std::string_view key) { return {key, is_percentage, "a percentage from 0 to 100"}; }

// Zero is allowed. The lambda captures nothing, which lets it convert to the plain function
// pointer of a `ValueTest`.
constexpr MemberRule length(std::string_view key) {
  return {key, [](const Value& value) { return is_integer_in(value, 0, longest_length); }, "a whole non-negative EMU"};
}

constexpr MemberRule color{"color", is_color, "a #RRGGBB colour or a theme colour slot"};
constexpr MemberRule shadow_kind{"kind", [](const Value& value) { return is_one_of(value, names_of<ShadowKind>); },
                                 "one of outer, inner, preset"};
constexpr MemberRule shadow_preset{"preset",
                                   [](const Value& value) { return is_integer_in(value, 1, shadow_preset_count); },
                                   "a whole number from 1 to 20"};
// The range test includes both ends, so the full turn is excluded by hand: 0 and 359.5 pass, 360
// does not.
constexpr MemberRule shadow_direction{
    "direction", [](const Value& value) { return is_number_in(value, 0, full_turn) && value.as_f64() != full_turn; },
    "degrees from 0 to 360 (exclusive)"};
constexpr MemberRule reflection_direction{
    "direction", [](const Value& value) { return contains(std::array{0, 90, 180, 270}, value.as_i64()); },
    "one of 0, 90, 180, 270"};

using MemberRules = std::vector<MemberRule>;

// The theme colour that an effect's colour came from, which a snapshot names beside it.
constexpr MemberRule color_theme{"colorTheme", is_theme_color_ref,
                                 "a theme colour slot and whole modifiers of { op, value }"};

// Stops at the first rule that fails, so the order of the rules decides which fault is told. A
// missing member reads as null and fails its rule.
Checked<> check_member_values(std::string_view name, const Value& effect, const MemberRules& rules) {
  for (const auto& [key, test, requirement] : rules) {
    if (!test(effect[key])) return fail(fmt::format("{}.{} must be {}", name, key, requirement));
  }
  return {};
}

// The effect must have a member for each rule and for each of `other_keys`, and no more.
Checked<> check_members(std::string_view name, const Value& effect, const MemberRules& rules,
                        std::span<const std::string_view> other_keys = {}) {
  std::vector<std::string_view> keys;
  for (const auto& rule : rules) keys.push_back(rule.key);
  keys.insert(keys.end(), other_keys.begin(), other_keys.end());
  // Once every member is known to be a listed key, an equal count means that none is missing.
  // `has_only` also makes sure that this is an object before its size is read.
  if (!has_only(effect, keys) || effect.as_object()->size() != keys.size()) {
    return fail(fmt::format("{} must name exactly {}", name, listed(keys)));
  }
  return check_member_values(name, effect, rules);
}

// The rules are put together from what the shadow holds: an optional member gets a rule only when
// it is there, because `check_members` demands every member it has a rule for.
Checked<> check_shadow(std::string_view name, const Value& shadow) {
  const auto kind = Param(shadow["kind"]).named<ShadowKind>();
  MemberRules rules{shadow_kind, color, percentage("alpha"), length("blur"), length("distance"), shadow_direction};
  // Placed right after `kind`, so that the message lists the keys in that order. An unknown kind
  // adds nothing here and fails the `shadow_kind` rule later.
  if (kind == ShadowKind::preset) rules.insert(rules.begin() + 1, shadow_preset);
  if (shadow.find(color_theme.key)) rules.push_back(color_theme);
  std::vector<std::string_view> scales{"scaleX", "scaleY"};
  // Either scale may be given without the other. The ones that remain are passed as further keys,
  // so they are accepted as members there and their values are checked below.
  std::erase_if(scales, [&](std::string_view key) { return !shadow.find(key); });
  TRY(check_members(name, shadow, rules, scales));

  // Comes after `check_members`, which has already established that blur is an integer.
  TRY(require(kind != ShadowKind::preset || shadow["blur"].as_i64() == 0, "shadow.blur of a preset shadow must be 0"));
  for (const auto key : scales) {
    TRY(require(kind == ShadowKind::outer, "shadow scale (scaleX, scaleY) belongs to an outer shadow only"));
    // Negative scales are allowed, unlike lengths.
    if (!is_integer_in(shadow[key], -largest_scale, largest_scale)) {
      return fail(fmt::format("shadow.{0} must be a whole percentage from -{1} to {1}", key, largest_scale));
    }
  }
  return {};
}

Checked<> check_reflection(std::string_view name, const Value& reflection) {
  MemberRules rules{percentage("alpha"), percentage("size"), length("blur"), length("distance")};
  // The direction of a reflection may be left out, and is held to the four quarter turns when it
  // is given.
  if (reflection.find("direction")) rules.push_back(reflection_direction);
  return check_members(name, reflection, rules);
}

Checked<> check_glow(std::string_view name, const Value& glow) {
  MemberRules rules{color, percentage("alpha"), length("radius")};
  if (glow.find(color_theme.key)) rules.push_back(color_theme);
  return check_members(name, glow, rules);
}

Checked<> check_soft_edges(std::string_view name, const Value& edges) {
  return check_members(name, edges, {length("radius")});
}

Checked<> check_fill_overlay(std::string_view name, const Value& overlay) {
  if (!is_one_of(overlay["blend"], drawingml::blend_modes)) {
    return fail("fillOverlay.blend must be one of " + listed(drawingml::blend_modes));
  }
  // An overlay takes either a gradient or a single colour. One with both matches neither exact set
  // of members and is refused below.
  if (has_exactly(overlay, {"blend", "gradient"}))
    return check_gradient_field(overlay, "gradient", GradientForm::linear);
  const bool themed = overlay.find(color_theme.key);
  TRY(require(themed ? has_exactly(overlay, {"blend", "color", "alpha", "colorTheme"})
                     : has_exactly(overlay, {"blend", "color", "alpha"}),
              "fillOverlay must name blend and either color and alpha, or a gradient"));
  MemberRules rules{color, percentage("alpha")};
  if (themed) rules.push_back(color_theme);
  // The set of members is settled above, so only the values are left to check.
  return check_member_values(name, overlay, rules);
}

// A request may give percentages and directions with a fraction, which the model does not hold.
Value with_whole_numbers(Value effect) {
  // Null when the effect is null. The loop then finds no numbers and never uses the pointer.
  auto* members = effect.as_object();
  for (const std::string_view key : {"alpha", "size", "direction"}) {
    // A direction of 359.6 rounds to 360 and wraps to 0, which keeps it below a full turn.
    // Percentages end at 100, so the remainder leaves them as they are.
    if (const auto number = effect[key].as_f64()) (*members)[key] = round_to(*number) % full_turn;
  }
  return effect;
}

// A request gives colours as they are, which follow no theme.
template <auto member>
void replace_effect(ShapeEffects& effects, const Value& value) {
  const auto whole = with_whole_numbers(value);
  auto& effect = effects.*member;
  // Overwrites the whole effect, so nothing of the old one is merged in. A null value reads as no
  // effect and clears the member.
  effect = json::read_leniently<typename std::decay_t<decltype(effect)>::value_type>(&whole);
  // Compiled only for effects that have this member, which lets one template serve every row of
  // `effect_kinds`.
  if constexpr (requires { effect->color_theme; }) {
    if (effect) effect->color_theme.reset();
  }
  if constexpr (requires { effect->gradient; }) {
    if (effect && effect->gradient) {
      for (GradientStop& stop : effect->gradient->stops) stop.color_theme.reset();
    }
  }
}

// Ties the name of an effect in a request to its check and to the function that stores it.
struct EffectKind {
  std::string_view name;
  Checked<> (*check)(std::string_view name, const Value& effect);
  void (*replace)(ShapeEffects& effects, const Value& effect);
};

// Checking, applying and the list of names in messages all follow this table, so a new row reaches
// all three. Its order is also the order in which faults are found.
constexpr EffectKind effect_kinds[] = {
    {"shadow", check_shadow, replace_effect<&ShapeEffects::shadow>},
    {"reflection", check_reflection, replace_effect<&ShapeEffects::reflection>},
    {"glow", check_glow, replace_effect<&ShapeEffects::glow>},
    {"softEdges", check_soft_edges, replace_effect<&ShapeEffects::soft_edges>},
    {"fillOverlay", check_fill_overlay, replace_effect<&ShapeEffects::fill_overlay>},
};

// What a null effect means: a patch removes the effect with it, while a snapshot must not contain
// one.
enum class NullEffect : std::uint8_t { refused, removes };

// Expects an object, which both callers make sure of, since `as_object` is dereferenced without a
// test.
Checked<> check_effects_values(const Value& effects, NullEffect null_effect) {
  std::vector<std::string_view> names;
  for (const auto& kind : effect_kinds) names.push_back(kind.name);
  if (effects.as_object()->empty() || !has_only(effects, names))
    return fail("effects names no effect: " + listed(names));
  for (const auto& kind : effect_kinds) {
    const auto* effect = effects.find(kind.name);
    // When null is refused, it falls through to the object test below and is reported there.
    if (!effect || (effect->is_null() && null_effect == NullEffect::removes)) continue;
    if (!effect->is_object()) return fail(fmt::format("{} must be an object", kind.name));
    TRY(kind.check(kind.name, *effect));
  }
  return {};
}

}  // namespace

Checked<> check_effect_names(const Value& effects) {
  if (effects.is_null()) return {};
  TRY(require(effects.is_object(), "effects must be an object or null"));
  return check_effects_values(effects, NullEffect::removes);
}

Checked<> read_snapshot_effects(const Value& effects) {
  TRY(require(effects.is_object(), "effects must be an object"));
  // Tested here to give a snapshot its own message; an empty object would otherwise get the one
  // about naming no effect.
  TRY(require(!effects.as_object()->empty(), "effects of a snapshot must carry at least one effect"));
  return check_effects_values(effects, NullEffect::refused);
}

// Effects that the patch does not name stay as they are. With a shadow and a glow, a patch of {
// shadow: null } leaves the glow; with only a shadow, nothing is left and the result is none.
std::optional<ShapeEffects> apply_effects_patch(ShapeEffects current, const Value& patch) {
  for (const auto& kind : effect_kinds) {
    if (const auto* effect = patch.find(kind.name)) kind.replace(current, *effect);
  }
  // A null patch names no effect, so the loop changes nothing, and this line is what drops them
  // all.
  if (patch.is_null() || current.empty()) return std::nullopt;
  return current;
}

}  // namespace korvelin
