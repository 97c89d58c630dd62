// A slide's `p:timing`: its animations and the playback of its media. Losses are recorded under the slide's id.
#pragma once

#include <cstdint>
#include <set>

#include "pptx/write/save_context.h"

namespace korvelin::pptx {

// For a new slide part; nothing when the slide has neither animations nor media.
xml::Element timing_markup(SaveContext& context, const Slide& slide, const WrittenShapeIds& written);

// Rebuilds the timing of an existing slide part when what changed in the slide calls for it.
void patch_timing(SaveContext& context, xml::Editor& editor, const Slide& source, const Slide& slide,
                  const WrittenShapeIds& written);

// Removes from the timing of the part what aims at the shapes, which are gone from it: the effects that show them, the
// sequences that they trigger and their builds, and so the timing itself where nothing is left for it to play. The
// model holds no animations of layouts and masters, whose timing stays as the file has it otherwise.
void drop_timing_of_shapes(xml::Editor& editor, const std::set<std::uint32_t>& shape_ids);

}  // namespace korvelin::pptx
