/*
 * Tests conversion between the UTF encodings, the handling of ill-formed input, and case mapping
 * and trimming beyond ASCII.
 */
#include "support/text.h"

#include <gtest/gtest.h>

#include "support/unicode.h"
#include "support/utf.h"

namespace korvelin {
namespace {

TEST(Utf, EveryScalarValueSurvivesBothEncodings) {
  std::u32string all;
  for (char32_t c = 0; c <= last_code_point; ++c) {
    if (is_scalar_value(c)) all.push_back(c);
  }
  const std::string utf8 = to_utf8(all);
  const std::u16string utf16 = to_utf16(utf8);
  EXPECT_TRUE(is_valid_utf8(utf8));
  // Compared inside EXPECT_TRUE, so a failure does not print over a million characters.
  EXPECT_TRUE(to_utf32(to_utf8(utf16)) == all);
  EXPECT_EQ(utf16_length(utf8), utf16.size());
  EXPECT_EQ(to_utf8(u"aя€😀"), "aя€😀");
}

TEST(Utf, FindsAndReplacesIllFormedSequences) {
  // A cut-off sequence gets one mark for all its bytes, as E2 82 does. In ED A0 80 the second byte
  // cannot follow the first, so each byte gets its own.
  const std::pair<std::string, std::string_view> cases[] = {
      {"\xFF", "�"},           {"\xC0\x80", "��"},           {"\xE2\x82", "�"},
      {"\xED\xA0\x80", "���"}, {"\xF4\x90\x80\x80", "����"}, {"\xF0\x9F\x98z", "�z"},
  };
  const std::string before(300, 'a');
  for (const auto& [bytes, replaced] : cases) {
    EXPECT_EQ(find_invalid_utf8(before + bytes), before.size());
    EXPECT_EQ(utf8_lossy(bytes), replaced);
  }
  EXPECT_EQ(to_utf8(std::u16string{0xD83D, 'a', 0xDE00}), "�a�");
}

TEST(Utf, APositionInsideAPairHasNoOffset) {
  // The characters take 1, 2 and 1 UTF-16 units and 2, 4 and 1 bytes. Unit 2 falls inside the
  // pair, 4 is the end, and 5 lies past it.
  EXPECT_EQ(utf8_offset("я😀b", 1), 2U);
  EXPECT_EQ(utf8_offset("я😀b", 2), std::nullopt);
  EXPECT_EQ(utf8_offset("я😀b", 4), 7U);
  EXPECT_EQ(utf8_offset("я😀b", 5), std::nullopt);
}

TEST(Unicode, CaseMappingsMayChangeLength) {
  EXPECT_EQ(to_uppercase("straße ﬁ я"), "STRASSE FI Я");
  EXPECT_EQ(to_lowercase("İ ΟΔΟΣ ΣΑ Σ Α'Σ."), "i̇ οδος σα σ α'ς.");
  // Its uppercase is two letters, which one character cannot hold, so it stays.
  EXPECT_EQ(single_uppercase(U'ß'), U'ß');
}

TEST(Text, TrimsUnicodeWhiteSpace) {
  EXPECT_EQ(trim("\u00A0\t я я\u3000\n"), "я я");
  EXPECT_EQ(trim(" \n"), "");
}

}  // namespace
}  // namespace korvelin
