/*
 * Reads a shape's placement and carries it from a group's child space into the space the group
 * sits in. The mapping follows the child's centre, which its own rotation and flips leave in
 * place: it scales the centre, mirrors it, turns it about the group's centre and only then derives
 * the corner again.
 */
#include "drawingml/geometry/transform.h"

#include <cmath>
#include <numbers>

#include "drawingml/units.h"
#include "support/result.h"
#include "support/saturating.h"

namespace korvelin::drawingml {
namespace {

std::optional<DmlFrame> read_frame(xml::Node offset, xml::Node extent) {
  const auto x = offset.integer("x"), y = offset.integer("y"), cx = extent.integer("cx"), cy = extent.integer("cy");
  // One missing number discards the whole frame; no coordinate is assumed to be 0.
  if (!x || !y || !cx || !cy) return std::nullopt;
  return DmlFrame{*x, *y, *cx, *cy};
}

double real(std::int64_t emu) { return static_cast<double>(emu); }

double scale(std::int64_t extent, std::int64_t child_extent) {
  // A child space with no extent along an axis cannot be divided by, so that axis keeps its size.
  return child_extent == 0 ? 1 : real(extent) / real(child_extent);
}

// One mirror turns the child's rotation round; two cancel.
double combined_rotation(const DmlTransform& group, const DmlTransform& child) {
  constexpr double tolerance = 1e-9;
  // With a group at 30 degrees flipped on one axis only, a child at 10 ends at 30 - 10 = 20.
  const double sum = wrap_degrees(group.rotation + (group.flip_h == group.flip_v ? child.rotation : -child.rotation));
  return std::abs(sum - 360) < tolerance ? 0 : sum;
}

}  // namespace

double DmlTransform::scale_x() const { return child_frame ? scale(cx, child_frame->cx) : 1; }

double DmlTransform::scale_y() const { return child_frame ? scale(cy, child_frame->cy) : 1; }

std::optional<DmlTransform> read_xfrm(xml::Node parent) {
  const xml::Node xfrm = parent.child_named("xfrm");
  const DmlFrame frame = TRY_OPTIONAL(read_frame(xfrm.child(a::off), xfrm.child(a::ext)));
  DmlTransform transform{frame, std::nullopt, to_degrees(xfrm.integer("rot").value_or(0)), xfrm.is_true("flipH"),
                         xfrm.is_true("flipV")};
  // A lone chOff or chExt is ignored, but when both exist and a number is missing the whole
  // transform is none.
  if (const xml::Node offset = xfrm.child(a::chOff), extent = xfrm.child(a::chExt); offset && extent) {
    transform.child_frame = TRY_OPTIONAL(read_frame(offset, extent));
  }
  return transform;
}

DmlTransform map_group_child_transform(const DmlTransform& group, const DmlTransform& child) {
  if (!group.child_frame) return child;
  const double sx = group.scale_x();
  const double sy = group.scale_y();
  const bool swapped = rotation_swaps_axes(child.rotation);
  // The size is measured before the child's rotation. With sx 2 and sy 1, a child of 100 by 50
  // turned by 90 degrees becomes 100 by 100, since its width runs along the group's y axis.
  const double width = (swapped ? sy : sx) * real(child.cx);
  const double height = (swapped ? sx : sy) * real(child.cy);

  const double group_x = real(group.x) + real(group.cx) / 2;
  const double group_y = real(group.y) + real(group.cy) / 2;
  const double x = real(group.x) + sx * (real(saturating_sub(child.x, group.child_frame->x)) + real(child.cx) / 2);
  const double y = real(group.y) + sy * (real(saturating_sub(child.y, group.child_frame->y)) + real(child.cy) / 2);
  // Mirroring comes before the turn. With the group's centre at 500, a point at 300 moves to 700,
  // so dx is 200.
  const double dx = (group.flip_h ? 2 * group_x - x : x) - group_x;
  const double dy = (group.flip_v ? 2 * group_y - y : y) - group_y;
  const double turn = group.rotation * (std::numbers::pi / 180);
  const double centre_x = group_x + dx * std::cos(turn) - dy * std::sin(turn);
  const double centre_y = group_y + dx * std::sin(turn) + dy * std::cos(turn);

  // The child frame passes through unscaled while the extent changes, so a nested group's own
  // scale then includes the outer stretch.
  return {{round_to<std::int64_t>(centre_x - width / 2), round_to<std::int64_t>(centre_y - height / 2),
           round_to<std::int64_t>(width), round_to<std::int64_t>(height)},
          child.child_frame,
          combined_rotation(group, child),
          child.flip_h != group.flip_h,
          child.flip_v != group.flip_v};
}

bool rotation_swaps_axes(double degrees) {
  const double angle = wrap_degrees(degrees);
  return (angle >= 45 && angle < 135) || (angle >= 225 && angle < 315);
}

}  // namespace korvelin::drawingml
