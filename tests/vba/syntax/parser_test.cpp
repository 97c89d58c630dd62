/*
 * Checks the VBA parser and its compile rules by printing results as short strings and comparing
 * them with tables of expected ones. Source goes through parse, which groups it into logical lines
 * and builds a module. From that module show_statement prints the tree of the first statement,
 * while notes joins the texts of the line statuses, so syntax errors are read as data beside the
 * statements. The last test hands a whole module to check_compile_rules and compares the findings
 * with their positions.
 */
#include <fmt/format.h>
#include <gtest/gtest.h>

#include <string>
#include <utility>

#include "support/text.h"
#include "vba/syntax/compile_checks.h"
#include "vba/syntax/module_parser.h"
#include "vba/syntax/tokens/lexer.h"

namespace korvelin::vba {
namespace {

using Case = std::pair<std::string_view, std::string_view>;

ParsedModule parse(std::string_view source) {
  std::size_t allowance = 2 * source.size();
  return parse_module(group_logical_lines(source, allowance).value());
}

// Declared ahead because the overloads call each other: a call prints its arguments, and an
// argument prints its value.
std::string show(const ExprPtr& expression);

std::string show(const std::vector<Argument>& arguments) {
  std::vector<std::string> shown;
  // A positional argument has an empty name and an omitted one a null value, so 1, , n:=2 prints
  // as [1,,n:=2].
  for (const auto& argument : arguments)
    shown.push_back(argument.name + (argument.name.empty() ? "" : ":=") + show(argument.value));
  return '[' + join(shown, ",") + ']';
}

// With every operation in braces.
std::string show(const ExprPtr& expression) {
  // Null is ordinary here: .Count has nothing before its dot, and an omitted argument has no
  // value. The check also ends the recursion.
  if (!expression) return "";
  const auto operand = show(expression->operand);
  switch (expression->kind) {
    case ExprKind::unary:
      // The enumerator's value indexes the string, so the enumeration must keep the order Not,
      // plus, minus. In the format, doubled braces print one literal brace.
      return fmt::format("{{{}{}}}", "~+-"[std::to_underlying(expression->unary_op)], operand);
    case ExprKind::binary:
      // The operator itself is not printed, only the grouping: 1 + 2 * 3 gives {1 {2 3}}. A wrong
      // operator with the right shape would pass.
      return fmt::format("{{{} {}}}", operand, show(expression->right));
    case ExprKind::type_of_is:
      return fmt::format("{{{} is {}}}", operand, expression->text);
    case ExprKind::member:
      return operand + '.' + expression->text;
    case ExprKind::bang:
      return operand + '!' + expression->text;
    case ExprKind::call:
      return operand + show(expression->arguments);
    case ExprKind::paren:
      return '(' + operand + ')';
    default:
      return expression->text;
  }
}

// A call statement prints a blank between callee and arguments, which tells Foo[1,2] [] (the
// parentheses belong to the callee) from Foo [1,2].
std::string show_statement(std::string_view source) {
  const auto module = parse(source);
  // Throws when the source yields no statement, so this helper suits only sources that yield at
  // least one.
  const auto& statement = module.statements.at(0);
  if (const auto* call = statement.as<stmt::Call>()) return show(call->callee) + ' ' + show(call->arguments);
  if (const auto* assign = statement.as<stmt::Assign>()) return show(assign->target) + " = " + show(assign->value);
  // Other statements fall back to the note of the first line, so a failed comparison shows the
  // parser's message.
  return module.line_statuses[0].text;
}

// The notes of all lines that have one.
std::string notes(std::string_view source) {
  std::vector<std::string> texts;
  for (const auto& status : parse(source).line_statuses) {
    if (!status.text.empty()) texts.push_back(status.text);
  }
  return join(texts, " | ");
}

// Each row pins the order of strength by nesting. In -a ^ 2 * b the power binds first, then the
// minus, then the product, hence {{-{a 2}} b}; a chain of powers groups to the left.
TEST(Parser, OperatorsBindByStrengthAndToTheLeft) {
  const Case cases[] = {
      {"x = 1 + 2 * 3 ^ 2 ^ 4", "x = {1 {2 {{3 2} 4}}}"},
      {"x = -a ^ 2 * b", "x = {{-{a 2}} b}"},
      {"x = Not a = b And c Or d Xor e Eqv f Imp g", "x = {{{{{{~{a b}} c} d} e} f} g}"},
      {"x = a & b - c Mod d \\ e / f", "x = {a {b {c {d {e f}}}}}"},
      {"x = TypeOf a.b Is VBA.Collection And c", "x = {{a.b is VBA.Collection} c}"},
      {"x = o.Items(1, , n:=2)!k.End", "x = o.Items[1,,n:=2]!k.End"},
  };
  for (const auto& [source, tree] : cases) EXPECT_EQ(show_statement(source), tree);
}

// After the blank, MsgBox (1 + 2) * 3 takes the parentheses as the start of one argument, but Foo
// (1, 2) holds a comma and becomes an indexed callee. A blank before an equals sign, as in a (1) =
// 5, still leaves an assignment, and one that follows a line continuation does not begin an
// argument.
TEST(Parser, ABlankBeginsTheArgumentsOfACall) {
  const Case cases[] = {
      {"MsgBox .Count", "MsgBox [.Count]"},
      {"MsgBox .Count = 1", "MsgBox [{.Count 1}]"},
      {"c.Add (x), \"k\"", "c.Add [(x),\"k\"]"},
      {"MsgBox (1 + 2) * 3", "MsgBox [{({1 2}) 3}]"},
      {"Foo(1).Bar !k", "Foo[1].Bar [!k]"},
      {"Foo (1, 2)", "Foo[1,2] []"},
      {"a (1) = 5", "a[1] = 5"},
      {"deck _\n  .Slides(1).Delete", "deck.Slides[1].Delete []"},
      {"debug.print 1; 2, 3", "Debug.Print [1,2,3]"},
      {"Name = 5", "Name = 5"},
  };
  for (const auto& [source, tree] : cases) EXPECT_EQ(show_statement(source), tree);
}

TEST(Parser, NamesWhatItCannotRead) {
  const Case cases[] = {
      {"x = )", "unexpected `)` in expression"},
      {"x = (1 + 2", "expected `)`, found end of line"},
      {"x = 1 +", "expected an expression, found end of line"},
      {"x = Dim", "keyword `Dim` cannot start an expression"},
      {"x = {", "unrecognized character `{`"},
      {"x = a.: y = )", "expected a name, found `:`"},
      {"x = 1 y", "unexpected `y` after statement"},
      {"1.5 x", "expected a name, found `1.5`"},
      {"date = d", "keyword `date` cannot start a statement"},
      {"Dim x As Long(3)", "expected `)` after an array type"},
      {"Public Static x", "expected Sub/Function/Property after `public Static`"},
      {"Public", "expected an identifier, found end of line"},
      {"Const A 1", "expected `=`, found `1`"},
      {"Option", "expected a setting after `Option`"},
      {"Option Compare \"x\"", "unexpected `\"x\"` in Option statement"},
      {"Property Name()", "expected Get/Let/Set after `Property`, found `Name`"},
      {"Declare X", "expected `Sub` or `Function` after `Declare`, found `X`"},
      {"Declare Sub X Lib kernel32", "expected a string after `Lib`, found `kernel32`"},
      {"If x Then a Else b Else c", "duplicate `Else` in single-line If"},
      {"If x Then For i = 1 To 2", "block statement is not allowed inside a single-line If"},
      {"Case Is + 1", "expected a comparison after `Is`, found `+`"},
      {"End Foo", "unexpected `Foo` after `End`"},
      {"Exit While", "expected Sub/Function/Property/For/Do after `Exit`, found `While`"},
      {"GoTo 1.5", "expected an identifier, found `1.5`"},
      {"On Error Resume", "expected `Next` after `On Error Resume`, found end of line"},
      {"Open p For Random", "expected `As` in an Open statement"},
      {"Print #1", "expected `,`, found end of line"},
      {"Enum E\n1\nEnd Enum", "expected an Enum member name"},
      {"Type T\n[a] As Long\nEnd Type", "expected a field name"},
  };
  // The joined notes are compared whole, so a second note would fail the row. That is how x = a.:
  // y = ) shows that only the first error of a line is kept.
  for (const auto& [source, message] : cases) EXPECT_EQ(notes(source), message) << source;
}

// The note is the bare name of the construct in its usual spelling, whatever the case in the
// source: lock gives Lock. The same word can be fine elsewhere, as Name is when it is assigned to.
TEST(Parser, ReportsUnsupportedConstructsByName) {
  const Case cases[] = {
      {"gosub 100", "GoSub"},
      {"Public defint a-z", "DefInt"},
      {"If x Then Stop", "Stop"},
      {"Name a As b", "Name"},
      {"Error 5", "Error"},
      {"Width #1, 80", "Width"},
      {"Line Input #1, s", "Line Input"},
      {"lock #1", "Lock"},
      {"Print x", "Print"},
      {"Open p For Input As #1", "Open"},
      {"Open p For Output As #1 Len = 80", "Open"},
      {"ReDim a", "ReDim without a bound list"},
      {"ReDim a()", "ReDim with an empty bound list"},
      {"Erase a(1)", "Erase of an indexed element"},
      {"Erase a.b", "Erase of a member path"},
      {"On n GoTo 1, 2", "On"},
      {"On Error GoTo -1", "expected an identifier, found `-`"},
      {"On Error GoTo &H10", "On Error GoTo line-number"},
      {"Resume 1.5", "Resume line-number"},
      {"x = 1: #Const A = 1", "#Const"},
      {"Private WithEvents a As App, n", "WithEvents"},
      {"RaiseEvent Done(1)", "RaiseEvent"},
  };
  for (const auto& [source, construct] : cases) EXPECT_EQ(notes(source), construct) << source;
}

// Notes come in line order. With Sub A, Function B, End Sub, End Function, the second header ends
// the open Sub, so End Sub finds no partner while End Function still closes B. Next j, i closes
// two loops at once, which leaves the following Next without one.
TEST(Parser, ReportsBrokenBlocksAndStillCompletesTheTree) {
  const Case cases[] = {
      {"If a Then\nElse\nElseIf b Then\nEnd If", "ElseIf cannot follow Else in the same If block"},
      {"If a Then\nFor i = 1 To 2\nElse\nEnd If", "unclosed block — missing Next | Else without a matching If"},
      {"Select Case a\nx = 1\nCase 1\nEnd Select", "statement before the first Case of a Select Case"},
      {"Case 1\nEnd Select", "Case without a matching Select Case | End Select without a matching Select Case"},
      {"For i = 1 To 2\nFor j = 1 To 2\nNext j, i\nNext", "Next without a matching For"},
      {"Do While a\nLoop Until b", "Do and Loop cannot both carry a condition"},
      {"Sub A\nFunction B\nEnd Sub\nEnd Function", "unclosed block — missing End Sub | End Sub without a matching Sub"},
      {"Enum E\nSub Foo()", "unclosed block — missing End Enum"},
  };
  for (const auto& [source, messages] : cases) EXPECT_EQ(notes(source), messages) << source;
}

TEST(Parser, ConditionalCompilationChoosesTheProcedures) {
  const auto procedures = [](std::string_view condition) {
    // Level is 3, so the #ElseIf branch holds whenever the first condition is false, and C should
    // not appear. An undefined name counts as false, yet the unclosed (Mac takes the first branch.
    const auto source = fmt::format(
        "#Const Level = 3\n#If {} Then\nSub A\nEnd Sub\n#ElseIf Level > 2 Then\nSub B\nEnd Sub\n#Else\nSub C\nEnd Sub\n"
        "#End If\n#End If",
        condition);
    std::string names;
    // Names are run together, so two branches taken at once would show as AB.
    for (const auto& span : parse(source).procedure_spans) names += span.name;
    return names;
  };
  const Case cases[] = {
      {"Win64 And Not Mac", "A"},
      {"LEVEL = 3 Or (Win16)", "A"},
      {"Mac", "B"},
      {"Undefined", "B"},
      {"1.5", "A"},
      {"x = y = z", "A"},
      {"(Mac", "A"},
  };
  for (const auto& [condition, names] : cases) EXPECT_EQ(procedures(condition), names) << condition;
  // The inner #End If must not close the outer block, and x = ) in the skipped branch must not be
  // parsed; a single note stands for it all.
  EXPECT_EQ(notes("#If Mac Then\n#If Win64 Then\nx = )\n#End If\n#End If"),
            "#If branch not taken with mac=False vba7=True win16=False win32=True win64=True");
  // Both branches open a Sub, but only the first counts, so the one End Sub matches and nothing is
  // noted.
  EXPECT_EQ(notes("#If &H1 Then\nSub A(x)\n#Else\nSub A(y)\n#End If\nEnd Sub"), "");
}

TEST(CompileChecks, FindingsComeInSourceOrder) {
  // Expected positions count from 1 within this text, so adding or removing a line shifts those
  // after it. The local hidden As Collection hides the module's array of that name, which is why
  // the third loop gives no finding, and w passes because it has no declared type.
  const auto module = parse(R"(Option Base 1
Option Compare Database
Dim shared() As Long, hidden(3)
Sub Main()
  Dim v As Long, w, hidden As Collection
  With .Parent
    x = .Value
  End With
  For Each v In shared: Next
  For Each w In shared: Next
  For Each v In hidden: Next
End Sub
Option Base 2
Sub Labels()
  again: If a Then
  again: x = 1
  End If
End Sub
x = )
Select Case x
  Case 1 +
End Select)");
  std::vector<std::string> findings;
  for (const auto& found : check_compile_rules(module)) {
    findings.push_back(
        fmt::format("{}:{} {} [{}] {}", found.line, found.column, found.procedure, found.source, found.message));
  }
  // Syntax errors and rule findings are merged by position. The procedure stays empty at module
  // level, and a label repeated inside an If block still counts as a duplicate in its procedure.
  EXPECT_EQ(findings, (std::vector<std::string>{
                          "2:16  [Option Compare Database] Expected: Text or Binary",
                          "6:9 Main [.Parent] Invalid or unqualified reference",
                          "9:12 Main [For Each v In shared] For Each control variable on arrays must be Variant",
                          "13:13  [Option Base 2] Expected: 0 or 1",
                          "16:3 Labels [again] Duplicate label",
                          "19:1  [x = )] unexpected `)` in expression",
                          "21:3  [Case 1 +] expected an expression, found end of line",
                      }));
}

}  // namespace
}  // namespace korvelin::vba
