// Trimming, cutting and comparing UTF-16 text.
#pragma once

#include <algorithm>
#include <cstddef>
#include <string_view>
#include <vector>

#include "support/ascii.h"
#include "support/unicode.h"

namespace korvelin::vba {

// The result is a view into the same characters, so it must not outlive them.
constexpr std::u16string_view trim_start_if(std::u16string_view text, auto is_trimmed) {
  while (!text.empty() && is_trimmed(text.front())) text.remove_prefix(1);
  return text;
}

constexpr std::u16string_view trim_end_if(std::u16string_view text, auto is_trimmed) {
  while (!text.empty() && is_trimmed(text.back())) text.remove_suffix(1);
  return text;
}

// A text of nothing but white space is empty after the inner call, and the outer one has nothing
// left to do.
constexpr std::u16string_view trim_white_space(std::u16string_view text) {
  return trim_end_if(trim_start_if(text, is_white_space), is_white_space);
}

// Equality that ignores ASCII case.
constexpr bool is_word(std::u16string_view text, std::u16string_view word) {
  return std::ranges::equal(text, word, {}, to_ascii_lower<char16_t>, to_ascii_lower<char16_t>);
}

// The test for an empty text is needed because all_of is true when there is nothing to check.
constexpr bool is_digits(std::u16string_view text) {
  return !text.empty() && std::ranges::all_of(text, is_ascii_digit<char16_t>);
}

// Keeps empty pieces, so there is always one more piece than separators.
std::vector<std::u16string_view> split_if(std::u16string_view text, auto is_separator) {
  std::vector<std::u16string_view> pieces;
  std::size_t start = 0;
  // The loop takes one step past the last character, where the end closes the last piece as a
  // separator would: "a,,b" gives "a", "" and "b", and an empty text gives one empty piece. The
  // size is tested first, so text[at] is not read there.
  for (std::size_t at = 0; at <= text.size(); ++at) {
    if (at < text.size() && !is_separator(text[at])) continue;
    pieces.push_back(text.substr(start, at - start));
    start = at + 1;
  }
  return pieces;
}

}  // namespace korvelin::vba
