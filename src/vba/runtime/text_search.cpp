#include "vba/runtime/text_search.h"

#include "support/ascii.h"
#include "support/unicode.h"
#include "support/utf.h"
#include "vba/runtime/values/heap.h"

namespace korvelin::vba {
namespace {

// A character as searches in text mode see it; the sharp s counts twice.
struct Folded {
  char32_t character;
  std::size_t count = 1;
};

Folded fold(char32_t character) {
  switch (character) {
    case U'ß':
    case U'ẞ':
      return {U'S', 2};
    case U'Σ':
    case U'σ':
      return {U'σ'};
    case U'ς':
    case U'İ':
    case U'ı':
      return {character};
    default:
      return {single_uppercase(character)};
  }
}

std::u32string characters_of(std::u16string_view text, CompareMode mode) {
  std::u32string characters;
  characters.reserve(text.size());
  for (std::size_t at = 0; at < text.size();) {
    const char32_t character = next_code_point(text, at);
    const Folded folded = mode == CompareMode::text ? fold(character) : Folded{character};
    characters.append(folded.count, folded.character);
  }
  return characters;
}

Fallible<bool> is_in_list(char32_t character, std::u32string_view list) {
  const bool inverted = list.starts_with(U'!');
  if (inverted) list.remove_prefix(1);
  if (list.empty()) return false;
  bool found = false;
  while (!list.empty()) {
    const bool is_range = list.size() >= 3 && list[1] == U'-';
    const char32_t last = list[is_range ? 2 : 0];
    if (last < list.front()) return fail(ErrorNumber::invalid_pattern);
    found = found || (character >= list.front() && character <= last);
    list.remove_prefix(is_range ? 3 : 1);
  }
  return found != inverted;
}

// Takes the first element off `pattern`, and says whether it matches the character.
Fallible<bool> take_element(std::u32string_view& pattern, char32_t character) {
  const char32_t element = pattern.front();
  pattern.remove_prefix(1);
  if (element == U'#') return is_ascii_digit(character) || (character >= U'０' && character <= U'９');
  if (element != U'[') return element == U'?' || element == character;
  const std::size_t close = pattern.find(U']');
  if (close == std::u32string_view::npos) return fail(ErrorNumber::invalid_pattern);
  const std::u32string_view list = pattern.substr(0, close);
  pattern.remove_prefix(close + 1);
  return is_in_list(character, list);
}

// All between two asterisks has a fixed length, so only the latest asterisk ever needs to give way.
Fallible<bool> match_characters(std::u32string_view text, std::u32string_view pattern) {
  struct Retry {
    std::u32string_view text;
    std::u32string_view pattern;
  };
  std::optional<Retry> retry;
  while (!text.empty() || !pattern.empty()) {
    if (pattern.starts_with(U'*')) {
      pattern.remove_prefix(1);
      retry = Retry{text, pattern};
    } else if (pattern.starts_with(U"[]")) {
      pattern.remove_prefix(2);
    } else if (!text.empty() && !pattern.empty() && TRY(take_element(pattern, text.front()))) {
      text.remove_prefix(1);
    } else if (retry && !text.empty()) {
      retry->text.remove_prefix(1);
      text = retry->text;
      pattern = retry->pattern;
    } else {
      return false;
    }
  }
  return true;
}

}  // namespace

TextFinder::TextFinder(std::u16string_view pattern, CompareMode mode) : pattern_(pattern), mode_(mode) {
  if (mode == CompareMode::text) folded_ = characters_of(pattern, mode);
}

std::optional<std::size_t> TextFinder::folded_match_end(std::u16string_view text, std::size_t start) const {
  if (folded_.empty() || is_low_surrogate(text[start])) return std::nullopt;
  std::size_t at = start;
  for (std::size_t matched = 0; matched < folded_.size();) {
    if (at == text.size()) return std::nullopt;
    const Folded folded = fold(next_code_point(text, at));
    for (std::size_t i = 0; i < folded.count; ++i, ++matched) {
      if (matched == folded_.size() || folded_[matched] != folded.character) return std::nullopt;
    }
  }
  return at;
}

std::optional<TextSpan> TextFinder::find(std::u16string_view text, std::size_t from) const {
  if (mode_ == CompareMode::binary) {
    const std::size_t start = text.find(pattern_, from);
    if (start == std::u16string_view::npos) return std::nullopt;
    return TextSpan{start, start + pattern_.size()};
  }
  for (std::size_t start = from; start < text.size(); ++start) {
    if (const auto end = folded_match_end(text, start)) return TextSpan{start, *end};
  }
  return std::nullopt;
}

std::optional<TextSpan> TextFinder::find_last(std::u16string_view text, std::size_t limit) const {
  text = text.substr(0, limit);
  if (mode_ == CompareMode::binary) return find(text, text.rfind(pattern_));
  for (std::size_t start = text.size(); start-- > 0;) {
    if (const auto end = folded_match_end(text, start)) return TextSpan{start, *end};
  }
  return std::nullopt;
}

Fallible<bool> like_match(std::u16string_view text, std::u16string_view pattern, CompareMode mode) {
  TRY(require_memory((text.size() + pattern.size()) * sizeof(char32_t)));
  return match_characters(characters_of(text, mode), characters_of(pattern, mode));
}

}  // namespace korvelin::vba
