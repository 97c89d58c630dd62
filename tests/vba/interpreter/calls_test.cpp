/*
 * Runs small VBA programs and compares what they print, or how they stop, with one expected
 * string. Each pair holds the body of Main in Module1 and its outcome: "|" separates printed lines
 * and a space separates the items of one Debug.Print. A run that stops early ends with its error
 * or pending reason after whatever was printed before. The declarations and extra modules are
 * shared by the pairs of one Project, while variables start afresh for each run.
 */
#include <gtest/gtest.h>

#include "project.h"

namespace korvelin::vba {
namespace {

// Arguments are converted to the parameter's type: "7" becomes 7 and 2.5 becomes the Integer 2.
// The empty fourth position takes its default, e gets 0 and the surplus sixth argument is dropped,
// giving "7 False 2 String 0". Named arguments match without regard to case or order.
TEST(Calls, ArgumentsBindToParameters) {
  // The default of e is a constant expression, 3 * 2 = 6, and is accepted, whereas a default that
  // calls Len stops the run as pending. The project's Left hides the library function, so its body
  // must qualify VBA.Strings.Left or it would call itself.
  Project{.declarations = R"(
Const Limit = 3
Sub Show(a As Long, Optional b, Optional c As Integer, Optional d As String = 5, Optional e = Module1.Limit * 2)
  Debug.Print a, IsMissing(b), c, TypeName(d), e
End Sub
Sub Computed(Optional a = Len("x"))
End Sub
Function Tally(ParamArray items())
  Tally = UBound(items)
End Function
Function Fib(n) As Long
  If n < 2 Then Fib = n Else Fib = Fib(n - 1) + Fib(n - 2)
End Function
Function Left(text)
  Left = VBA.Strings.Left(text, 1) & VBA.vbTab
End Function)"}
      .expect({
          {"Show\nShow \"7\", 1, 2.5, , 0, \"surplus\"", "0 True 0 String 6|7 False 2 String 0"},
          {"Show 1, E:=2, c:=3", "1 True 3 String 2"},
          {"Debug.Print Tally, Tally(1, 2, 3), Fib(10), Len(Left(\"abc\"))", "-1 2 55 2"},
          {"MsgBox Title:=\"T\", Prompt:=\"P\"\nMsgBox (1 + 2) * 3", "P/0/T|9/0/"},
          {"Show \"abc\"", "error 13: Type mismatch"},
          {"Computed", "pending optional-default-is-not-a-literal"},
          {"Show 1, a:=2", "pending named-argument-already-specified:a in Show"},
          {"show z:=2", "pending named-argument-not-found:z in show"},
          {"Fib 1, 2, n:=3", "pending named-arguments-too-many-positional:Fib"},
          {"Tally items:=1", "pending named-arguments-with-paramarray:Tally"},
          {"MsgBox \"P\", Prompt:=\"Q\"", "pending named-arguments:MsgBox"},
          {"x = Split(\"a b,c\", Delimiter:=\",\")(0)", "pending named-arguments:Split"},
          {"For Each p In Split(\"a b,c\", Delimiter:=\",\"): Debug.Print p: Next", "pending named-arguments:Split"},
          {"x = InputBox(\"Who?\")", "interaction-pending: InputBox asked \"Who?\" and no host was bound to answer it"},
          {"Nowhere 1", "unknown-procedure: Nowhere"},
          {"x = Fib(1).Y", "pending call-result-path: Fib(1).Y"},
      });
}

// By-reference arguments behave as copy-in, copy-out. Reads shows why unchanged parameters must
// not be written back: n receives a converted copy of 2.5, so writing it back would overwrite the
// 10 just stored in total and round x. In Fill a, a the untouched second copy would likewise undo
// first(0) = 6 + 1 = 7. When the call fails, nothing is copied back, so x and a(0) both stay 1.
TEST(Calls, ByRefWritesBackOnlyChangesAndOnlyToVariables) {
  // Parentheses, ByVal at the call and an expression such as x + 0 all pass a value, so x stays 0.
  // Constants and function results have nowhere to write to; One prints "called" once as an
  // argument and once when printed.
  Project{.declarations = R"(
Public total
Const K = 1
Sub Inc(n)
  n = n + 1
End Sub
Sub IncCopy(ByVal n)
  n = n + 1
End Sub
Sub Reads(n As Long)
  total = 10
End Sub
Sub IncThenFail(n)
  If IsArray(n) Then n(0) = 9 Else n = 9
  Err.Raise 5
End Sub
Sub Fill(first, second)
  first(0) = second(0) + 1
End Sub
Sub IncSecond(ParamArray items())
  items(1) = items(1) + 1
End Sub
Function One()
  Debug.Print "called": One = 1
End Function)",
          .modules = {{"Tool", "Function Inc(Optional skip, Optional n)\nn = n + 1\nEnd Function",
                       ModuleKind::class_module}}}
      .expect({
          {"x = 0: Inc x: Call Inc(x): Inc n:=x: Module1.Inc x: Debug.Print x", "4"},
          {"x = 0: IncCopy x: Inc (x): Inc(x): Inc ByVal x: Inc x + 0: Debug.Print x", "0"},
          {"x = 0: Set t = New Tool: t.Inc , x: y = t.Inc(n:=x): Debug.Print x", "2"},
          {"a = Array(1, 2): Inc a(1): total = 1: Inc Module1.total: Debug.Print a(1), total", "3 2"},
          {"Const L = 1: Inc K: Inc L: Inc One: Debug.Print K, L, One", "called|called|1 1 1"},
          {"total = 2.5: Reads total: x = 2.5: Reads x: Debug.Print total, x", "10 2.5"},
          {"x = 1: y = 1: IncSecond x, y: Debug.Print x, y", "1 2"},
          {"a = Array(1): b = Array(5): Fill a, b: Debug.Print a(0), b(0): Fill a, a: Debug.Print a(0)", "6 5|7"},
          {"On Error Resume Next: x = 1: a = Array(1): IncThenFail x: IncThenFail a: Debug.Print x, a(0)", "1 1"},
      });
}

// Static variables are shared by all levels of a recursion. Depth(2) counts three calls before its
// outermost level builds the result, hence 3/3, and the next call gives 4/4.
TEST(Calls, VariablesKeepTheirScopeAndLifetime) {
  // The bare names Total and Who exist in both M2 and M3 and resolve to M2, which is listed first.
  // Application.Run trims the name and ignores case, but unlike a direct call it rejects missing
  // and surplus arguments.
  Project{.declarations = R"(
Private small As Byte, stored
Function Depth(n)
  Static calls As Long, seen(1) As Long
  calls = calls + 1: seen(1) = seen(1) + 1
  If n > 0 Then Depth n - 1
  Depth = calls & "/" & seen(1)
End Function
Property Let Value(v)
  stored = v * 2
End Property
Property Get Value()
  Value = stored
End Property
Function ReadSmall()
  ReadSmall = small
End Function)",
          .modules = {{"M2", "Public Total As Long\nPrivate Secret\nFunction Who()\nWho = \"M2\"\nEnd Function"},
                      {"M3", "Public Total\nFunction Who(Optional a)\nWho = \"M3\" & a\nEnd Function"}}}
      .expect({
          {"Debug.Print Depth(2), Depth(0)", "3/3 4/4"},
          {"Value = 2: Debug.Print Value: Module1.Value = 3: Debug.Print Module1.Value", "4|6"},
          {"Total = \"5\": M3.Total = \"6\": Debug.Print M2.Total + 1, TypeName(M3.Total)", "6 String"},
          {"small = 7: Debug.Print ReadSmall", "7"},
          {"x = Secret", "unbound-name: Secret"},
          {"Debug.Print Application.Run(\" m3.WHO \", 1), Application.Run(\"Who\"), IsError(Application.Run(5))",
           "M31 M2 True"},
          {"Application.Run \"Tools.Who\"",
           "error 1004: Application.Run cannot find a procedure named 'Tools.Who' in this project"},
          {"Application.Run \"'Other'!Who\"",
           "error 1004: Application.Run names a procedure of another workbook (Other), and this run holds only its own "
           "project"},
          {"Application.Run \"Depth\"", "error 449: Argument not optional: Depth"},
          {"Application.Run \"M2.Who\", 1", "error 450: Wrong number of arguments or invalid property assignment"},
      });
}

// Time moves without real waiting: each read adds 1 and Pause adds its argument. The tick
// difference is therefore 500 + 1 = 501, and the counter, read next, gives 503.
TEST(Calls, DeclaredFunctionsRunOnAVirtualClock) {
  // Pause is recognised through its alias Sleep, and the library name matches with or without
  // ".dll" and in any case. Declaring a function is not enough to make it callable: WinExec stays
  // unknown, and timeGetTime is private to M2.
  Project{.declarations = R"(
Declare PtrSafe Function GetTickCount Lib "kernel32" () As Long
Declare Sub Pause Lib "KERNEL32.dll" Alias "Sleep" (ByVal ms As Long)
Declare Function QueryPerformanceCounter Lib "kernel32" (n As Currency) As Long
Declare Function WinExec Lib "kernel32" (ByVal command As String) As Long)",
          .modules = {{"M2", "Private Declare Function timeGetTime Lib \"winmm.dll\" () As Long"}}}
      .expect({
          {"a = GetTickCount(): Pause 500: Debug.Print GetTickCount() - a\nDim n As Currency: QueryPerformanceCounter "
           "n: Debug.Print CLng(n)",
           "501|503"},
          {"Pause -1", "error 450: Wrong number of arguments or invalid property assignment"},
          {"WinExec \"calc\"", "unknown-procedure: WinExec"},
          {"x = timeGetTime()", "unknown-procedure: timeGetTime"},
      });
}

TEST(Calls, SettingsAndEnvironmentExistOnlyWhenTheRunIsGivenThem) {
  Project project;
  project.expect({
      {"x = GetSetting(1, 2, 3)", "program-settings-pending: GetSetting"},
      {"x = Environ$(\"PATH\")", "environment-source-pending: Environ$"},
  });
  // An empty store differs from none: until it is created, GetSetting is pending. The first
  // expectations must therefore run before this line.
  project.settings.settings_store.emplace();
  project.settings.library.environment = Environment{{{"USER", "ann"}}};
  // Names are compared without case, also for "Ä", so "B" replaces "b" and its value becomes 2.
  // For Each walks the two-column result column by column, keys first, hence a, B, 3, 2.
  project.expect({
      {R"(SaveSetting "App", "Ä", "b", 1: SaveSetting "APP", "ä", "B", 2: SaveSetting "app", "ä", "a", 3
SaveSetting "app", "other", "a", 4
cells = GetAllSettings("app", "ä"): For Each cell In cells: Debug.Print cell: Next
DeleteSetting "app", "ä": Debug.Print GetSetting("app", "ä", "b", "gone"), GetSetting("app", "other", "A"))",
       "a|B|3|2|gone 4"},
      {"SaveSetting 1, 2, 3", "argument-count: SaveSetting expects 4, got 3"},
      {"Debug.Print Environ(\"user\") & Environ(\"PATH\")", "ann"},
  });
}

}  // namespace
}  // namespace korvelin::vba
