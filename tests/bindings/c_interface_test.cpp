/*
 * Calls the C entry points as a host would, with raw pointers and lengths, and checks what comes
 * back; the converters of modified UTF-8 are checked directly. A call that cannot be answered
 * gives a null pointer, and its reason is then fetched with korvelin_last_error on the same
 * thread. Buffers whose text is wanted pass through take, which also frees them.
 */
#include <gmock/gmock.h>

#include <thread>

#include "bindings/modified_utf8.h"
#include "korvelin.h"

namespace korvelin {
namespace {

using namespace std::literals;

// The bytes are copied before the buffer is freed, so a buffer may be taken once.
std::string take(ResultBuffer buffer) {
  std::string text(buffer.pointer, buffer.pointer + buffer.length);
  korvelin_buffer_free(buffer.pointer, buffer.length);
  return text;
}

ResultBuffer call(KorvelinSession* session, std::string_view request) {
  return korvelin_session_call(session, reinterpret_cast<const uint8_t*>(request.data()), request.size());
}

TEST(CInterface, AFaultyCallLeavesItsReasonAsTheLastError) {
  KorvelinSession* session = korvelin_session_open();
  const std::tuple<KorvelinSession*, std::string_view, std::string_view> cases[] = {
      {nullptr, {}, "session pointer is null"},
      {session, {}, "request pointer is null"},
      {session, "\xFF", "request is not UTF-8: invalid utf-8 sequence of 1 bytes from index 0"},
      {session, "a\xF0\x9F\x98!", "request is not UTF-8: invalid utf-8 sequence of 3 bytes from index 1"},
      {session, "ab\xE2\x82", "request is not UTF-8: incomplete utf-8 byte sequence from index 2"},
      {session, "{\"op\":\"deck_new\",\"params\":{\"title\":\"\xED\xA0\x80\"}}",
       "request is not UTF-8: invalid utf-8 sequence of 1 bytes from index 36"},
      {session, "{\"op\":\"deck_new\"}\xC3", "request is not UTF-8: incomplete utf-8 byte sequence from index 17"},
  };
  for (const auto& [handle, request, reason] : cases) {
    EXPECT_EQ(call(handle, request).pointer, nullptr);
    // An empty request with a non-null pointer is answered, with the error in the buffer, and must
    // leave the earlier reason in place for the next check.
    EXPECT_THAT(take(call(session, "")), testing::HasSubstr("invalid-request"));
    EXPECT_EQ(take(korvelin_last_error()), reason);
  }
  EXPECT_EQ(korvelin_session_ready(nullptr).pointer, nullptr);
  korvelin_session_free(session);
  korvelin_session_free(nullptr);
}

TEST(CInterface, TheLastErrorBelongsToItsThread) {
  korvelin_session_ready(nullptr);
  std::thread([] {
    // The failure happened on the other thread, so this one gets an empty text, still with a
    // pointer to free.
    const ResultBuffer error = korvelin_last_error();
    EXPECT_NE(error.pointer, nullptr);
    EXPECT_EQ(take(error), "");
  }).join();
}

TEST(ModifiedUtf8, RespellsNulAndSupplementaryCharacters) {
  const auto plain = "a\0я😀"s;
  // NUL becomes C0 80, and U+1F600 becomes the surrogates D83D and DE00 at three bytes each; the
  // two-byte letter stays.
  const auto modified = "a\xC0\x80я\xED\xA0\xBD\xED\xB8\x80"s;
  EXPECT_EQ(to_modified_utf8(plain), modified);
  EXPECT_EQ(from_modified_utf8(modified), plain);
  // A surrogate alone is one character, as it was one unit of the host's text; other faults keep a mark each.
  EXPECT_EQ(from_modified_utf8("\xED\xA0\xBD-\xED\xB8\x80" + modified), "\uFFFD-\uFFFD" + plain);
  EXPECT_EQ(from_modified_utf8("\xED\xE0\x80"), "\uFFFD\uFFFD\uFFFD");
}

}  // namespace
}  // namespace korvelin
