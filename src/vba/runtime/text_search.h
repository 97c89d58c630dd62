// Finding one text in another, and matching against a Like pattern.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "vba/runtime/run_error.h"
#include "vba/runtime/settings.h"

namespace korvelin::vba {

// Code units [start, end) of a searched text.
struct TextSpan {
  std::size_t start = 0;
  std::size_t end = 0;
};

// A pattern prepared for any number of searches, which look only at the stretch of text they pass. In text mode a match
// covers whole characters of the text, and an empty pattern is never found. The pattern must outlive the finder.
class TextFinder {
 public:
  TextFinder(std::u16string_view pattern, CompareMode mode);

  // The first match that starts at or after `from`.
  std::optional<TextSpan> find(std::u16string_view text, std::size_t from = 0) const;
  // The last match that ends at or before `limit`.
  std::optional<TextSpan> find_last(std::u16string_view text, std::size_t limit) const;

 private:
  std::optional<std::size_t> folded_match_end(std::u16string_view text, std::size_t start) const;

  std::u16string_view pattern_;
  CompareMode mode_;
  std::u32string folded_;
};

// Error 93 when the match reaches a malformed list.
Fallible<bool> like_match(std::u16string_view text, std::u16string_view pattern, CompareMode mode);

}  // namespace korvelin::vba
