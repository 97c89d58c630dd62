// Where a new element goes: its frame on the page, and its place among the elements of a slide.
#pragma once

#include <cstddef>

#include "operations/handler.h"

namespace korvelin {

struct Extent {
  Emu width = 0;
  Emu height = 0;
};

Transform page_frame(const Deck& deck);

// An odd EMU that is left over goes to the right and the bottom.
Transform centered(Extent extent, const Transform& area);

Extent scaled_to_width(Extent extent, Emu width);

// The largest extent of the same proportions that fits the area; and the same, but never enlarged.
Extent scaled_to(Extent extent, const Transform& area);
Extent shrunk_to(Extent extent, const Transform& area);

// An element of the slide with a fresh id and nothing else set.
Element new_element(Document& document, std::size_t slide, const Transform& frame, Element::Content content);

// Puts a new element where another was, whose animations go with it. Answers "element".
Answer replace_element(Document& document, const ElementRef& old, Element element);

}  // namespace korvelin
