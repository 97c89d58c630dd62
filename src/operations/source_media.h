// The pictures, sounds and videos that live only in the package that the deck was opened from. The media id of one is
// its part name.
#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <string_view>

#include "document/document.h"
#include "opc/package.h"
#include "operations/params.h"
#include "support/limits.h"

namespace korvelin {

// The most that a package or a media part may weigh, coming in or going out.
inline constexpr std::size_t max_payload_bytes = 64 * limits::mebibyte;

struct MediaPart {
  std::string content_type;
  opc::Blob data;
};

// The error says why the part is missing or is no picture, sound or video.
Result<MediaPart, std::string> read_media_part(const opc::Package& package, std::string_view name);

// For the document, which reads a picture of the package only when it is asked to compress it. The package is shared
// with the document rather than copied, which would copy its list of parts.
SourcePictures source_pictures_of(std::shared_ptr<const OpenedPackage> source);

// Tells the document how long the clip of the element that "slideId" and "elementId" name lasts, when the clip is a
// part of the package whose length it does not know yet.
void measure_source_clip(Document& document, const Params& params);

}  // namespace korvelin
