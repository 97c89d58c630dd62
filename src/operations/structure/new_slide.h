// Making slides that are not yet in the deck: empty ones on a layout, and copies.
#pragma once

#include <string_view>

#include "document/document.h"

namespace korvelin {

// Gives the element its id.
void append_placeholder(Document& document, Slide& slide, Element element);

// With an empty element for each content placeholder of a layout of `deck`.
Slide new_slide(Document& document, const Deck& deck, std::string_view layout_id);

// The slide under fresh ids throughout, fit to stand beside its source. Each new id of an element, group or animation
// notes the old one as its origin.
Slide copy_slide(Document& document, Slide slide);

}  // namespace korvelin
