// How large a picture is when nothing scales it.
#pragma once

#include <cstdint>
#include <optional>

#include "support/bytes.h"

namespace korvelin::media {

// All four are positive; `width` and `height` are in EMU.
struct PictureSize {
  std::int64_t pixel_width;
  std::int64_t pixel_height;
  std::int64_t width;
  std::int64_t height;
  bool operator==(const PictureSize&) const = default;
};

// Never none for a picture that `sniff_image` knows; reads BMP, EMF and placeable WMF as well.
std::optional<PictureSize> picture_natural_size(ByteView file);

}  // namespace korvelin::media
