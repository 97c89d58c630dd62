#include "vba/runtime/text_search.h"

#include <utility>

#include "support/ascii.h"
#include "support/unicode.h"
#include "support/utf.h"
#include "vba/runtime/values/heap.h"
#include "vba/runtime/work_meter.h"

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

template <typename Unit>
std::vector<std::uint32_t> fallbacks_of(std::basic_string_view<Unit> sought) {
  std::vector<std::uint32_t> fallbacks(sought.size());
  for (std::size_t at = 1, length = 0; at < sought.size(); ++at) {
    while (length > 0 && sought[at] != sought[length]) length = fallbacks[length - 1];
    if (sought[at] == sought[length]) ++length;
    fallbacks[at] = static_cast<std::uint32_t>(length);
  }
  return fallbacks;
}

// How many units of what is sought match after one more unit of the text, given how many matched before it.
template <typename Unit>
std::size_t advance(std::basic_string_view<Unit> sought, const std::vector<std::uint32_t>& fallbacks,
                    std::size_t matched, Unit unit) {
  if (matched == sought.size()) matched = fallbacks[matched - 1];
  while (matched > 0 && sought[matched] != unit) matched = fallbacks[matched - 1];
  return sought[matched] == unit ? matched + 1 : 0;
}

// The first place of a run of plain characters in the text, in linear time.
std::size_t find_plain(std::u32string_view text, std::u32string_view sought) {
  const auto fallbacks = fallbacks_of(sought);
  for (std::size_t at = 0, matched = 0; at < text.size(); ++at) {
    matched = advance(sought, fallbacks, matched, text[at]);
    if (matched == sought.size()) return at + 1 - matched;
  }
  return std::u32string_view::npos;
}

// All between two asterisks has a fixed length, so only the latest asterisk ever needs to give way.
// Each trial of a pattern element is charged, a batch at a time, so that a long text and a long pattern stop at the
// budget rather than take time in the product of their lengths. A trial costs about as much as four characters that
// a builtin reads.
Fallible<bool> match_characters(std::u32string_view text, std::u32string_view pattern) {
  constexpr std::uint64_t batch = 1 << 16;
  constexpr std::uint64_t work_per_trial = 4;
  struct Retry {
    std::u32string_view text;
    std::u32string_view pattern;
  };
  std::optional<Retry> retry;
  for (std::uint64_t trials = 0; !text.empty() || !pattern.empty(); ++trials) {
    if (trials >= batch) TRY(charge_work(std::exchange(trials, 0) * work_per_trial));
    if (pattern.starts_with(U'*')) {
      pattern.remove_prefix(1);
      retry = Retry{text, pattern};
      // Plain characters up to the end, or up to the next asterisk, need no trying place by place.
      const std::u32string_view plain = pattern.substr(0, pattern.find_first_of(U"*?#["));
      if (plain.empty()) continue;
      if (plain.size() == pattern.size()) return text.ends_with(plain);
      if (pattern[plain.size()] != U'*') continue;
      const std::size_t found = find_plain(text, plain);
      trials += found == std::u32string_view::npos ? text.size() : found;
      if (found == std::u32string_view::npos) return false;
      text.remove_prefix(found + plain.size());
      pattern.remove_prefix(plain.size());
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

Fallible<TextFinder> TextFinder::prepare(std::u16string_view pattern, CompareMode mode) {
  TRY(require_memory(pattern.size() * (sizeof(char32_t) + sizeof(std::uint32_t))));
  return TextFinder(pattern, mode);
}

TextFinder::TextFinder(std::u16string_view pattern, CompareMode mode) : pattern_(pattern), mode_(mode) {
  if (mode == CompareMode::text) {
    folded_ = characters_of(pattern, mode);
    fallbacks_ = fallbacks_of(std::u32string_view(folded_));
  } else {
    fallbacks_ = fallbacks_of(pattern);
  }
}

template <typename Found>
void TextFinder::each_match(std::u16string_view text, std::size_t from, Found found) const {
  if (mode_ == CompareMode::binary) {
    for (std::size_t at = from, matched = 0; at < text.size(); ++at) {
      if (matched == 0) {
        at = text.find(pattern_.front(), at);  // Quicker than a step at a time.
        if (at == std::u16string_view::npos) return;
      }
      matched = advance(pattern_, fallbacks_, matched, text[at]);
      if (matched == pattern_.size() && found(TextSpan{at + 1 - matched, at + 1})) return;
    }
    return;
  }
  const std::size_t length = folded_.size();
  if (length == 0) return;
  // A second reading of the text, as many folded units behind, finds where a match began.
  struct Behind {
    std::size_t start = 0;  // Of the character whose unit it has reached.
    std::size_t next;
    std::size_t unit = 0;
    std::size_t count = 0;
    std::size_t reached = 0;  // Units, so that it stands on unit `reached - 1`.
  } behind{.next = from};
  for (std::size_t at = from, matched = 0, seen = 0; at < text.size();) {
    const Folded folded = fold(next_code_point(text, at));
    for (std::size_t unit = 0; unit < folded.count; ++unit, ++seen) {
      matched = advance(std::u32string_view(folded_), fallbacks_, matched, folded.character);
      if (matched < length || unit + 1 < folded.count) continue;
      for (const std::size_t first = seen + 1 - length; behind.reached <= first; ++behind.reached) {
        if (++behind.unit < behind.count) continue;
        behind.start = behind.next;
        behind.count = fold(next_code_point(text, behind.next)).count;
        behind.unit = 0;
      }
      if (behind.unit == 0 && !is_low_surrogate(text[behind.start]) && found(TextSpan{behind.start, at})) return;
    }
  }
}

std::optional<TextSpan> TextFinder::find(std::u16string_view text, std::size_t from) const {
  if (mode_ == CompareMode::binary && pattern_.empty()) {
    return from <= text.size() ? std::optional(TextSpan{from, from}) : std::nullopt;
  }
  std::optional<TextSpan> first;
  each_match(text, from, [&](const TextSpan& match) {
    first = match;
    return true;
  });
  return first;
}

std::optional<TextSpan> TextFinder::find_last(std::u16string_view text, std::size_t limit) const {
  text = text.substr(0, limit);
  if (mode_ == CompareMode::binary && pattern_.empty()) return TextSpan{text.size(), text.size()};
  std::optional<TextSpan> last;
  each_match(text, 0, [&](const TextSpan& match) {
    last = match;
    return false;
  });
  return last;
}

Fallible<bool> like_match(std::u16string_view text, std::u16string_view pattern, CompareMode mode) {
  TRY(require_memory((text.size() + pattern.size()) * sizeof(char32_t)));
  TRY(charge_work(text.size() + pattern.size()));
  return match_characters(characters_of(text, mode), characters_of(pattern, mode));
}

}  // namespace korvelin::vba
