// Reads the notes and handout masters and the headers and footers of their pages. Defaults are not stored.
#pragma once

namespace korvelin::pptx {

struct ReadState;

// The deck's notes size is read first.
void read_notes_pages(ReadState& state);

}  // namespace korvelin::pptx
