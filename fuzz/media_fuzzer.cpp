// Reads any bytes as a picture, a sound and a video, and as the contents of a PNG file, which a checksum guards.
#include <zlib.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>

#include "fuzz/harness/libfuzzer.h"
#include "media/compress.h"
#include "media/duration.h"
#include "media/natural_size.h"
#include "media/png.h"
#include "media/sniff.h"

namespace korvelin::fuzz {
namespace {

// Encoding is slow by design, and larger pictures take no other paths.
constexpr std::size_t most_encoded_bytes = 16'384;

void read_headers(ByteView file) {
  media::sniff_media(file);
  require(media::media_duration_ms(file) != 0u, "a duration is never zero");
  const auto size = media::picture_natural_size(file);
  require(size || !media::sniff_image(file), "a known picture has a size");
  require(!size || std::min({size->pixel_width, size->pixel_height, size->width, size->height}) > 0,
          "a size is positive");
}

void recode(ByteView file) {
  const auto raster = media::decode_png(file);
  if (!raster || raster->pixels().size() > most_encoded_bytes) return;
  const auto again = media::decode_png(media::encode_png(*raster).value());
  require(again && std::ranges::equal(again->pixels(), raster->pixels()), "encoding keeps the pixels");

  const media::CompressTarget target{
      .crop = media::CropShares{.left = 0.3, .bottom = 0.6}, .max_width = 5, .max_height = 3};
  const auto smaller = media::compress_picture(file, target, media::CroppedParts::discard);
  require(!smaller || smaller->size() < file.size(), "a compressed picture is shorter");
}

Bytes chunk(std::string_view type, ByteView contents) {
  Bytes out;
  append_be(out, static_cast<std::uint32_t>(contents.size()));
  return out.append(type).append(contents).append(sizeof(std::uint32_t), '\0');
}

Bytes deflated(ByteView bytes) {
  uLongf size = compressBound(bytes.size());
  Bytes out(size, '\0');
  compress2(reinterpret_cast<Bytef*>(out.data()), &size, reinterpret_cast<const Bytef*>(bytes.data()), bytes.size(),
            Z_NO_COMPRESSION);
  return out.substr(0, size);
}

// The input is the width, the height, the bit depth, the colour type and the size of the palette, then the rows.
Bytes png_around(ByteView input) {
  constexpr std::size_t field_count = 5;
  if (input.size() < field_count) return {};
  const auto field = [&](std::size_t index) { return static_cast<std::uint8_t>(input[index]); };
  const ByteView rows = input.substr(field_count);
  Bytes header;
  append_be<std::uint32_t>(header, field(0));
  append_be<std::uint32_t>(header, field(1));
  header.append(input.substr(2, 2)).append(3, '\0');
  const Bytes palette = chunk("PLTE", Bytes(std::size_t{3} * field(4), 'p'));
  const Bytes opacities = field(4) % 2 == 1 ? chunk("tRNS", rows.substr(0, field(4))) : "";
  return "\x89PNG\r\n\x1A\n" + chunk("IHDR", header) + palette + opacities + chunk("IDAT", deflated(rows)) +
         chunk("IEND", "");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const ByteView input = view_of(data, size);
  read_headers(input);
  recode(input);
  recode(png_around(input));
  return 0;
}

}  // namespace korvelin::fuzz
