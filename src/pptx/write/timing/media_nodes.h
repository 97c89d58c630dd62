// The time nodes that carry the playback options of a slide's videos and sounds.
#pragma once

#include <cstdint>

#include "model/element/media_link.h"
#include "pptx/write/timing/behaviors.h"
#include "xml/document.h"

namespace korvelin::pptx {

struct MediaTimingNode {
  std::uint32_t shape_id = 0;
  const MediaLink* link = nullptr;  // Null leaves the options of a source node as they are.
  xml::Node source;                 // Nothing for a clip that has no node yet.
};

// Whether a time node would say the same for both.
bool same_playback_options(const MediaLink& a, const MediaLink& b);

xml::Element new_media_node(const MediaLink& link, std::uint32_t shape_id, TimeNodeIds& ids);

// A copy of source markup whose time nodes take ids of this tree.
xml::Element renumbered_copy(const xml::Document& part, xml::Node source, TimeNodeIds& ids);

// The source node, renumbered and with the link's options.
xml::Element kept_media_node(const xml::Document& slide, const MediaTimingNode& node, TimeNodeIds& ids);

}  // namespace korvelin::pptx
