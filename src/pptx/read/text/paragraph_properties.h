// Reads what an a:pPr, or a level of a list style, states. Nothing is inherited here.
#pragma once

#include <optional>

#include "model/text/paragraph.h"
#include "xml/node.h"

namespace korvelin::pptx {

// All but the alignment. A margin or an indent is kept only where it is not the standard one.
ParagraphFormat read_paragraph_properties(xml::Node properties);

std::optional<ParagraphAlign> read_paragraph_align(xml::Node properties);

}  // namespace korvelin::pptx
