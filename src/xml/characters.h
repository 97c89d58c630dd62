// The character classes and references of XML 1.0; private to this folder.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <optional>
#include <string>
#include <string_view>

namespace korvelin::xml {

enum CharacterClass : std::uint8_t {
  white_space = 1,
  name_start = 2,       // ASCII only, and without the colon.
  name_part = 4,        // Likewise.
  plain_in_text = 8,    // Stands for itself in character data.
  plain_in_value = 16,  // Stands for itself in an attribute value, and is no quote.
};

inline constexpr auto character_classes = [] {
  std::array<std::uint8_t, 256> table{};
  for (std::size_t byte = ' '; byte < table.size(); ++byte) table[byte] = plain_in_text | plain_in_value;
  for (std::size_t letter = 0; letter < 26; ++letter) {
    table['a' + letter] |= name_start | name_part;
    table['A' + letter] |= name_start | name_part;
  }
  for (std::size_t digit = '0'; digit <= '9'; ++digit) table[digit] |= name_part;
  table['_'] |= name_start | name_part;
  table['-'] |= name_part;
  table['.'] |= name_part;
  table[' '] |= white_space;
  table['\t'] = table['\n'] = white_space | plain_in_text;
  table['\r'] = white_space;
  table['<'] = table['&'] = 0;
  table['"'] = table['\''] = plain_in_text;
  table[']'] = plain_in_value;
  return table;
}();

// Every byte has its entry, so the lookup checks no bounds: it is made for each byte that is read.
constexpr bool is_of_class(char byte, CharacterClass wanted) {
  return (character_classes.data()[static_cast<unsigned char>(byte)] & wanted) != 0;
}

// Whether the eight bytes from `bytes` are all ASCII that stands for itself in text, or all such in a value: `wanted`
// is plain_in_text or plain_in_value. Other bytes of the class give false, and are left to `is_of_class`.
inline bool is_plain_ascii_word(const char* bytes, CharacterClass wanted) {
  constexpr std::uint64_t each_byte = 0x0101010101010101;
  constexpr std::uint64_t high_bits = each_byte * 0x80;
  std::uint64_t word = 0;
  std::memcpy(&word, bytes, sizeof word);
  // From ' ' up to DEL, every byte; then whether one of them is `sign`, which is exact for such bytes.
  if (((word | (word - each_byte * ' ')) & high_bits) != 0) return false;
  const auto holds = [word](char sign) {
    const std::uint64_t differences = word ^ (each_byte * static_cast<unsigned char>(sign));
    return ((differences - each_byte) & ~differences & high_bits) != 0;
  };
  if (holds('<') || holds('&')) return false;
  return wanted == plain_in_text ? !holds(']') : !holds('"') && !holds('\'');
}

// The length of the first character when it is valid UTF-8 and XML allows it, else 0.
std::size_t allowed_character_length(std::string_view text);

// The offset of the first character that is not allowed.
std::optional<std::size_t> find_forbidden_character(std::string_view text);

// The length of the name without a colon that the text begins with.
std::size_t name_length(std::string_view text);

// Appends what the reference at the start of the text stands for and gives its length, or 0 when it is not valid.
std::size_t append_reference(std::string& out, std::string_view text);

}  // namespace korvelin::xml
