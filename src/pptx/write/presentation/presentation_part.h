// The presentation part: sizes, the lists of slides and page masters, sections and custom shows.
#pragma once

#include <span>

#include "pptx/write/presentation/slide_list.h"

namespace korvelin::pptx {

// The nearest size that a file can state: each side from 1 to 56 inches.
PageSize storable_slide_size(PageSize size);

// `source_markup` is the part as the source has it, already parsed.
WriteResult<> write_presentation_part(SaveContext& context, const xml::Document& source_markup,
                                      std::span<const SlideEntry> entries, std::span<const SlideOutcome> outcomes);

}  // namespace korvelin::pptx
