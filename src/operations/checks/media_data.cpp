/*
 * Takes base64 media out of a request, refuses what is too large or of an unknown format, and
 * stores pictures in the document. For a picture, `read_picture_source` gives the strings that
 * `store_picture_media` then measures, decodes and identifies. Lists of media are read in two
 * steps, first the list and then each item.
 */
#include "operations/checks/media_data.h"

#include <fmt/format.h>

#include "support/base64.h"

namespace korvelin {
namespace {

constexpr std::string_view media_list_fault = "media must be a list of { mediaId, data }";

}  // namespace

// Works out the decoded size from the text, so data that is too large is refused before it is
// decoded. Exactly `most` bytes are still accepted.
Result<> check_media_size(std::string_view base64, std::size_t most, std::string_view name, std::string_view what) {
  if (base64_decoded_len(base64) <= most) return {};
  return refuse(Code::media_too_large, fmt::format("{}: the {} is larger than {} bytes", name, what, most));
}

Result<Bytes> decode_media(std::string_view base64, std::string_view source) {
  auto bytes = base64_decode(base64);
  if (!bytes) return refuse(Code::invalid_params, fmt::format("{}: {}", source, bytes.error()));
  return *std::move(bytes);
}

// The type comes from the bytes; the name serves only the message.
Result<media::FileType> picture_type(ByteView bytes, std::string_view name) {
  if (const auto image = media::sniff_image(bytes)) return image->type;
  return refuse(Code::picture_format_unknown, fmt::format("{}: not a png, jpeg or gif picture", name));
}

Result<media::FileType> playback_type(ByteView bytes, media::PlaybackKind kind, std::string_view name) {
  // A recognised format of the other kind is refused too, such as a sound where a video is wanted.
  if (const auto format = media::sniff_media(bytes); format && format->kind == kind) return format->type;
  const auto* wanted = kind == media::PlaybackKind::video ? "an mp4 or mov video" : "an mp3, m4a or wav sound";
  return refuse(Code::media_format_unknown, fmt::format("{}: not {}", name, wanted));
}

Result<PictureSource> read_picture_source(const Params& params) {
  const auto name = params["name"].string();
  const auto data = params["data"].string();
  if (!name || !data) return refuse(Code::invalid_params, "name and data must be strings");
  return PictureSource{*name, *data};
}

Result<StoredPicture> store_picture_media(Document& document, const PictureSource& source) {
  TRY(check_media_size(source.data, largest_inserted_media, source.name, "picture"));
  auto bytes = TRY(decode_media(source.data, "data"));
  const auto type = TRY(picture_type(bytes, source.name));
  const auto size = *media::picture_natural_size(bytes);
  // The bytes are moved away here, so the type and the size have to be read before this.
  return StoredPicture{document.intern_media(MediaRole::image, type, std::move(bytes)), size};
}

// A list that is not given counts as empty, but one that is given and is not a list is a fault.
// The items are still unchecked and go through `read_media_item`.
Result<std::vector<Param>> read_media_list(Param list) {
  return list.given() ? list.list().required(media_list_fault) : std::vector<Param>();
}

Result<MediaItem> read_media_item(Param item) {
  const auto media_id = TRY(item["mediaId"].string().required(media_list_fault));
  return MediaItem{media_id, TRY(item["data"].string().required(media_list_fault))};
}

}  // namespace korvelin
