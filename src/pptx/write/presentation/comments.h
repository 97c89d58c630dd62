// Comments, written as modern comment parts with the part that lists their authors.
#pragma once

#include <span>

#include "pptx/write/presentation/slide_list.h"

namespace korvelin::pptx {

// Replaces the comment parts of the slides whose comments changed; the others keep theirs.
WriteResult<> write_comments(SaveContext& context, std::span<const SlideOutcome> outcomes);

}  // namespace korvelin::pptx
