// The operations on looks and timing: fills, lines, effects, backgrounds, themes, transitions and animations.
#pragma once

#include "operations/handler.h"

namespace korvelin {

Handler theme_apply, theme_colors, theme_fonts, theme_variant_apply, fonts_replace;
Handler background_apply, slide_set_background;
Handler shape_style;

}  // namespace korvelin
