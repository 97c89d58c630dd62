// Tells what a picture, sound or video is from its first bytes; names and declared types are never trusted.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

#include "support/bytes.h"
#include "support/names.h"

namespace korvelin::media {

struct FileType {
  std::string_view content_type;
  std::string_view extension;
  bool operator==(const FileType&) const = default;
};

inline constexpr FileType png_type{"image/png", "png"};
inline constexpr FileType gif_type{"image/gif", "gif"};
inline constexpr FileType jpeg_type{"image/jpeg", "jpeg"};

enum class PlaybackKind : std::uint8_t { video, audio };
constexpr auto names(Tag<PlaybackKind>) {
  using enum PlaybackKind;
  return name_rows<PlaybackKind>({{video, "video"}, {audio, "audio"}});
}

struct MediaFormat {
  PlaybackKind kind;
  FileType type;
};

// Neither side is zero.
struct ImageInfo {
  FileType type;
  std::uint32_t width;
  std::uint32_t height;
};

// MP4 and MOV video; MP3, M4A and WAV sound.
std::optional<MediaFormat> sniff_media(ByteView file);

// PNG, GIF and JPEG.
std::optional<ImageInfo> sniff_image(ByteView file);

}  // namespace korvelin::media
