// The markup that makes a picture the poster of an audio or video clip.
#pragma once

#include <string>
#include <vector>

#include "model/element/media_link.h"
#include "xml/markup.h"

namespace korvelin::pptx {

struct CaptionTrackRelationship {
  std::string id;
  CaptionTrack track;
};

// A clip is related twice: as the file that the standard links to, and as the media of the 2010 extension.
struct MediaRelationships {
  std::string link_id;
  std::string media_id;
  std::vector<CaptionTrackRelationship> captions;
};

bool is_audio(const MediaLink& media);

// The content of the picture's `p:nvPr`.
xml::Markup media_properties_markup(const MediaLink& media, const MediaRelationships& relationships);
// The content of its `p14:media`: trim, fades, bookmarks and captions.
xml::Markup media_extension_markup(const MediaLink& media, const std::vector<CaptionTrackRelationship>& captions);

}  // namespace korvelin::pptx
