// The "line" parameter that lays an outline on the letters of a text element.
#pragma once

#include "model/paint/line.h"
#include "operations/params.h"
#include "support/shared.h"

namespace korvelin {

// The members that `line` gives, laid over the current outline or else over the default line. Null, which removes the
// outline, is the caller's to handle.
Result<ShapeLine> parse_outline_line(const SharedOptional<ShapeLine>& current, Param line);

}  // namespace korvelin
