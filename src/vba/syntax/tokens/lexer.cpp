#include "vba/syntax/tokens/lexer.h"

#include <algorithm>
#include <utility>

#include "support/ascii.h"
#include "support/utf.h"
#include "vba/syntax/tokens/keywords.h"

namespace korvelin::vba {
namespace {

constexpr std::string_view directive_words[] = {"end if", "elseif", "else", "const", "if"};
constexpr std::string_view words_before_file_number[] = {"As",  "Close", "Get",    "Input", "Lock", "Print",
                                                         "Put", "Seek",  "Unlock", "Width", "Write"};

bool is_blank(char c) { return c == ' ' || c == '\t'; }
bool is_line_break(char c) { return c == '\r' || c == '\n'; }
bool is_decimal_digit(char c) { return is_ascii_digit(c); }
bool is_octal_digit(char c) { return c >= '0' && c <= '7'; }
bool is_hexadecimal_digit(char c) { return is_hex_digit(c); }
bool starts_word(char c) { return is_ascii_letter(c) || static_cast<unsigned char>(c) >= 0x80; }
bool continues_word(char c) { return starts_word(c) || is_ascii_digit(c) || c == '_'; }

bool ends_in_continuation(std::string_view line) {
  const auto last = line.find_last_not_of(" \t");
  return last != std::string_view::npos && last > 0 && line[last] == '_' && is_blank(line[last - 1]);
}

}  // namespace

std::optional<Token> Lexer::next() {
  if (position_ == source_.size()) return std::nullopt;
  const auto [kind, end] = scan();
  const Token token{source_.substr(position_, end - position_), line_, column_, kind};
  advance_over(token);
  note_context(token);
  return token;
}

std::size_t Lexer::skip_while(std::size_t position, bool (*accepts)(char)) const {
  while (accepts(at(position))) ++position;
  return position;
}

std::size_t Lexer::skip_one_of(std::size_t position, std::string_view characters) const {
  return characters.contains(at(position)) ? position + 1 : position;
}

std::size_t Lexer::skip_line_break(std::size_t position) const {
  return skip_one_of(skip_one_of(position, "\r"), "\n");
}

// The position of the first of `characters`, or else of the end of the physical line.
std::size_t Lexer::find_on_line(std::size_t position, std::string_view characters) const {
  while (position < source_.size() && !is_line_break(source_[position]) && !characters.contains(source_[position])) {
    ++position;
  }
  return position;
}

Lexer::Scanned Lexer::scan() const {
  const char c = at(position_);
  if (is_blank(c)) return scan_blanks();
  if (is_line_break(c)) return {TokenKind::line_end, skip_line_break(position_)};
  if (is_ascii_digit(c) || (c == '.' && is_ascii_digit(at(position_ + 1)))) return scan_number();
  if (starts_word(c)) return scan_word();
  switch (c) {
    case '"':
      return scan_string();
    case '#':
      return scan_hash();
    case '\'':
      return scan_comment();
    case '&':
      return scan_ampersand();
    case '[':
      return scan_bracket();
    default:
      return scan_punctuation();
  }
}

Lexer::Scanned Lexer::scan_blanks() const {
  const auto end = skip_while(position_, is_blank);
  if (at(end) == '_') {
    const auto after = skip_while(end + 1, is_blank);
    if (after == source_.size() || is_line_break(at(after)))
      return {TokenKind::line_continuation, skip_line_break(after)};
  }
  return {TokenKind::whitespace, end};
}

Lexer::Scanned Lexer::scan_string() const {
  auto end = find_on_line(position_ + 1, "\"");
  while (at(end) == '"' && at(end + 1) == '"') end = find_on_line(end + 2, "\"");
  return {TokenKind::string_literal, skip_one_of(end, "\"")};
}

Lexer::Scanned Lexer::scan_hash() const {
  const auto start = position_ + 1;
  if (at_statement_start_) {
    for (const auto word : directive_words) {
      const char following = at(start + word.size());
      if (is_ascii_alphanumeric(following) || following == '_') continue;
      if (equal_ignoring_ascii_case(source_.substr(start, word.size()), word))
        return {TokenKind::directive, start + word.size()};
    }
  }
  if (!expects_file_number_) {
    const auto end = find_on_line(start, "#\"");
    if (at(end) == '#' && std::ranges::any_of(source_.substr(start, end - start), is_decimal_digit)) {
      return {TokenKind::date_literal, end + 1};
    }
  }
  return {TokenKind::punctuation, start};
}

Lexer::Scanned Lexer::scan_comment() const {
  for (auto start = position_ + 1;;) {
    const auto end = find_on_line(start, {});
    if (end == source_.size() || !ends_in_continuation(source_.substr(start, end - start))) {
      return {TokenKind::comment, end};
    }
    start = skip_line_break(end);
  }
}

Lexer::Scanned Lexer::scan_ampersand() const {
  const char radix = to_ascii_lower(at(position_ + 1));
  const auto accepts = radix == 'h' ? is_hexadecimal_digit : is_octal_digit;
  if ((radix != 'h' && radix != 'o') || !accepts(at(position_ + 2))) return {TokenKind::punctuation, position_ + 1};
  return {TokenKind::number_literal, skip_one_of(skip_while(position_ + 2, accepts), "%&^")};
}

Lexer::Scanned Lexer::scan_number() const {
  auto end = skip_while(position_, is_decimal_digit);
  if (at(end) == '.' && is_ascii_digit(at(end + 1))) end = skip_while(end + 1, is_decimal_digit);
  if (to_ascii_lower(at(end)) == 'e') {
    const auto digits = skip_one_of(end + 1, "+-");
    if (is_ascii_digit(at(digits))) end = skip_while(digits, is_decimal_digit);
  }
  return {TokenKind::number_literal, skip_one_of(end, "!#%&@^")};
}

Lexer::Scanned Lexer::scan_bracket() const {
  if (position_ >= unmatched_brackets_end_) {
    const auto end = find_on_line(position_, "]");
    if (at(end) == ']') return {TokenKind::bracketed_identifier, end + 1};
    unmatched_brackets_end_ = end;
  }
  return {TokenKind::punctuation, position_ + 1};
}

Lexer::Scanned Lexer::scan_word() const {
  const auto end = skip_while(position_, continues_word);
  const auto word = source_.substr(position_, end - position_);
  if (at_statement_start_ && equal_ignoring_ascii_case(word, "rem")) return scan_comment();
  // In `rs!Field` the mark is an operator, not the type character of a Single.
  const bool name_follows = starts_word(at(end + 1)) || at(end + 1) == '[';
  const auto typed_end = skip_one_of(end, name_follows ? "#$%&@" : "!#$%&@");
  return {typed_end == end && canonical_keyword(word) ? TokenKind::keyword : TokenKind::identifier, typed_end};
}

Lexer::Scanned Lexer::scan_punctuation() const {
  const auto pair = source_.substr(position_, 2);
  if (pair == ":=" || pair == "<=" || pair == "<>" || pair == ">=") return {TokenKind::punctuation, position_ + 2};
  if (pair.front() == ':') return {TokenKind::statement_separator, position_ + 1};
  const bool known = std::string_view("!$%()*+,-./;<=>?@\\^_").contains(pair.front());
  return {known ? TokenKind::punctuation : TokenKind::unrecognized, position_ + 1};
}

void Lexer::advance_over(const Token& token) {
  for (const auto end = position_ + token.text.size(); position_ < end; ++position_) {
    const char c = source_[position_];
    if (is_line_break(c)) {
      if (c == '\n' || at(position_ + 1) != '\n') ++line_;
      column_ = 1;
    } else if (!is_continuation_byte(c)) {
      ++column_;
    }
  }
}

void Lexer::note_context(const Token& token) {
  const bool ends_statement = token.kind == TokenKind::line_end || token.kind == TokenKind::statement_separator;
  if (token.is_trivia() && !ends_statement) return;
  const bool statement_word = token.is_bare_word() && !after_dot_;
  if (ends_statement || token.is_keyword("Else")) in_close_statement_ = false;
  if (statement_word && token.spells("Close")) in_close_statement_ = true;
  const auto spelled = [&](std::string_view word) { return token.spells(word); };
  expects_file_number_ = statement_word ? std::ranges::any_of(words_before_file_number, spelled)
                                        : in_close_statement_ && token.is_punctuation(",");
  // A line number labels the statement that follows it, which starts after it.
  const bool line_number = at_line_start_ && token.kind == TokenKind::number_literal &&
                           std::ranges::all_of(token.text, [](char c) { return is_ascii_digit(c); });
  at_statement_start_ = ends_statement || (line_number && at_statement_start_);
  at_line_start_ = token.kind == TokenKind::line_end;
  after_dot_ = token.is_punctuation(".");
}

std::optional<std::vector<LogicalLine>> group_logical_lines(std::string_view source, std::size_t& token_allowance) {
  std::vector<LogicalLine> lines;
  LogicalLine current;
  const auto close_line = [&] {
    auto line = std::exchange(current, {});
    if (!line.tokens.empty()) lines.push_back(std::move(line));
  };
  Lexer lexer(source);
  while (const auto token = lexer.next()) {
    if (current.first_line == 0) current.first_line = token->line;
    current.last_line = token->line;
    if (token->kind == TokenKind::line_end) close_line();
    if (token->is_trivia()) continue;
    const std::size_t cost = current.tokens.empty() ? 2 : 1;
    if (token_allowance < cost) return std::nullopt;
    token_allowance -= cost;
    current.tokens.push_back(*token);
  }
  close_line();
  return lines;
}

}  // namespace korvelin::vba
