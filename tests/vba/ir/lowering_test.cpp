#include <fmt/format.h>
#include <gtest/gtest.h>

#include <string>
#include <utility>

#include "harness/small_stack.h"
#include "vba/ir/compile.h"
#include "vba/syntax/nesting_limits.h"

namespace korvelin::vba {
namespace {

Procedure lower(std::string_view body) {
  return std::move(compile_module(fmt::format("Sub Main()\n{}\nEnd Sub", body)).procedures.at(0));
}

std::string repeated(std::string_view text, int count) {
  std::string all;
  for (int i = 0; i < count; ++i) all += text;
  return all;
}

// The number of statements in each block.
std::string shape_of(std::string_view body) {
  std::string shape;
  for (const auto& block : lower(body).blocks) shape += std::to_string(block.statements.size());
  return shape;
}

// A macro can see these counts: they are what its instruction budget is spent on.
TEST(Lowering, ConstructsKeepTheirBlocksAndStatementCounts) {
  const std::pair<std::string_view, std::string_view> cases[] = {
      {"", "0"},
      {"x = -5: y = -(5)", "3"},
      {"x = a.b(c)(d).e", "4"},
      {"x = a.b(n:=c).e", "4"},
      {"Mid(s, 2) = t", "4"},
      {"If a Then\nx = 1\nElseIf b Then\nElse\nx = 2\nEnd If", "101101"},
      {"Select Case 1\nCase 1, 3 To 5\nx = 1\nCase Else\nCase 7\nEnd Select", "20130"},
      {"For i = 1 To n\nNext", "41020"},
      {"For i = 1 To 9 Step 2\nNext", "6002011"},
      {"For Each v In c\nx = v\nNext", "1120"},
      {"Do While a\nx = 1\nLoop", "0110"},
      {"Do\nx = 1\nLoop Until a", "020"},
      {"With a\n.b = 1\nEnd With", "2"},
      {"GoTo 010\nx = 1\n10 Exit Sub", "0010"},
      {"Dim a(3), c As New Collection, n As Long", "2"},
  };
  for (const auto& [body, shape] : cases) EXPECT_EQ(shape_of(body), shape) << body;
}

TEST(Lowering, StopsAtWhatItCannotTranslate) {
  const std::pair<std::string_view, std::string_view> cases[] = {
      {"x = 1\nStop\nGoSub 1", "Stop@3"},
      {"Declare Sub X Lib \"k\"", "Declare@2"},
      {"x = )", "syntax-error: unexpected `)` in expression@2"},
      {"Do\nExit For\nLoop", "exit-for-outside-for@3"},
      {"While a\nExit Do\nWend", "exit-do-outside-do@3"},
      {"On Error GoTo Nowhere", "label-not-found-in-procedure@2"},
      {"ReDim a(1) As String * 0", "array-element-type-unsupported@2"},
      {"Mid(s, ) = t", "mid-statement-without-start@2"},
      {"Mid$(a.b, 1) = t", "mid-statement-target-not-a-variable@2"},
      {"Set Err.Source = a", "err-property-write-unsupported@2"},
      {"x = !Name", "with-relative-member-outside-with@2"},
      {"For a(1) = 1 To 2\nNext", "for-control-variable-not-a-name@2"},
      {"For Each a.b In c\nNext", "for-each-control-variable-not-a-name@2"},
      {"Err.Clear 1", "err-clear-takes-no-arguments@2"},
      {"Err.Raise Number:=1", "err-raise-argument-shape-unsupported@2"},
      {"x = Err.HelpFile", "err-member-unsupported@2"},
  };
  for (const auto& [body, reason] : cases) {
    const auto procedure = lower(body);
    EXPECT_EQ(fmt::format("{}@{}", procedure.stop_reason.code, procedure.stop_reason.line), reason) << body;
  }
  EXPECT_EQ(lower("Stop\nIf a Then\nGoSub 1\nEnd If").unsupported_codes, (std::vector<std::string>{"Stop", "GoSub"}));
}

TEST(Lowering, EachProcedureReportsItsOwnLine) {
  const auto module = compile_module("Sub A\nStop\nStop\nEnd Sub\nSub B\nStop\nEnd Sub");
  EXPECT_EQ(module.procedures.at(1).stop_reason.line, 6U);
}

TEST(Lowering, NestingIsBoundedAndFitsASmallStack) {
  const auto expressions = [](int nesting, int height) {
    return std::vector{
        repeated("(", nesting) + "1" + repeated(")", nesting),
        repeated("f(", nesting) + "1" + repeated(")", nesting),
        repeated("a.b(", nesting) + "1" + repeated(").c", nesting),
        repeated("Not ", nesting) + "1",
        repeated("TypeOf ", nesting) + "a" + repeated(" Is T", nesting),
        "1" + repeated("+1", height - 1),
        "a" + repeated(".b", height - 1),
        "a" + repeated("(1)", height - 1),
        repeated("1 Or 1 And 1 = 1 & 1 + 1 Mod 1 * (", height / 8 - 1) + "1" + repeated(")", height / 8 - 1),
    };
  };
  const auto inside_blocks = [](int depth, const std::string& statement) {
    return repeated("For i = 1 To 2\n", depth) + statement + '\n' + repeated("Next\n", depth);
  };
  test::run_on_small_stack([&] {
    for (const auto& deepest : expressions(max_nesting, max_expression_height)) {
      EXPECT_EQ(lower(inside_blocks(max_nesting - 1, "x = " + deepest)).stop_reason.code, "") << deepest.substr(0, 20);
      compile_module("Const K = " + deepest);
    }
    for (const auto& hostile : expressions(20'000, 20'000)) {
      EXPECT_EQ(lower("x = " + hostile).stop_reason.code, "syntax-error: expression is too complex");
    }
    EXPECT_EQ(lower(repeated("If a Then ", max_nesting - 1) + "x = 1").stop_reason.code, "");
    for (const auto& hostile : {inside_blocks(5000, ""), repeated("If a Then ", 5000) + "x = 1"}) {
      EXPECT_EQ(lower(hostile).stop_reason.code, "syntax-error: blocks are nested too deeply");
    }
    compile_module("#If " + repeated("(Not ", 20'000) + "Mac Then");
  });
}

}  // namespace
}  // namespace korvelin::vba
