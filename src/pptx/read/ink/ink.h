// Places the pen stroke that a p:contentPart refers to.
#pragma once

#include <optional>

#include "pptx/read/shapes/shape_source.h"

namespace korvelin::pptx {

std::optional<Element> read_ink(const ShapeSource& source);

}  // namespace korvelin::pptx
