// Reads the slide masters with their themes and layouts.
#pragma once

#include "pptx/read/read_error.h"

namespace korvelin::pptx {

struct ReadState;

// Fills in the deck's masters, layouts and themes, and the records that slides inherit from.
ReadResult<> read_masters(ReadState& state);

}  // namespace korvelin::pptx
