/*
 * Evaluates VBA expressions on numbers and compares kind and value with the expected text, as in
 * `Long 32768`. The cases run from reading text as numbers, through rounding, Currency and
 * printing, to operators and numeric builtins. Kind matters as much as value, because it decides
 * whether a result widens or raises error 6, overflow.
 */
#include <gtest/gtest.h>

#include "vba/runtime/expressions.h"

namespace korvelin::vba {
namespace {

TEST(Coercion, ReadsTextAsNumbers) {
  // Parentheses and a trailing minus each negate, so `(2-)` is 2 and the product is -7 * -7 * 2 =
  // 98. `&17` is octal 15, added to 4294967295. The 200000 nested parentheses must not cost a
  // stack frame each; being even in number, they leave 3 positive.
  expect_values({
      {R"(CDbl(" 1,234.5 "))", "Double 1234.5"},
      {R"(CDbl("1D3") + CDbl(".5") + CDbl("5."))", "Double 1005.5"},
      {R"~(CDbl("(7)") * CDbl("7-") * CDbl("(2-)"))~", "Double 98"},
      {R"(CDbl("&HFFFFFFFF") + CDbl("&17"))", "Double 4294967310"},
      {R"~(CDbl(String(200000, "(") & "3" & String(200000, ")")))~", "Double 3"},
      {R"(IsNumeric("&H") Or IsNumeric("&H1G") Or IsNumeric("") Or IsNumeric("1 2") Or IsNumeric("e5"))", "False"},
      {R"~(IsNumeric("()") Or IsNumeric("(-5)") Or IsNumeric("1e") Or IsNumeric("inf") Or IsNumeric("--1"))~", "False"},
      {R"(CBool(" TRUE ") And Not CBool("0"))", "True"},
      {R"(CBool("yes"))", "error 13"},
  });
  expect_values(
      {
          {R"(CStr(CDbl("1.234,5")))", R"("1234,5")"},
      },
      german_context());
}

TEST(Coercion, RoundsHalvesToEvenAndOverflows) {
  // Rounding comes before the range check: 32767.5 goes to the even 32768, which no Integer holds.
  // For hex text the target's width places the sign bit, so `&HFFFF` is -1 as an Integer but 65535
  // as a Long.
  expect_values({
      {"CInt(2.5) & CInt(3.5) & CLng(-2.5)", R"("24-2")"},
      {"CInt(32767.5)", "error 6"},
      {R"(CLng("1e999"))", "error 6"},
      {R"(CInt("&HFFFF") & CLng("&HFFFF") & CLng("&HFFFFFFFF"))", R"("-165535-1")"},
      {R"(CInt("&H10000"))", "error 6"},
      {"CSng(1E300)", "error 6"},
      {"CDbl(Null)", "error 94"},
      {"CVErr(Null)", "error 13"},
  });
}

TEST(Coercion, CurrencyIsExact) {
  // Text and Double round differently: text goes by its decimal digits, ties to even, while a
  // Double goes by its exact binary value. 0.03125 is a true tie and gives 0.0312, but 0.00005 is
  // stored slightly above the tie and gives 0.0001. The lowest value has no positive counterpart,
  // so negating it overflows.
  expect_values({
      {R"(CCur("0.12345") & " " & CCur("0.12355") & " " & CCur("0.123451"))", R"("0.1234 0.1236 0.1235")"},
      {R"(CCur(0.03125) & " " & CCur(0.00005) & " " & CCur(0.00015))", R"("0.0312 0.0001 0.0001")"},
      {R"(CCur("-922337203685477.5808"))", "Currency -922337203685477.5808@"},
      {R"(CCur("922337203685477.5808"))", "error 6"},
      {R"(CCur("1E3") + CCur("5-") + CCur(1E-300))", "Currency 995@"},
      {R"(Int(CCur("-922337203685477.5808")))", "error 6"},
      {R"(Round(CCur("922337203685477.5807")))", "error 6"},
      {R"(-CCur("-922337203685477.5808"))", "error 6"},
      {"922337203685477@ + 1", "error 6"},
      {"0.0001@ * 2.5@", "Currency 0.0002@"},
      {"2@ * 1.5", "Double 3"},
      {R"(Round(1.235@, 2) & " " & Round(1.225@, 2) & " " & Int(-2.5@) & " " & Fix(-2.5@))", R"("1.24 1.22 -3 -2")"},
  });
}

TEST(TextForms, OfNumbers) {
  // A Double prints with up to 15 significant digits and a Single with 7, which is why 16777216
  // turns to exponent form as a Single. Hex takes its width from the operand's kind: four digits
  // for the Integer -1, eight for the Long.
  expect_values({
      {R"((1 / 3) & " " & (0.1 + 0.2) & " " & CSng(0.1) & " " & CSng(16777216))",
       R"("0.333333333333333 0.3 0.1 1.677722E+07")"},
      {R"(1E15 & " " & 123456789012345# & " " & 1E-300)", R"("1E+15 123456789012345 1E-300")"},
      {R"(0.00000000015 & " " & 1.5E-16 & " " & -CDbl(0))", R"("0.00000000015 1.5E-16 -0")"},
      {R"(CStr(CDbl("-1e999")) & CStr(CVErr(2042)))", R"("-1.#INFError 2042")"},
      {R"(Str(5) & Str(-0.25) & Str("1.50") & Str(Empty) & Str(True))", R"(" 5-.25 1.5 0True")"},
      {R"(Hex(-1) & " " & Hex(-1&) & " " & Oct(-1#) & " " & Hex(11.5))", R"("FFFF FFFFFFFF 1777777777777777777777 C")"},
      {"Hex(1E19)", "error 6"},
      {"Hex(Null)", "Null"},
      {"Hex$(Null)", "error 94"},
      {"CSng(0.1)", "Single 0.1"},
  });
}

TEST(Operators, ArithmeticWidensUnlessDeclared) {
  // CVar hides the declared kind, which allows widening: CVar(32767) + 1 becomes a Long, while the
  // plain literals overflow. Mod rounds its operands first, so 5.5 Mod 2 is 6 Mod 2, or 0.
  expect_values({
      {"CVar(32767) + 1", "Long 32768"},
      {"32767 + 1", "error 6"},
      {"CVar(2147483647) + 1", "Double 2147483648"},
      {"CSng(1) + 1&", "Double 2"},
      {"Empty + Empty", "Integer 0"},
      {R"((-7 \ 2) & (-7 Mod 3) & (5.5 Mod 2))", R"("-3-10")"},
      {R"(CLng(-2147483648#) \ -1)", "Double 2147483648"},
      {"1 / 0", "error 11"},
      {"0 / 0", "error 6"},
      {"(-8) ^ (1 / 3)", "error 5"},
      {"10 ^ 400", "error 6"},
      {"#1/1/2024# + 1", "#45293#"},
      {"#1/3/2024# - #1/1/2024#", "Double 2"},
      {R"("1" + "2")", R"("12")"},
      {R"("1" - "2")", "Double -1"},
      {R"("abc" + 1)", "error 13"},
      {R"(CVErr(1) & "")", "error 13"},
  });
}

TEST(Operators, NullAndLogic) {
  // And gives False as soon as one side is False, even beside Null. On numbers the operators work
  // bit by bit: 12 And 10 keeps the shared bit 8.
  expect_values({
      {"Null & Null", "Null"},
      {R"(Null & "x")", R"("x")"},
      {"Null = Null", "Null"},
      {"True And Null", "Null"},
      {"False And Null", "False"},
      {"Null Or 4", "True"},
      {"12 And 10", "Integer 8"},
      {"1& Imp 0", "Long -2"},
      {"Not 0", "Integer -1"},
      {"True Eqv False", "False"},
  });
}

TEST(Operators, ComparisonsFollowDeclarations) {
  // Two Variants, one text and one number, are not converted: the text ranks higher, so "10" > 99
  // holds. Once one side is declared, the comparison is numeric and the same test fails.
  expect_values({
      {R"(CVar("10") > CVar(99))", "True"},
      {R"(CVar("10") > 99)", "False"},
      {R"(CVar(99) > "10")", "True"},
      {R"("abc" = 1)", "error 13"},
      {R"(CVar("True") = CVar(True))", "True"},
      {R"(CVar("1") = True)", "True"},
      {R"(Empty = "" And Empty = 0)", "True"},
      {"CSng(0.1) = 0.1", "True"},
      {"1 Is Nothing", "error 424"},
  });
}

TEST(NumberBuiltins, ComputeAndChoose) {
  // RGB caps a component at 255, so RGB(300, 128, 0) is 255 + 128 * 256 = 33023, but a negative
  // one raises. Choose cuts its index down: 2.9 picks the second entry.
  expect_values({
      {"RGB(300, 128, 0)", "Long 33023"},
      {"RGB(-1, 0, 0)", "error 5"},
      {"QBColor(9) + QBColor(6)", "Long 16744576"},
      {"QBColor(-1)", "error 5"},
      {"Sqr(-1)", "error 5"},
      {"Exp(710)", "error 6"},
      {"Sqr(4, 2)", "argument-count: sqr expects 1, got 2"},
      {"Round(2.5) & Round(-0.4) & Round(1.25, 1)", R"("201.2")"},
      {"Round(1, 23)", "error 5"},
      {"Abs(CInt(-32768))", "Long 32768"},
      {R"(Int(-2.5) & Fix(-2.5) & Sgn("-7"))", R"("-3-2-1")"},
      {R"(IIf(Null, 1, 2) & Choose(2.9, "x", "y") & Switch(False, 1, True, 2))", R"("2y2")"},
      {"Choose(3, 1, 2)", "Null"},
      {"Switch(True, 1, 2)", "error 5"},
      {R"(VarType(Array(1)) & TypeName(Split("a")) & Error(13) & Error$(0))", R"("8204String()Type mismatch")"},
      {"UBound(Array(1), 2)", "error 9"},
  });
}

}  // namespace
}  // namespace korvelin::vba
