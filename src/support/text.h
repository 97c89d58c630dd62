// Trimming, cutting and joining UTF-8 text.
#pragma once

#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace korvelin {

// These remove Unicode white space.
std::string_view trim(std::string_view text);
std::string_view trim_start(std::string_view text);
std::string_view trim_end(std::string_view text);

// What is left without the prefix or suffix, when the text has it.
std::optional<std::string_view> strip_prefix(std::string_view text, std::string_view prefix);
std::optional<std::string_view> strip_suffix(std::string_view text, std::string_view suffix);

// The text before and after the first separator.
std::optional<std::pair<std::string_view, std::string_view>> split_once(std::string_view text, char separator);

// Keeps empty pieces, so there is always one more piece than separators.
std::vector<std::string_view> split(std::string_view text, char separator);
// The words between runs of Unicode white space.
std::vector<std::string_view> split_white_space(std::string_view text);

std::string replace_all(std::string_view text, std::string_view from, std::string_view to);

std::string concat(std::initializer_list<std::string_view> pieces);

template <class Pieces>
std::string join(const Pieces& pieces, std::string_view separator) {
  std::string out;
  std::string_view before;
  for (const auto& piece : pieces) out.append(std::exchange(before, separator)).append(piece);
  return out;
}

}  // namespace korvelin
