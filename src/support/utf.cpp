/*
 * Converts between UTF-8, UTF-16 and UTF-32, and counts and locates positions in text. UTF-8 is
 * decoded by one strict decoder, whose error value becomes U+FFFD for callers that read on and a
 * position for the search for invalid bytes. Reading moves an offset that the caller keeps and
 * writing appends to the caller's string, so a conversion is a loop that feeds one into the other.
 */
#include "support/utf.h"

#include <simdjson.h>

#include <algorithm>

#include "support/ascii.h"

namespace korvelin {
namespace {

// One above the last code point, so an error cannot be mistaken for a U+FFFD that really is in the
// text.
constexpr char32_t ill_formed = last_code_point + 1;

// Table 3-7 of the Unicode Standard. On failure `offset` is past the longest well-formed beginning.
char32_t decode(std::string_view text, std::size_t& offset) {
  const auto lead = static_cast<unsigned char>(text[offset++]);
  if (lead < 0x80) return lead;
  if (!is_lead_byte(static_cast<char>(lead))) return ill_formed;

  const int trailing = lead < 0xE0 ? 1 : lead < 0xF0 ? 2 : 3;
  // Only the first trailing byte has narrower limits. They shut out overlong forms after E0 and
  // F0, surrogates after ED and values above U+10FFFF after F4.
  unsigned lowest = lead == 0xE0 ? 0xA0 : lead == 0xF0 ? 0x90 : 0x80;
  unsigned highest = lead == 0xED ? 0x9F : lead == 0xF4 ? 0x8F : 0xBF;
  char32_t c = lead & (0x3F >> trailing);
  for (int i = 0; i < trailing; ++i, ++offset) {
    if (offset == text.size()) return ill_formed;
    const auto byte = static_cast<unsigned char>(text[offset]);
    // The byte that does not fit is not consumed: E2 82 41 gives one error and then "A".
    if (byte < lowest || byte > highest) return ill_formed;
    c = c << 6 | (byte & 0x3F);
    lowest = 0x80;
    highest = 0xBF;
  }
  return c;
}

}  // namespace

// Text is checked in vectors, and only text that fails is decoded here to find the place.
std::optional<std::size_t> find_invalid_utf8(std::string_view text) {
  if (simdjson::validate_utf8(text.data(), text.size())) return std::nullopt;
  constexpr std::size_t block = 256;
  for (std::size_t offset = 0; offset < text.size();) {
    const std::size_t end = std::min(offset + block, text.size());
    if (is_ascii(text.substr(offset, block))) offset = end;
    // A character may reach past `end`; the next block then starts after it, not inside it.
    while (offset < end) {
      const std::size_t start = offset;
      if (decode(text, offset) == ill_formed) return start;
    }
  }
  return std::nullopt;
}

std::string utf8_lossy(std::string_view bytes) {
  std::string out;
  for (std::size_t offset = 0; offset < bytes.size();) append_utf8(out, next_code_point(bytes, offset));
  return out;
}

char32_t next_code_point(std::string_view text, std::size_t& offset) {
  const char32_t c = decode(text, offset);
  return c == ill_formed ? replacement_character : c;
}

char32_t next_code_point(std::u16string_view text, std::size_t& offset) {
  const char32_t unit = text[offset++];
  if (!is_surrogate(unit)) return unit;
  // A high surrogate without its partner uses up one unit only, so the unit after it is read on
  // its own.
  if (!is_high_surrogate(unit) || offset == text.size() || !is_low_surrogate(text[offset])) {
    return replacement_character;
  }
  return 0x10000 + ((unit - 0xD800) << 10) + (text[offset++] - 0xDC00);
}

char32_t previous_code_point(std::string_view text, std::size_t& offset) {
  // Cutting the text here keeps the decoder from reading into what follows, and decoding from a
  // copy leaves `offset` at the start of the character.
  text = text.substr(0, offset--);
  while (offset > 0 && is_continuation_byte(text[offset])) --offset;
  std::size_t start = offset;
  return next_code_point(text, start);
}

void append_utf8(std::string& out, char32_t c) {
  if (c < 0x80) return out.push_back(static_cast<char>(c));
  if (!is_scalar_value(c)) c = replacement_character;
  const int trailing = c < 0x800 ? 1 : c < 0x10000 ? 2 : 3;
  // The low byte of the shifted constant is C0, E0 or F0 for one, two or three trailing bytes.
  // U+20AC has two: E0 | 2 gives E2, and 82 and AC follow.
  out.push_back(static_cast<char>(0xFF80 >> trailing | c >> 6 * trailing));
  for (int i = trailing - 1; i >= 0; --i) out.push_back(static_cast<char>(0x80 | (c >> 6 * i & 0x3F)));
}

void append_utf16(std::u16string& out, char32_t c) {
  if (!is_scalar_value(c)) c = replacement_character;
  if (c < 0x10000) return out.push_back(static_cast<char16_t>(c));
  out.push_back(static_cast<char16_t>(0xD800 + ((c - 0x10000) >> 10)));
  out.push_back(static_cast<char16_t>(0xDC00 + (c & 0x3FF)));
}

namespace {

// Each code point of `text`, in order, appended to a new text by `append`.
template <class Out, class In, class Append>
Out recoded(In text, const Append& append) {
  Out out;
  out.reserve(text.size());
  for (std::size_t offset = 0; offset < text.size();) append(out, next_code_point(text, offset));
  return out;
}

}  // namespace

std::string to_utf8(std::u16string_view text) { return recoded<std::string>(text, append_utf8); }

std::string to_utf8(std::u32string_view text) {
  std::string out;
  out.reserve(text.size());
  for (const char32_t c : text) append_utf8(out, c);
  return out;
}

std::u16string to_utf16(std::string_view text) { return recoded<std::u16string>(text, append_utf16); }

std::u32string to_utf32(std::string_view text) {
  return recoded<std::u32string>(text, [](std::u32string& out, char32_t c) { out.push_back(c); });
}

std::size_t utf16_length(std::string_view text) {
  const auto leads_pair = [](char c) { return static_cast<unsigned char>(c) >= 0xF0; };
  // A four-byte character takes a surrogate pair, so its lead byte counts once more. "a" and
  // U+1F600 are 5 bytes, 3 of them continuation bytes, which gives 2 + 1 = 3. This holds for
  // well-formed text.
  return code_point_count(text) + std::ranges::count_if(text, leads_pair);
}

std::size_t code_point_count(std::string_view text) {
  return text.size() - std::ranges::count_if(text, is_continuation_byte);
}

std::optional<std::size_t> utf8_offset(std::string_view text, std::size_t utf16_position) {
  std::size_t offset = 0;
  std::size_t position = 0;
  while (position < utf16_position && offset < text.size()) position += utf16_length(next_code_point(text, offset));
  // The sum steps over a position inside a pair: before U+1F600, position 1 is passed on the way
  // from 0 to 2.
  if (position != utf16_position) return std::nullopt;
  return offset;
}

}  // namespace korvelin
