// Where the schemas place a child among its siblings, for DrawingML and PresentationML parents.
#pragma once

#include <optional>

#include "xml/node.h"

namespace korvelin::xml {

struct Slot {
  int rank = 0;          // Children stand in order of rank.
  bool repeats = false;  // Otherwise the names of this rank exclude each other.
};

std::optional<Slot> slot_of(Name parent, Name child);

// Whether `existing` must go when `wanted` is set: the same name, or another choice for a slot that holds one child.
bool is_alternative(Name parent, Name existing, Name wanted);

// Whether `existing` has to follow `wanted`. An extension list follows even what the schemas do not know.
bool comes_after(Name parent, Name existing, Name wanted);

// A child's name; for `mc:AlternateContent`, that of the first element in it that has a slot in `parent`.
Name ordering_name(Name parent, Node child);

}  // namespace korvelin::xml
