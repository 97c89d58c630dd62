// The "line" parameter that lays an outline on the letters of a text element.
#pragma once

#include <optional>

#include "model/paint/line.h"
#include "operations/params.h"

namespace korvelin {

// The members that `line` gives, laid over the current outline or else over the default line. Null, which removes the
// outline, is the caller's to handle.
Result<ShapeLine> parse_outline_line(const std::optional<ShapeLine>& current, Param line);

}  // namespace korvelin
