// The whole markup of an element that has no shape in the source, with the parts and relationships it needs.
#pragma once

#include <cstdint>

#include "pptx/write/slide/site.h"

namespace korvelin::pptx {

// Nothing, and a loss, for an element that cannot be written.
WriteResult<xml::Element> new_element_markup(SlideSite& site, std::uint32_t shape_id, const Element& model);

}  // namespace korvelin::pptx
