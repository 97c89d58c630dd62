/*
 * Checks VBA's text handling through evaluated expressions: comparison, Like, the string builtins
 * and the RegExp object. Positions and lengths count UTF-16 units, so an emoji takes two, and a
 * call that would cut one in half gives a `pending` outcome. Such outcomes name behaviour that is
 * not modelled, in place of a guessed value. Contexts add module options or statements that the
 * expressions then run with.
 */
#include <gtest/gtest.h>

#include "vba/runtime/expressions.h"

namespace korvelin::vba {
namespace {

TEST(Collation, OrdersByLettersThenAccentsThenHyphens) {
  // Binary comparison goes by UTF-16 unit: the emoji begins with D83D, below E000, although its
  // code point is higher.
  expect_values({
      {R"("a" > "Z" And "😀" < ChrW(&HE000))", "True"},
  });
  const Context text_mode{.options = "Option Compare Text"};
  // Accents decide only when the letters tie, and hyphens and apostrophes only after that: `co-op`
  // sorts before `cop` because `coop` does, yet after `coop` itself. ß compares as two letters,
  // ss.
  expect_values(
      {
          {R"("ABC" = "abc" And "straße" = "STRASSE" And "ΟΔΟΣ" = "οδος")", "True"},
          {R"("e" < "É" And "é" < "è" And "è" < "f")", "True"},
          {R"("coop" < "co-op" And "a'b" < "ab'" And "co-op" < "cop")", "True"},
          {R"("â" < "0" And "9" < "a" And "е" < "Ё" And "ё" < "ж")", "True"},
          {R"("İx" = "i" & ChrW(&H307) & "X" And "ﬁ-" & ChrW(&H307) = "fİ-" And "ß'" > "s's" And "a'" < "A-")", "True"},
          {R"("ą" = "5" Or ChrW(513) = "b")", "False"},
      },
      text_mode);
}

TEST(Like, MatchesWithoutRecursion) {
  // The pattern with 50000 stars would exhaust a matcher that calls itself for each star. A broken
  // pattern raises error 93 only if matching gets that far: `[ab` against empty text is just
  // False. In `xxabyaab` the first `aab` ends the text, leaving nothing for the final `ab`.
  expect_values({
      {R"("aBc" Like "a?c" And "ab5" Like "[a-c]b#" And "b" Like "[!a]" And "" Like "*[]" And 12 Like "1#")", "True"},
      {R"("aBc" Like "A*" Or "x" Like "[!]" Or "" Like "[ab" Or "abab" Like "*a")", "False"},
      {R"("-" Like "[a-]" And "😀" Like "?" And "aXbXc" Like "*X?")", "True"},
      {R"("x" Like "[z-a]")", "error 93"},
      {R"("ax" Like "*a[b")", "error 93"},
      {R"(String(100000, "a") Like Replace(Space(50000), " ", "*a"))", "True"},
      {R"(("xxabyaab" Like "*aab*ab") & ("xaabyab" Like "*aab*ab") & ("aaab" Like "*aab") & ("ab" Like "*ab*ab"))",
       R"("FalseTrueTrueFalse")"},
  });
  const Context text_mode{.options = "Option Compare Text"};
  expect_values(
      {
          {R"("straße" Like "STRASSE" And "Abc" Like "[a-b]*")", "True"},
      },
      text_mode);
}

TEST(StringBuiltins, Search) {
  // An empty search text is found at the start position, even past the end (10 in `abc`), but not
  // in an empty text. Text mode never matches half of an ß, so a single S is not found in Maße.
  // InStrRev needs the whole match to end by its start position: from 5, `BC` at 5 to 6 is too
  // late, so 2 is returned.
  expect_values({
      {R"(InStr("abcabc", "c") & InStr(4, "abcabc", "C", 1) & InStr(10, "abc", "") & InStr("", ""))", R"("36100")"},
      {R"(InStr(1, "Maße", "SS", 1) & InStr(1, "Maße", "S", 1) & InStr(2, "😀😀", "😀"))", R"("303")"},
      {R"(InStr("aabaabaaab", "aaab") & InStr(1, "xSSßs", "ssß", 1) & InStr(1, "aßb", "sb", 1) & InStrRev("abababa", "aba"))",
       R"("7205")"},
      {R"(Replace("aaaaa", "aa", "b") & "|" & Join(Split("a--b---c", "--"), "|"))", R"("bba|a|b|-c")"},
      {R"(InStr(0, "a", "a"))", "error 5"},
      {R"(InStr(0, Null, "a"))", "Null"},
      {R"(InStr(1, "a", "a", 2))", "error 5"},
      {R"(InStrRev("abcabc", "b") & InStrRev("abcabc", "BC", 5, 1) & InStrRev("abc", "", 7) & InStrRev("abc", "a", 7))",
       R"("5270")"},
      {R"(StrComp("a", "B") & StrComp("a", "B", 1033))", R"("1-1")"},
      {R"(Replace("aaaa", "a", "aa", 2, 2) & Replace("aBb", "b", "-", , , 1) & Replace("abc", "", "x"))",
       R"("aaaaaa--abc")"},
      {R"(Replace("😀", "a", "b", 2))", "pending utf16-lone-surrogate:replace:U+DE00"},
      {R"(Join(Split("a,b,,c,", ","), "|") & Join(Split("a b c", , 2), "|"))", R"("a|b||c|a|b c")"},
      {R"(Split(""))", "String()(0 To -1)"},
      {R"(Split("", ""))", "String()(0 To 0)"},
      {R"(Join(Filter(Array("ab", 12, "B"), "b", False)))", R"("12 B")"},
      {"Join(Null)", "error 13"},
  });
}

TEST(StringBuiltins, CutAndBuild) {
  // Null is handled before the range check, so Left(Null, -1) gives Null and no error. String
  // takes its character code modulo 256: 321 becomes 65, the letter A.
  expect_values({
      {R"(Left$("abc", 10) & Right("abc", 2) & Mid("abc", 2, 1) & Mid("abc", 100))", R"("abcbcb")"},
      {"Left(Null, -1)", "Null"},
      {R"(Mid("abc", 0))", "error 5"},
      {R"(Mid("abc"))", "argument-count: mid expects 2 or 3, got 1"},
      {R"(Mid("😀", 1, 1))", "pending utf16-lone-surrogate:mid:U+D83D"},
      {R"(Len("😀") & Len(123) & Len(Empty))", R"("230")"},
      {R"(Trim(ChrW(&H3000) & " a ") & LTrim(" b ") & RTrim(" c "))", R"("ab  c")"},
      {R"(String(3, 321) & Space(1) & StrReverse("abc"))", R"("AAA cba")"},
      {R"(StrReverse("😀"))", "pending utf16-lone-surrogate:strreverse:U+DE00"},
      {"Space(2147483647)", "error 7"},
  });
}

TEST(StringBuiltins, CodesAndCase) {
  // Val skips blanks inside the number and stops at the first character that does not fit, so
  // `&19` is octal 1. The count of hex digits sets the width: `&HFFFF` is -1, but a leading zero
  // makes it 65535. Asc gives 63, a question mark, for a letter outside the code page.
  expect_values({
      {R"(Val("1 2 3abc") & " " & Val("-.5") & " " & Val("1e") & " " & Val("1d2") & " " & Val("-&H10"))",
       R"("123 -0.5 1 100 0")"},
      {R"(Val("&HFFFF") & " " & Val("&H0FFFF") & " " & Val("&19"))", R"("-1 65535 1")"},
      {R"(Chr(128) & Chr(159) & Asc("€") & Asc("ж") & AscW(ChrW(-1)))", R"("€Ÿ12863-1")"},
      {"Chr(256)", "error 5"},
      {"ChrW(55296)", "pending utf16-lone-surrogate:chrw:U+D800"},
      {R"(UCase("aßжᾀᾳµᏸ𐐨") & LCase("İЖΣ"))", R"("AßЖᾈᾼµᏸ𐐀İжσ")"},
      {R"(StrConv("ann-marie o'NEIL", 3))", R"("Ann-marie O'neil")"},
      {R"(StrConv("a", 64))", "pending strconv-codepage-mode-64"},
  });
}

TEST(RegExp, SearchesAndReplaces) {
  const Context letters{
      .statements = R"(Set re = New RegExp: re.Pattern = "([a-z])(\d)?": re.Global = True: re.IgnoreCase = True)"};
  // FirstIndex is 2 because the emoji before `a1` takes two units. In a replacement `$12` means
  // group 1 followed by a 2, as there are only two groups, while the unknown `$x` stays as
  // written.
  expect_values(
      {
          {R"(re.Execute("😀a1 b").Count & re.Execute("😀a1 b")(0).FirstIndex & re.Execute("😀a1 b").Item(1).Length)",
           R"("221")"},
          {R"(re.Execute("b")(0).SubMatches(1))", "Empty"},
          {R"(re.Execute("b")(0).SubMatches(2))", "pending submatches-index-out-of-range"},
          {R"(re.Execute("b")(1))", "error 5"},
          {R"(re.Replace("a1-B", "[$2$01$$$&$x$12]"))", R"("[1a$a1$xa2]-[B$B$xB2]")"},
          {R"(re.Replace("a", "$9"))", "pending regexp-replace-group-not-in-pattern"},
          {"re.Execute()", "pending regexp-member: Execute"},
      },
      letters);
  // One RegExp lives at module level and gets a new pattern on each call, so a matcher kept from
  // an earlier pattern would show up in the row that swaps `a` and then `b`.
  const Context patterns{.options = R"(
    Dim re As New RegExp
    Function Swap(pattern, text)
      re.Pattern = pattern: re.Global = True: Swap = re.Replace(text, "-")
    End Function)"};
  // Empty matches count: `a*` on `aaж` matches `aa`, then nothing before ж and nothing at the end,
  // giving three dashes. After a class such as `\s` a hyphen stands for itself. `[]` matches no
  // character and `[^]` matches any, line feeds included.
  expect_values(
      {
          {R"(Swap("a*", "aaж"))", R"("--ж-")"},
          {R"(Swap("[\s-x]", "a -xm"))", R"("a---m")"},
          {R"(Swap("[\w-.]+|[+-\d]", "a.b,+"))", R"("-,-")"},
          {R"(Swap("\u0416|\x41|[[]|\bb\b", "A[b bb"))", R"("--- bb")"},
          {R"(Swap("\bb", "é b"))",
           "pending regexp-word-boundary-beside-non-ascii: VBScript decides by code page (measured E06)"},
          {R"~(Swap("(?=a)", ""))~", "pending regexp-lookaround-or-group-flag: (?=a)"},
          {R"(Swap("(a)\1", ""))", R"(pending regexp-backreference: (a)\1)"},
          {R"(Swap("[\D]", ""))", R"(pending regexp-negated-class-escape-inside-brackets: [\D])"},
          {R"(Swap("\q", ""))", R"(pending regexp-escape-not-modelled: \q in \q)"},
          {R"(Swap("[a", ""))", "pending regexp-pattern-not-modelled: [a"},
          {R"(Swap("[\uD800-\uDFFF]", "😀"))", R"(pending regexp-pattern-not-modelled: [\uD800-\uDFFF])"},
          {R"(Swap("(ab", ""))", "error 5020"},
          {R"(Swap("*a", ""))", "error 5018"},
          {R"(Swap("a", "ab") & Swap("b", "ab"))", R"("-ba-")"},
          {R"(Swap("[]a]", "a]") & Swap("[^]", "a" & vbLf) & Swap("x[]|b", "b"))", R"("a]---")"},
      },
      patterns);
}

}  // namespace
}  // namespace korvelin::vba
