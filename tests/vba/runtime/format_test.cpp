/*
 * Checks VBA's Format by handing pairs of an expression and its expected outcome to expect_values.
 * An outcome is text: a quoted string, or `error N` where the expression raises. Many rows join
 * several calls with &, so the expected string has to be read piece by piece.
 */
#include <gtest/gtest.h>

#include "vba/runtime/expressions.h"

namespace korvelin::vba {
namespace {

TEST(Format, Numbers) {
  // Rounding goes by decimal digits, not the binary value: 2.675 is stored slightly below that,
  // yet gives 2.68. A trailing comma divides by a thousand, so 1234567 becomes 1234.567 and prints
  // as 1235.
  expect_values({
      {R"(Format(1234567.891, "#,##0.00"))", R"("1,234,567.89")"},
      {R"(Format(0, "#") & "|" & Format(0.5, ".00") & "|" & Format(1.5, ".00") & "|" & Format(1, "0.##"))",
       R"("|.50|1.50|1.")"},
      {R"(Format(2.5, "0") & " " & Format(2.675, "0.00") & " " & Format(0.0996, "0.000") & " " & Format(99.5, "0"))",
       R"("3 2.68 0.100 100")"},
      {R"(Format(1234567, "0,") & " " & Format(0.256, "0%") & " " & Format(0.256, "%0"))", R"("1235 26% %0")"},
      {R"(Format(12345, "000-00-0000") & " " & Format(1E20, "0"))", R"("000-01-2345 100000000000000000000")"},
      {R"(Format(9.996, "0.00E+00") & " " & Format(0.000123, "0.0e-0") & " " & Format(12345, "##.E-0"))",
       R"("1.00E+01 1.2e-4 12E3")"},
      {R"(Format(5, "[Red]\#""x0""*-0"))", R"("#x05")"},
      {R"(Format("abc", "0.00") & Format("12.5", "0.00") & Format(True, "0"))", R"("abc12.50-1")"},
      {R"(Format(CDbl("1e999"), "0E+0"))", "error 6"},
  });
  expect_values(
      {
          {R"(Format(-1234.5, "Currency"))", R"("-1.234,50 €")"},
      },
      german_context());
}

TEST(Format, SectionsAndNames) {
  // Rounding comes before the choice of section: -0.001 under `0.00` counts as zero and loses its
  // sign, and 0.001 reaches the third section, `z`.
  expect_values({
      {R"~(Format(-5, "0") & Format(-5, "0;(0)") & Format(-5, "0;") & Format(-0.001, "0.00;(0.00)"))~",
       R"("-5(5)-50.00")"},
      {R"(Format(0.001, "0.00;;z") & Format(Null, "0;0;0;""none""") & Format(Empty, "0.00") & Format(Null))",
       R"("znone")"},
      {R"(Format(-1234.5, "currency") & Format(2, "ON/OFF") & Format("x", "Yes/No") & Format(0.5, "Percent"))",
       R"("($1,234.50)Onx50.00%")"},
      {R"(Format(45000.75, "Short Date") & " " & Format("3/15/2023 18:00", "Long Time"))", R"("3/15/2023 6:00:00 PM")"},
      {"Format(CSng(0.1))", R"("0.100000001490116")"},
      {"Format(Array(1))", "error 91"},
      {"Format(1, Null)", "error 94"},
      {R"(Format(1, "ww", 8))", "error 5"},
  });
}

TEST(Format, Dates) {
  // `m` means minutes after an hour or before seconds: 0.76 of a day is 18:14:24, hence `14`
  // twice. The fraction of a negative date still counts forward, so -1.5 falls on December 29, not
  // 28.
  expect_values({
      {R"(Format(0, "dddddd|ddd mmm yyy q w"))", R"("Saturday, December 30, 1899|Sat Dec 99364 4 7")"},
      {R"(Format(1.75, "hh:nn AM/PM|h:mm:ss a/p"))", R"("06:00 PM|6:00:00 p")"},
      {R"(Format(45000.76, "m/d h:m m:ss tt c"))", R"("3/15 18:14 14:24 tt 3/15/2023 6:14:24 PM")"},
      {R"(Format(-1.5, "dddd d"))", R"("Friday 29")"},
      {R"(Format(#1/1/2022#, "ww") & " " & Format(#1/1/2022#, "ww", , 2) & " " & Format(#12/30/2024#, "ww", 2, 2))",
       R"("1 52 53")"},
      {R"(Format(1E300, "yyyy"))", "error 6"},
  });
}

TEST(Format, Texts) {
  // `@` pads with a blank where `&` adds nothing, and `!` moves the padding to the end.
  expect_values({
      {R"(Format("abc", "@@@@@|") & Format("abc", "!@@@@@|") & Format("abc", "&&&&&"))", R"("  abc|abc  |abc")"},
      {R"~(Format("abcdef", "(@@@)") & Format("abcdef", "!(@@@)") & Format(12345, "@@@-@@"))~",
       R"("(abc)def(def)123-45")"},
      {R"(Format("Straße", ">") & Format("Ab", "<>") & Format("", "@;""none""") & Format("", "@@@"))",
       R"("STRASSEAbnone")"},
  });
}

}  // namespace
}  // namespace korvelin::vba
