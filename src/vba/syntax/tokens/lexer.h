// Cuts the source text of a module into tokens and logical lines.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

#include "vba/syntax/tokens/token.h"

namespace korvelin::vba {

// Never fails and never drops input: every byte of the source belongs to exactly one token.
class Lexer {
 public:
  explicit Lexer(std::string_view source) : source_(source) {}

  // None at the end of the source.
  std::optional<Token> next();

 private:
  struct Scanned {
    TokenKind kind;
    std::size_t end;
  };

  char at(std::size_t position) const { return position < source_.size() ? source_[position] : '\0'; }
  std::size_t skip_while(std::size_t position, bool (*accepts)(char)) const;
  std::size_t skip_one_of(std::size_t position, std::string_view characters) const;
  std::size_t skip_line_break(std::size_t position) const;
  std::size_t find_on_line(std::size_t position, std::string_view characters) const;

  Scanned scan() const;
  Scanned scan_blanks() const;
  Scanned scan_string() const;
  Scanned scan_hash() const;
  Scanned scan_comment() const;
  Scanned scan_ampersand() const;
  Scanned scan_number() const;
  Scanned scan_bracket() const;
  Scanned scan_word() const;
  Scanned scan_punctuation() const;

  void advance_over(const Token& token);
  void note_context(const Token& token);

  std::string_view source_;
  std::size_t position_ = 0;
  std::uint32_t line_ = 1;
  std::uint32_t column_ = 1;
  bool at_statement_start_ = true;
  bool at_line_start_ = true;
  bool after_dot_ = false;
  bool in_close_statement_ = false;
  // Where a file number may stand, `#` never opens a date: `Close #1, #2`.
  bool expects_file_number_ = false;
  // An opening bracket before this position is known to have no partner on its line.
  mutable std::size_t unmatched_brackets_end_ = 0;
};

// The logical lines that hold any token. Each of them and each of their tokens takes one off `token_allowance`; none
// when that runs out.
std::optional<std::vector<LogicalLine>> group_logical_lines(std::string_view source, std::size_t& token_allowance);

}  // namespace korvelin::vba
