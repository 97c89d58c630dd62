/*
 * Builds media in memory and encodes it in base64: a PNG with real pixels, and just enough leading
 * bytes of a GIF, WAV or MP4 for its type and size or length to be read.
 */
#include "harness/sample_media.h"

#include <algorithm>
#include <random>

#include "media/png.h"
#include "support/base64.h"

namespace korvelin::test {

std::string png_data(std::uint32_t width, std::uint32_t height) {
  auto raster = *media::Raster::allocate(width, height);
  // The default seed gives the same noise on each call, so equal sizes give equal pictures.
  std::minstd_rand random;
  std::generate_n(raster.row(0), raster.pixels().size(), [&] { return static_cast<std::uint8_t>(random() >> 8); });
  return base64_encode(*media::encode_png(raster));
}

std::string gif_data(std::uint16_t width, std::uint16_t height) {
  Bytes file = "GIF89a";
  append_le(file, width);
  append_le(file, height);
  return base64_encode(file);
}

std::string wav_data(std::uint32_t milliseconds) {
  constexpr std::uint32_t format_size = 16;
  // At 1000 bytes a second the length of the data equals the milliseconds: 2500 stands for 2.5
  // seconds.
  constexpr std::uint32_t bytes_per_second = 1000;
  Bytes file = "RIFF....WAVEfmt ";
  for (const std::uint32_t field : {format_size, 0U, 0U, bytes_per_second, 0U}) append_le(file, field);
  file += "data";
  append_le(file, milliseconds);
  return base64_encode(file);
}

std::string mp4_data() { return base64_encode("....ftypisom"); }

}  // namespace korvelin::test
