#include "bindings/modified_utf8.h"

#include <algorithm>

#include "support/utf.h"

namespace korvelin {
namespace {

constexpr std::string_view two_byte_nul = "\xC0\x80";
constexpr std::size_t surrogate_size = 3;

// The surrogate whose three bytes are at `offset`, or 0.
char16_t surrogate_at(std::string_view text, std::size_t offset) {
  if (offset + surrogate_size > text.size() || text[offset] != '\xED') return 0;
  if (!is_continuation_byte(text[offset + 1]) || !is_continuation_byte(text[offset + 2])) return 0;
  const auto unit = static_cast<char16_t>(0xD000 | (text[offset + 1] & 0x3F) << 6 | (text[offset + 2] & 0x3F));
  return is_surrogate(unit) ? unit : 0;
}

void append_surrogate(std::string& out, char16_t unit) {
  out += {'\xED', static_cast<char>(0x80 | (unit >> 6 & 0x3F)), static_cast<char>(0x80 | (unit & 0x3F))};
}

}  // namespace

std::string from_modified_utf8(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  // Both special forms are ill-formed as UTF-8, so everything between faults is copied as it is.
  while (const auto fault = find_invalid_utf8(text)) {
    out += text.substr(0, *fault);
    text.remove_prefix(*fault);
    const std::u16string pair = {surrogate_at(text, 0), surrogate_at(text, surrogate_size)};
    std::size_t taken = 0;
    if (text.starts_with(two_byte_nul)) {
      out += '\0';
      taken = two_byte_nul.size();
    } else if (is_high_surrogate(pair[0]) && is_low_surrogate(pair[1])) {
      out += to_utf8(pair);
      taken = 2 * surrogate_size;
    } else if (pair[0] != 0) {
      // A surrogate alone is one unit of the host's text, and stays one character, so that positions still agree.
      append_utf8(out, replacement_character);
      taken = surrogate_size;
    } else {
      append_utf8(out, next_code_point(text, taken));
    }
    text.remove_prefix(taken);
  }
  out += text;
  return out;
}

std::string to_modified_utf8(std::string_view text) {
  const auto is_special = [](char c) { return c == '\0' || static_cast<unsigned char>(c) >= 0xF0; };
  std::string out;
  out.reserve(text.size());
  for (std::size_t offset = 0; offset < text.size();) {
    const std::size_t special = std::find_if(text.begin() + offset, text.end(), is_special) - text.begin();
    out += text.substr(offset, special - offset);
    offset = special;
    if (offset == text.size()) break;
    std::u16string units;
    append_utf16(units, next_code_point(text, offset));
    if (units.front() == 0) {
      out += two_byte_nul;
    } else {
      for (const char16_t unit : units) append_surrogate(out, unit);
    }
  }
  return out;
}

}  // namespace korvelin
