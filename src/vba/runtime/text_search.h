// Finding one text in another, and matching against a Like pattern.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "vba/runtime/run_error.h"
#include "vba/runtime/settings.h"

namespace korvelin::vba {

// Code units [start, end) of a searched text.
struct TextSpan {
  std::size_t start = 0;
  std::size_t end = 0;
};

// A pattern prepared for any number of searches, which look only at the stretch of text they pass, each unit once. In
// text mode a match covers whole characters of the text, and an empty pattern is never found. The pattern must outlive
// the finder.
class TextFinder {
 public:
  // Error 7 when the run cannot spare the memory that the pattern takes prepared.
  static Fallible<TextFinder> prepare(std::u16string_view pattern, CompareMode mode);

  // The first match that starts at or after `from`.
  std::optional<TextSpan> find(std::u16string_view text, std::size_t from = 0) const;
  // The last match that ends at or before `limit`.
  std::optional<TextSpan> find_last(std::u16string_view text, std::size_t limit) const;

 private:
  TextFinder(std::u16string_view pattern, CompareMode mode);

  // Calls `found` with each match that starts at or after `from`, in order, until it answers true.
  template <typename Found>
  void each_match(std::u16string_view text, std::size_t from, Found found) const;

  std::u16string_view pattern_;
  CompareMode mode_;
  std::u32string folded_;
  // For each prefix of what is sought, the longest shorter prefix that also ends it.
  std::vector<std::uint32_t> fallbacks_;
};

// Error 93 when the match reaches a malformed list.
Fallible<bool> like_match(std::u16string_view text, std::u16string_view pattern, CompareMode mode);

}  // namespace korvelin::vba
