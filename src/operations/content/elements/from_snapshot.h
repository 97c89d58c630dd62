// Makes an element of this deck from the snapshot of one from any deck.
#pragma once

#include "json/value.h"
#include "model/deck.h"

namespace korvelin {

// The snapshot must have passed `check_element_spec` and `validate_snapshot_element`; a member that still does not
// read is left empty. What tied the element to its slide is dropped: its id, group, placeholder role and text body.
// `slide` is the one it lands on, whose theme gives the colours that a slot names.
Element element_from_snapshot(const Deck& deck, const Slide& slide, const json::Value& snapshot);

InkElement ink_from_snapshot(const json::Value& snapshot);

}  // namespace korvelin
