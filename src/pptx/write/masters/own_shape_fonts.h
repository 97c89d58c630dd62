// The typefaces that the own shapes of masters and layouts take from the presentation's default text style.
#pragma once

#include "pptx/write/save_context.h"
#include "xml/node.h"

namespace korvelin::pptx {

// Replacing a font changes the default text style but not the masters and layouts, whose own text shapes take their
// typeface from that style too: where it no longer names what they showed, their own list styles name that.
// `source_style` is the source's `p:defaultTextStyle`.
WriteResult<> keep_own_shape_fonts(SaveContext& context, xml::Node source_style);

}  // namespace korvelin::pptx
