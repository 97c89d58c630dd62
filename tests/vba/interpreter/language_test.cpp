/*
 * Runs short VBA macros through `Project::expect` and compares one text for each: the lines the
 * macro printed, joined by "|", then the error or failure that ended it. A test's declarations and
 * extra modules are shared source, but each row is compiled and run anew, so no variable carries
 * over to the next row. Outcomes with "pending" pin constructs that the interpreter reports
 * instead of computing, and any text ahead of such a failure proves that the statements before it
 * did run.
 */
#include <gtest/gtest.h>

#include "project.h"

namespace korvelin::vba {
namespace {

TEST(Language, LiteralsTakeTheirTypeFromTheirForm) {
  // &H8000 fills 16 bits and is read as signed, so it prints -32768, while the & mark makes it a
  // Long, 32768. Decimal literals widen instead: 32768 is one past the Integer range and becomes a
  // Long. Dates are month first, so #1/2/2024# is 2 January, day 45293. A ^ literal is held as a
  // Double, so 9223372036854775807, which a Double cannot hold exactly, is reported rather than
  // rounded.
  Project{}.expect({
      {"Debug.Print &H8000, &H8000&, &HFFFFFFFF, &O777, -&H10, 40000%, 1.5%", "-32768 32768 -1 511 -16 32767 1"},
      {"Debug.Print TypeName(3), TypeName(32768), TypeName(2147483648), TypeName(1e2), TypeName(1!), TypeName(1.5@)",
       "Integer Long Double Double Single Currency"},
      {R"(Debug.Print "a""b", CLng(#1/2/2024#))", "a\"b 45293"},
      {"Debug.Print 1\nx = #13/45/2024#", "1|pending date-literal-format:#13/45/2024#"},
      {"x = &H1FFFFFFFFFFFFFFFF", "malformed-ir: radix literal &H1FFFFFFFFFFFFFFFF is not a number"},
      {"Debug.Print 2^ + 1, TypeName(&HFF^)\nx = 9223372036854775807^",
       "3 Double|pending LongLong beyond exact Double range: 9223372036854775807"},
  });
}

// An emoji counts as one character here, so `String * 3` pads it with two spaces. The last row
// relies on this: the four spaces become "a", then "a😀b "; the fourth character takes the first of
// s, giving "a😀ba"; and the one-character `Mid` swaps the emoji for "c", giving "acba".
TEST(Language, DeclarationsConvertValuesAndSteerOperators) {
  // Stores round halves to the even number: 254.5 fits a Byte as 254, but 255.5 becomes 256 and
  // overflows. A declared type also steers operators: 32767 + 1 widens to 32768 from an undeclared
  // v and overflows from an Integer i. Likewise the text "10" equals the declared n + 1 as a
  // number, but not the undeclared v + v - 8, although that is 10 too.
  Project{.declarations = "Function Big() As Integer\nBig = 32767\nEnd Function"}.expect({
      {"Dim i As Integer, s As String * 3, d As Date, b As Boolean\ni = 2.5: s = \"abcdef\": d = 1.5: b = \"true\"\n"
       "Debug.Print i, s, TypeName(d), b\ns = \"😀\": Debug.Print s & \".\"",
       "2 abc Date True|😀  ."},
      {"Dim i As Integer: i = 32767.5", "error 6: Overflow"},
      {"v = 32767: Debug.Print v + 1", "32768"},
      {"Dim i As Integer: i = 32767: x = i + 1", "error 6: Overflow"},
      {"x = Big() + CInt(1)", "error 6: Overflow"},
      {"v = -32768: Debug.Print -v\nDim i As Integer: i = v: x = -i", "32768|error 6: Overflow"},
      {"Dim n As Long: n = 9: v = 9: t = \"10\": Debug.Print t = n + 1, t = v + v - 8", "True False"},
      {"Dim b As Byte: b = 254.5: Debug.Print b: b = 255.5", "254|error 6: Overflow"},
      {"Dim b As Byte: x = b", "pending unmodelled-declared-type: b As Byte"},
      {"Dim x As LongLong: x = 2 ^ 60", "pending LongLong beyond exact Double range: 1152921504606846976"},
      {"Set x = 5", "error 424: Object required"},
      {"x = nowhere", "unbound-name: nowhere"},
      {"x = Len", "argument-count: Len expects 1, got 0"},
      {"x = NOW", "environment-source-pending: NOW"},
      {"x = Time$", "environment-source-pending: Time$"},
      {"s = \"abcdef\": Mid(s, 2, 3) = \"XYZW\": Debug.Print s: Mid$(s, 7) = \"x\"",
       "aXYZef|error 5: Invalid procedure call or argument"},
      {R"(s = Space(4): copy = s: Mid(s, 1) = "a": Mid(s, 2) = "😀b": Mid(s, 4) = s: Mid(s, 2, 1) = "cd"
Debug.Print s, copy & ".")",
       "acba     ."},
  });
}

// A declared number takes the short way to its stores and operators; each must answer as the general way does.
TEST(Language, DeclaredNumbersStoreAndOverflowAsTheirType) {
  // `Bump` changes n through its by-reference parameter, and the variable's own type still
  // applies: 1 + 1.6 is 2.6, which the Long keeps as 3. In the loop n goes 3, 2, 4, 2, 3, and i
  // stops one past the limit at 6, still a Long.
  Project{.declarations = "Sub Bump(v)\nv = v + 1.6\nEnd Sub\nSub Name(v)\nv = \"abc\"\nEnd Sub"}.expect({
      {"Dim n As Long: n = 3 + 4: Debug.Print TypeName(n), n: n = n * 3: Debug.Print TypeName(n), n", "Long 7|Long 21"},
      {"Dim n As Long: n = 2.5: Debug.Print n: n = 7 / 2: Debug.Print n: n = n - 0.5: Debug.Print n", "2|4|4"},
      {"Dim n As Long: n = 2147483647: Debug.Print n: n = n + 1", "2147483647|error 6: Overflow"},
      {"Dim n As Long: n = 3000000000#", "error 6: Overflow"},
      {"Dim n As Long: n = 5: n = \"x\"", "error 13: Type mismatch"},
      {"Dim i As Integer: i = 100: i = i + 20000: Debug.Print i: i = i * 300", "20100|error 6: Overflow"},
      {"Dim i As Integer: i = 40000", "error 6: Overflow"},
      {"Dim d As Double: d = 1: d = d / 4: Debug.Print TypeName(d), d: d = 2: d = d * d: Debug.Print TypeName(d), d",
       "Double 0.25|Double 4"},
      {"Dim n As Long: n = 1: Bump n: Debug.Print TypeName(n), n: n = n + 1: Debug.Print n", "Long 3|4"},
      {"Dim n As Long: n = 1: Name n: Debug.Print n", "error 13: Type mismatch"},
      {"Dim n As Long, i As Long: For i = 1 To 5: n = (n + i * 3) Mod 7: Next: Debug.Print n, TypeName(i), i",
       "3 Long 6"},
  });
}

TEST(Language, TypeMarksDeclareTheTypeAndNameTheSameVariable) {
  // A name with its mark and without it is one variable: n& = n& + 1 is seen when n is printed.
  // The mark on a function's name types its result, so Half%(5) rounds 2.5 to 2. The tick count is
  // compared with 0 instead of printed, so that the expected text does not hang on its value.
  Project{.declarations =
              "Function Half%(n)\nHalf = n / 2\nEnd Function\nFunction Label$(n)\nLabel$ = n\nEnd Function\n"
              "Sub Twice(n&)\nn = n * 2: Debug.Print TypeName(n), n\nEnd Sub",
          .modules = {{"M2",
                       "Public Total&\nPrivate Declare Function GetTickCount& Lib \"kernel32\" ()\n"
                       "Function Ticks()\nTicks = GetTickCount() >= 0\nEnd Function"}}}
      .expect({
          {"Dim n&, i%, s$, d#, f!, c@: n = 2.5: i = 1.6: s = 5\n"
           "Debug.Print n, i, s, TypeName(n), TypeName(i), TypeName(s), TypeName(d), TypeName(f), TypeName(c)",
           "2 2 5 Long Integer String Double Single Currency"},
          {"Dim n&: n = 1: n& = n& + 1: Debug.Print n: Dim i%: i = 40000", "2|error 6: Overflow"},
          {"Dim a%(2): a(1) = 2.5: ReDim b$(1): Debug.Print a%(1), TypeName(a(1)), TypeName(b(0))", "2 Integer String"},
          {"Debug.Print Half%(5), Half(3), TypeName(Label$(7)), Left$(\"ab\", 1) & Hex$(255)", "2 2 String aFF"},
          {"Twice 3: M2.Total = 1.5: Debug.Print TypeName(Total), Total, M2.Ticks()", "Long 6|Long 2 True"},
      });
}

TEST(Language, ControlFlow) {
  Project{}.expect({
      {"For i = 10 To 1 Step -4: Debug.Print i: Next: Debug.Print i, TypeName(i)", "10|6|2|-2 Integer"},
      {"For i = 1 To 2.5: Next: Debug.Print TypeName(i)", "Double"},
      {"For i = 1 To 3: For j = 1 To 3\nDo: If j = 2 Then Exit For\nExit Do: Loop\nDebug.Print i & j: Next j, i",
       "11|21|31"},
      {"n = 0: Do Until n = 2: n = n + 1: Loop: Do: n = n * 3: Loop While n < 9\nWhile n > 16: n = n - 1: Wend: "
       "Debug.Print n",
       "16"},
      {"For Each n In Array(1, 4, 9, 6)\nSelect Case n\nCase 1, 3 To 5: Debug.Print \"low\"\nCase Is > 7: Debug.Print "
       "\"high\"\n"
       "Case Else: Debug.Print \"other\"\nEnd Select\nNext",
       "low|low|high|other"},
      {"If Null Then Debug.Print 1 Else If \"TRUE\" Then Debug.Print 2: Debug.Print 3 Else Debug.Print 4", "2|3"},
      {"If \"abc\" Then x = 1", "error 13: Type mismatch"},
      {"GoTo 020\n10 Debug.Print 1: End\n20 Debug.Print 2: GoTo 10", "2|1"},
      {"GoTo Inside\nFor i = 1 To 2\nInside: i = 1\nNext", "malformed-ir: temp %1 read before it was defined"},
  });
}

TEST(Language, LineNumbersAndBracketedKeys) {
  // `c![a b]` looks up the key "a b"; the brackets are what lets a key with a space follow the
  // bang.
  Project{}.expect({
      {"10 Rem note\n20 Debug.Print 1", "1"},
      {"Set c = New Collection: c.Add 1, \"k\": c.Add 2, \"a b\": Debug.Print c![k], c![a b], c!k", "1 2 1"},
  });
}

// A statement that cannot run stops the run where it stands, and only a run that gets there.
TEST(Language, WhatCannotRunStopsOnlyTheRunsThatReachIt) {
  Project{}.expect({
      {"Debug.Print 1\nIf False Then\nStop\nEnd If\nDebug.Print 2", "1|2"},
      {"If True Then\nDebug.Print \"t\"\nElse\nError 5\nEnd If\nDebug.Print \"b\"", "t|b"},
      {"GoTo over\nError 5\nover: Debug.Print \"b\"", "b"},
      {"Debug.Print 1: Stop: Debug.Print 2", "1|unsupported-ir-path: Stop (line 2)"},
      {"For a(1) = 1 To 2\ninside: Debug.Print 1\nNext",
       "unsupported-ir-path: for-control-variable-not-a-name (line 2)"},
      {"GoTo inside\nFor a(1) = 1 To 2\ninside: Debug.Print 1\nNext\nDebug.Print 2", "1|2"},
      {"x = 1\nIf x Then Exit For\nDebug.Print 2", "unsupported-ir-path: exit-for-outside-for (line 3)"},
      {"x = 0\nIf x Then Exit For\nDebug.Print 2", "2"},
      {"Debug.Print 0\nSelect Case 1\nCase 1 +\nDebug.Print 1\nCase 1\nDebug.Print 2\nEnd Select",
       "0|unsupported-ir-path: syntax-error: expected an expression, found end of line (line 4)"},
  });
}

TEST(Language, ConstantsAndEnumerations) {
  // Constants may refer to later ones: C is 3, B is 6 and A is 7, which makes Derived 8 and Last
  // 9. `Same` may stand in two modules because value and type agree; `Differs` is an Integer in
  // one and a Long in the other, so it needs its module's name. A `Const` without `Public` stays
  // private to M2. A local C hides the module's, which `Me.C` still reaches.
  Project{.declarations = R"(
Const A = B + 1, B = C * 2, C = 3
Const Rounded As Integer = 1.6, TooBig As Integer = 70000, Broken = 1 / 0, Tabbed = vbTab & "x"
Enum Level
  Low
  Middle = 10
  High
  Derived = A + 1
  Last
End Enum)",
          .modules = {{"M2", "Public Const Same = 1, Differs = 1\nConst Hidden = 5"},
                      {"M3", "Public Const Same = 1, Differs = 1&"}}}
      .expect({
          {"Debug.Print A, Rounded, TooBig, Len(Tabbed), Same, M3.Differs", "7 2 70000 2 1 1"},
          {"Dim l As Level: Debug.Print l, High, Level.Derived, Last, TypeName(Low)", "0 11 8 9 Long"},
          {"x = Broken", "unbound-name: Broken"},
          {"x = Differs", "pending ambiguous-public-constant: Differs"},
          {"x = M2.Hidden", "error 438: unknown M2.Hidden"},
          {"Const C = 4: Debug.Print C, Me.C", "4 3"},
          {"Enum Local\nP = -2\nQ\nEnd Enum\nDebug.Print Q, TypeName(Q)", "-1 Long"},
          {"Const Scaled As Long = 1000, Nearest As Integer = 1.6, Label As String = 5\n"
           "Debug.Print TypeName(Scaled), Nearest, TypeName(Label)",
           "Long 2 String"},
          {"Const Wide As Integer = 40000", "error 6: Overflow"},
      });
  // Beyond would be one more than the largest 64-bit number. The body is empty, so the overflow
  // comes from the declarations alone.
  EXPECT_EQ(Project{"Enum E\nLargest = 9223372036854775807\nBeyond\nEnd Enum"}.run(""), "error 6: Overflow");
}

TEST(Language, Arrays) {
  // Assigning an array copies it, so b(0, 0) = 9 leaves a as it was. `For Each` takes the first
  // index fastest, giving a(0, 0), a(1, 0), a(0, 1), a(1, 1), and shows the last as Empty although
  // the loop body has set it to 3: it walks the values from the loop's start. `ReDim Preserve`
  // keeps "" and "5" and adds two empty texts, hence "-5--".
  Project{.declarations = R"(
Const N = 2
Dim table(-1 To N) As Long, spare() As String
Sub Grow(ParamArray items())
  ReDim items(3)
End Sub)"}
      .expect({
          {"Const Size = 5: Dim a(Size): Debug.Print UBound(a), LBound(table), UBound(table)", "5 -1 2"},
          {"table(2) = \"7\": Debug.Print table(2) + 1: Erase table: Debug.Print table(2)", "8|0"},
          {"ReDim spare(1): spare(1) = 5: ReDim Preserve spare(3): Debug.Print Join(spare, \"-\")", "-5--"},
          {"Dim a(1, 1): a(1, 0) = 1: a(0, 1) = 2: b = a: b(0, 0) = 9\nFor Each v In a: a(1, 1) = 3: Debug.Print v: "
           "Next",
           "Empty|1|2|Empty"},
          {"a = Array(Array(1, 2)): a(0)(1) = 5: Debug.Print a(0)(1), Split(\"x y\")(1)", "5 y"},
          {"a = Array(1): x = a(0)(0)", "pending index on a non-array element: a(1)"},
          {"x = Len(\"a\")(0)", "pending call-result-index: Len(1)"},
          {"x = table(3)", "error 9: Subscript out of range"},
          {"Set table(1) = 5", "error 424: Object required"},
          {"For Each v In spare: Next", "error 92: For loop not initialized"},
          {"ReDim table(1)", "error 10: This array is fixed or temporarily locked"},
          {"ReDim spare(1) As Long", "pending redim-changes-the-element-type:spare"},
          {"v = 1: ReDim v(1)", "pending redim-of-a-non-array-slot:v"},
          {"Grow", "pending redim-of-paramarray:items"},
          {"Dim a(1) As Byte: x = a", "pending unmodelled-declared-type: a As Byte()"},
          {"Erase nowhere", "unbound-name: nowhere"},
      });
  // `Option Base` governs the whole module, so it has a project of its own; above, it would move
  // the lower bound of each array that gives none.
  EXPECT_EQ(Project{.declarations = "Option Base 1"}.run("Dim a(2): Debug.Print LBound(a), LBound(Array(1))"), "1 1");
}

TEST(Language, Records) {
  // Assigning a record copies its nested records and arrays too: g.Corner.X = 9 leaves f.Corner.X
  // at 2. `Len` adds up the fields, 2 bytes for the Integer and 10 for the fixed text, which makes
  // 12. `Bump a(1).X` passes the field itself by reference, so X goes 1, 2, 3. A store that fails
  // to convert leaves the old value in place.
  Project{.declarations = R"(
Type Point
  X As Integer
  Tag As String * 10
End Type
Type Figure
  Corner As Point
  Sizes(1 To 3) As Long
  More() As Long
  Parts As Collection
End Type
Type Cyclic
  Inner As Cyclic
End Type
Function Origin() As Point
  Origin.X = 4
End Function
Sub Bump(n)
  n = n + 1
End Sub)"}
      .expect({
          {"Dim f As Figure, g As Figure: f.Corner.x = 2.5: f.Sizes(3) = \"7\": g = f: g.Corner.X = 9\n"
           "Debug.Print f.Corner.X, g.Corner.X, g.Sizes(3), Len(f.Corner), Origin().X",
           "2 9 7 12 4"},
          {"Dim a(1) As Point\nWith a(1): .X = 1: .X = .X + 1: End With: Bump a(1).X: Debug.Print a(0).X, a(1).X",
           "0 3"},
          {"Dim f As Figure: ReDim f.More(2): f.More(2) = 1: ReDim Preserve f.More(4): Debug.Print f.More(2), "
           "UBound(f.More)",
           "1 4"},
          {"Dim f As Figure: Set f.Parts = New Collection: f.Parts.Add 5: Debug.Print f.Parts.Count, f.Parts(1)",
           "1 5"},
          {"Dim f As Figure: x = f.Parts.Count", "error 91: Object variable or With block variable not set"},
          {"Dim p As Point: p.X = 1: On Error Resume Next: p.X = \"abc\": Debug.Print Err.Number, p.X", "13 1"},
          {"Dim a(1) As Point: a(0) = 5", "error 13: Type mismatch"},
          {"Dim p As Point: p.Nope = 1", "pending record has no field named Nope"},
          {"Dim p As Point: x = p.X.Y", "pending record path: .Y on a non-record value"},
          {"Dim p As Point: x = p!X", "pending a record field reached as p!X"},
          {"Dim c As Cyclic: x = c", "pending unmodelled-declared-type: c As Cyclic"},
      });
}

TEST(Language, ACompileErrorInAnyModuleStopsEveryMacro) {
  EXPECT_EQ((Project{.modules = {{"Other", "\nOption Base 2"}}}.run("Debug.Print 1")),
            "excel-compile-error: Other line 2 — `Option Base 2` — Excel says \"Expected: 0 or 1\"; the whole project "
            "refuses to compile, so no macro in it runs");
  // Each line is 16 characters with eight one-letter names, so the loop stops at exactly 1,000,000
  // characters and 500,000 names: modest in length, but costly to compile for its size.
  std::string dense;
  while (dense.size() < 1'000'000) dense += "a:b:c:d:e:f:g:h\n";
  EXPECT_EQ((Project{.modules = {{"Dense", dense}}}.run("Debug.Print 1")),
            "excel-compile-error: Dense — the project is too large to compile: its modules take more than the 64 MiB "
            "that compiling may use, about a megabyte of source; no macro in it runs");
}

}  // namespace
}  // namespace korvelin::vba
