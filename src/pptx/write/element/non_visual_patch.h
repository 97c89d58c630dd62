// Patches what identifies, describes and locks a source shape.
#pragma once

#include <span>

#include "pptx/vocabulary/member_bindings.h"
#include "pptx/write/slide/site.h"

namespace korvelin::pptx {

// The bound members that `stage` patches, as far as they differ; with the first stage the click action too.
void patch_non_visual(const ElementSite& site, const Element& source, const Element& model, PatchStage stage);

// The locks of a group, each set when all its members have it, as far as that lock of any of them changed. The members
// are in the same order in both.
void patch_group_locks(const ElementSite& site, std::span<const Element* const> sources,
                       std::span<const Element* const> models);

}  // namespace korvelin::pptx
