/*
 * Decides from the first bytes of a picture whether shrinking could help, then decodes, crops,
 * scales and encodes it again. A failure at any step, or a result that is no shorter, ends in
 * nothing, so the caller keeps the file it has.
 */
#include "media/compress.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "media/png.h"
#include "media/sniff.h"

namespace korvelin::media {
namespace {

std::uint32_t visible_pixels(std::uint32_t pixels, double visible_share) {
  if (visible_share <= 0) return pixels;
  return static_cast<std::uint32_t>(std::max(std::round(visible_share * pixels), 1.0));
}

RasterResult<Bytes> resample(ByteView file, CompressTarget target, CroppedParts cropped_parts) {
  auto raster = TRY(decode_png(file));
  if (target.crop && cropped_parts == CroppedParts::discard) {
    raster = TRY(crop_fractions(raster, *target.crop));
    // The limits are for the whole picture, so they shrink with the part that is left: a limit of
    // 1000 with half the width visible becomes 500.
    target.max_width = visible_pixels(target.max_width, target.crop->visible_width());
    target.max_height = visible_pixels(target.max_height, target.crop->visible_height());
  }
  if (raster.width() > target.max_width || raster.height() > target.max_height) {
    // Each side has its own limit and is not enlarged: 800 by 300 within 400 by 400 becomes 400 by
    // 300.
    raster = TRY(downscale_nearest(raster, std::min(raster.width(), target.max_width),
                                   std::min(raster.height(), target.max_height)));
  }
  return encode_png(raster);
}

}  // namespace

// Only PNG is resampled, and a picture with the pixels that it needs stays as it is unless parts of it go.
bool may_compress(ByteView header, const CompressTarget& target, CroppedParts cropped_parts) {
  // Cutting to the header size gives a whole file the same answer as its header alone.
  const auto image = sniff_image(header.substr(0, picture_header_size));
  if (!image || image->type != png_type) return false;
  const bool fits = image->width <= target.max_width && image->height <= target.max_height;
  return !fits || cropped_parts == CroppedParts::discard;
}

std::optional<Bytes> compress_picture(ByteView file, const CompressTarget& target, CroppedParts cropped_parts) {
  if (!may_compress(file, target, cropped_parts)) return std::nullopt;
  auto smaller = resample(file, target, cropped_parts);
  if (!smaller || smaller->size() >= file.size()) return std::nullopt;
  return *std::move(smaller);
}

}  // namespace korvelin::media
