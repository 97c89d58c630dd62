// Edits that reach every element of a slide, or every run of an element.
#pragma once

#include "model/page.h"
#include "support/function_ref.h"

namespace korvelin {

// The runs of a shape, of a text element, or of all cells of a table.
void for_each_run(Element& element, FunctionRef<void(TextRun&)> edit);

// Hands `edit` a copy of each element. Those that it leaves as they were stay shared, and so does the slide if all do.
void edit_each_element(Shared<Slide>& slide, FunctionRef<void(Element&)> edit);
// The same for the own shapes of a master or a layout.
void edit_each_element(Elements& elements, FunctionRef<void(Element&)> edit);

}  // namespace korvelin
