#include "vba/syntax/tokens/token.h"

#include "support/ascii.h"

namespace korvelin::vba {

bool Token::is_keyword(std::string_view word) const { return kind == TokenKind::keyword && spells(word); }

bool Token::spells(std::string_view word) const { return equal_ignoring_ascii_case(text, word); }

bool Token::is_trivia() const {
  return kind == TokenKind::whitespace || kind == TokenKind::comment || kind == TokenKind::line_continuation ||
         kind == TokenKind::line_end;
}

}  // namespace korvelin::vba
