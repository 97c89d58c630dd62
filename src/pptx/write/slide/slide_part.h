// Writes one slide of the deck into the output package. Losses are recorded under the slide's id.
#pragma once

#include <string>
#include <string_view>

#include "pptx/write/save_context.h"

namespace korvelin::pptx {

struct InheritedFormats;
class LayoutDocuments;

// Patches the part that `source` was read from: only what differs in `slide` is rewritten. `layouts` holds the
// layouts and masters that the slides of the save have read so far.
WriteResult<> write_slide_part(SaveContext& context, const InheritedFormats& inherited, LayoutDocuments& layouts,
                               std::string_view part, const Slide& source, const Slide& slide);

// Creates the part that `context.slide_parts` names for the slide; gives the presentation's relationship to it. A
// duplicate starts from its original's part, and `inherited` is what the reader found for the original's runs.
WriteResult<std::string> write_new_slide_part(SaveContext& context, const InheritedFormats& inherited,
                                              LayoutDocuments& layouts, const Slide& slide);

}  // namespace korvelin::pptx
