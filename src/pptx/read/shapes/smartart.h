// Reads the drawing that the last editor of a SmartArt diagram left beside its data.
#pragma once

#include "pptx/read/shapes/shape_source.h"

namespace korvelin::pptx {

// The shapes keep the drawing's own coordinates.
Elements read_smartart_shapes(const ShapeSource& frame);

}  // namespace korvelin::pptx
