// The operations on the shape of the deck: slides, sections, layouts, pages, shows and comments.
#pragma once

#include "operations/handler.h"

namespace korvelin {

Handler slide_add, slide_remove, slide_duplicate, slide_reorder, slide_hide, slide_number_start, notes_set;

}  // namespace korvelin
