// The tokens of VBA source text and the logical lines they form.
#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

namespace korvelin::vba {

enum class TokenKind : std::uint8_t {
  keyword,
  identifier,
  bracketed_identifier,
  number_literal,
  string_literal,
  date_literal,
  comment,
  directive,
  punctuation,
  line_continuation,
  line_end,
  statement_separator,
  whitespace,
  unrecognized,
};

struct Token {
  std::string_view text;  // A slice of the module's source, delimiters included.
  std::uint32_t line = 1;
  std::uint32_t column = 1;  // In characters, not bytes.
  TokenKind kind = TokenKind::unrecognized;

  bool is_keyword(std::string_view word) const;
  bool is_punctuation(std::string_view mark) const { return kind == TokenKind::punctuation && text == mark; }
  // A keyword or an identifier without brackets.
  bool is_bare_word() const { return kind == TokenKind::keyword || kind == TokenKind::identifier; }
  bool is_word() const { return is_bare_word() || kind == TokenKind::bracketed_identifier; }
  // Whether the text is `word` in any letter case, whatever the kind.
  bool spells(std::string_view word) const;
  // Blanks, comments, continuations and line ends, which no parser sees.
  bool is_trivia() const;
};

// One statement line, however many physical lines its continuations span, without its trivia.
struct LogicalLine {
  std::vector<Token> tokens;
  std::uint32_t first_line = 0;
  std::uint32_t last_line = 0;
};

}  // namespace korvelin::vba
