// The frames, lengths and crops of a request.
#pragma once

#include "drawingml/coordinates.h"
#include "model/geometry.h"
#include "operations/checks/check.h"

namespace korvelin {

using drawingml::highest_coordinate;
using drawingml::lowest_coordinate;

// A whole number of EMU up to `highest_coordinate`, from 0 or from 1.
bool is_length(const json::Value& value);
bool is_positive_length(const json::Value& value);

// A number truncated to whole EMU; 0 for anything else.
Emu to_emu(const json::Value& value);

// An object with a number for each side.
bool is_crop(const json::Value& value);

enum class TransformForm : std::uint8_t {
  box,    // Every member, and an area.
  line,   // Every member, and a width or a height.
  copy,   // Every member; a file may give any element no width, no height or neither.
  patch,  // Any of the members of a box.
};

Checked<> check_transform(const json::Value& transform, TransformForm form);

// Whole numbers within the range. What is not a number is left to `check_transform`.
Checked<> check_transform_coordinates(const json::Value& transform);

// `base` with the members that the patch gives as numbers.
Transform patch_transform(Transform base, const json::Value& patch);

// Both checks, and then the patch.
Checked<Transform> read_transform(const json::Value& transform, TransformForm form, const Transform& base = {});

}  // namespace korvelin
