// Places a chart, diagram, equation or other opaque element that has no shape of its own in the slide part.
#pragma once

#include <cstdint>

#include "pptx/write/slide/site.h"

namespace korvelin::pptx {

// A copy of the source shape that the element descends from, with the parts it needs; else a frame built from the
// model; else nothing, and a loss.
WriteResult<xml::Element> write_opaque_frame(SlideSite& site, std::uint32_t shape_id, const Element& element);

}  // namespace korvelin::pptx
