// Patches what identifies, describes and locks a source shape.
#pragma once

#include "pptx/write/slide/site.h"

namespace korvelin::pptx {

// The hidden flag, the select lock, the hyperlink and the decorative mark, as far as they differ.
void patch_non_visual(const ElementSite& site, const Element& source, const Element& model);
void patch_alternative_text(const ElementSite& site, const Element& source, const Element& model);
void patch_aspect_lock(const ElementSite& site, const Element& source, const Element& model);

void patch_select_lock(const ElementSite& site, bool locked);

}  // namespace korvelin::pptx
