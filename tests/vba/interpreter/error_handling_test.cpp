/*
 * Runs programs that fail on purpose and checks where execution continues, what Err holds
 * afterwards and which failures end the run.
 */
#include <gtest/gtest.h>

#include "project.h"

namespace korvelin::vba {
namespace {

// After a failing condition, If and Do While enter their body, Select Case continues after End
// Select, and Loop While leaves the loop. A For with a failing limit runs its body once. Stepping
// i past 32767 overflows Integer inside Next, for which no resume point is known, and an unbound
// name is not trapped at all.
TEST(ErrorHandling, ResumeNextGoesOnWhereEachConstructSays) {
  Project{}.expect({
      {"On Error Resume Next\nx = 1 / 0 + 2: Debug.Print Err.Number, Err.Description\nErr.Clear: Debug.Print Err",
       "11 Division by zero|0"},
      {"On Error Resume Next\nIf 1 / 0 Then Debug.Print \"then\" Else Debug.Print \"else\"", "then"},
      {"On Error Resume Next\nSelect Case 1 / 0\nCase Else: Debug.Print 1\nEnd Select: Debug.Print 2", "2"},
      {"On Error Resume Next\nDo While 1 / 0: Debug.Print 1: Exit Do: Loop\nDo: Debug.Print 2: Loop While 1 / 0",
       "1|2"},
      {"On Error Resume Next\nFor i = 1 To 1 / 0: Debug.Print 1: Next: Debug.Print 2", "1|2"},
      {"On Error Resume Next\nv = Empty: For Each x In v: Debug.Print Err.Number: Next", "13"},
      {"On Error Resume Next\nWith Array(1 / 0)\n.X = 1: Debug.Print Err.Number\nEnd With", "91"},
      {"On Error Resume Next\nDim i As Integer: For i = 32767 To 32767: Next", "unresolved-resume-point: Main bb3+1"},
      {"On Error Resume Next\nx = nowhere", "unbound-name: nowhere"},
  });
}

// Resume runs the failing statement again, so 6 / 3 prints 2, and clears Err, so the next line
// prints 0. An error raised inside an active handler goes to the caller, which sees 13, not 1000.
// Leaving Swallows through End Sub resets Err to 0.
TEST(ErrorHandling, HandlersAndResume) {
  // Assigning Err.Number drops the description but keeps the source, so 5, "" and 1 join to "51".
  // Err.Raise rejects 0 and 70000 with error 5, and a number beyond Long with error 6.
  Project{.declarations = R"(
Sub Inner()
  Err.Raise 1000, "deep", "text"
End Sub
Sub FailsInHandler()
  On Error GoTo Handler
  Inner
Handler:
  Err.Raise 13
End Sub
Sub Swallows()
  On Error GoTo Handler
  Inner
Handler:
End Sub)"}
      .expect({
          {"On Error GoTo H\nd = 0: Debug.Print 6 / d: Debug.Print Err.Number: Exit Sub\nH: d = 3: Resume", "2|0"},
          {"On Error GoTo H\nInner\nDebug.Print \"on\": Exit Sub\nH: Debug.Print Err.Source, Err.Description: Resume "
           "Next",
           "deep text|on"},
          {"On Error GoTo H\nInner\nDone: Debug.Print 2: Exit Sub\nH: Debug.Print 1: Resume Done", "1|2"},
          {"On Error Resume Next\nFailsInHandler\nDebug.Print Err.Number\nSwallows\nDebug.Print Err.Number", "13|0"},
          {"On Error Resume Next\nOn Error GoTo 0\nInner", "error 1000: text"},
          {"On Error Resume Next\nResume", "error 20: Resume without error"},
          {"Err.Description = \"a\": Err.Source = 1: Err.Number = 5: Debug.Print Err.Number & Err.Description & "
           "Err.Source",
           "51"},
          {"Err.Raise 0", "error 5: Invalid procedure call or argument"},
          {"Err.Raise 70000", "error 5: Invalid procedure call or argument"},
          {"Err.Raise 2147483648", "error 6: Overflow"},
          {"Err.Raise -5, , Empty", "error -5: "},
          {"Err.Raise vbObjectError + 1", "error -2147221503: Application-defined or object-defined error"},
      });
}

}  // namespace
}  // namespace korvelin::vba
