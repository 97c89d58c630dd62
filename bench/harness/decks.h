// The generated decks that opening, editing and saving are measured on. Each is made once.
#pragma once

#include <cstddef>

#include "support/bytes.h"

namespace korvelin::bench {

// Each slide has a title (shape 2), five bullets (shape 3) and eight labelled rounded rectangles (shapes 4 to 11).
const Bytes& talk(std::size_t slide_count = 500);

// 50 such slides, each with its own picture of a megabyte that does not compress.
const Bytes& album();

}  // namespace korvelin::bench
