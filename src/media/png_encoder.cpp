/*
 * Turns an RGBA raster into a complete PNG file in memory. The pixels are laid out as scanlines,
 * without alpha when the picture is opaque, and compressed as they are; the same buffer is then
 * filtered in place and compressed again. The smaller stream becomes the single IDAT chunk between
 * IHDR and IEND. Filtering overwrites the plain rows, so the order of the two compressions is
 * fixed. A failed allocation or compression comes back as a RasterError.
 */
#include <libdeflate.h>

#include <algorithm>
#include <array>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <memory>

#include "media/png.h"
#include "media/png_format.h"

namespace korvelin::media {
namespace {

using png::Filter;

constexpr int compression_level = 9;

// The rows of a picture as they are compressed: each is its filter type followed by its bytes.
struct Scanlines {
  PixelBuffer bytes;
  std::size_t channels;
  // Pixel bytes alone, without the filter type: an RGB row 2 pixels wide has 6 here and takes 7 in
  // `bytes`.
  std::size_t row_size;
  std::size_t height;

  std::size_t size() const { return (row_size + 1) * height; }
  std::uint8_t* stored_row(std::size_t y) const { return bytes.get() + (row_size + 1) * y; }
};

bool is_opaque(const Raster& raster) {
  const auto pixels = raster.pixels();
  for (std::size_t alpha = 3; alpha < pixels.size(); alpha += Raster::pixel_size) {
    if (pixels[alpha] != 255) return false;
  }
  return true;
}

RasterResult<Scanlines> unfiltered_scanlines(const Raster& raster) {
  // An alpha of 255 throughout carries no information, so it is dropped. The count kept here also
  // decides the colour type that encode_png writes, and the two must agree.
  const std::size_t channels = is_opaque(raster) ? 3 : 4;
  Scanlines lines{nullptr, channels, channels * raster.width(), raster.height()};
  lines.bytes = TRY(allocate_pixel_buffer(lines.size()));
  auto* target = lines.bytes.get();
  for (std::uint32_t y = 0; y < raster.height(); ++y) {
    *target++ = static_cast<std::uint8_t>(Filter::none);
    for (std::size_t x = 0; x < raster.width(); ++x) {
      target = std::copy_n(raster.row(y) + x * Raster::pixel_size, channels, target);
    }
  }
  return lines;
}

int predict(Filter filter, int left, int up, int upper_left) {
  if (filter == Filter::paeth) return png::paeth_predictor(left, up, upper_left);
  if (filter == Filter::sub) return left;
  return filter == Filter::up ? up : 0;
}

// Writes row y under a filter and answers how far its bytes, read as signed, are from zero in all.
template <Filter filter>
std::uint64_t filter_row(const Scanlines& lines, std::size_t y, std::uint8_t* stored) {
  // The distance back to the same channel of the pixel on the left. Neighbours outside the
  // picture, before the first pixel or above the top row, count as 0.
  const auto step = lines.channels;
  const auto* row = lines.stored_row(y) + 1;
  const auto* above = y == 0 ? nullptr : lines.stored_row(y - 1) + 1;
  *stored++ = static_cast<std::uint8_t>(filter);
  std::uint64_t score = 0;
  for (std::size_t i = 0, size = lines.row_size; i < size; ++i) {
    const int left = i >= step ? row[i - step] : 0;
    const int up = above ? above[i] : 0;
    const int upper_left = above && i >= step ? above[i - step] : 0;
    // Narrowing wraps modulo 256, which a reader's addition undoes: 5 with a left neighbour of 250
    // gives -245, stored as 11, and 250 + 11 wraps back to 5.
    const auto residual = static_cast<std::int8_t>(row[i] - predict(filter, left, up, upper_left));
    stored[i] = static_cast<std::uint8_t>(residual);
    score += static_cast<std::uint64_t>(std::abs(residual));
  }
  return score;
}

// Works from the bottom up, so that the row above is still unfiltered when a row is replaced.
RasterResult<void> filter_adaptively(Scanlines& lines) {
  constexpr std::array candidates = {filter_row<Filter::none>, filter_row<Filter::sub>, filter_row<Filter::up>,
                                     filter_row<Filter::paeth>};
  auto best = TRY(allocate_pixel_buffer(lines.row_size + 1));
  auto trial = TRY(allocate_pixel_buffer(lines.row_size + 1));
  for (auto y = lines.height; y-- > 0;) {
    auto best_score = std::numeric_limits<std::uint64_t>::max();
    for (const auto candidate : candidates) {
      // A small sum of residuals is a cheap sign that the row will compress well. On a tie the
      // earlier candidate stays, so a row of zeros keeps Filter::none.
      if (const auto score = candidate(lines, y, trial.get()); score < best_score) {
        best_score = score;
        // Swapping the pointers keeps the winner without a copy; the next candidate overwrites the
        // loser.
        best.swap(trial);
      }
    }
    // Only now may the row change, because each candidate reads it unfiltered.
    std::memcpy(lines.stored_row(y), best.get(), lines.row_size + 1);
  }
  return {};
}

RasterResult<Bytes> deflate(const Scanlines& lines) {
  constexpr RasterError failed{RasterError::Kind::malformed, "строки не сжимаются"};
  const std::unique_ptr<libdeflate_compressor, decltype(&libdeflate_free_compressor)> deflater(
      libdeflate_alloc_compressor(compression_level), libdeflate_free_compressor);
  if (!deflater) return fail(failed);
  const auto capacity = libdeflate_zlib_compress_bound(deflater.get(), lines.size());
  const auto stream = TRY(allocate_pixel_buffer(capacity));
  // The compressor reports 0 when the output does not fit. The capacity is its own upper bound for
  // this input size.
  const auto size = libdeflate_zlib_compress(deflater.get(), lines.bytes.get(), lines.size(), stream.get(), capacity);
  if (size == 0) return fail(failed);
  return Bytes(reinterpret_cast<const char*>(stream.get()), size);
}

void append_chunk(Bytes& file, std::string_view type, ByteView data) {
  append_be(file, static_cast<std::uint32_t>(data.size()));
  // The CRC covers the type and the data but not the length, so the mark is taken after the length
  // is written. For the 13 bytes of IHDR it runs over 17.
  const auto checked_from = file.size();
  file.append(type).append(data);
  append_be(file, libdeflate_crc32(0, file.data() + checked_from, file.size() - checked_from));
}

Bytes header_data(const Raster& raster, png::ColorType color_type) {
  constexpr char bit_depth = 8;
  Bytes data;
  append_be(data, raster.width());
  append_be(data, raster.height());
  data += bit_depth;
  data += static_cast<char>(color_type);
  // Deflate, the standard filters, no interlacing.
  return data.append(3, '\0');
}

}  // namespace

RasterResult<Bytes> encode_png(const Raster& raster) {
  // Filters help photographs and hurt flat artwork, so both are tried in full.
  auto lines = TRY(unfiltered_scanlines(raster));
  // Must come before filter_adaptively, which replaces these rows.
  const auto plain = TRY(deflate(lines));
  TRY(filter_adaptively(lines));
  const auto filtered = TRY(deflate(lines));

  Bytes file(png::signature);
  append_chunk(file, "IHDR", header_data(raster, lines.channels == 3 ? png::ColorType::rgb : png::ColorType::rgba));
  append_chunk(file, "IDAT", filtered.size() < plain.size() ? filtered : plain);
  append_chunk(file, "IEND", {});
  return file;
}

}  // namespace korvelin::media
