// Brings the shape tree of a source slide in line with the model, leaving every untouched shape byte for byte.
#pragma once

#include "pptx/write/slide/site.h"
#include "pptx/write/timing/timing.h"

namespace korvelin::pptx {

struct InheritedFormats;

// Gives the shape ids of the elements and groups that got new markup.
WriteResult<WrittenShapeIds> write_shape_tree(SlideSite& site, xml::Editor& editor, const InheritedFormats& inherited,
                                              const Slide& source);

}  // namespace korvelin::pptx
