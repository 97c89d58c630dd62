// Reads a graphic frame that holds a table.
#pragma once

#include <optional>

#include "pptx/read/shapes/shape_source.h"

namespace korvelin::pptx {

// The table is rectangular, its merges stay inside it, and its grid adds up to its frame.
std::optional<Element> read_table_frame(const ShapeSource& source);

}  // namespace korvelin::pptx
