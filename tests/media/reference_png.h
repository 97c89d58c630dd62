// libpng behind two functions, as the independent codec that ours is measured against.
#pragma once

#include <png.h>

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace korvelin::media {

// `filters` is a libpng mask, so several filters may be allowed at once. `palette_alpha` may be
// shorter than `palette`; entries beyond it are opaque.
struct ReferencePicture {
  std::uint32_t width = 1;
  std::uint32_t height = 1;
  int color_type = PNG_COLOR_TYPE_RGB;
  int depth = 8;
  int filters = PNG_ALL_FILTERS;
  int interlace = PNG_INTERLACE_NONE;
  std::vector<png_color> palette = {};
  std::vector<png_byte> palette_alpha = {};
  bool has_color_key = false;
};

// `sample` gives byte x of row y.
std::string write_reference_png(const ReferencePicture& picture, auto sample) {
  std::string file;
  auto* png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
  auto* info = png_create_info_struct(png);
  const auto append = [](png_structp writer, png_bytep data, std::size_t size) {
    static_cast<std::string*>(png_get_io_ptr(writer))->append(reinterpret_cast<const char*>(data), size);
  };
  // The flush callback is empty because a string has nothing to flush.
  png_set_write_fn(png, &file, append, [](png_structp) {});
  png_set_IHDR(png, info, picture.width, picture.height, picture.depth, picture.color_type, picture.interlace, 0, 0);
  png_set_filter(png, 0, picture.filters);
  if (const auto& colors = picture.palette; !colors.empty()) {
    png_set_PLTE(png, info, colors.data(), static_cast<int>(colors.size()));
  }
  if (const auto& alpha = picture.palette_alpha; !alpha.empty()) {
    png_set_tRNS(png, info, alpha.data(), static_cast<int>(alpha.size()), nullptr);
  }
  // The key colour is zero in all its channels, and it is passed on only when the picture asks for
  // it.
  png_color_16 key{};
  if (picture.has_color_key) png_set_tRNS(png, info, nullptr, 1, &key);
  png_write_info(png, info);

  // A row is counted in packed bytes, not pixels, so this is also the range of x for `sample`. It
  // can be asked for once the header is set.
  std::vector<png_byte> row(png_get_rowbytes(png, info));
  // One pass without interlacing, seven with Adam7. libpng wants the full set of rows in each pass
  // and picks the pixels itself, so `sample` must answer the same for the same x and y.
  for (int passes = png_set_interlace_handling(png); passes > 0; --passes) {
    for (std::size_t y = 0; y < picture.height; ++y) {
      for (std::size_t x = 0; x < row.size(); ++x) row[x] = static_cast<png_byte>(sample(x, y));
      png_write_row(png, row.data());
    }
  }
  png_write_end(png, nullptr);
  png_destroy_write_struct(&png, &info);
  return file;
}

// Red, green, blue and alpha bytes; none when libpng refuses the file.
inline std::vector<std::uint8_t> read_reference_png(std::string_view file) {
  png_image image{};
  image.version = PNG_IMAGE_VERSION;
  if (!png_image_begin_read_from_memory(&image, file.data(), file.size())) return {};
  image.format = PNG_FORMAT_RGBA;
  std::vector<std::uint8_t> pixels(PNG_IMAGE_SIZE(image));
  // A row stride of 0 means rows packed without gaps, which matches the size reserved above.
  if (!png_image_finish_read(&image, nullptr, pixels.data(), 0, nullptr)) return {};
  return pixels;
}

// Bytes with no pattern for a filter or the compressor to find.
inline std::uint8_t noise(std::size_t x, std::size_t y) {
  // Without the + 1, byte 0 of row 0 would mix to zero. The top byte is taken because
  // multiplication carries differences upwards.
  std::uint64_t mixed = (x + 1) * 0x9E3779B97F4A7C15 + y * 0xC2B2AE3D27D4EB4F;
  mixed = (mixed ^ mixed >> 31) * 0xBF58476D1CE4E5B9;
  return static_cast<std::uint8_t>(mixed >> 56);
}

}  // namespace korvelin::media
