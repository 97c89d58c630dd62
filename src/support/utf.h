// UTF-8, in which the engine keeps text, and UTF-16, in which hosts and macros count it.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace korvelin {

inline constexpr char32_t replacement_character = 0xFFFD;
inline constexpr char32_t last_code_point = 0x10FFFF;

constexpr bool is_high_surrogate(char32_t c) { return c >= 0xD800 && c <= 0xDBFF; }
constexpr bool is_low_surrogate(char32_t c) { return c >= 0xDC00 && c <= 0xDFFF; }
constexpr bool is_surrogate(char32_t c) { return is_high_surrogate(c) || is_low_surrogate(c); }
constexpr bool is_scalar_value(char32_t c) { return c <= last_code_point && !is_surrogate(c); }
constexpr bool is_continuation_byte(char c) { return (static_cast<unsigned char>(c) & 0xC0) == 0x80; }
constexpr bool is_lead_byte(char c) {
  return static_cast<unsigned char>(c) >= 0xC2 && static_cast<unsigned char>(c) <= 0xF4;
}
constexpr std::size_t utf16_length(char32_t c) { return c > 0xFFFF ? 2 : 1; }

// The offset of the first byte that is not well-formed UTF-8.
std::optional<std::size_t> find_invalid_utf8(std::string_view text);
inline bool is_valid_utf8(std::string_view text) { return !find_invalid_utf8(text); }

// The text with U+FFFD for each maximal ill-formed sequence.
std::string utf8_lossy(std::string_view bytes);

// These decode the code point after or before `offset`, which must exist, and move `offset` past it.
// Ill-formed input and lone surrogates read as U+FFFD.
char32_t next_code_point(std::string_view text, std::size_t& offset);
char32_t next_code_point(std::u16string_view text, std::size_t& offset);
char32_t previous_code_point(std::string_view text, std::size_t& offset);

// Anything that is not a scalar value is written as U+FFFD.
void append_utf8(std::string& out, char32_t c);
void append_utf16(std::u16string& out, char32_t c);

std::string to_utf8(std::u16string_view text);
std::string to_utf8(std::u32string_view text);
std::u16string to_utf16(std::string_view text);
std::u32string to_utf32(std::string_view text);

std::size_t utf16_length(std::string_view text);
std::size_t code_point_count(std::string_view text);

// The byte offset of a UTF-16 position; none when it is past the end or inside a surrogate pair.
std::optional<std::size_t> utf8_offset(std::string_view text, std::size_t utf16_position);

}  // namespace korvelin
