// Patches the children of a source shape's `p:spPr`. The elements are figures: shapes, text elements or pictures.
#pragma once

#include "pptx/write/slide/site.h"

namespace korvelin::pptx {

// Each does nothing while its aspect is the same in both elements.
void patch_geometry(const ElementSite& site, const Element& source, const Element& model);
WriteResult<> patch_fill(const ElementSite& site, const Element& source, const Element& model);
void patch_outline(const ElementSite& site, const Element& source, const Element& model);
void patch_effects(const ElementSite& site, const Element& source, const Element& model);

}  // namespace korvelin::pptx
