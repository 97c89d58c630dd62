// The slides as the presentation part lists them, in the source and after the save.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>

#include "pptx/read/slide_list.h"
#include "pptx/write/save_context.h"

namespace korvelin::pptx {

// What the save made of one slide of the deck.
struct SlideOutcome {
  const Slide* slide = nullptr;
  const Slide* source = nullptr;  // Null for a slide that is new to the package.
  std::size_t entry = 0;          // The source slide's entry.
  std::string part;
  std::string relationship_id;  // From the presentation part.
  std::uint64_t package_id = 0;
};

// A kept slide keeps its id. A new one gets the id that its own stands for when that is free, so that it reads back
// under the same name, and otherwise one above all others.
void assign_slide_ids(std::span<const SlideEntry> entries, std::span<SlideOutcome> outcomes);

// Rewrites `p:sldIdLst` when the slides or their order changed, and drops the relationships of those that left.
WriteResult<> write_slide_list(SaveContext& context, xml::Editor& editor, std::span<const SlideEntry> entries,
                               std::span<const SlideOutcome> outcomes);

}  // namespace korvelin::pptx
