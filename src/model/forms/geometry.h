// The JSON forms of boxes, points and outlines.
#pragma once

#include "model/forms/vocabulary.h"
#include "model/geometry.h"

namespace korvelin {

// Pairs the members of box, point and outline types with JSON keys, one constexpr overload per
// type, chosen by the empty-looking Tag argument. A row holds a key and a member pointer, so
// renaming a member leaves the JSON alone, while editing the string changes the format.
constexpr auto describe(Tag<Transform>) {
  using T = Transform;
  return record("Transform",
                required("x", &T::x),
                required("y", &T::y),
                required("width", &T::width),
                required("height", &T::height),
                required("rotation", &T::rotation));
}

constexpr auto describe(Tag<Crop>) {
  using T = Crop;
  return record("Crop",
                required("left", &T::left),
                required("top", &T::top),
                required("right", &T::right),
                required("bottom", &T::bottom));
}

constexpr auto describe(Tag<PageSize>) {
  using T = PageSize;
  return record("PageSize", required("width", &T::width), required("height", &T::height));
}

constexpr auto describe(Tag<SlidePoint>) {
  using T = SlidePoint;
  return record("SlidePoint", required("x", &T::x), required("y", &T::y));
}

constexpr auto describe(Tag<PathSpace>) {
  using T = PathSpace;
  return record("PathSpace", required("width", &T::width), required("height", &T::height));
}

constexpr auto describe(Tag<ShapePath>) {
  using T = ShapePath;
  // Both flags are marked omit_true, so here it is true that goes unwritten: an outline with only
  // "d" is one that is filled and stroked.
  return record("ShapePath", required("d", &T::d), omit_true("fill", &T::fill), omit_true("stroke", &T::stroke));
}

constexpr auto describe(Tag<ShapeAdjust>) {
  using T = ShapeAdjust;
  return record("ShapeAdjust", required("name", &T::name), required("formula", &T::formula));
}

}  // namespace korvelin
