// A decoded picture as plain pixels, and the ways to cut it down.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>
#include <string_view>
#include <utility>

#include "support/result.h"

namespace korvelin::media {

// A picture with more pixels is left alone: decoding it would take more memory than a phone can spare.
inline constexpr std::uint64_t max_raster_pixels = std::uint64_t{1} << 26;

struct RasterError {
  enum class Kind { not_png, unsupported_feature, malformed, invalid };
  Kind kind;
  std::string_view text;
  bool operator==(const RasterError&) const = default;
};

template <class T>
using RasterResult = Result<T, RasterError>;

// Refuses a side of zero and more than `max_raster_pixels`.
RasterResult<void> check_raster_size(std::uint64_t width, std::uint64_t height);

// Uninitialised memory whose size comes from a picture, so that failing to get it is an error and not the end.
using PixelBuffer = std::unique_ptr<std::uint8_t[]>;
RasterResult<PixelBuffer> allocate_pixel_buffer(std::size_t size);

// Red, green, blue and alpha bytes, row after row from the top. Never empty.
class Raster {
 public:
  static constexpr std::size_t pixel_size = 4;

  // The buffer must hold at least all the pixels.
  Raster(PixelBuffer pixels, std::uint32_t width, std::uint32_t height)
      : pixels_(std::move(pixels)), width_(width), height_(height) {}

  // The pixels are left for the caller to fill.
  static RasterResult<Raster> allocate(std::uint32_t width, std::uint32_t height);

  std::uint32_t width() const { return width_; }
  std::uint32_t height() const { return height_; }
  std::span<const std::uint8_t> pixels() const { return {pixels_.get(), row_size() * height_}; }
  const std::uint8_t* row(std::uint32_t y) const { return pixels_.get() + row_size() * y; }
  std::uint8_t* row(std::uint32_t y) { return pixels_.get() + row_size() * y; }

 private:
  std::size_t row_size() const { return width_ * pixel_size; }

  PixelBuffer pixels_;
  std::uint32_t width_;
  std::uint32_t height_;
};

// The shares of a picture's width and height that are hidden at each edge.
struct CropShares {
  double left = 0;
  double top = 0;
  double right = 0;
  double bottom = 0;
  bool operator==(const CropShares&) const = default;

  // What is left of a side. A share that is not a positive finite number hides nothing.
  double visible_width() const;
  double visible_height() const;
};

RasterResult<Raster> crop_fractions(const Raster& raster, const CropShares& crop);

// Nearest-neighbour sampling. Refuses to enlarge either side.
RasterResult<Raster> downscale_nearest(const Raster& raster, std::uint32_t width, std::uint32_t height);

}  // namespace korvelin::media
