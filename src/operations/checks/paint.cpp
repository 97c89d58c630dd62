/*
 * Judges the paint in a request, and reads some of it into model types. The checks of fills, lines
 * and gradients in snapshot form look at the JSON alone and answer with a fault. The readers of a
 * gradient parameter and of a pattern first read the JSON leniently into a struct, then test its
 * domain and clear its theme colours. patch_line expects a spec that parse_line_spec has passed,
 * since it skips what it cannot read and reports nothing.
 */
#include "operations/checks/paint.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>

#include "drawingml/units.h"
#include "drawingml/value_sets.h"
#include "model/forms/element.h"
#include "model/forms/paint.h"
#include "model/json.h"
#include "operations/checks/form_member.h"
#include "operations/checks/value_domains.h"
#include "support/text.h"

namespace korvelin {
namespace {

using json::Value;

constexpr std::string_view gradient_fault =
    "gradient must be null or { angle, scaled, stops: [{ position, color }, …] } with two stops at least";

std::string pattern_fault() {
  return concat(
      {key_of<&ShapeElement::pattern_fill>,
       " must be null or { preset, foreground, background, foregroundAlpha?, backgroundAlpha? } with a preset "
       "from ST_PresetPatternVal, colours as fill takes them and whole percents 0…100"});
}

// The reader takes a null alpha for an absent one. The array form needs a null in the place of an alpha that it leaves
// out before one that it gives, but an object has no such place.
bool gives_null_alpha(const Value& pattern) {
  constexpr std::array alphas{form_member<&PatternFill::foreground_alpha>(),
                              form_member<&PatternFill::background_alpha>()};
  return pattern.is_object() && std::ranges::any_of(alphas, [&](const FormMember& alpha) {
           const Value* value = find_member(pattern, alpha);
           // An absent alpha passes and a null one does not: { …, foregroundAlpha: null } is
           // refused, while the array form with a null in that place is let through by the
           // is_object test.
           return value && value->is_null();
         });
}

// Read first, since a stop may be given as the array of its members.
bool is_gradient_stop(const Value& stop) {
  const auto read = json::read_leniently<GradientStop>(&stop);
  return read && in_domain(*read);
}

bool is_gradient_path(const Value& path) {
  return has_exactly(path, {"kind", "left", "top", "right", "bottom"}) &&
         is_one_of(path["kind"], drawingml::gradient_path_kinds) &&
         all_members(path, {"left", "top", "right", "bottom"}, is_number);
}

// One stop is enough here, while parse_gradient_param asks for two. The angle is dereferenced only
// after is_number has held, so the order of these tests matters.
bool is_gradient(const Value& gradient, GradientForm form) {
  const auto* path = gradient.find("path");
  return gradient["angle"].is_number() && drawingml::is_storable_angle(*gradient["angle"].as_f64()) &&
         gradient["scaled"].is_bool() && is_non_empty_list_of(gradient["stops"], is_gradient_stop) &&
         (!path || (form == GradientForm::linear_or_path && is_gradient_path(*path)));
}

}  // namespace

Checked<> check_fill(const Value& fill) { return require(is_color_value(fill), fill_fault); }

bool is_theme_color_ref(const Value& value) {
  const auto reference = json::read_leniently<ThemeColorRef>(&value);
  return reference && in_domain(*reference);
}

// A missing key passes, but a null under the key is refused, as it has no angle.
Checked<> check_gradient_field(const Value& holder, std::string_view key, GradientForm form) {
  const auto* gradient = holder.find(key);
  if (!gradient || is_gradient(*gradient, form)) return {};
  return fail(fmt::format("{} must name angle, scaled and stops of {{ position, color, alpha? }}", key));
}

Checked<std::optional<BackgroundGradient>> parse_gradient_param(const Value* value) {
  if (value && value->is_null()) return std::nullopt;
  auto gradient = json::read_leniently<BackgroundGradient>(value);
  TRY(require(gradient && value->is_object() && gradient->stops.size() >= 2, gradient_fault));
  const auto& stops = gradient->stops;
  // Must come before the range test, which looks at the first and last stops only and so covers
  // the others just when they are in order. Positions 0, 40, 100 pass both, 30, 10 fail here, and
  // two stops at the same position are in order.
  TRY(require(std::ranges::is_sorted(stops, {}, &GradientStop::position), "gradient stops must go by position"));
  TRY(require(stops.front().position >= 0 && stops.back().position <= 100,
              "gradient stop positions are percents 0…100"));
  // Tested last, so that faults of order and range get their own messages before the general one.
  TRY(require(in_domain(*gradient), gradient_fault));
  // A request gives colours as they are, which follow no theme.
  for (GradientStop& stop : gradient->stops) stop.color_theme.reset();
  return gradient;
}

Checked<std::optional<PatternFill>> read_pattern_fill(const Value& value) {
  if (value.is_null()) return std::nullopt;
  auto pattern = json::read_leniently<PatternFill>(&value);
  TRY(require(pattern && in_domain(*pattern) && !gives_null_alpha(value), pattern_fault()));
  pattern->foreground_theme.reset();
  pattern->background_theme.reset();
  return pattern;
}

Checked<> read_pattern_fill_key(const Value& spec) {
  const auto* value = spec.find(key_of<&ShapeElement::pattern_fill>);
  // value_or turns a fault into the same empty optional that null gives, so both are refused and
  // only a pattern that was read passes.
  return require(!value || read_pattern_fill(*value).value_or(std::nullopt), pattern_fault());
}

bool is_line_width(const Value& value) { return is_integer_in(value, 1, max_line_width); }

bool is_line_end(const Value& value) {
  return has_exactly(value, {"kind", "width", "length"}) && is_one_of(value["kind"], names_of<LineEndKind>) &&
         is_one_of(value["width"], names_of<LineEndSize>) && is_one_of(value["length"], names_of<LineEndSize>);
}

Checked<> parse_line_spec(const Value& line) {
  TRY(require(line.is_object(), "line must be an object"));
  // An empty object is refused, as it would change nothing.
  TRY(require(!line.as_object()->empty() && has_only(line, name_table("color", "width", "dash")),
              "line must name color, width or dash"));
  // Needs no test for presence: an absent colour reads as null, which is an allowed value.
  TRY(require(is_color_value(line["color"]), "line.color must be a #RRGGBB colour, a theme colour slot or null"));
  if (!absent_or(line, "width", is_line_width)) {
    return fail(fmt::format("line.width must be a whole number of EMU from 1 to {}", max_line_width));
  }
  if (line.find("dash") && !is_one_of(line["dash"], outline_dash_names)) {
    return fail("line.dash must be one of " + listed(outline_dash_names));
  }
  return {};
}

// Members that the patch leaves out keep their value from the base. A null colour is present but
// no string, so it clears the colour: { color: null } removes it, and { width: 9525 } leaves it
// alone.
ShapeLine patch_line(const std::optional<ShapeLine>& base, const Value& patch) {
  auto line = base.value_or(default_line());
  if (const auto* color = patch.find("color")) line.color = color->as_string();
  if (const auto width = patch["width"].as_i64()) line.width = *width;
  if (const auto dash = patch["dash"].as_string().and_then(from_name<LineDash>)) line.dash = *dash;
  return line;
}

}  // namespace korvelin
