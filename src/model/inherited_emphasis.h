// The bold, italics and capitals that a placeholder's runs show from the levels of the slot that they inherit.
#pragma once

#include "model/inheritance.h"

namespace korvelin {

// Whether text at any of the text's levels inherits other bold, italics or capitals in one slot than in the other.
bool inherits_other_emphasis(const RichText& rich, const ResolvedPlaceholder& was, const ResolvedPlaceholder& now);

// The runs show the bold, italics and capitals that their paragraph's level inherits. What the old slot gave them gives
// way to what the new one gives; what a run states of its own stays. `look` is the element's style in the new slot.
void follow_level_emphasis(RichText& rich, const ResolvedPlaceholder& was, const ResolvedPlaceholder& now,
                           const TextStyle& look);

}  // namespace korvelin
