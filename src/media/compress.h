// Shrinks a PNG picture to the pixels that its place on a slide needs.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>

#include "media/raster.h"
#include "support/bytes.h"

namespace korvelin::media {

struct CompressTarget {
  std::optional<CropShares> crop;
  // The most pixels that the whole picture, hidden parts included, has a use for.
  std::uint32_t max_width = 0;
  std::uint32_t max_height = 0;
};

enum class CroppedParts { keep, discard };

// Of a file, what tells whether it could shrink: the PNG signature and the start of the IHDR chunk, with the size.
inline constexpr std::size_t picture_header_size = 24;

// Whether compress_picture could give anything for a file that begins with `header`; when not, it needs no more of it.
bool may_compress(ByteView header, const CompressTarget& target, CroppedParts cropped_parts);

// A strictly shorter PNG file, or nothing when the picture is better left as it is or cannot be read.
std::optional<Bytes> compress_picture(ByteView file, const CompressTarget& target, CroppedParts cropped_parts);

}  // namespace korvelin::media
