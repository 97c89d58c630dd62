// The relationships that a slide's markup refers to.
#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "pptx/write/markup/media.h"
#include "pptx/write/slide/site.h"

namespace korvelin::pptx {

// Gives every link of the slide that needs a relationship one that the part has, or a new one.
WriteResult<> relate_hyperlinks(SlideSite& site);

// The slide without its links to slides that the deck no longer has, for a writer that leaves the rest of its part as
// it was; none when it has no such link.
std::optional<Slide> without_links_to_gone_slides(const SaveContext& context, const Slide& slide);

// Records the links of the slide to slides that the deck no longer has, which no relationship can keep, where the
// slide's writer has not.
void report_links_to_gone_slides(SaveContext& context, const Slide& slide);

// Leaves out, with a loss, a track whose part the package lacks.
WriteResult<std::vector<CaptionTrackRelationship>> caption_track_relationships(const SlideSite& site,
                                                                               const MediaLink& media,
                                                                               std::string_view element_id);

// Removes the relationships that the source markup referred to and the rewritten text no longer does, but for those
// that the part holds by their type, such as its layout's. The parts that they led to go at the end of the save,
// unless something else reaches them.
WriteResult<> remove_unreferenced_relationships(const SlideSite& site, xml::Node source_root,
                                                std::string_view rewritten);

}  // namespace korvelin::pptx
