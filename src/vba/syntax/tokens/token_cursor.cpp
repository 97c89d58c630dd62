#include "vba/syntax/tokens/token_cursor.h"

#include <fmt/format.h>

#include "support/text.h"

namespace korvelin::vba {

const Token& TokenCursor::peek(std::size_t ahead) const {
  static constexpr Token end_of_line{.text = {}, .kind = TokenKind::line_end};
  return index_ + ahead < tokens_.size() ? tokens_[index_ + ahead] : end_of_line;
}

bool TokenCursor::follows_gap() const {
  if (index_ == 0 || at_end()) return false;
  const auto previous = tokens_[index_ - 1].text;
  return previous.data() + previous.size() != current().text.data();
}

bool TokenCursor::follows_continuation() const {
  return index_ > 0 && !at_end() && tokens_[index_ - 1].line != current().line;
}

bool TokenCursor::statement_has_keyword(std::string_view word) const {
  for (auto rest = *this; !rest.at_statement_end();) {
    if (rest.take().is_keyword(word)) return true;
  }
  return false;
}

const Token& TokenCursor::take() {
  const Token& token = current();
  advance_if(!at_end());
  return token;
}

void TokenCursor::skip_to_statement_end() {
  while (!at_statement_end()) ++index_;
}

Parsed<void> TokenCursor::expect_keyword(std::string_view word) {
  if (eat_keyword(word)) return {};
  return fail(expected(fmt::format("`{}`", word)));
}

Parsed<void> TokenCursor::expect_punct(std::string_view mark) {
  if (eat_punct(mark)) return {};
  return fail(expected(fmt::format("`{}`", mark)));
}

Parsed<std::string> TokenCursor::expect_name() {
  if (!current().is_word()) return fail(expected("a name"));
  return std::string(take().text);
}

Parsed<std::string> TokenCursor::expect_identifier() {
  if (!current().is_word() || current().kind == TokenKind::keyword) return fail(expected("an identifier"));
  return std::string(take().text);
}

Parsed<std::string> TokenCursor::parse_dotted_name() {
  auto name = TRY(expect_name());
  while (eat_punct(".")) name += '.' + TRY(expect_name());
  return name;
}

std::string TokenCursor::describe_current() const {
  if (at_end()) return "end of line";
  return fmt::format("{}`{}`", current().kind == TokenKind::unrecognized ? "unrecognized character " : "",
                     current().text);
}

ParseError TokenCursor::expected(std::string_view what) const {
  return fmt::format("expected {}, found {}", what, describe_current());
}

ParseError TokenCursor::unexpected(std::string_view where) const {
  return fmt::format("unexpected {} {}", describe_current(), where);
}

std::string unquote(std::string_view literal) {
  if (literal.size() < 2 || !literal.starts_with('"') || !literal.ends_with('"')) return std::string(literal);
  return replace_all(literal.substr(1, literal.size() - 2), R"("")", R"(")");
}

}  // namespace korvelin::vba
