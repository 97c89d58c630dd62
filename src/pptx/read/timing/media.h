// Reads the clip behind a video or audio picture, whose settings are split between the picture and the timing tree.
#pragma once

#include <optional>
#include <string_view>

#include "model/element/media_link.h"
#include "pptx/read/element_index.h"
#include "pptx/read/part_context.h"
#include "xml/node.h"

namespace korvelin::pptx {

// From the p:nvPr of a picture; none for a still picture and for a clip outside the package.
std::optional<MediaLink> read_media_link(const PartContext& context, xml::Node application_properties,
                                         std::string_view name);

// Gives each clip the playback settings of its p:video or p:audio node.
void apply_media_timing(xml::Node timing, ElementIndex& elements);

}  // namespace korvelin::pptx
