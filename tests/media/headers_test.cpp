/*
 * Checks format sniffing, natural picture sizes and recording lengths on headers put together byte
 * by byte. Small builders make integers, chunks and boxes, and two tables pair the resulting files
 * with the expected answers. The size test and the length test each walk their own table. The
 * truncation test walks both again and cuts the files at every shorter length, so a row added to
 * either table is covered there too.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "media/duration.h"
#include "media/natural_size.h"
#include "media/sniff.h"

namespace korvelin::media {
namespace {

using namespace std::string_literals;

// A negative value fills the bytes by sign extension: le(-48) gives D0 FF FF FF. The size must not
// exceed 8, since shifting a 64-bit value any further is undefined.
std::string le(std::int64_t value, int size = 4) {
  std::string bytes;
  for (int i = 0; i < size; ++i) bytes += static_cast<char>(value >> 8 * i);
  return bytes;
}

std::string be(std::int64_t value, int size = 4) {
  const auto bytes = le(value, size);
  return {bytes.rbegin(), bytes.rend()};
}

std::string zeros(std::size_t count) { return std::string(count, '\0'); }

// IHDR holds 13 bytes: width, height and five more. zeros(9) supplies those five and the four of
// the checksum.
std::string png(int width, int height, const std::string& chunks = "") {
  return "\x89PNG\r\n\x1A\n" + be(13) + "IHDR" + be(width) + be(height) + zeros(9) + chunks;
}

std::string png_density(int per_metre) { return be(9) + "pHYs" + be(per_metre) + be(per_metre) + '\1' + zeros(4); }

// The segment length 16 counts its own two bytes. `before_frame` puts segments between the JFIF
// header and the frame, and the extra FF before C2 is a fill byte that a reader has to skip. The
// frame stores the height, 300, before the width, 600.
std::string jpeg(char units, int density, const std::string& before_frame = "") {
  return "\xFF\xD8\xFF\xE0" + be(16, 2) + "JFIF\0\1\1"s + units + be(density, 2) + be(density, 2) + zeros(2) +
         before_frame + "\xFF\xFF\xC2" + be(17, 2) + '\x08' + be(300, 2) + be(600, 2);
}

std::string box(const std::string& type, const std::string& contents) {
  return be(std::ssize(contents) + 8) + type + contents;
}

// Size 1 on mdat announces a 64-bit size after the type: 18 is 4 + 4 + 8 plus two bytes of
// content. A reader must step over mdat and the empty free box to reach mvhd.
std::string movie(const std::string& header) {
  return box("ftyp", "isom") + be(1) + "mdat" + be(18, 8) + "xx" + box("moov", box("free", "") + box("mvhd", header));
}

// LIST has three bytes of data and one of padding, because RIFF chunks start at even offsets.
const std::string wave_start = "RIFF" + le(0) + "WAVE" + "LIST" + le(3) + zeros(4);
const std::string wave_format = "fmt " + le(16) + zeros(8) + le(8000) + zeros(4);

// A size is in pixels, then in units of 914400 to the inch. With no usable density a pixel takes
// 6350 units: 960 * 6350 = 6096000. 3780 per metre is taken as 96 per inch, so 960 * 9525 =
// 9144000, but a density after IDAT is ignored. The BMP sets only its horizontal density, so 48
// rows still make 48 * 6350 = 304800.
const std::pair<std::string, std::optional<PictureSize>> pictures[] = {
    {png(960, 540), {{960, 540, 6096000, 3429000}}},
    {png(960, 540, png_density(3780)), {{960, 540, 9144000, 5143500}}},
    {png(960, 540, be(0) + "IDAT" + zeros(4) + png_density(3780)), {{960, 540, 6096000, 3429000}}},
    {png(1, 1, png_density(-1)), {{1, 1, 12700, 12700}}},
    {png(0, 540), {}},
    {"GIF89a" + le(2, 2) + le(3, 2), {{2, 3, 12700, 19050}}},
    {jpeg(1, 300, "\xFF\xD0\xFF\xC4" + be(4, 2) + "xx"), {{600, 300, 1828800, 914400}}},
    {jpeg(2, 118), {{600, 300, 1828800, 914400}}},
    {jpeg(0, 300), {{600, 300, 3810000, 1905000}}},
    {jpeg(1, 300, "\xFF\xDA" + be(2, 2)), {}},
    {"BM" + zeros(12) + le(40) + le(96) + le(-48) + zeros(12) + le(3780) + le(0), {{96, 48, 914400, 304800}}},
    {le(1) + le(0) + le(0) + le(0) + le(99) + le(49) + le(10) + le(10) + le(2550) + le(1280) + " EMF",
     {{100, 50, 914400, 457200}}},
    {le(0x9AC6CDD7) + zeros(2) + le(-720, 2) + le(0, 2) + le(720, 2) + le(720, 2) + le(1440, 2),
     {{144, 72, 914400, 457200}}},
};

// Lengths are rounded to whole milliseconds: 2 units at 3 per second give 667. Version 1 of mvhd
// has 64-bit times, hence the 19 zeros before its time scale. For WAVE, 12000 bytes at 8000 per
// second give 1500, provided the format comes before the data.
const std::pair<std::string, std::optional<std::uint32_t>> recordings[] = {
    {movie(zeros(12) + be(3) + be(2)), 667},
    {movie('\1' + zeros(19) + be(90'000) + be(9'000'000'000, 8)), 100'000'000},
    {movie('\1' + zeros(19) + be(1) + be(-1, 8)), {}},
    {movie(zeros(12) + be(0) + be(2)), {}},
    {wave_start + wave_format + "data" + le(12'000), 1500},
    {wave_start + "data" + le(0) + wave_format, {}},
};

TEST(MediaHeaders, TellSoundFromVideo) {
  const std::pair<std::string, std::string_view> cases[] = {{box("ftyp", "M4B "), "audio/mp4"},
                                                            {box("ftyp", "qt  "), "video/quicktime"},
                                                            {box("ftyp", "M4V "), "video/mp4"},
                                                            {wave_start, "audio/wav"},
                                                            {"RIFF" + le(0) + "AVI ", ""},
                                                            {"ID3", "audio/mpeg"},
                                                            {"\xFF\xFB", "audio/mpeg"},
                                                            {"\xFF", ""},
                                                            {jpeg(0, 0), ""}};
  for (const auto& [bytes, content_type] : cases) {
    const auto format = sniff_media(bytes);
    EXPECT_EQ(format ? format->type.content_type : "", content_type);
    // Where no format is expected the type is empty, so both sides are false.
    EXPECT_EQ(format && format->kind == PlaybackKind::video, content_type.starts_with("video"));
  }
}

TEST(MediaHeaders, GiveTheNaturalSizeOfAPicture) {
  for (const auto& [bytes, size] : pictures)
    EXPECT_EQ(picture_natural_size(bytes), size) << testing::PrintToString(bytes);
}

TEST(MediaHeaders, GiveTheLengthOfARecording) {
  for (const auto& [bytes, length] : recordings) EXPECT_EQ(media_duration_ms(bytes), length);
}

TEST(MediaHeaders, SurviveEveryTruncation) {
  const auto read_truncations = [](const std::string& file) {
    for (auto end = file.begin(); end != file.end(); ++end) {
      // An allocation of the exact size lets the address sanitizer see any read past the end.
      const std::vector<char> cut(file.begin(), end);
      const std::string_view bytes(cut.data(), cut.size());
      if (const auto size = picture_natural_size(bytes)) {
        EXPECT_GT(std::min(size->width, size->height), 0);
      }
      EXPECT_FALSE(sniff_media(bytes) && sniff_image(bytes));
      // No cut may give a length, so a recording in the table has to end with the byte that
      // completes its header.
      EXPECT_FALSE(media_duration_ms(bytes));
    }
  };
  for (const auto& picture : pictures) read_truncations(picture.first);
  for (const auto& recording : recordings) read_truncations(recording.first);
}

}  // namespace
}  // namespace korvelin::media
