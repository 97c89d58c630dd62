// Writes an element's position, size, rotation and flips into the attributes of its source markup.
#pragma once

#include "pptx/write/slide/site.h"

namespace korvelin::pptx {

// No flips for a kind that has none.
Flips flips_of(const Element& element);
// Whether the element is a placeholder that stands where its layout puts it.
bool inherits_frame(const Element& element);

// Does nothing while the frame is the same and the element stays in its group. The model holds slide coordinates, so
// inside a group they are converted, or reported when that cannot be done exactly.
void patch_transform(const ElementSite& site, const Element& source, const Element& model);

// Sets every transform of a graphic frame, in all its alternatives and previews. False when it has none.
bool patch_frame_xfrms(xml::Editor& editor, xml::Node frame, const Transform& transform, Flips flips);

}  // namespace korvelin::pptx
