// Reads a p:pic: an image, or the poster of a video or a sound.
#pragma once

#include <optional>

#include "pptx/read/shapes/shape_source.h"

namespace korvelin::pptx {

std::optional<Element> read_picture(const ShapeSource& source);

}  // namespace korvelin::pptx
