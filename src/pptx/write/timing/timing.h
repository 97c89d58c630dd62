// A slide's `p:timing`: its animations and the playback of its media. Losses are recorded under the slide's id.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <string>

#include "pptx/write/save_context.h"

namespace korvelin::pptx {

// The shape ids that this save gave to elements and groups, by their ids in the model.
using WrittenShapeIds = std::map<std::string, std::uint32_t, std::less<>>;

// For a new slide part; nothing when the slide has neither animations nor media.
xml::Element timing_markup(SaveContext& context, const Slide& slide, const WrittenShapeIds& written);

// Rebuilds the timing of an existing slide part when what changed in the slide calls for it.
void patch_timing(SaveContext& context, xml::Editor& editor, const Slide& source, const Slide& slide,
                  const WrittenShapeIds& written);

}  // namespace korvelin::pptx
