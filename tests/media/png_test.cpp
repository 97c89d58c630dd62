/*
 * Measures the PNG decoder and encoder against libpng, and the raster and compression steps that
 * build on them against pixels worked out by hand. Valid pictures come from the reference writer,
 * while broken or unusual files are put together from chunks here. Raster tests decode a picture
 * whose colours tell their own coordinates, so a wrong offset shows in the pixel values. The
 * compression test runs the whole path from file to smaller file and looks only at the resulting
 * size.
 */
#include "media/png.h"

#include <gmock/gmock.h>
#include <zlib.h>

#include <cstdlib>

#include "media/compress.h"
#include "media/png_format.h"
#include "reference_png.h"

namespace korvelin::media {
namespace {

using namespace std::string_literals;
using testing::ElementsAreArray;

std::string big_endian(std::size_t value) {
  return {static_cast<char>(value >> 24), static_cast<char>(value >> 16), static_cast<char>(value >> 8),
          static_cast<char>(value)};
}

// The last four bytes are no real checksum. Files built here decode only because the decoder does
// not check it.
std::string chunk(const std::string& type, const std::string& data) {
  return big_endian(data.size()) + type + data + "CRC!";
}

// Gives 33 bytes: 8 of signature, 8 of length and type, 13 of data and 4 for the checksum. The
// depth is 8, and the three closing zeros are compression, filter method and no interlacing.
std::string start(std::size_t width, std::size_t height, char color_type = 0) {
  return std::string(png::signature) +
         chunk("IHDR", big_endian(width) + big_endian(height) + '\x08' + color_type + "\0\0\0"s);
}

// `rows` must already have a filter byte in front of each row. compressBound gives room for the
// worst case, and compress2 sets `size` to the length really used, so the rest is cut off.
std::string data_chunk(const std::string& rows, int level = Z_BEST_COMPRESSION) {
  auto size = compressBound(rows.size());
  std::string stream(size, '\0');
  compress2(reinterpret_cast<Bytef*>(stream.data()), &size, reinterpret_cast<const Bytef*>(rows.data()), rows.size(),
            level);
  return chunk("IDAT", stream.substr(0, size));
}

TEST(PngDecoder, AgreesWithLibpngForEveryColorTypeDepthAndFilter) {
  // These are the formats the decoder takes; the test below expects a refusal for 16 bits and for
  // grey at 4 bits.
  const std::pair<int, int> formats[] = {{PNG_COLOR_TYPE_GRAY, 8},    {PNG_COLOR_TYPE_GRAY_ALPHA, 8},
                                         {PNG_COLOR_TYPE_RGB, 8},     {PNG_COLOR_TYPE_RGBA, 8},
                                         {PNG_COLOR_TYPE_PALETTE, 1}, {PNG_COLOR_TYPE_PALETTE, 2},
                                         {PNG_COLOR_TYPE_PALETTE, 4}, {PNG_COLOR_TYPE_PALETTE, 8}};
  for (const auto& [color_type, depth] : formats) {
    for (const int filter : {PNG_FILTER_NONE, PNG_FILTER_SUB, PNG_FILTER_UP, PNG_FILTER_AVG, PNG_FILTER_PAETH}) {
      // A width of 75 leaves the last byte of a row partly used at the depths below 8: 75 pixels
      // of one bit take 10 bytes, with 5 bits over.
      ReferencePicture picture{.width = 75, .height = 41, .color_type = color_type, .depth = depth, .filters = filter};
      if (color_type == PNG_COLOR_TYPE_PALETTE) {
        // The palette is filled to 1 << depth entries, so whatever index the noise produces has a
        // colour. Only entry 0 gets an alpha value; the entries after it have to come out opaque.
        for (std::size_t i = 0; i < 1U << depth; ++i)
          picture.palette.push_back({noise(i, 0), noise(i, 1), noise(i, 2)});
        picture.palette_alpha = {77};
      }
      const auto file = write_reference_png(picture, noise);
      const auto raster = decode_png(file);
      ASSERT_TRUE(raster) << raster.error().text;
      EXPECT_THAT(raster->pixels(), ElementsAreArray(read_reference_png(file)))
          << "type " << color_type << ", depth " << depth << ", filter " << filter;
    }
  }
}

TEST(PngDecoder, NamesWhatItRefuses) {
  // Several rows sit right at a limit. 8193 x 8192 is refused for its size, while 8192 x 8192
  // passes that check and fails only for want of rows. The tEXt chunk has the 13 bytes of an IHDR,
  // so just its type is wrong. The IDAT cut to 20 of its 22 bytes lacks half its checksum and must
  // be refused before its data are inflated. "rgbr" holds one whole colour and a spare byte, so
  // index 1 lies outside the palette.
  const std::pair<std::string, std::string_view> cases[] = {
      {write_reference_png({.depth = 16}, noise), "глубина или род цвета вне восьми бит на канал"},
      {write_reference_png({.color_type = PNG_COLOR_TYPE_GRAY, .depth = 4}, noise),
       "глубина или род цвета вне восьми бит на канал"},
      {write_reference_png({.interlace = PNG_INTERLACE_ADAM7}, noise), "переплетение Adam7"},
      {write_reference_png({.has_color_key = true}, noise), "прозрачность цветовым ключом"},
      {start(0, 1), "сторона не может быть нулевой"},
      {start(8193, 8192), "слишком много точек"},
      {start(0xFFFFFFFF, 0xFFFFFFFF), "слишком много точек"},
      {std::string(png::signature) + chunk("tEXt", std::string(13, 'x')), "нет IHDR"},
      {start(1, 1) + chunk("IDAT", "0123456789").substr(0, 20), "длина чанка выходит за файл"},
      {start(1, 1) + chunk("IDAT", "not zlib"), "IDAT не разжимается"},
      {start(1, 2) + data_chunk("\0a"s), "строк меньше, чем обещал IHDR"},
      {start(8192, 8192) + data_chunk("\0a"s), "строк меньше, чем обещал IHDR"},
      {start(1, 1) + data_chunk("\5a"), "неизвестный род фильтра строки"},
      {start(1, 1, 3) + chunk("PLTE", "rgbr") + data_chunk("\0\1"s), "точка вне палитры"},
  };
  for (const auto& [file, text] : cases) {
    const auto raster = decode_png(file);
    ASSERT_FALSE(raster) << text;
    EXPECT_EQ(raster.error().text, text);
  }
  // 32 bytes are one short of a complete IHDR chunk, and such a file does not count as a PNG at
  // all.
  EXPECT_EQ(decode_png(start(1, 1).substr(0, 32)).error().kind, RasterError::Kind::not_png);
}

TEST(PngDecoder, IgnoresChecksumsAMissingEndAndAnyAmountOfDataAfterTheRows) {
  for (const int level : {Z_NO_COMPRESSION, Z_BEST_COMPRESSION}) {
    // Stored data make the compressed stream as long as the surplus, while the best compression
    // makes a short stream that inflates to millions of bytes. Both must stop mattering once the
    // single row is full.
    for (const std::size_t surplus : {0U, 1U, 70'000U, 3'000'000U}) {
      const auto raster = decode_png(start(2, 1) + data_chunk("\0ab"s + std::string(surplus, 'b'), level));
      ASSERT_TRUE(raster) << surplus;
      EXPECT_THAT(raster->pixels(), ElementsAreArray({97, 97, 97, 255, 98, 98, 98, 255}));
    }
  }
}

TEST(PngFormat, PredictsAsTheStandardDoes) {
  for (int left = 0; left < 256; left += 3) {
    for (int up = 0; up < 256; up += 5) {
      for (int corner = 0; corner < 256; ++corner) {
        const auto distance = [&](int value) { return std::abs(left + up - corner - value); };
        // min returns the first of equal candidates, so the order left, up, corner is the tie rule
        // of the standard. With left and up both 10 and corner 10, all three distances are 0 and
        // left wins.
        ASSERT_EQ(png::paeth_predictor(left, up, corner), std::ranges::min({left, up, corner}, {}, distance));
      }
    }
  }
}

TEST(PngEncoder, WritesWhatLibpngReadsBackAndDropsAnUnusedAlphaChannel) {
  // 8 bytes of signature, 8 of length and type, 8 of width and height and 1 of depth come before
  // the colour type.
  constexpr std::size_t color_type_offset = 25;
  // For RGBA the pattern also runs through the alpha bytes, which are 0 or 1 in the first row, so
  // that channel cannot be dropped. An RGB source decodes to full alpha throughout and must be
  // written as RGB again.
  const auto smooth = [](std::size_t x, std::size_t y) { return x * y / 16 + noise(x, y) % 2; };
  for (const int color_type : {PNG_COLOR_TYPE_RGB, PNG_COLOR_TYPE_RGBA}) {
    const ReferencePicture picture{.width = 97, .height = 64, .color_type = color_type, .filters = PNG_FILTER_NONE};
    const auto source = write_reference_png(picture, smooth);
    const auto file = encode_png(*decode_png(source));
    ASSERT_TRUE(file);
    EXPECT_EQ(file->at(color_type_offset), color_type);
    EXPECT_EQ(read_reference_png(*file), read_reference_png(source));
    EXPECT_LT(file->size(), source.size()) << "filtering pays on a smooth picture";
  }
}

// Each pixel's red is its column and its green its row.
Raster coordinates(std::uint32_t width, std::uint32_t height) {
  // x counts bytes, three to a pixel, so x / 3 is the column. Blue gets the row as well, which is
  // why the expected pixels repeat their second value.
  const auto sample = [](std::size_t x, std::size_t y) { return x % 3 == 0 ? x / 3 : y; };
  return *decode_png(write_reference_png({.width = width, .height = height}, sample));
}

TEST(Raster, CropsWholePixelsAndIgnoresSharesThatHideNothing) {
  // Shares are for left, top, right and bottom. The start is rounded down: 101 * 0.5 gives column
  // 50 and leaves 51, and 10 * 0.25 gives row 2 and leaves 8. The negative and the infinite share
  // are ignored.
  const auto cropped = crop_fractions(coordinates(101, 10), {0.5, 0.25, -1, INFINITY});
  ASSERT_TRUE(cropped);
  EXPECT_EQ(std::pair(cropped->width(), cropped->height()), std::pair(51U, 8U));
  EXPECT_THAT(cropped->pixels().first(2), ElementsAreArray({50, 2}));
  EXPECT_EQ(crop_fractions(coordinates(10, 10), {0.6, 0, 0.4, 0}).error().text, "видимой части не осталось");
  EXPECT_EQ(crop_fractions(coordinates(10, 10), {0, 7, 0, 0}).error().text, "видимой части не осталось");
}

TEST(Raster, DownscalesByTakingTheNearestPixelAndNeverEnlarges) {
  const auto scaled = downscale_nearest(coordinates(4, 3), 2, 2);
  ASSERT_TRUE(scaled);
  // Output column 1 takes source column 1 * 4 / 2 = 2, and output row 1 takes 1 * 3 / 2 = 1,
  // rounded down.
  EXPECT_THAT(scaled->pixels(), ElementsAreArray({0, 0, 0, 255, 2, 0, 0, 255, 0, 1, 1, 255, 2, 1, 1, 255}));
  // One side larger than the source is enough for a refusal, even though the other would shrink.
  EXPECT_EQ(downscale_nearest(coordinates(10, 10), 20, 5).error().text, "растр не увеличивают");
}

TEST(CompressPicture, AnswersOnlyASmallerFile) {
  const auto source = write_reference_png({.width = 400, .height = 30}, noise);
  const auto size_after = [&](const CompressTarget& target, CroppedParts parts) {
    const auto file = compress_picture(source, target, parts);
    // A missing answer becomes an empty string, which does not decode, so it shows up as 0 x 0,
    // the value named `kept` below.
    const auto raster = decode_png(file.value_or(""));
    return raster ? std::pair(raster->width(), raster->height()) : std::pair(0U, 0U);
  };
  const std::pair kept(0U, 0U);
  const CropShares middle{0.25, 0, 0.25, 0};
  const CropShares everything{1, 0, 0, 0};

  // The target measures the uncropped picture. 200 of 400 columns is a scale of one half, so
  // keeping the cropped parts gives 200. With a target of 100 the scale is a quarter, and of the
  // 200 visible columns 50 remain. A target above the source does not enlarge: only cropping can
  // then save anything.
  EXPECT_EQ(size_after({middle, 200, 300}, CroppedParts::keep), std::pair(200U, 30U));
  EXPECT_EQ(size_after({middle, 100, 300}, CroppedParts::discard), std::pair(50U, 30U));
  EXPECT_EQ(size_after({middle, 800, 600}, CroppedParts::discard), std::pair(200U, 30U));
  EXPECT_EQ(size_after({middle, 800, 600}, CroppedParts::keep), kept);
  EXPECT_EQ(size_after({everything, 100, 300}, CroppedParts::discard), kept);
  EXPECT_EQ(size_after({{}, 0, 0}, CroppedParts::keep), kept);

  // Encoding the same pixels again cannot save a byte, so there must be no answer.
  const auto already_tight = *encode_png(*decode_png(source));
  EXPECT_FALSE(compress_picture(already_tight, {{}, 800, 600}, CroppedParts::discard));
}

}  // namespace
}  // namespace korvelin::media
