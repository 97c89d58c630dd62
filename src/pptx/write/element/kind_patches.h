// The patches of what only some kinds of element have. Both elements are of the kind that the function is named for.
#pragma once

#include "pptx/write/slide/site.h"
#include "pptx/write/text/run_lists.h"

namespace korvelin::pptx {

WriteResult<> patch_shape(const ElementSite& site, const InheritedRuns& inherited, const Element& source,
                          const Element& model);
WriteResult<> patch_text_element(const ElementSite& site, const InheritedRuns& inherited, const Element& source,
                                 const Element& model);
WriteResult<> patch_picture(const ElementSite& site, const Element& source, const Element& model);
void patch_table(const ElementSite& site, const Element& source, const Element& model);

}  // namespace korvelin::pptx
