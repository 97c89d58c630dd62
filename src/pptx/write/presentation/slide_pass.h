// Goes through the deck's slides: leaves the unchanged ones alone, and has the others rewritten or created.
#pragma once

#include <span>
#include <vector>

#include "pptx/read/presentation.h"
#include "pptx/write/presentation/slide_list.h"

namespace korvelin::pptx {

// One outcome for each slide, in deck order.
WriteResult<std::vector<SlideOutcome>> write_slides(SaveContext& context, const InheritedFormats& inherited,
                                                    std::span<const SlideEntry> entries);

}  // namespace korvelin::pptx
