// ASCII character classes and letter case, independent of the locale.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace korvelin {

// The classes take a `char`, a UTF-16 unit or a code point alike.
constexpr bool is_ascii_digit(auto c) { return c >= '0' && c <= '9'; }
constexpr bool is_ascii_upper(auto c) { return c >= 'A' && c <= 'Z'; }
constexpr bool is_ascii_lower(auto c) { return c >= 'a' && c <= 'z'; }
constexpr bool is_ascii_letter(auto c) { return is_ascii_upper(c) || is_ascii_lower(c); }
constexpr bool is_ascii_alphanumeric(auto c) { return is_ascii_letter(c) || is_ascii_digit(c); }
constexpr bool is_hex_digit(auto c) { return is_ascii_digit(c) || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F'); }

template <class Char>
constexpr Char to_ascii_lower(Char c) {
  // The sum is an `int`, hence the cast back: 'A' is 65, and 65 + 32 is 97, 'a'. Other values,
  // including the bytes of non-ASCII UTF-8, come back unchanged.
  return is_ascii_upper(c) ? static_cast<Char>(c + ('a' - 'A')) : c;
}

template <class Char>
constexpr Char to_ascii_upper(Char c) {
  return is_ascii_lower(c) ? static_cast<Char>(c - ('a' - 'A')) : c;
}

// '7' gives 7; 'F' is lowered to 'f' and gives 102 - 97 + 10 = 15; 'g' gives none.
constexpr std::optional<int> hex_digit_value(auto c) {
  if (!is_hex_digit(c)) return std::nullopt;
  return static_cast<int>(is_ascii_digit(c) ? c - '0' : to_ascii_lower(c) - 'a' + 10);
}

constexpr bool equal_ignoring_ascii_case(std::string_view a, std::string_view b) {
  // Equal sizes also keep `b[i]` in range below.
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i) {
    // Bytes outside the ASCII letters must match exactly, so "É" and "é" differ.
    if (to_ascii_lower(a[i]) != to_ascii_lower(b[i])) return false;
  }
  return true;
}

// True for an empty text.
bool is_ascii(std::string_view text);
std::string ascii_lowercase(std::string_view text);
std::string ascii_uppercase(std::string_view text);

}  // namespace korvelin
