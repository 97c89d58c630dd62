// Decks with the faults of files found in the field, built by hand: for tests, and for the first inputs of fuzzers.
#pragma once

#include "support/bytes.h"

namespace korvelin::test {

// A master whose relationship to its second layout is broken open and holds the relationship to its theme, followed
// by one to a theme that the package lacks and another to its first layout. The presentation lists the master three
// times.
Bytes tangled_master_deck();

// A master that repeats the id of its layout's relationship on one that holds a stray element, and relates its theme
// part a second time under a type that ends as a layout's does.
Bytes theme_as_layout_deck();

// A presentation whose slide list names its master's part, on which a picture names the relationship of the master's
// theme. The presentation's relationship to that part has an empty type.
Bytes master_as_slide_deck();

// A slide with two pictures that name the relationships of its layout and of its notes, which say "Said".
Bytes pictures_of_page_relationships_deck();

}  // namespace korvelin::test
