// The pictures, sounds and videos that live only in the opened package. The media id of one is its part name.
#pragma once

#include <string>
#include <string_view>

#include "opc/package.h"
#include "session/executor.h"

namespace korvelin {

struct MediaPart {
  std::string content_type;
  opc::Blob data;
};

// The error says why the part is missing or is no picture, sound or video.
Result<MediaPart, std::string> read_media_part(const opc::Package& package, std::string_view name);

// These look in the package for what the document's own store lacks.
SessionHandler serve_media_get, serve_media_size;

// For the document, which reads a picture of the package only when it is asked to compress it.
SourcePictures source_pictures_of(opc::Package package);

// With a package, its pictures take the place of any "media" that the host sends.
SessionHandler serve_picture_compress;

// Before an operation that needs to know how long a clip of the package lasts, tells the document.
void measure_package_media(Session& session, std::string_view operation, const Params& params);

}  // namespace korvelin
