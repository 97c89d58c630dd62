// The pictures, sounds and videos that travel with pasted slides and elements.
#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "document/document.h"
#include "media/sniff.h"
#include "operations/params.h"

namespace korvelin {

struct MediaReference {
  std::string_view media_id;
  std::optional<media::PlaybackKind> kind = {};  // Absent for a picture.
};

using MediaReferences = std::vector<MediaReference>;

// What a list of elements in snapshot form refers to, in order. The elements need not have been checked.
MediaReferences spec_media_references(std::span<const json::Value> elements);

// The media of one paste, from the pasted ids to those under which the document holds them.
class PastedMedia {
 public:
  // Checks each item of the "media" parameter against the use that the references make of it, and stores it.
  static Result<PastedMedia> adopt(Document& document, Param list, const MediaReferences& references);

  // Each must be pasted, or have been known to the document before the paste.
  Result<> check_known(const MediaReferences& references) const;

  void rewrite_ids(Element& element) const;
  void rewrite_ids(SharedOptional<PictureFill>& fill) const;

 private:
  void rewrite_id(std::string& media_id) const;

  StringMap<std::string> stored_ids_;
  StringSet already_held_;
};

}  // namespace korvelin
