/*
 * Turns the frame in a request into a Transform, refusing one that is malformed. read_transform
 * checks form first, then whole numbers and range, and patches last, because patch_transform
 * refuses nothing: it skips what is not a number. One table drives both the range check and the
 * copying of the four EMU members, while rotation is handled apart from it.
 */
#include "operations/checks/transform.h"

#include <fmt/format.h>

#include "support/saturating.h"

namespace korvelin {
namespace {

using json::Value;

struct Coordinate {
  std::string_view key;
  Emu Transform::* member;
};

constexpr Coordinate coordinates[] = {
    {"x", &Transform::x}, {"y", &Transform::y}, {"width", &Transform::width}, {"height", &Transform::height}};

}  // namespace

bool is_length(const Value& value) { return is_whole_number(value) && is_number_in(value, 0, highest_coordinate); }
bool is_positive_length(const Value& value) { return is_length(value) && to_emu(value) > 0; }

Emu to_emu(const Value& value) { return saturating_cast<Emu>(value.as_f64().value_or(0)); }

bool is_crop(const Value& value) { return all_members(value, {"left", "top", "right", "bottom"}, is_number); }

Checked<> check_transform(const Value& transform, TransformForm form) {
  TRY(require(transform.is_object(), "transform must be an object"));
  // With width 0 and height 5 a line passes the loop; 0 by 0 passes it too and is refused only by
  // the last test.
  const bool may_be_flat = form == TransformForm::line || form == TransformForm::copy;
  for (const std::string_view key : {"x", "y", "width", "height", "rotation"}) {
    const auto* member = transform.find(key);
    if (!member && form == TransformForm::patch) continue;
    if (!member) return fail(fmt::format("transform.{} is missing", key));
    const auto number = member->as_f64();
    if (!number) return fail(fmt::format("transform.{} must be a finite number", key));
    if (key == "width" || key == "height") {
      TRY(require(may_be_flat ? *number >= 0 : *number > 0, "width and height must be positive"));
    }
  }
  // An absent member reads as an empty optional, which differs from 0, so a patch with neither
  // width nor height passes.
  return require(form == TransformForm::copy || transform["width"].as_f64() != 0 || transform["height"].as_f64() != 0,
                 "a line needs a width or a height");
}

Checked<> check_transform_coordinates(const Value& transform) {
  for (const auto& coordinate : coordinates) {
    const auto& value = transform[coordinate.key];
    if (!value.is_number()) continue;
    if (!is_whole_number(value)) return fail(fmt::format("transform.{} must be a whole number of EMU", coordinate.key));
    if (!is_number_in(value, lowest_coordinate, highest_coordinate)) {
      return fail(fmt::format("transform.{} is outside the EMU range", coordinate.key));
    }
  }
  return {};
}

// Works on its own copy of the base: {"x": 5} changes x and keeps the other members, rotation
// included.
Transform patch_transform(Transform base, const Value& patch) {
  for (const auto& [key, member] : coordinates) {
    if (patch[key].is_number()) base.*member = to_emu(patch[key]);
  }
  base.rotation = patch["rotation"].as_f64().value_or(base.rotation);
  return base;
}

Checked<Transform> read_transform(const Value& transform, TransformForm form, const Transform& base) {
  TRY(check_transform(transform, form));
  TRY(check_transform_coordinates(transform));
  return patch_transform(base, transform);
}

}  // namespace korvelin
