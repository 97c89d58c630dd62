/*
 * Trims, splits, joins and replaces text. The trimming and splitting functions return views into
 * the caller's text, which must outlive them, while `replace_all` and `concat` build new strings.
 * White space is judged by whole code points, so a multibyte space is never cut in half.
 */
#include "support/text.h"

#include "support/unicode.h"
#include "support/utf.h"

namespace korvelin {

std::string_view trim(std::string_view text) { return trim_end(trim_start(text)); }

std::string_view trim_start(std::string_view text) {
  while (!text.empty()) {
    std::size_t next = 0;
    if (!is_white_space(next_code_point(text, next))) break;
    text.remove_prefix(next);
  }
  return text;
}

std::string_view trim_end(std::string_view text) {
  while (!text.empty()) {
    std::size_t start = text.size();
    if (!is_white_space(previous_code_point(text, start))) break;
    text = text.substr(0, start);
  }
  return text;
}

std::optional<std::string_view> strip_prefix(std::string_view text, std::string_view prefix) {
  if (!text.starts_with(prefix)) return std::nullopt;
  return text.substr(prefix.size());
}

std::optional<std::string_view> strip_suffix(std::string_view text, std::string_view suffix) {
  if (!text.ends_with(suffix)) return std::nullopt;
  return text.substr(0, text.size() - suffix.size());
}

// Only the first separator counts: "a=b=c" at '=' gives "a" and "b=c".
std::optional<std::pair<std::string_view, std::string_view>> split_once(std::string_view text, char separator) {
  const std::size_t at = text.find(separator);
  if (at == std::string_view::npos) return std::nullopt;
  return std::pair(text.substr(0, at), text.substr(at + 1));
}

std::vector<std::string_view> split(std::string_view text, char separator) {
  std::vector<std::string_view> pieces;
  while (const auto halves = split_once(text, separator)) {
    pieces.push_back(halves->first);
    text = halves->second;
  }
  // The rest is kept even when empty, so "a," gives "a" and "", and an empty text gives one empty
  // piece.
  pieces.push_back(text);
  return pieces;
}

std::vector<std::string_view> split_white_space(std::string_view text) {
  std::vector<std::string_view> words;
  std::size_t start = 0;
  for (std::size_t offset = 0; offset < text.size();) {
    // `end` is where the code point begins, before `offset` moves past it. In "a  b" the second
    // space finds `end` equal to `start`, so no empty word is added.
    const std::size_t end = offset;
    if (!is_white_space(next_code_point(text, offset))) continue;
    if (end > start) words.push_back(text.substr(start, end - start));
    start = offset;
  }
  if (start < text.size()) words.push_back(text.substr(start));
  return words;
}

std::string replace_all(std::string_view text, std::string_view from, std::string_view to) {
  std::string out;
  // An empty `from` would match forever without advancing. Only the remaining text is searched,
  // never what was inserted: "aba" with "a" replaced by "aa" gives "aabaa".
  for (std::size_t at = text.find(from); !from.empty() && at != std::string_view::npos; at = text.find(from)) {
    out.append(text.substr(0, at)).append(to);
    text.remove_prefix(at + from.size());
  }
  return out.append(text);
}

std::string concat(std::initializer_list<std::string_view> pieces) {
  // Adding up the sizes first lets the string reserve its room once.
  std::size_t size = 0;
  for (const auto piece : pieces) size += piece.size();
  std::string out;
  out.reserve(size);
  for (const auto piece : pieces) out += piece;
  return out;
}

}  // namespace korvelin
