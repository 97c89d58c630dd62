/*
 * Finds a picture's pixel size and its unscaled size in EMU from the headers of the file. Bitmaps
 * go through natural_size_from_density, with a density if their format states one, while metafiles
 * carry a physical size and compute their own result. Truncated or senseless size fields give
 * nothing; a missing density merely leads to the default.
 */
#include "media/natural_size.h"

#include <algorithm>
#include <cstdlib>

#include "media/png_format.h"
#include "media/sniff.h"
#include "support/result.h"

namespace korvelin::media {
namespace {

using namespace std::string_view_literals;

constexpr std::int64_t emu_per_metre = 36'000'000;
constexpr std::int64_t emu_per_centimetre = 360'000;
constexpr std::int64_t emu_per_inch = 914'400;
constexpr std::int64_t emu_per_point = 12'700;
constexpr std::int64_t points_per_inch = 72;
constexpr std::int64_t default_dpi = 144;

// Dots per unit, and the unit's length in EMU.
struct PixelDensity {
  // Zero stands for no density, which makes side_in_emu use default_dpi.
  std::int64_t x = 0;
  std::int64_t y = 0;
  std::int64_t unit = emu_per_inch;
};

// Halves round up for dividends that are not negative: 7 / 2 gives (14 + 2) / 4 = 4. The divisor
// must be positive.
std::int64_t divide_rounded(std::int64_t dividend, std::int64_t divisor) {
  return (2 * dividend + divisor) / (2 * divisor);
}

// With a stated density a side is a whole number of points.
std::int64_t side_in_emu(std::int64_t pixels, std::int64_t dots, std::int64_t unit) {
  // The density is rounded to whole dots per inch first, so 2835 per metre, which is 72.009 per
  // inch, counts as 72.
  const auto dpi = divide_rounded(dots * emu_per_inch, unit);
  // Without a usable density a pixel is 6350 EMU, half a point. Negative densities end here too.
  if (dpi <= 0) return pixels * (emu_per_inch / default_dpi);
  // The division rounds down: 101 pixels at 96 dpi are 75 points, not 75.75. A tiny picture still
  // gets one point.
  return std::max<std::int64_t>(pixels * points_per_inch / dpi, 1) * emu_per_point;
}

std::optional<PictureSize> natural_size_from_density(std::int64_t width, std::int64_t height,
                                                     std::optional<PixelDensity> stated) {
  if (width <= 0 || height <= 0) return std::nullopt;
  const auto density = stated.value_or(PixelDensity{});
  return PictureSize{width, height, side_in_emu(width, density.x, density.unit),
                     side_in_emu(height, density.y, density.unit)};
}

std::optional<PixelDensity> png_density(ByteView file) {
  constexpr std::uint8_t unit_metre = 1;
  // A chunk is its length, type, data and CRC, so the type lies at +4 and the data at +8. The
  // density has to come before the pixel data, so the search stops at IDAT.
  for (std::uint64_t at = png::signature.size(); !has_tag(file, at + 4, "IDAT");) {
    // Reading the unit at +16 proves that the eight bytes before it exist, so both densities can
    // be dereferenced. Any other unit gives just a pixel ratio and is passed over.
    if (has_tag(file, at + 4, "pHYs") && read_be<std::uint8_t>(file, at + 16) == unit_metre) {
      return PixelDensity{*read_be<std::uint32_t>(file, at + 8), *read_be<std::uint32_t>(file, at + 12), emu_per_metre};
    }
    at += png::chunk_overhead + TRY_OPTIONAL(read_be<std::uint32_t>(file, at));
  }
  return std::nullopt;
}

// Only a JFIF segment right after the start marker counts.
std::optional<PixelDensity> jpeg_density(ByteView file) {
  constexpr std::uint8_t per_inch = 1;
  constexpr std::uint8_t per_centimetre = 2;
  const auto units = read_be<std::uint8_t>(file, 13);
  // The sv suffix keeps the final zero byte in the tag; a plain literal read as a C string would
  // lose it.
  if (!has_tag(file, 2, "\xFF\xE0") || !has_tag(file, 6, "JFIF\0"sv)) return std::nullopt;
  if (units != per_inch && units != per_centimetre) return std::nullopt;
  const auto x = TRY_OPTIONAL(read_be<std::uint16_t>(file, 14));
  const auto y = TRY_OPTIONAL(read_be<std::uint16_t>(file, 16));
  return PixelDensity{x, y, units == per_inch ? emu_per_inch : emu_per_centimetre};
}

std::optional<PixelDensity> bmp_density(ByteView file) {
  constexpr std::int32_t info_header_size = 40;
  // Headers shorter than 40 bytes have no density fields, and other data would be read in their
  // place.
  if (read_le<std::int32_t>(file, 14).value_or(0) < info_header_size) return std::nullopt;
  const auto x = TRY_OPTIONAL(read_le<std::int32_t>(file, 38));
  const auto y = TRY_OPTIONAL(read_le<std::int32_t>(file, 42));
  return PixelDensity{x, y, emu_per_metre};
}

std::optional<PictureSize> bmp_size(ByteView file) {
  const std::int64_t width = TRY_OPTIONAL(read_le<std::int32_t>(file, 18));
  // A negative height means that the rows are stored from the top down.
  const std::int64_t height = TRY_OPTIONAL(read_le<std::int32_t>(file, 22));
  // The height is already 64 bits wide, so even the lowest 32-bit value has an absolute value.
  return natural_size_from_density(width, std::abs(height), bmp_density(file));
}

struct Extent {
  std::int64_t width;
  std::int64_t height;
};

// A metafile's rectangle is its left, top, right and bottom edges.
template <class Coordinate>
std::optional<Extent> rectangle_extent(ByteView file, std::uint64_t at) {
  // One check covers all four edges, which lets the lambda dereference its reads. Sides can come
  // out zero or negative, and the callers deal with that.
  if (!slice(file, at, 4 * sizeof(Coordinate))) return std::nullopt;
  const auto edge = [&](std::uint64_t index) -> std::int64_t {
    return *read_le<Coordinate>(file, at + index * sizeof(Coordinate));
  };
  return Extent{edge(2) - edge(0), edge(3) - edge(1)};
}

std::int64_t at_least_one(std::int64_t pixels) { return std::max<std::int64_t>(pixels, 1); }

std::optional<PictureSize> emf_size(ByteView file) {
  // The frame is in hundredths of a millimetre, 360 EMU each: 2540 of them make 914400 EMU, one
  // inch.
  constexpr std::int64_t emu_per_frame_unit = emu_per_centimetre / 1000;
  const auto bounds = TRY_OPTIONAL(rectangle_extent<std::int32_t>(file, 8));
  const auto frame = TRY_OPTIONAL(rectangle_extent<std::int32_t>(file, 24));
  if (!has_tag(file, 40, " EMF") || frame.width <= 0 || frame.height <= 0) return std::nullopt;
  // The bounds include their last pixel, so edges 0 and 99 mean 100 pixels. Empty bounds count as
  // one pixel, whereas an empty frame is refused above.
  return PictureSize{at_least_one(bounds.width + 1), at_least_one(bounds.height + 1), frame.width * emu_per_frame_unit,
                     frame.height * emu_per_frame_unit};
}

std::optional<PictureSize> wmf_size(ByteView file) {
  const auto box = TRY_OPTIONAL(rectangle_extent<std::int16_t>(file, 6));
  const std::int64_t units_per_inch = TRY_OPTIONAL(read_le<std::uint16_t>(file, 14));
  if (units_per_inch == 0 || box.width <= 0 || box.height <= 0) return std::nullopt;
  // Pixels and EMU come from the same box: 1440 units at 1440 per inch are 144 pixels and 914400
  // EMU.
  const auto convert = [&](std::int64_t units, std::int64_t per_inch) {
    return at_least_one(divide_rounded(units * per_inch, units_per_inch));
  };
  return PictureSize{convert(box.width, default_dpi), convert(box.height, default_dpi),
                     convert(box.width, emu_per_inch), convert(box.height, emu_per_inch)};
}

}  // namespace

std::optional<PictureSize> picture_natural_size(ByteView file) {
  constexpr std::uint32_t emf_header_record = 1;
  constexpr std::uint32_t placeable_wmf_key = 0x9AC6CDD7;

  if (has_tag(file, 0, "BM")) return bmp_size(file);
  // For a file shorter than four bytes this is empty and equals neither key.
  const auto first_word = read_le<std::uint32_t>(file, 0);
  if (first_word == emf_header_record) return emf_size(file);
  if (first_word == placeable_wmf_key) return wmf_size(file);

  const auto image = TRY_OPTIONAL(sniff_image(file));
  std::optional<PixelDensity> density;
  if (image.type == png_type) density = png_density(file);
  if (image.type == jpeg_type) density = jpeg_density(file);
  // Types other than PNG and JPEG arrive without a density, so 300 pixels become 150 points.
  return natural_size_from_density(image.width, image.height, density);
}

}  // namespace korvelin::media
