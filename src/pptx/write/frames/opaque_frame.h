// Places a chart, diagram, equation or other opaque element that has no shape of its own in the slide part.
#pragma once

#include <cstdint>
#include <string_view>

#include "pptx/write/save_context.h"

namespace korvelin::pptx {

struct FrameSite {
  std::string_view slide_part;
  std::string_view location;  // Of losses.
  std::uint32_t shape_id = 0;
};

// A copy of the source shape that the element descends from, with the parts it needs; else a frame built from the
// model; else nothing, and a loss.
WriteResult<xml::Element> write_opaque_frame(SaveContext& context, const FrameSite& site, const Element& element);

}  // namespace korvelin::pptx
