// Writes one slide of the deck into the output package. Losses are recorded under the slide's id.
#pragma once

#include <string>
#include <string_view>

#include "pptx/write/save_context.h"

namespace korvelin::pptx {

struct InheritedFormats;

// Patches the part that `source` was read from: only what differs in `slide` is rewritten.
WriteResult<> write_slide_part(SaveContext& context, const InheritedFormats& inherited, std::string_view part,
                               const Slide& source, const Slide& slide);

// Creates the part that `context.slide_parts` names for the slide; gives the presentation's relationship to it. A
// duplicate starts from its original's part, and `inherited` is what the reader found for the original's runs.
WriteResult<std::string> write_new_slide_part(SaveContext& context, const InheritedFormats& inherited,
                                              const Slide& slide);

}  // namespace korvelin::pptx
