// Reads the slide masters with their themes and layouts.
#pragma once

#include "pptx/read/read_error.h"

namespace korvelin::pptx {

struct ReadState;

// Fills in the deck's masters, layouts and themes, and the records that slides inherit from.
ReadResult<> read_masters(ReadState& state);

// Takes from their marks the slots of layouts that a built-in theme built which hold no colour, once the slides, which
// show the colour that they inherit, have been read.
void read_plain_slots(ReadState& state);

}  // namespace korvelin::pptx
