/*
 * Checks the bounds that stop a macro which would otherwise run on: the instruction budget,
 * cancelling through a token, the call depth and the memory allowance. Most tests change
 * `Project::settings` and then call `run`, and since the settings stay with the project, a later
 * run on it sees the same values until they are set again. The outcome is compared as text that
 * names the limit reached.
 */
#include <gtest/gtest.h>

#include <memory>
#include <thread>

#include "harness/small_stack.h"
#include "project.h"

namespace korvelin::vba {
namespace {

TEST(Limits, TheBudgetCountsEntriesStatementsAndTransfers) {
  // An empty `Main` costs 1 for its entry. The second case adds two statements and the entry of
  // `Other`, which makes 4. The loop comes to 68, where ten passes need eleven tests of the limit.
  const std::pair<std::string_view, std::uint64_t> cases[] = {
      {"", 1},
      {"x = 1: Other", 4},
      {"For i = 1 To 10: Next", 1 + 4 + 1 + 11 * 2 + 10 * 4},
  };
  Project project{.declarations = "Sub Other()\nEnd Sub"};
  for (const auto& [body, steps] : cases) {
    project.settings.instruction_budget = steps;
    EXPECT_EQ(project.run(body), "") << body;
    // One step less must fail, which shows that the count is exact; for the empty body this is a
    // budget of 0, which grants no steps rather than unlimited ones.
    project.settings.instruction_budget = steps - 1;
    EXPECT_EQ(project.run(body), "instruction-budget: " + std::to_string(steps - 1)) << body;
  }
}

// Without the charge for what they touch, each of these would hold the thread for seconds within the budget.
TEST(Limits, TheBudgetChargesTheCharactersAndElementsThatAStepTouches) {
  Project project{.declarations = "Sub Touch(ByVal v)\nv(0) = 1\nEnd Sub"};
  // The loops make just 20 passes, few statements for the default budget of 1000000, but they
  // touch millions of characters or elements. `Touch` copies its array through `ByVal` on each
  // call. The `Like` pattern could compare up to 4000 characters at each of about 200,000 starting
  // points.
  for (const auto* body : {
           "s = Space(2000000): For i = 1 To 20: n = Len(UCase(s)): Next",
           "s = Space(4000000) & \"x\": For i = 1 To 20: n = InStr(s, \"x\"): Next",
           "s = Space(4000000): For i = 1 To 20: n = s = s & \"\": Next",
           "ReDim a(4000000): For i = 1 To 20: Touch a: Next",
           "x = String(200000, \"a\") Like \"*\" & String(4000, \"a\") & \"?b\"",
       }) {
    EXPECT_EQ(project.run(body), "instruction-budget: 1000000") << body;
  }
  // The counterpart: 50,000 one-character reads must fit. Charging the whole string for each `Mid`
  // would come to 2.5 billion.
  EXPECT_EQ(project.run("s = Space(50000): For i = 1 To Len(s): c = Mid(s, i, 1): Next: Debug.Print i"), "50001");
}

TEST(Limits, ATokenCancelsTheRun) {
  Project project;
  auto token = project.settings.cancel_token = std::make_shared<CancelToken>();
  token->threshold = 10;
  // `On Error Resume Next` must not swallow the cancellation, or this loop would go on until the
  // budget ended it.
  EXPECT_EQ(project.run("On Error Resume Next: Do: Loop"), "cancelled: step-trigger after 10 instructions");
  EXPECT_EQ(token->state, CancelState::finished);

  // The first token is finished, so the second run gets a new one. With the largest budget, only
  // the token can end its loop.
  token = project.settings.cancel_token = std::make_shared<CancelToken>();
  project.settings.instruction_budget = UINT64_MAX;
  std::thread watcher([&] {
    while (token->step_count < 100) std::this_thread::yield();
    token->cancel(CancelReason::host_shutdown);
  });
  EXPECT_TRUE(project.run("Do: Loop").starts_with("cancelled: host-shutdown after "));
  watcher.join();
}

TEST(Limits, EveryKindOfRecursionReachesTheDepthLimitOnASmallStack) {
  Project project{
      .declarations = R"(
Function Down(n)
  If n < 64 Then Down = Down(n + 1) Else Down = n
End Function
Sub Again()
  Application.Run "Again"
End Sub
Property Let Looped(v)
  Module1.Looped = v
End Property)",
      .modules = {
          {"Node", R"(
Function ByName()
  x = VBA.CallByName(Me, "ByName", 1)
End Function
Function Item(i)
Attribute Item.VB_UserMemId = 0
  Set self = Me: x = self(i)
End Function
Function Listed()
  Dim c As New Collection: c.Add Me
  For Each x In c(1).Listed: Next
End Function)",
           ModuleKind::class_module},
          {"Chain", "Dim link As New Chain\nSub Class_Initialize()\nlink.Touch\nEnd Sub", ModuleKind::class_module},
          {"Dialog", "Sub UserForm_Initialize()\nUnload Me: x = Me.Tag\nEnd Sub", ModuleKind::form}}};
  // Nested calls of the macro may use the native stack too, so the limit has to be reached before
  // a small stack runs out. `Down(1)` nests 64 calls and passes; `Down(0)` needs a 65th. The other
  // bodies recurse by way of `Application.Run`, a property, `CallByName`, a default member, a `For
  // Each` header, a class initializer and a form that loads again.
  test::run_on_small_stack([&] {
    EXPECT_EQ(project.run("Debug.Print Down(1)"), "64");
    for (const auto* body :
         {"x = Down(0)", "Again", "Looped = 1", "Set n = New Node: n.ByName", "Set n = New Node: x = n(1)",
          "Set n = New Node: n.Listed", "Set c = New Chain", "Load Dialog"}) {
      EXPECT_EQ(project.run(body), "call-depth: 64") << body;
    }
  });
}

TEST(Limits, MemoryIsBoundedFromTheSetUpOn) {
  // Cases with an empty body must fail while module variables are set up, before `Main` has
  // anything to do. The records hold 100 times 10,000 Longs, far beyond the allowance of 1 MiB.
  const std::pair<std::string_view, std::string_view> cases[] = {
      {"s = \"x\": Do: s = s & s: Loop", ""},
      {"Do: a = Array(a): Loop", "Dim a"},
      {"Do: Set o = New Heavy: Loop", ""},
      {"Dim s As String * 4000000000", ""},
      {"", "Dim s As String * 4000000000"},
      {"", "Dim a(5000000)"},
      {"Dim r As Big: ReDim a(99) As Big: For i = 0 To 99: a(i).Cells(1) = 1: Next",
       "Type Big\nCells(9999) As Long\nEnd Type"},
  };
  for (const auto& [body, declarations] : cases) {
    Project project{declarations, {{"Heavy", "Dim cells(999)", ModuleKind::class_module}}};
    project.settings.memory_allowance = 1 << 20;
    // Both texts are shown on failure, because either of them may be empty.
    EXPECT_EQ(project.run(body), "error 7: Out of memory") << body << declarations;
  }
}

}  // namespace
}  // namespace korvelin::vba
