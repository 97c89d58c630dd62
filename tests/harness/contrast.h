// How far text stands out from the ground behind it, as the accessibility guidelines for the web measure it.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "json/value.h"

namespace korvelin::test {

// Of "#RRGGBB", from 0 for black to 1 for white.
double relative_luminance(std::string_view color);

// From 1, for two colours alike, to 21, for black and white, whichever of the two is lighter.
double contrast_ratio(std::string_view a, std::string_view b);

// The plain colour that a slide of the snapshot stands on, its own or that of its layout or master, through the
// mapping in force on the slide; none where that ground is a gradient or a picture.
std::optional<std::string> slide_ground(const json::Value& deck, const json::Value& slide);

}  // namespace korvelin::test
