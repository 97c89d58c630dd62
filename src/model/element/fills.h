// A shape or a text element shows one kind of fill at a time.
#pragma once

#include "model/element/element.h"

namespace korvelin {

// The colour, gradient, picture and pattern of a shape or a text element. Its opacity and theme reference stay.
inline void remove_fills(Element& element) {
  auto& shape = *element.as<TextShape>();
  shape.fill.reset();
  shape.gradient.reset();
  shape.picture_fill.reset();
  if (auto* patterned = element.as<ShapeElement>()) patterned->pattern_fill.reset();
}

}  // namespace korvelin
