/*
 * Checks that the lexer cuts source text into the right tokens and that group_logical_lines
 * gathers them into lines. Expected tokens are written in a compact form, a kind letter followed
 * by the text in angle brackets.
 */
#include "vba/syntax/tokens/lexer.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>

namespace korvelin::vba {
namespace {

// One letter for each kind of token, in the order of TokenKind, then its text; blanks are left out.
std::string describe_tokens(std::string_view source) {
  // Indexed by the enumerator's value, so a kind added to TokenKind needs its letter at the same
  // place.
  constexpr std::string_view letters = "KIBNSDC#PLE:W?";
  std::string described;
  std::string joined;
  Lexer lexer(source);
  while (const auto token = lexer.next()) {
    // Must come before whitespace is skipped, since the check below expects the tokens to add up
    // to the whole source.
    joined += token->text;
    if (token->kind == TokenKind::whitespace) continue;
    described.append(1, letters[std::to_underlying(token->kind)]).append("<").append(token->text).append(">");
  }
  EXPECT_EQ(joined, source);
  return described;
}

TEST(Lexer, CutsEveryByteIntoTokens) {
  // What `#` means depends on its surroundings: after Print it introduces a file number, yet after
  // `Debug.Print` it opens a date. An underscore continues a line only after a blank; in `x_` it
  // belongs to the name.
  const std::pair<std::string_view, std::string_view> cases[] = {
      {"", ""},
      {"x = 1 _ \r\n+ 2", "I<x>P<=>N<1>L< _ \r\n>P<+>N<2>"},
      {"x_\ny\r", "I<x_>E<\n>I<y>E<\r>"},
      {"\"a\"\"b\" \"open\nz", "S<\"a\"\"b\">S<\"open>E<\n>I<z>"},
      {"x #1/2/2003# #abc", "I<x>D<#1/2/2003#>P<#>I<abc>"},
      {"  #If a: #End If: #EndIf", "#<#If>I<a>:<:>#<#End If>:<:>P<#>I<EndIf>"},
      {"dim s$ Date$ x! [a b] [c", "K<dim>I<s$>I<Date$>I<x!>B<[a b]>P<[>I<c>"},
      {"rs!Field Me![a]", "I<rs>P<!>I<Field>K<Me>P<!>B<[a]>"},
      {"&HFF& &O17 &17 &Hx", "N<&HFF&>N<&O17>P<&>N<17>P<&>I<Hx>"},
      {"1. .5 1e 1.5E-3# 12abc", "N<1>P<.>N<.5>N<1>I<e>N<1.5E-3#>N<12>I<abc>"},
      {"Rem a\nRemark Rem", "C<Rem a>E<\n>I<Remark>K<Rem>"},
      {"10 Rem a\nx 10 Rem", "N<10>C<Rem a>E<\n>I<x>N<10>K<Rem>"},
      {"'a _\nb\n'_\nc", "C<'a _\nb>E<\n>C<'_>E<\n>I<c>"},
      {"a:=b<>c`\f", "I<a>P<:=>I<b>P<<>>I<c>?<`>?<\f>"},
      {"Close #1, #2", "K<Close>P<#>N<1>P<,>P<#>N<2>"},
      {"Print #1, #1/2/3#", "K<Print>P<#>N<1>P<,>D<#1/2/3#>"},
      {"Debug.Print #1/2/3#", "I<Debug>P<.>K<Print>D<#1/2/3#>"},
  };
  for (const auto& [source, tokens] : cases) EXPECT_EQ(describe_tokens(source), tokens) << source;
}

TEST(Lexer, LogicalLinesSpanContinuationsAndCountColumnsInCharacters) {
  std::size_t allowance = 100;
  const auto lines = group_logical_lines("' a _\r\n b\r\n\r\n\"é\" x _\n  y: z\n", allowance).value();
  ASSERT_EQ(lines.size(), 1U);
  EXPECT_EQ(std::pair(lines[0].first_line, lines[0].last_line), std::pair(4U, 5U));
  ASSERT_EQ(lines[0].tokens.size(), 5U);
  EXPECT_EQ(std::pair(lines[0].tokens[1].line, lines[0].tokens[1].column), std::pair(4U, 5U));
  EXPECT_EQ(std::pair(lines[0].tokens[2].line, lines[0].tokens[2].column), std::pair(5U, 3U));

  // Three words exceed an allowance of two, so grouping fails and returns no lines.
  allowance = 2;
  EXPECT_FALSE(group_logical_lines("a b c", allowance));
}

}  // namespace
}  // namespace korvelin::vba
