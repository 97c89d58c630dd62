#include <gtest/gtest.h>

#include "vba/project/code_pages.h"
#include "vba/project/compression.h"

namespace korvelin::vba {
namespace {

using namespace std::string_view_literals;

std::string text_or_message(const ProjectResult<std::string>& result) {
  return result ? *result : result.error().message;
}

TEST(Decompression, FollowsTheStandardAndNamesWhatIsMalformed) {
  const std::pair<ByteView, std::string_view> cases[] = {
      // The example of [MS-OVBA] 3.2.2.
      {"\x01\x2F\xB0\x00\x23\x61\x61\x61\x62\x63\x64\x65\x82\x66\x00\x70\x61\x67\x68\x69\x6A\x01\x38\x08\x61\x6B\x6C"
       "\x00"
       "\x30\x6D\x6E\x6F\x70\x06\x71\x02\x70\x04\x10\x72\x73\x74\x75\x76\x10\x77\x78\x79\x7A\x00\x3C"sv,
       "#aaabcdefaaaaghijaaaaaklaaamnopqaaaaaaaaaaaarstuvwxyzaaa"},
      {"\x01", ""},
      {"\x01\x03\xB0\x02x\x07\x00"sv, "xxxxxxxxxxx"},
      {"\x01\x02\x30raw\x01\xB0\x00!"sv, "raw!"},
      {"", "compressed container is missing 0x01 signature byte"},
      {"\x01\x00\x70x"sv, "invalid compressed chunk signature 111"},
      {"\x01\x02\x30xy", "requested bytes [3..6) beyond decompressed stream length 5"},
      {"\x01\x01\xB0\x01\x00"sv, "truncated copy token in compressed chunk"},
      {"\x01\x00\x30x\x02\xB0\x01\x00\x00"sv, "copy token offset 1 exceeds decompressed chunk position 0"},
  };
  for (const auto& [container, expected] : cases) {
    std::size_t allowance = 100;
    EXPECT_EQ(text_or_message(decompress_container({container, ""}, allowance)), expected);
  }
}

TEST(CodePages, DecodeAsTheEncodingStandardDoes) {
  const struct {
    std::uint16_t code_page;
    ByteView bytes;
    std::string_view text;  // Empty when the bytes are malformed.
  } cases[] = {
      {1252, "a\x80\x81\xFF", "a€\u0081ÿ"},
      {28591, "\x80", "€"},
      {1253, "\xAA", ""},
      {866, "\x8F\xE0", "Пр"},
      {932, "\x93\xFA\xB1\x5C\xF0\x40", "日ｱ\\\uE000"},
      {932, "a\x93", ""},
      {20932, "\xC6\xFC\x8E\xB1\x8F\xB0\xA1", "日ｱ丂"},
      {50220, "a\x1B$BF|\x1B(J\\\x1B(I1\x1B(B", "a日¥ｱ"},
      {50220, "\x1B$B\x1B(Ba", ""},
      {936, "\xD6\xD0\x80", "中€"},
      {54936, "\x81\x30\x81\x30\x90\x30\x81\x30", "\u0080\U00010000"},
      {54936, "\x85\x30\x81\x30", ""},
      {949, "\xC7\xD1\x81\x41", "한갂"},
      {950, "\xA4\xA4\x88\x62", "中\u00CA\u0304"},
      {1200, "\xFF\xFEx\0"sv, "\uFEFFx"},
      {1201, "\xD8\x3D\xDE\x00"sv, "😀"},
      {1201, "\xD8\x3D", ""},
      {65001, "\xC3", ""},
  };
  for (const auto& [code_page, bytes, text] : cases) {
    EXPECT_EQ(text_or_message(decode_mbcs({bytes, ""}, code_page)),
              text.empty() ? "decode errors while using code page " + std::to_string(code_page) : std::string(text));
  }
  EXPECT_EQ(text_or_message(decode_mbcs({"", ""}, 0)), "unsupported VBA project code page 0");
  EXPECT_EQ(text_or_message(decode_utf16le({"\0\xD8"sv, ""})), "\uFFFD");
  EXPECT_EQ(text_or_message(decode_utf16le({"abc", ""})), "expected even-length UTF-16LE payload, found 3");
}

}  // namespace
}  // namespace korvelin::vba
