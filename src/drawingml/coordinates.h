// The range of DrawingML's coordinates.
#pragma once

#include <algorithm>

#include "model/geometry.h"

namespace korvelin::drawingml {

inline constexpr Emu lowest_coordinate = -27'273'042'329'600;
inline constexpr Emu highest_coordinate = 27'273'042'316'900;

// Values beyond a limit become that limit. The range is not symmetrical: its upper end is 12,700
// EMU nearer zero.
constexpr Emu stored_coordinate(Emu value) { return std::clamp(value, lowest_coordinate, highest_coordinate); }

}  // namespace korvelin::drawingml
