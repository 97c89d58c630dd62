// Reads the frames whose content is carried along rather than edited: charts, diagrams, equations, OLE objects.
#pragma once

#include <optional>

#include "pptx/read/shapes/shape_source.h"

namespace korvelin::pptx {

// The shape is a p:graphicFrame or an mc:AlternateContent.
std::optional<Element> read_graphic_frame(const ShapeSource& source);

}  // namespace korvelin::pptx
