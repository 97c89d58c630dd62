// What each entrance, emphasis and exit effect does when it plays.
#pragma once

#include <cstdint>

#include "pptx/vocabulary/animations.h"
#include "pptx/write/timing/behaviors.h"

namespace korvelin::pptx {

// Adds the behaviours of an effect that has a preset, in the direction that the subtype stands for.
void script_effect(Behaviors& behaviors, const AnimationEffect& effect, std::uint32_t subtype, std::uint32_t duration);

}  // namespace korvelin::pptx
