// Copies the source shape that an opaque element descends from, with the parts that it needs.
#pragma once

#include <optional>

#include "pptx/write/frames/opaque_frame.h"

namespace korvelin::pptx {

struct FrameOrigin {
  const OriginSlide* slide;
  xml::Node shape;
  std::string_view shape_id;
  const Element* element;  // As it was read.
};

// The markup in the source of the element that a copy descends from, or of the element itself; nothing when the source
// has no element of that id.
std::optional<FrameOrigin> find_origin(SlideSite& site, const Element& element);

// Nothing unless the source has an opaque element with the origin's id and the same content.
std::optional<FrameOrigin> find_frame_origin(SlideSite& site, const Element& element);

// Nothing, and a loss, when the shape names a relationship that its slide lacks.
WriteResult<xml::Element> copy_frame(SlideSite& site, std::uint32_t shape_id, const FrameOrigin& origin,
                                     const Element& element);

}  // namespace korvelin::pptx
