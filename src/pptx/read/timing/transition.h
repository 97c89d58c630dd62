// Reads how a slide enters the show and when the show moves on.
#pragma once

#include "model/transition.h"
#include "pptx/read/part_context.h"
#include "xml/node.h"

namespace korvelin::pptx {

// The first p:transition that says more than the defaults. In an mc:AlternateContent that is the one of the Choice.
xml::Node find_transition_element(xml::Node slide);

Transition read_transition(const PartContext& context, xml::Node slide);

}  // namespace korvelin::pptx
