/*
 * Checks the base64 and hash code against fixed vectors, then holds every kernel that
 * base64_kernels() returns to the results of the default encoder and the scalar decoder.
 * sample_bytes feeds the comparison of kernels and the test of split input. The refusal test
 * damages a valid text of its own instead, and compares errors as well as bytes.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/base64.h"
#include "support/hash.h"

namespace korvelin {
namespace {

TEST(Base64, MatchesTheVectorsOfTheStandard) {
  const std::pair<std::string_view, std::string_view> cases[] = {
      {"", ""}, {"f", "Zg=="}, {"fo", "Zm8="}, {"foo", "Zm9v"}, {"fooba", "Zm9vYmE="}, {"\xFB\xFF\xBF", "+/+/"}};
  for (const auto& [bytes, text] : cases) {
    EXPECT_EQ(base64_encode(bytes), text);
    EXPECT_EQ(base64_decode(text), bytes);
    EXPECT_EQ(base64_decoded_len(text), bytes.size());
  }
}

TEST(Base64, NamesWhatIsWrong) {
  // Positions in the errors count from 0: the space in "Z g=" is letter 1. Padding before the end
  // counts as a wrong letter, so "Zg==Zm9v" fails at 2.
  const std::pair<std::string_view, std::string_view> cases[] = {
      {"Zg", "строка base64 длиной 2 с добивкой 0: длина обязана делиться на 4"},
      {"====", "строка base64 длиной 4 с добивкой 4: длина обязана делиться на 4"},
      {"Z g=", "буква 1 не из алфавита base64"},
      {"Zg==Zm9v", "буква 2 не из алфавита base64"},
  };
  for (const auto& [text, error] : cases) EXPECT_EQ(base64_decode(text), fail(error));
  EXPECT_EQ(base64_decoded_len("="), 0U);
  // The eight bytes of this text would give 6. The 3 expected fits its four UTF-16 units.
  EXPECT_EQ(base64_decoded_len("яя😀"), 3U);
}

// Lengths from none to past two blocks of the widest loop, with a tail of every size and either padding.
std::vector<std::string> sample_bytes() {
  std::vector<std::string> samples;
  std::uint32_t state = 1;
  for (std::size_t length = 0; length <= 200; ++length) {
    std::string bytes(length, '\0');
    // The state wraps modulo 2^32 and its top byte is taken. The fixed start gives the same
    // samples on every call.
    for (char& byte : bytes) byte = static_cast<char>((state = state * 1664525 + 1013904223) >> 24);
    samples.push_back(std::move(bytes));
  }
  // Runs of the highest and the lowest six-bit value, which encode to only "/" and only "A".
  samples.push_back(std::string(300, '\xFF'));
  samples.push_back(std::string(300, '\0'));
  return samples;
}

TEST(Base64, EveryKernelMatchesThePlainCode) {
  for (const Base64Kernel kernel : base64_kernels()) {
    for (const std::string& bytes : sample_bytes()) {
      const std::string text = base64_encode(bytes);
      // No base64 letter is "?", so a place that the kernel leaves unwritten shows up in the
      // comparison.
      std::string letters(text.size(), '?');
      base64_encode_to(letters.data(), bytes, kernel);
      ASSERT_EQ(letters, text) << static_cast<int>(kernel) << " encoding " << bytes.size() << " bytes";
      ASSERT_EQ(base64_decode(text, kernel), base64_decode(text, Base64Kernel::scalar));
    }
  }
}

TEST(Base64, EncodesPiecesAsOneRunOfBytes) {
  // Lengths start at 0 and grow by one, so index 200 holds the sample of 200 bytes.
  const std::string bytes = sample_bytes()[200];
  for (std::size_t first = 0; first <= 7; ++first) {
    for (std::size_t second = 0; second <= 7; ++second) {
      const ByteView view = bytes;
      // Pieces need not end on a group of three bytes: with first and second both 1, the first
      // four letters draw on three pieces, across an empty one.
      const ByteView pieces[] = {view.substr(0, first), view.substr(first, second), "", view.substr(first + second)};
      std::string letters(base64_encoded_len(bytes.size()), '?');
      base64_encode_to(letters.data(), pieces);
      ASSERT_EQ(letters, base64_encode(bytes)) << first << " and " << second << " bytes first";
    }
  }
}

// Every byte that is not a letter, in every place of a block, early and late in a long text, and a lost letter.
TEST(Base64, EveryKernelRefusesWhatThePlainCodeRefuses) {
  // 150 bytes divide by three, so the text is 200 letters without padding.
  const std::string valid = base64_encode(std::string(150, 'k'));
  std::vector<std::string> texts;
  for (int byte = 0; byte < 256; ++byte) {
    for (const std::size_t at : {0UL, 5UL, 31UL, 47UL, 63UL, 100UL, valid.size() - 3}) {
      std::string text = valid;
      text[at] = static_cast<char>(byte);
      texts.push_back(std::move(text));
    }
  }
  texts.push_back(valid.substr(1));
  // A padding sign in the middle, with the length still a multiple of four.
  texts.push_back(valid.substr(0, 64) + "=" + valid.substr(65));
  for (const Base64Kernel kernel : base64_kernels()) {
    for (const std::string& text : texts) {
      ASSERT_EQ(base64_decode(text, kernel), base64_decode(text, Base64Kernel::scalar))
          << static_cast<int>(kernel) << " on " << text;
    }
  }
}

TEST(Hash, MatchesPublishedVectors) {
  EXPECT_EQ(fnv1a("foobar"), 0x85944171f73967e8);
  // These 56 bytes and at least 9 of padding pass 64, so the hash needs a second block.
  EXPECT_EQ(sha256_hex("abcdbcdecdefdefgefghfghighijhijkijkljklmklmnlmnomnopnopq"),
            "248d6a61d20638b8e5c026930c3e6039a33ce45964ff2167f6ecedd419db06c1");
  EXPECT_EQ(sha256_hex(std::string(1000000, 'a')), "cdc76e5c9914fb9281a1c7e284d73e67f1809a48a497200e046d39ccc7112cd0");
}

}  // namespace
}  // namespace korvelin
