// Where a shape sits: the `xfrm` element, and its mapping out of a group's child space.
#pragma once

#include <cstdint>
#include <optional>

#include "xml/node.h"

namespace korvelin::drawingml {

// In EMU.
struct DmlFrame {
  std::int64_t x = 0;
  std::int64_t y = 0;
  std::int64_t cx = 0;
  std::int64_t cy = 0;

  bool operator==(const DmlFrame&) const = default;
};

struct DmlTransform : DmlFrame {
  std::optional<DmlFrame> child_frame;  // The space that a group's children are placed in.
  double rotation = 0;                  // Degrees, clockwise.
  bool flip_h = false;
  bool flip_v = false;

  // How much a group stretches its child space along each axis.
  double scale_x() const;
  double scale_y() const;
};

// The `xfrm` child, in any namespace; none when one of its numbers is missing.
std::optional<DmlTransform> read_xfrm(xml::Node parent);

// The child's transform in the coordinates that the group itself is placed in.
DmlTransform map_group_child_transform(const DmlTransform& group, const DmlTransform& child);

// Whether the shape lies nearer a quarter turn than upright, so that its width and height exchange roles.
bool rotation_swaps_axes(double degrees);

}  // namespace korvelin::drawingml
