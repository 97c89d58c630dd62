// Brings one source shape in line with its element, by one small patch for each aspect that differs.
#pragma once

#include "pptx/write/slide/site.h"
#include "pptx/write/text/run_lists.h"

namespace korvelin::pptx {

// `source` is the element as it was read from the shape. What cannot be written is recorded as a loss.
WriteResult<> write_element(const ElementSite& site, const InheritedRuns& inherited, Element source,
                            const Element& model);

}  // namespace korvelin::pptx
