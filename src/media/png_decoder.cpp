#include <libdeflate.h>

#include <algorithm>
#include <array>
#include <bit>
#include <cstring>
#include <memory>
#include <optional>

#include "media/png.h"
#include "media/png_format.h"

namespace korvelin::media {
namespace {

using png::ColorType;
using png::Filter;
using Pixel = std::array<std::uint8_t, Raster::pixel_size>;

constexpr std::uint8_t opaque = 255;

auto unsupported(std::string_view text) { return fail(RasterError{RasterError::Kind::unsupported_feature, text}); }
auto malformed(std::string_view text) { return fail(RasterError{RasterError::Kind::malformed, text}); }

// Zero for a value that names no colour type.
std::size_t channel_count(ColorType type) {
  switch (type) {
    case ColorType::grey:
    case ColorType::palette:
      return 1;
    case ColorType::grey_alpha:
      return 2;
    case ColorType::rgb:
      return 3;
    case ColorType::rgba:
      return 4;
  }
  return 0;
}

struct Header {
  std::uint32_t width;
  std::uint32_t height;
  unsigned depth;
  ColorType color_type;

  std::size_t row_size() const { return (channel_count(color_type) * width * depth + 7) / 8; }
  std::size_t raster_row_size() const { return Raster::pixel_size * width; }
};

struct Chunks {
  std::optional<Header> header;
  Bytes compressed_rows;
  ByteView palette;
  ByteView transparency;
};

RasterResult<Header> read_header(ByteView data) {
  constexpr std::size_t header_size = 13;
  if (data.size() != header_size) return malformed("IHDR не из тринадцати байтов");
  if (read_be<std::uint8_t>(data, 10) != 0) return unsupported("сжатие не deflate");
  if (read_be<std::uint8_t>(data, 11) != 0) return unsupported("род фильтра не нулевой");
  if (read_be<std::uint8_t>(data, 12) != 0) return unsupported("переплетение Adam7");
  const Header header{*read_be<std::uint32_t>(data, 0), *read_be<std::uint32_t>(data, 4),
                      *read_be<std::uint8_t>(data, 8), ColorType{*read_be<std::uint8_t>(data, 9)}};
  TRY(check_raster_size(header.width, header.height));
  const bool whole_bytes = header.depth == 8 && channel_count(header.color_type) != 0;
  const bool packed_palette =
      header.color_type == ColorType::palette && (header.depth == 1 || header.depth == 2 || header.depth == 4);
  if (!whole_bytes && !packed_palette) return unsupported("глубина или род цвета вне восьми бит на канал");
  return header;
}

RasterResult<Chunks> read_chunks(ByteView file) {
  Chunks chunks;
  for (std::uint64_t at = png::signature.size(); slice(file, at, png::chunk_overhead);) {
    const auto length = *read_be<std::uint32_t>(file, at);
    if (!slice(file, at, png::chunk_overhead + length)) return malformed("длина чанка выходит за файл");
    const auto type = *slice(file, at + 4, 4);
    const auto data = *slice(file, at + 8, length);
    at += png::chunk_overhead + length;
    if (type == "IEND") break;
    if (type == "IHDR") chunks.header = TRY(read_header(data));
    if (type == "PLTE") chunks.palette = data;
    if (type == "tRNS") chunks.transparency = data;
    if (type == "IDAT") {
      if (chunks.compressed_rows.empty()) chunks.compressed_rows.reserve(length + (file.size() - at));
      chunks.compressed_rows += data;
    }
  }
  if (!chunks.header) return malformed("нет IHDR");
  const auto color_type = chunks.header->color_type;
  if (!chunks.transparency.empty() && (color_type == ColorType::grey || color_type == ColorType::rgb)) {
    return unsupported("прозрачность цветовым ключом");
  }
  return chunks;
}

// Whatever the stream holds beyond the last row is ignored. The buffer also has room for the finished raster.
RasterResult<PixelBuffer> inflate_rows(const Header& header, ByteView compressed) {
  // The inflater stops before the first match or stored block that does not fit. With room for the longest of those
  // to spare, running out of space means that all the rows have been written.
  constexpr std::size_t longest_stored_block = 65'535;
  // A small file cannot make us allocate for a large header: deflate expands no further than this.
  constexpr std::size_t highest_deflate_ratio = 1032;

  const auto size = header.height * (header.row_size() + 1);
  const auto reachable = std::min(size, compressed.size() * highest_deflate_ratio);
  const auto capacity = reachable + longest_stored_block;
  const auto raster_size = reachable == size ? header.height * header.raster_row_size() : 0;
  auto rows = TRY(allocate_pixel_buffer(std::max(capacity, raster_size)));
  const std::unique_ptr<libdeflate_decompressor, decltype(&libdeflate_free_decompressor)> inflater(
      libdeflate_alloc_decompressor(), libdeflate_free_decompressor);
  std::size_t inflated = 0;
  const auto outcome = inflater ? libdeflate_zlib_decompress(inflater.get(), compressed.data(), compressed.size(),
                                                             rows.get(), capacity, &inflated)
                                : LIBDEFLATE_BAD_DATA;
  if (outcome == LIBDEFLATE_INSUFFICIENT_SPACE) {
    inflated = reachable;
  } else if (outcome != LIBDEFLATE_SUCCESS) {
    return malformed("IDAT не разжимается");
  }
  if (inflated < size) return malformed("строк меньше, чем обещал IHDR");
  return rows;
}

// The channels of one pixel, side by side in a vector register. Each pixel depends on the one before it, so this is
// all the parallelism that a row has.
using Channels = std::int16_t __attribute__((vector_size(8)));
using ChannelBytes = std::uint8_t __attribute__((vector_size(4)));

// Always reads four bytes, so every buffer of rows has room to spare at its end.
ChannelBytes load_bytes(const std::uint8_t* pixel) {
  ChannelBytes bytes;
  std::memcpy(&bytes, pixel, sizeof bytes);
  return bytes;
}

Channels load_channels(const std::uint8_t* pixel) { return __builtin_convertvector(load_bytes(pixel), Channels); }

// `Step` is the distance in bytes to the left neighbour. Neighbours outside the picture are zero.
template <std::size_t Step>
void add_prediction(std::span<std::uint8_t> row, const std::uint8_t* above, auto predict) {
  Channels left{};
  Channels upper_left{};
  for (auto *pixel = row.data(), *end = pixel + row.size(); pixel != end; pixel += Step, above += Step) {
    const auto up = load_channels(above);
    left = (load_channels(pixel) + predict(left, up, upper_left)) & 0xFF;
    upper_left = up;
    const auto bytes = __builtin_convertvector(left, ChannelBytes);
    std::memcpy(pixel, &bytes, Step);
  }
}

template <std::size_t Step>
RasterResult<void> unfilter_row(Filter filter, std::span<std::uint8_t> row, const std::uint8_t* above) {
  const auto add = [&](auto predict) -> RasterResult<void> {
    add_prediction<Step>(row, above, predict);
    return {};
  };
  switch (filter) {
    case Filter::none:
      return {};
    case Filter::sub:
      return add([](Channels left, Channels, Channels) { return left; });
    case Filter::up:
      return add([](Channels, Channels up, Channels) { return up; });
    case Filter::average:
      return add([](Channels left, Channels up, Channels) { return (left + up) >> 1; });
    case Filter::paeth:
      return add([](auto... neighbours) { return png::paeth_predictor(neighbours...); });
  }
  return malformed("неизвестный род фильтра строки");
}

// Each stored row is its filter type followed by its bytes.
RasterResult<void> unfilter_rows(const Header& header, std::uint8_t* stored) {
  constexpr std::array by_channel_count = {unfilter_row<1>, unfilter_row<2>, unfilter_row<3>, unfilter_row<4>};
  const auto unfilter = by_channel_count.at(channel_count(header.color_type) - 1);
  const auto size = header.row_size();
  const auto zeros = TRY(allocate_pixel_buffer(size + sizeof(ChannelBytes)));
  std::memset(zeros.get(), 0, size + sizeof(ChannelBytes));
  const std::uint8_t* above = zeros.get();
  for (std::uint32_t y = 0; y < header.height; ++y, stored += size + 1) {
    TRY(unfilter(Filter{*stored}, {stored + 1, size}, above));
    above = stored + 1;
  }
  return {};
}

// Turns the unfiltered rows into a raster in their own buffer, which halves the memory that a picture takes. Rows that
// grow are moved from the bottom up, so that none is overwritten before it is read. `pixel_at` gives pixel x of a row.
RasterResult<Raster> expand(const Header& header, PixelBuffer& stored, auto pixel_at) {
  const std::size_t width = header.width;
  const auto size = header.row_size();
  const bool rows_grow = size < header.raster_row_size();
  const auto scratch = TRY(allocate_pixel_buffer(size + sizeof(ChannelBytes)));
  auto* const row = scratch.get();
  for (std::size_t done = 0; done < header.height; ++done) {
    const auto y = rows_grow ? header.height - 1 - done : done;
    std::memcpy(row, stored.get() + y * (size + 1) + 1, size + sizeof(ChannelBytes));
    auto* const target = stored.get() + y * header.raster_row_size();
    for (std::size_t x = 0; x < width; ++x) {
      const Pixel pixel = pixel_at(row, x);
      std::memcpy(target + x * Raster::pixel_size, pixel.data(), Raster::pixel_size);
    }
  }
  return Raster(std::move(stored), header.width, header.height);
}

RasterResult<Raster> expand_palette(const Chunks& chunks, PixelBuffer& stored) {
  std::array<Pixel, 256> colors{};
  const auto color_count = std::min(chunks.palette.size() / 3, colors.size());
  for (std::size_t index = 0; index < color_count; ++index) {
    std::memcpy(colors[index].data(), chunks.palette.data() + 3 * index, 3);
    colors[index][3] = read_be<std::uint8_t>(chunks.transparency, index).value_or(opaque);
  }

  const auto depth = chunks.header->depth;
  unsigned highest_index = 0;
  auto raster = expand(*chunks.header, stored, [&](const std::uint8_t* row, std::size_t x) {
    const auto bit = x * depth;
    const unsigned index = row[bit / 8] >> (8 - depth - bit % 8) & ((1U << depth) - 1);
    highest_index = std::max(highest_index, index);
    return colors[index];
  });
  if (raster && highest_index >= color_count) return malformed("точка вне палитры");
  return raster;
}

RasterResult<Raster> expand_rows(const Chunks& chunks, PixelBuffer stored) {
  using Row = const std::uint8_t*;
  const auto& header = *chunks.header;
  switch (header.color_type) {
    case ColorType::grey:
      return expand(header, stored, [](Row row, std::size_t x) { return Pixel{row[x], row[x], row[x], opaque}; });
    case ColorType::grey_alpha:
      return expand(header, stored,
                    [](Row row, std::size_t x) { return Pixel{row[2 * x], row[2 * x], row[2 * x], row[2 * x + 1]}; });
    case ColorType::rgb:
      return expand(header, stored, [](Row row, std::size_t x) {
        return std::bit_cast<Pixel>(load_bytes(row + 3 * x) | ChannelBytes{0, 0, 0, opaque});
      });
    case ColorType::rgba:
      return expand(header, stored,
                    [](Row row, std::size_t x) { return std::bit_cast<Pixel>(load_bytes(row + 4 * x)); });
    case ColorType::palette:
      break;
  }
  return expand_palette(chunks, stored);
}

}  // namespace

RasterResult<Raster> decode_png(ByteView file) {
  // The signature and an IHDR chunk.
  constexpr std::size_t shortest_file = 33;
  if (file.size() < shortest_file || !file.starts_with(png::signature)) {
    return fail(RasterError{RasterError::Kind::not_png, {}});
  }
  const auto chunks = TRY(read_chunks(file));
  const auto& header = *chunks.header;
  auto stored = TRY(inflate_rows(header, chunks.compressed_rows));
  TRY(unfilter_rows(header, stored.get()));
  return expand_rows(chunks, std::move(stored));
}

}  // namespace korvelin::media
