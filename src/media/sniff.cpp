/*
 * Recognises media by signatures at fixed offsets and reads the dimensions of images without
 * decoding them. PNG and GIF keep their size at a known place, while a JPEG has to be walked
 * segment by segment up to its frame header. Anything unrecognised, cut short or with a zero side
 * yields an empty optional.
 */
#include "media/sniff.h"

#include "media/png_format.h"
#include "support/result.h"

namespace korvelin::media {
namespace {

constexpr std::uint8_t marker_prefix = 0xFF;
constexpr std::uint8_t end_of_image = 0xD9;
constexpr std::uint8_t start_of_scan = 0xDA;

std::optional<ImageInfo> sized(FileType type, std::optional<std::uint32_t> width, std::optional<std::uint32_t> height) {
  // Covers absent and zero sides alike, so the dereferences below are valid and an ImageInfo made
  // here has no zero side.
  if (width.value_or(0) == 0 || height.value_or(0) == 0) return std::nullopt;
  return ImageInfo{type, *width, *height};
}

bool has_no_segment(std::uint8_t marker) { return marker == 0x01 || (marker >= 0xD0 && marker <= 0xD8); }

// The three gaps in the range are the Huffman table, a reserved code and the arithmetic conditioning table.
bool is_frame_header(std::uint8_t marker) {
  return marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 && marker != 0xCC;
}

std::optional<ImageInfo> sniff_jpeg(ByteView file) {
  // Starts after the two opening bytes. Each round begins on a marker prefix; the inner loop also
  // skips repeated prefixes, leaving `at` on the marker code.
  for (std::uint64_t at = 2; read_be<std::uint8_t>(file, at) == marker_prefix; ++at) {
    while (read_be<std::uint8_t>(file, at) == marker_prefix) ++at;
    const auto marker = TRY_OPTIONAL(read_be<std::uint8_t>(file, at));
    if (has_no_segment(marker)) continue;
    // The frame header precedes the scan data, so there is nothing to find beyond this point.
    if (marker == end_of_image || marker == start_of_scan) break;
    if (is_frame_header(marker)) {
      // After the marker come a two-byte length and one byte of sample precision, then the height
      // and only then the width.
      return sized(jpeg_type, read_be<std::uint16_t>(file, at + 6), read_be<std::uint16_t>(file, at + 4));
    }
    const auto length = TRY_OPTIONAL(read_be<std::uint16_t>(file, at + 1));
    if (length < 2) break;
    // The length counts its own two bytes, so this lands on the segment's last byte and the loop's
    // increment on the next prefix. With the marker code at 3 and a length of 16, the next round
    // starts at 20.
    at += length;
  }
  return std::nullopt;
}

bool starts_with_mpeg_frame(ByteView file) {
  constexpr std::uint16_t frame_sync = 0xFFE0;
  // True when the top eleven bits are all set: FF FB passes, while the FF D8 that opens a JPEG
  // does not. Fewer than two bytes count as 0.
  return read_be<std::uint16_t>(file, 0).value_or(0) >= frame_sync;
}

}  // namespace

std::optional<MediaFormat> sniff_media(ByteView file) {
  using enum PlaybackKind;
  // The brand follows the "ftyp" tag. Brands not listed below are reported as MP4 video.
  if (const auto brand = slice(file, 8, 4); brand && has_tag(file, 4, "ftyp")) {
    if (brand == "M4A " || brand == "M4B ") return MediaFormat{audio, {"audio/mp4", "m4a"}};
    if (brand == "qt  ") return MediaFormat{video, {"video/quicktime", "mov"}};
    return MediaFormat{video, {"video/mp4", "mp4"}};
  }
  if (has_tag(file, 0, "RIFF") && has_tag(file, 8, "WAVE")) return MediaFormat{audio, {"audio/wav", "wav"}};
  if (has_tag(file, 0, "ID3") || starts_with_mpeg_frame(file)) return MediaFormat{audio, {"audio/mpeg", "mp3"}};
  return std::nullopt;
}

std::optional<ImageInfo> sniff_image(ByteView file) {
  if (has_tag(file, 0, png::signature) && has_tag(file, 12, "IHDR")) {
    return sized(png_type, read_be<std::uint32_t>(file, 16), read_be<std::uint32_t>(file, 20));
  }
  if (has_tag(file, 0, "GIF87a") || has_tag(file, 0, "GIF89a")) {
    // GIF stores its numbers with the low byte first, unlike PNG and JPEG.
    return sized(gif_type, read_le<std::uint16_t>(file, 6), read_le<std::uint16_t>(file, 8));
  }
  if (has_tag(file, 0, "\xFF\xD8")) return sniff_jpeg(file);
  return std::nullopt;
}

}  // namespace korvelin::media
