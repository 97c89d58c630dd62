// Hands each child of a shape tree to the reader of its kind.
#pragma once

#include "model/element/element.h"
#include "pptx/read/part_context.h"
#include "xml/node.h"

namespace korvelin::pptx {

// Appends the element that `shape` gives, or in the place of a group its members.
void read_shape_tree(const PartContext& context, xml::Node shape, Elements& elements);

// Charges the read's budget for the element.
void append_element(const PartContext& context, Element&& element, Elements& elements);

}  // namespace korvelin::pptx
