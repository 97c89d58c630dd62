// Changes to the list of slides, which the sections and custom shows follow.
#pragma once

#include <cstddef>
#include <vector>

#include "operations/handler.h"

namespace korvelin {

// Where new slides go: behind the slide that `after` names, or last when it is missing.
Result<std::size_t> insertion_index(const Document& document, Param after);

// A position in a list of `count` items.
Result<std::size_t> read_index(Param index, std::size_t count);

// The slides join the section of the slide before them. Answers "slideIds".
Answer insert_slides(Document& document, std::size_t index, const std::vector<Shared<Slide>>& slides);

}  // namespace korvelin
