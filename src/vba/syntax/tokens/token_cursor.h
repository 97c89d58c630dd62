// The parsers' position in the tokens of one logical line.
#pragma once

#include <cstddef>
#include <span>
#include <string>
#include <string_view>

#include "support/result.h"
#include "vba/syntax/tokens/token.h"

namespace korvelin::vba {

// The first error ends the statement; nothing is repaired.
using ParseError = std::string;

template <class T>
using Parsed = Result<T, ParseError>;

class TokenCursor {
 public:
  explicit TokenCursor(std::span<const Token> tokens) : tokens_(tokens) {}

  std::size_t index() const { return index_; }
  bool at_end() const { return index_ == tokens_.size(); }
  bool at_statement_end() const { return at_end() || current().kind == TokenKind::statement_separator; }
  // Past the last token these give a line end without text.
  const Token& current() const { return peek(0); }
  const Token& peek(std::size_t ahead) const;
  // Whether blanks or a continuation stand between the previous token and the current one.
  bool follows_gap() const;
  // Whether the current token opens a physical line.
  bool follows_continuation() const;
  // Whether the keyword stands anywhere in the rest of the statement.
  bool statement_has_keyword(std::string_view word) const;

  const Token& take();
  void skip_to_statement_end();
  void skip_to_line_end() { index_ = tokens_.size(); }

  bool peek_keyword(std::string_view word) const { return current().is_keyword(word); }
  bool peek_punct(std::string_view mark) const { return current().is_punctuation(mark); }
  bool eat_keyword(std::string_view word) { return advance_if(peek_keyword(word)); }
  bool eat_punct(std::string_view mark) { return advance_if(peek_punct(mark)); }
  // For the words of a statement that are not reserved, such as Alias.
  bool eat_word(std::string_view word) { return advance_if(current().is_bare_word() && current().spells(word)); }
  bool eat_separator() { return advance_if(current().kind == TokenKind::statement_separator); }

  Parsed<void> expect_keyword(std::string_view word);
  Parsed<void> expect_punct(std::string_view mark);
  // Any word, reserved ones included.
  Parsed<std::string> expect_name();
  Parsed<std::string> expect_identifier();
  Parsed<std::string> parse_dotted_name();

  std::string describe_current() const;
  // "expected WHAT, found" and the current token.
  ParseError expected(std::string_view what) const;
  // "unexpected", the current token, and WHERE.
  ParseError unexpected(std::string_view where) const;

 private:
  bool advance_if(bool matches) {
    if (matches) ++index_;
    return matches;
  }

  std::span<const Token> tokens_;
  std::size_t index_ = 0;
};

// The characters of a string literal: the enclosing quotes dropped and doubled quotes reduced.
std::string unquote(std::string_view literal);

}  // namespace korvelin::vba
