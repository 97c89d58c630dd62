// Reads a slide and the parts that hang off it.
#pragma once

#include "pptx/read/pages/comments.h"
#include "pptx/read/read_error.h"
#include "pptx/read/slide_list.h"

namespace korvelin::pptx {

// Appends it to the deck, whose masters and layouts are read.
ReadResult<> read_slide(ReadState& state, const SlideEntry& entry, const CommentAuthors& authors);

}  // namespace korvelin::pptx
