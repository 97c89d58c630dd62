/*
 * Holds the size rules and allocation of rasters and the two operations that shrink them, cropping
 * and nearest-neighbour scaling. Both leave their source untouched and fill a new raster from
 * Raster::allocate, which checks the size before any memory is requested. Bad sizes and failed
 * allocations are returned as errors.
 */
#include "media/raster.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <new>

namespace korvelin::media {
namespace {

constexpr RasterError too_many_pixels{RasterError::Kind::invalid, "слишком много точек"};

// NaN, infinities and negative shares become 0 and larger ones 1, so a share times a side always
// fits the side.
double hidden_share(double share) { return std::isfinite(share) && share > 0 ? std::min(share, 1.0) : 0; }

struct PixelSpan {
  std::uint32_t first;
  std::uint32_t count;
};

RasterResult<PixelSpan> visible_span(std::uint32_t side, double share_before, double share_after) {
  // Truncation keeps a partly hidden pixel visible: a quarter of 10 pixels hides 2.
  const auto before = static_cast<std::uint32_t>(hidden_share(share_before) * side);
  const auto after = static_cast<std::uint32_t>(hidden_share(share_after) * side);
  // `before` is at most `side`, so the subtraction cannot wrap, as a sum of both parts might.
  // Halves hidden on both edges of 10 pixels give 5 >= 5, which is refused.
  if (after >= side - before) return fail(RasterError{RasterError::Kind::invalid, "видимой части не осталось"});
  return PixelSpan{before, side - before - after};
}

}  // namespace

RasterResult<void> check_raster_size(std::uint64_t width, std::uint64_t height) {
  if (width == 0 || height == 0) return fail(RasterError{RasterError::Kind::invalid, "сторона не может быть нулевой"});
  // Dividing avoids overflow in width * height, and the zero test above protects the division.
  // With a height of 8192 the quotient is 8192, so a width of 8192 passes and 8193 does not.
  if (width > max_raster_pixels / height) return fail(too_many_pixels);
  return {};
}

RasterResult<PixelBuffer> allocate_pixel_buffer(std::size_t size) {
  PixelBuffer buffer(new (std::nothrow) std::uint8_t[size]);
  if (!buffer) return fail(too_many_pixels);
  return buffer;
}

RasterResult<Raster> Raster::allocate(std::uint32_t width, std::uint32_t height) {
  TRY(check_raster_size(width, height));
  auto pixels = TRY(allocate_pixel_buffer(pixel_size * width * height));
  return Raster(std::move(pixels), width, height);
}

double CropShares::visible_width() const { return 1 - hidden_share(left) - hidden_share(right); }
double CropShares::visible_height() const { return 1 - hidden_share(top) - hidden_share(bottom); }

RasterResult<Raster> crop_fractions(const Raster& raster, const CropShares& crop) {
  const auto columns = TRY(visible_span(raster.width(), crop.left, crop.right));
  const auto rows = TRY(visible_span(raster.height(), crop.top, crop.bottom));
  auto cropped = TRY(Raster::allocate(columns.count, rows.count));
  for (std::uint32_t y = 0; y < rows.count; ++y) {
    std::memcpy(cropped.row(y), raster.row(rows.first + y) + columns.first * Raster::pixel_size,
                columns.count * Raster::pixel_size);
  }
  return cropped;
}

RasterResult<Raster> downscale_nearest(const Raster& raster, std::uint32_t width, std::uint32_t height) {
  TRY(check_raster_size(width, height));
  if (width > raster.width() || height > raster.height()) {
    return fail(RasterError{RasterError::Kind::invalid, "растр не увеличивают"});
  }
  auto scaled = TRY(Raster::allocate(width, height));
  for (std::uint32_t y = 0; y < height; ++y) {
    // The product needs 64 bits. Shrinking 10 rows to 4 picks rows 0, 2, 5 and 7; the index stays
    // below the source height because y is below `height`.
    const auto* source = raster.row(static_cast<std::uint32_t>(std::uint64_t{y} * raster.height() / height));
    auto* target = scaled.row(y);
    for (std::uint64_t x = 0; x < width; ++x) {
      const auto source_x = x * raster.width() / width;
      std::memcpy(target + x * Raster::pixel_size, source + source_x * Raster::pixel_size, Raster::pixel_size);
    }
  }
  return scaled;
}

}  // namespace korvelin::media
