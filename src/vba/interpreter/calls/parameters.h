// Fills a new frame from the arguments of its call.
#pragma once

#include <span>

#include "vba/interpreter/state/frame.h"

namespace korvelin::vba {

// Takes the values, but for those of a ParamArray, and gives the locals their initial values. The count is not
// checked: a required parameter that is left out starts like a local, and surplus values are ignored.
Fallible<void> bind_parameters(Frame& frame, std::span<Variant> values);

}  // namespace korvelin::vba
