// The operations on looks and timing: fills, lines, effects, backgrounds, themes, transitions and animations.
#pragma once

#include "operations/handler.h"

namespace korvelin {

// `Handler` is a function type, so each name declares a free function that takes a Document& and a
// const Params& and returns Result<Answer>. A definition with other parameters would be an
// overload and leave the declared name undefined.
Handler theme_apply, theme_colors, theme_fonts, theme_variant_apply, fonts_replace;
Handler background_apply, slide_set_background;
Handler shape_style;
Handler shape_fill_alpha, shape_line_alpha, shape_geometry;
Handler shape_gradient_fill, shape_gradient_line, shape_picture_fill;
// These change the style of a whole text element; text_gradient_fill also clears the paint of its
// runs.
Handler text_effects, text_outline, text_gradient_fill;
Handler picture_crop, picture_transparency, picture_compress;
Handler slide_background_alpha, slide_background_gradient, slide_background_picture, slide_hide_master_shapes;

Handler transition_set, transition_options, transition_duration, transition_sound, transition_apply_all, slide_advance;
Handler animation_add, animation_remove, animation_reorder;
Handler animation_start, animation_duration, animation_options, animation_trigger;
Handler media_start, media_trim, media_options, media_captions, media_bookmark_add, media_bookmark_remove;

}  // namespace korvelin
