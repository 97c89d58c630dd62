/*
 * Recognises UTF-16 XML by its opening bytes, decodes it to UTF-8 and rewrites the encoding named
 * in its declaration. Decoding must come first, since the later checks search plain UTF-8 text.
 * Any failure on the way yields no value rather than partial text.
 */
#include "opc/encoding.h"

#include <array>
#include <cstdint>

#include "support/utf.h"

namespace korvelin::opc {
namespace {

enum class ByteOrder : std::uint8_t { little, big };

struct Opening {
  std::string_view bytes;
  ByteOrder order;
  std::size_t skipped;  // the byte-order mark
};

// The last two are "<?" in either byte order. Their lengths are given because a null byte would
// otherwise end the string.
constexpr std::array openings{Opening{"\xFF\xFE", ByteOrder::little, 2}, Opening{"\xFE\xFF", ByteOrder::big, 2},
                              Opening{{"<\0?\0", 4}, ByteOrder::little, 0}, Opening{{"\0<\0?", 4}, ByteOrder::big, 0}};

char16_t unit_at(std::string_view bytes, std::size_t at, ByteOrder order) {
  const auto first = static_cast<unsigned char>(bytes[at]);
  const auto second = static_cast<unsigned char>(bytes[at + 1]);
  return static_cast<char16_t>(order == ByteOrder::little ? first | second << 8 : first << 8 | second);
}

// Lone surrogates make the bytes no UTF-16.
std::optional<std::string> decode_units(std::string_view bytes, ByteOrder order) {
  std::string text;
  // A unit needs at most three UTF-8 bytes, and a surrogate pair four for its two units.
  text.reserve(bytes.size() / 2 * 3);
  for (std::size_t at = 0; at < bytes.size(); at += 2) {
    char32_t c = unit_at(bytes, at, order);
    if (is_low_surrogate(c)) return std::nullopt;
    if (is_high_surrogate(c)) {
      at += 2;
      // A high surrogate at the very end gets 0 here, which fails the next test.
      const char32_t low = at < bytes.size() ? unit_at(bytes, at, order) : 0;
      if (!is_low_surrogate(low)) return std::nullopt;
      // D83D and DE00 give 0x10000 + 0xF400 + 0x200 = 0x1F600.
      c = 0x10000 + ((c - 0xD800) << 10) + (low - 0xDC00);
    }
    append_utf8(text, c);
  }
  return text;
}

// The declaration, if there is one, opens the text.
void declare_utf8(std::string& text) {
  if (!text.starts_with("<?xml")) return;
  const std::size_t end = text.find("?>");
  const std::size_t name = std::string_view(text).substr(0, end).find("encoding");
  if (name == std::string::npos) return;
  const std::size_t quote = text.find_first_of("\"'", name);
  const std::size_t close = quote < end ? text.find(text[quote], quote + 1) : std::string::npos;
  if (close < end) text.replace(quote + 1, close - quote - 1, "UTF-8");
}

}  // namespace

std::optional<std::string> decode_utf16_xml(std::string_view bytes) {
  for (const Opening& opening : openings) {
    // The even length lets `unit_at` read two bytes each time; a two-byte mark keeps it even.
    if (!bytes.starts_with(opening.bytes) || bytes.size() % 2 != 0) continue;
    auto text = decode_units(bytes.substr(opening.skipped), opening.order);
    const std::size_t first = text ? text->find_first_not_of(" \t\r\n") : std::string::npos;
    if (first == std::string::npos || (*text)[first] != '<') return std::nullopt;
    declare_utf8(*text);
    return text;
  }
  return std::nullopt;
}

}  // namespace korvelin::opc
