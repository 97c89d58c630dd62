// Reads the path of a motion effect, and the small language it is written in.
#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "model/animation.h"
#include "xml/node.h"

namespace korvelin::pptx {

// Commands with absolute coordinates; none for a text that is no path or has no command.
std::optional<std::vector<PathCommand>> parse_motion_path(std::string_view text);

// From the p:cTn of an effect and the p:animMotion below it.
std::optional<MotionPath> read_motion_path(xml::Node effect, xml::Node motion);

}  // namespace korvelin::pptx
