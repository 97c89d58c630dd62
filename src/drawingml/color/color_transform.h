// Colour arithmetic: DrawingML's colour transforms and the colour spaces they work in.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "model/paint/color.h"
#include "support/loss.h"
#include "support/result.h"

namespace korvelin::drawingml {

// A "#RRGGBB" text, or the loss code that says why there is none.
using ColorResult = Result<std::string, LossCode>;

std::string_view without_number_signs(std::string_view color);

// Fails with "color-rgb" for a text that is no hexadecimal colour, and with "color-" and its name for a transform that
// does not act on the channels. Alpha is one of those: callers take it off first.
ColorResult apply_color_modifiers(std::string_view hex, std::span<const ColorOp> modifiers);

// Whether DrawingML has a colour transform of that name, the alpha ones included.
bool is_color_transform(std::string_view name);

// The hue is in 60000ths of a degree, everything else in thousandths of a percent.
std::string hsl_color_hex(std::int64_t hue, std::int64_t saturation, std::int64_t lightness);
std::string scrgb_color_hex(std::int64_t red, std::int64_t green, std::int64_t blue);

// The colour of a CSS keyword in any letter case, or of its DrawingML short form such as "dkBlue".
std::optional<std::string> preset_color_hex(std::string_view name);

}  // namespace korvelin::drawingml
