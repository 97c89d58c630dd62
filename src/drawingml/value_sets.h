// The closed sets of names that DrawingML attributes take, which the model stores as they are.
#pragma once

#include "support/names.h"

namespace korvelin::drawingml {

// Values of the `prst` attribute of a:pattFill. They are spelled exactly as in the XML, capitals
// included, because the model keeps the same text.
inline constexpr auto pattern_presets =
    name_table("pct5", "pct10", "pct20", "pct25", "pct30", "pct40", "pct50", "pct60", "pct70", "pct75", "pct80",
               "pct90", "horz", "vert", "ltHorz", "ltVert", "dkHorz", "dkVert", "narHorz", "narVert", "dashHorz",
               "dashVert", "cross", "dnDiag", "upDiag", "ltDnDiag", "ltUpDiag", "dkDnDiag", "dkUpDiag", "wdDnDiag",
               "wdUpDiag", "dashDnDiag", "dashUpDiag", "diagCross", "smCheck", "lgCheck", "smGrid", "lgGrid", "dotGrid",
               "smConfetti", "lgConfetti", "horzBrick", "diagBrick", "solidDmnd", "openDmnd", "dotDmnd", "plaid",
               "sphere", "weave", "divot", "shingle", "wave", "trellis", "zigZag");

// Values of the `path` attribute of a gradient's a:path.
inline constexpr auto gradient_path_kinds = name_table("circle", "rect", "shape");
// Values of the `blend` attribute of a:fillOverlay.
inline constexpr auto blend_modes = name_table("over", "mult", "screen", "darken", "lighten");

// Values of the `u` attribute of text properties. The schema's `none` is not in this table, so a
// lookup here does not find it.
inline constexpr auto underline_styles =
    name_table("sng", "dbl", "heavy", "dotted", "dottedHeavy", "dash", "dashHeavy", "dashLong", "dashLongHeavy",
               "dotDash", "dotDashHeavy", "dotDotDash", "dotDotDashHeavy", "wavy", "wavyHeavy", "wavyDbl", "words");

}  // namespace korvelin::drawingml
