// Positions in text, and edits of it. Text is stored as UTF-8, but every position and length counts UTF-16 units.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "model/element/element.h"

namespace korvelin {

// The end is not included.
struct TextRange {
  std::uint64_t start = 0;
  std::uint64_t end = 0;
  bool operator==(const TextRange&) const = default;
};

// What lay from `start` to `old_end` was replaced by what now lies from `start` to `new_end`.
struct TextDifference {
  std::uint64_t start = 0;
  std::uint64_t old_end = 0;
  std::uint64_t new_end = 0;
  bool operator==(const TextDifference&) const = default;
};

// All but the longest common beginning and, after it, the longest common ending. No character is split.
TextDifference text_splice_diff(std::string_view before, std::string_view after);

// These two give none when the stretch leaves the text or splits a character.
std::optional<std::string_view> utf16_substring(std::string_view text, std::uint64_t start, std::uint64_t length);
std::optional<std::string> splice_text(std::string_view text, std::uint64_t at, std::uint64_t remove,
                                       std::string_view insert);

// Replaces the text, and carries the runs and paragraph formats over to the new one.
void set_text(RichText& rich, std::string text);

// The same for a shape or a text element; other elements are left alone.
void set_element_text(Element& element, std::string text);

// Splices a shape's or text element's text as `splice_text` does, or answers false and leaves the element alone. Runs
// and paragraph formats follow the splice's own place, not a comparison of the texts: a letter typed after a run takes
// that run's format even where the letter that follows is the same.
bool splice_element_text(Element& element, std::uint64_t at, std::uint64_t remove, std::string_view insert);

}  // namespace korvelin
