/*
 * Tells which characters XML allows, how long a name is and what a reference stands for. ASCII is
 * settled by the header's class table or eight bytes at a time; other characters are decoded one
 * by one and looked up in the range tables. The functions that measure the start of a text give 0
 * when nothing there fits, so a caller can move its cursor by the result.
 */
#include "xml/characters.h"

#include <algorithm>
#include <charconv>
#include <cstring>
#include <span>
#include <utility>

#include "support/utf.h"

namespace korvelin::xml {
namespace {

struct Range {
  char32_t first;
  char32_t last;
};

// Surrogates, U+FFFE and U+FFFF are in none of the ranges, nor is 0, the code that first_character
// gives for ill-formed bytes.
constexpr Range allowed[] = {{0x9, 0xA}, {0xD, 0xD}, {0x20, 0xD7FF}, {0xE000, 0xFFFD}, {0x10000, 0x10FFFF}};
constexpr Range wide_name_starts[] = {{0xC0, 0xD6},     {0xD8, 0xF6},     {0xF8, 0x2FF},    {0x370, 0x37D},
                                      {0x37F, 0x1FFF},  {0x200C, 0x200D}, {0x2070, 0x218F}, {0x2C00, 0x2FEF},
                                      {0x3001, 0xD7FF}, {0xF900, 0xFDCF}, {0xFDF0, 0xFFFD}, {0x10000, 0xEFFFF}};
constexpr Range wide_name_parts[] = {{0xB7, 0xB7}, {0x300, 0x36F}, {0x203F, 0x2040}};
constexpr std::pair<std::string_view, char> entities[] = {
    {"amp", '&'}, {"lt", '<'}, {"gt", '>'}, {"quot", '"'}, {"apos", '\''}};

bool is_in(std::span<const Range> ranges, char32_t code) {
  return std::ranges::any_of(ranges, [&](Range range) { return range.first <= code && code <= range.last; });
}

struct Character {
  char32_t code = 0;
  std::size_t length = 0;
};

Character first_character(std::string_view text) {
  Character first;
  first.code = next_code_point(text, first.length);
  // A decoded replacement character may stand for bad bytes or be U+FFFD itself, spelt EF BF BD,
  // so the bytes decide.
  const bool ill_formed = first.code == replacement_character && !is_valid_utf8(text.substr(0, first.length));
  return ill_formed ? Character{} : first;
}

bool is_printable_ascii(const char* eight_bytes) {
  constexpr std::uint64_t each_byte = 0x0101010101010101;
  std::uint64_t word = 0;
  std::memcpy(&word, eight_bytes, sizeof word);
  // A byte below 0x20 borrows and sets its high bit, as 0x1F - 0x20 gives 0xFF; one from 0x80 up
  // has that bit already. A borrow can only spoil a neighbour in a word that fails anyway.
  return ((word | (word - each_byte * ' ')) & each_byte * 0x80) == 0;
}

}  // namespace

std::size_t allowed_character_length(std::string_view text) {
  const auto [code, length] = first_character(text);
  return is_in(allowed, code) ? length : 0;
}

std::optional<std::size_t> find_forbidden_character(std::string_view text) {
  constexpr std::size_t word = sizeof(std::uint64_t);
  const char* const data = text.data();
  const std::size_t size = text.size();
  for (std::size_t at = 0; at < size;) {
    while (at + word <= size && is_printable_ascii(data + at)) at += word;
    // Steps singly through one word, then the fast loop is tried again; a wide character may carry
    // `at` past `stop`.
    for (const std::size_t stop = std::min(at + word, size); at < stop;) {
      const auto byte = static_cast<unsigned char>(data[at]);
      const bool is_ascii = (byte >= ' ' && byte < 0x80) || is_of_class(data[at], white_space);
      const std::size_t length = is_ascii ? 1 : allowed_character_length(text.substr(at));
      if (length == 0) return at;
      at += length;
    }
  }
  return std::nullopt;
}

std::size_t name_length(std::string_view text) {
  std::size_t at = 0;
  while (at < text.size()) {
    const auto [code, length] = first_character(text.substr(at));
    const bool fits = is_of_class(text[at], at == 0 ? name_start : name_part) || is_in(wide_name_starts, code) ||
                      (at > 0 && is_in(wide_name_parts, code));
    if (!fits) break;
    at += length;
  }
  return at;
}

std::size_t append_reference(std::string& out, std::string_view text) {
  const auto semicolon = text.find(';');
  if (semicolon == text.npos) return 0;
  // The text must begin with '&', which is dropped unchecked. For "&#x41;b" the body is "#x41" and
  // the result 6.
  std::string_view body = text.substr(1, semicolon - 1);
  if (!body.starts_with('#')) {
    const auto* entity = std::ranges::find(entities, body, &std::pair<std::string_view, char>::first);
    if (entity == std::end(entities)) return 0;
    out += entity->second;
    return semicolon + 1;
  }
  const bool is_hex = body.starts_with("#x");
  body.remove_prefix(is_hex ? 2 : 1);
  std::uint32_t code = 0;
  const auto [stop, error] = std::from_chars(body.data(), body.data() + body.size(), code, is_hex ? 16 : 10);
  // Refuses missing digits, overflow, trailing characters as in "&#12a;", and codes such as 0;
  // `out` is still untouched.
  if (error != std::errc{} || stop != body.data() + body.size() || !is_in(allowed, code)) return 0;
  append_utf8(out, code);
  return semicolon + 1;
}

}  // namespace korvelin::xml
