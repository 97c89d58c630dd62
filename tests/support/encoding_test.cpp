#include <gtest/gtest.h>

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
  const std::pair<std::string_view, std::string_view> cases[] = {
      {"Zg", "строка base64 длиной 2 с добивкой 0: длина обязана делиться на 4"},
      {"====", "строка base64 длиной 4 с добивкой 4: длина обязана делиться на 4"},
      {"Z g=", "буква 1 не из алфавита base64"},
      {"Zg==Zm9v", "буква 2 не из алфавита base64"},
  };
  for (const auto& [text, error] : cases) EXPECT_EQ(base64_decode(text), fail(error));
  EXPECT_EQ(base64_decoded_len("="), 0U);
  EXPECT_EQ(base64_decoded_len("яя😀"), 3U);
}

TEST(Hash, MatchesPublishedVectors) {
  EXPECT_EQ(fnv1a("foobar"), 0x85944171f73967e8);
  EXPECT_EQ(sha256_hex("abcdbcdecdefdefgefghfghighijhijkijkljklmklmnlmnomnopnopq"),
            "248d6a61d20638b8e5c026930c3e6039a33ce45964ff2167f6ecedd419db06c1");
  EXPECT_EQ(sha256_hex(std::string(1000000, 'a')), "cdc76e5c9914fb9281a1c7e284d73e67f1809a48a497200e046d39ccc7112cd0");
}

}  // namespace
}  // namespace korvelin
