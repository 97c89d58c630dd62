// Unicode character classes and letter case, independent of the locale.
#pragma once

#include <string>
#include <string_view>

namespace korvelin {

constexpr bool is_white_space(char32_t c) {
  if (c < 0x80) return c == ' ' || (c >= '\t' && c <= '\r');
  return c == 0x85 || c == 0xA0 || c == 0x1680 || (c >= 0x2000 && c <= 0x200A) || c == 0x2028 || c == 0x2029 ||
         c == 0x202F || c == 0x205F || c == 0x3000;
}

constexpr bool is_control(char32_t c) { return c < 0x20 || (c >= 0x7F && c <= 0x9F); }

// The derived properties Alphabetic, Uppercase and Lowercase, and the general category N.
bool is_alphabetic(char32_t c);
bool is_uppercase(char32_t c);
bool is_lowercase(char32_t c);
bool is_numeric(char32_t c);
inline bool is_alphanumeric(char32_t c) { return is_alphabetic(c) || is_numeric(c); }

// The full mappings, of one to three code points: "ß" becomes "SS".
std::u32string full_uppercase(char32_t c);
std::u32string full_lowercase(char32_t c);

// The full mapping when that is one code point, otherwise the character itself.
char32_t single_uppercase(char32_t c);
char32_t single_lowercase(char32_t c);

// Full mappings of UTF-8 text; a capital sigma that ends a word becomes the final sigma.
std::string to_uppercase(std::string_view text);
std::string to_lowercase(std::string_view text);

}  // namespace korvelin
