/*
 * Computes frames in whole EMU and puts finished elements on a slide. Callers usually size an
 * extent first, with shrunk_to or scaled_to, and then pass it to centered for a position. The
 * scaling divides by a side of the extent, so both sides must be above zero.
 */
#include "operations/content/placement.h"

#include <algorithm>

#include "support/saturating.h"

namespace korvelin {
namespace {

Emu centered_start(Emu start, Emu room, Emu length) {
  return saturating_add(start, mul_div(saturating_sub(room, length), 1, 2, Rounding::down));
}

// At least 1, so that a very thin extent does not vanish: 10000 by 1 scaled to width 100 would
// otherwise get height 0.
Emu scaled_side(Emu side, Emu numerator, Emu denominator) {
  return std::max<Emu>(mul_div(side, numerator, denominator, Rounding::half_up), 1);
}

}  // namespace

Transform page_frame(const Deck& deck) { return {0, 0, deck.page_size.width, deck.page_size.height}; }

Transform centered(Extent extent, const Transform& area) {
  return {centered_start(area.x, area.width, extent.width), centered_start(area.y, area.height, extent.height),
          extent.width, extent.height};
}

Extent scaled_to_width(Extent extent, Emu width) { return {width, scaled_side(extent.height, width, extent.width)}; }

Extent scaled_to(Extent extent, const Transform& area) {
  // Compares the width at full area height. For 400 by 300 in 200 by 100 it is 133, below 200, so
  // the height decides and the result is 133 by 100. Rounding down keeps the later half-up
  // rounding from exceeding the area.
  const bool is_taller = mul_div(extent.width, area.height, extent.height, Rounding::down) < area.width;
  if (is_taller) return {scaled_side(extent.width, area.height, extent.height), area.height};
  return scaled_to_width(extent, area.width);
}

Extent shrunk_to(Extent extent, const Transform& area) {
  return extent.width <= area.width && extent.height <= area.height ? extent : scaled_to(extent, area);
}

Element new_element(Document& document, std::size_t slide, const Transform& frame, Element::Content content) {
  Element element;
  element.id = document.new_element_id(document.slide(slide).id);
  element.transform = frame;
  element.content = std::move(content);
  return element;
}

Answer replace_element(Document& document, const ElementRef& old, Element element) {
  const Shared<Element> replacement(std::move(element));
  edit_slide(document, old.slide, [&](Slide& slide) {
    // The same index keeps the stacking order. The animations are pruned afterwards, once the old
    // element has left the slide.
    slide.elements[old.index] = replacement;
    retain_animations(slide);
  });
  return Answer("element", replacement);
}

}  // namespace korvelin
