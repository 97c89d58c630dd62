// The bytes of pictures, sounds and videos as requests carry them: in base64, under a name that only messages use.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "document/document.h"
#include "media/natural_size.h"
#include "media/sniff.h"
#include "operations/params.h"
#include "support/limits.h"

namespace korvelin {

inline constexpr std::size_t largest_inserted_media = 16 * limits::mebibyte;

// Refuses by the length of the text, before anything is decoded. `what` is what the message calls the bytes.
Result<> check_media_size(std::string_view base64, std::size_t most, std::string_view name, std::string_view what);

// `source` says in the message which of the request's texts is at fault.
Result<Bytes> decode_media(std::string_view base64, std::string_view source);

// The type that the bytes have, when they are of the kind that the request takes them for.
Result<media::FileType> picture_type(ByteView bytes, std::string_view name);
Result<media::FileType> playback_type(ByteView bytes, media::PlaybackKind kind, std::string_view name);

struct PictureSource {
  std::string_view name;
  std::string_view data;
};

Result<PictureSource> read_picture_source(const Params& params);

struct StoredPicture {
  std::string media_id;
  media::PictureSize size;
};

Result<StoredPicture> store_picture_media(Document& document, const PictureSource& source);

// An entry of a "media" parameter.
struct MediaItem {
  std::string_view media_id;
  std::string_view data;
};

// A missing or null list is an empty one.
Result<std::vector<Param>> read_media_list(Param list);
Result<MediaItem> read_media_item(Param item);

}  // namespace korvelin
