/*
 * Runs VBA macros against decks through the operations macro_list and macro_run and checks
 * answers, refusals and the state of the deck. MacroDeck compiles a macro body into a project,
 * opens a deck with it while the switch is on, and prepares the parameters that a run needs. Tests
 * of the language and of the limits mostly read the transcript of a preview, which leaves the deck
 * as it was. Tests of undo, revision and consent use real runs and look at the deck or the refusal
 * afterwards.
 */
#include <gmock/gmock.h>

#include <cstdlib>

#include "harness/deck_builder.h"
#include "harness/host.h"
#include "harness/samples.h"
#include "harness/small_stack.h"
#include "harness/vba_builder.h"
#include "support/hash.h"
#include "support/text.h"

namespace korvelin::macro {
namespace {

using testing::HasSubstr;
using testing::StartsWith;

// Two slides on a blank layout. The first has a shape at (10, 20) points, 100 by 50, that says "Hello".
Bytes deck_with(Bytes project_part) {
  test::DeckBuilder builder;
  builder.replace(builder.layout, "<p:sldLayout ", "<p:sldLayout type=\"blank\" ");
  // The frame is in EMU, 12'700 to a point: 127'000 is 10 points and 635'000 is 50.
  builder.add_slide(test::shape({.properties = test::frame(127'000, 254'000, 1'270'000, 635'000),
                                 .rest = test::text_body("<a:p><a:r><a:t>Hello</a:t></a:r></a:p>")}));
  builder.add_slide("");
  return test::with_vba_project(builder.bytes(), std::move(project_part));
}

// The switch is read when a session is made.
test::Host open_with_switch(ByteView package, const char* value) {
  // The environment belongs to the whole process, so the variable is removed again once the
  // session exists; otherwise later tests would inherit it.
  setenv("DRAVENHOL_MACROS", value, 1);
  test::Host host = test::Host::with_package(package);
  unsetenv("DRAVENHOL_MACROS");
  return host;
}

// A session whose deck carries the macro M.Main.
struct MacroDeck {
  explicit MacroDeck(std::string_view body, std::string_view declarations = "", test::ProjectText project = {}) {
    // M comes after the modules that the caller passes in. The declarations stand before Main, so
    // they can hold further procedures as well as variables.
    project.modules.push_back({"M", concat({declarations, "\nSub Main()\n", body, "\nEnd Sub\n"})});
    const Bytes part = test::compound_file(test::project_streams(project));
    host = open_with_switch(deck_with(part), "on");
    // The grant is the digest of the project part exactly as it lies in the package, so it is
    // taken from the same bytes that deck_with receives.
    params = json::Object{{"macro", "M.Main"}, {"grant", sha256_hex(part)}};
  }

  json::Value run() { return host.ok("macro_run", params); }
  json::Value preview() { return host.ok("macro_run", test::merged(params, R"({"preview":true})"_json)); }

  // The messages of a preview, then the description or the reason if it did not complete, joined by "|".
  std::string transcript() {
    // The lines are views into this answer, so it must live until they are joined. A macro that
    // shows "a" and then runs into the call limit gives "a|call-depth: 64".
    const json::Value answer = preview();
    std::vector<std::string_view> lines;
    for (const json::Value& message : answer["messages"].items()) lines.push_back(*message.as_string());
    for (const char* key : {"description", "reason"}) {
      if (const auto text = answer["outcome"][key].as_string()) lines.push_back(*text);
    }
    return join(lines, "|");
  }

  test::Host host;
  json::Value params;
};

TEST(MacroList, ShowsARealProject) {
  SKIP_WITHOUT_SAMPLES();
  auto host = test::Host::with_package(test::read_deck("field-samples/SimpleMacro.pptm"));
  const json::Value project = host.ok("macro_list")["project"];
  EXPECT_EQ(project["modules"], R"([{"name":"Module1","role":"standard"}])"_json);
  EXPECT_EQ(project["macros"], R"(["Module1.TestMacro"])"_json);
}

TEST(MacroList, OffersOnlySubsWithoutParametersInStandardModules) {
  // The same Sub sits in modules of four kinds, and only the one in A, a standard module, is
  // offered. F has a result and Needs has a parameter, so M contributes Main alone.
  const std::string sub = "Sub Go()\nEnd Sub\n";
  MacroDeck deck("", "Function F()\nEnd Function\nSub Needs(x)\nEnd Sub\n",
                 {{{"C", sub, "Class"}, {"D", sub, "Document"}, {"F", sub, "BaseClass"}, {"A", sub}}});
  const json::Value answer = deck.host.ok("macro_list");
  EXPECT_EQ(answer["project"], test::merged(R"({"macros":["A.Go","M.Main"],"modules":[{"name":"A","role":"standard"},
      {"name":"C","role":"class"},{"name":"D","role":"document"},{"name":"F","role":"form"},
      {"name":"M","role":"standard"}]})"_json,
                                            json::Object{{"sha256", deck.params["grant"]}}));
  EXPECT_EQ(answer["rev"], deck.host.deck()["rev"]);

  deck.host.ok("deck_new");
  // The key is still present and holds null when the deck has no project.
  EXPECT_EQ(*deck.host.ok("macro_list").find("project"), json::Value());
  EXPECT_EQ(deck.host.refusal("macro_run", deck.params), "no-macros: the open document carries no VBA project");
}

TEST(MacroList, ADeckWithAnUnreadableProjectStillOpens) {
  auto host = test::Host::with_package(deck_with("rubbish"));
  EXPECT_EQ(host.deck()["slides"].items().size(), 2U);
  // The refusal about the project comes even though macro_run gets no parameters here.
  for (const char* operation : {"macro_list", "macro_run"}) {
    EXPECT_EQ(host.refusal(operation),
              "no-macros: the VBA project of the document could not be read: io failure at ppt/vbaProject.bin: not a "
              "compound file");
  }
}

TEST(MacroRun, NeedsBothConsents) {
  MacroDeck deck("ActivePresentation.Slides(1).Delete");
  const std::string digest(*deck.params["grant"].as_string());
  // Replaces one parameter and keeps the other valid, so the refusal can only come from the one
  // that was changed.
  const auto refusal_with = [&](std::string key, json::Value value) {
    return deck.host.refusal("macro_run", test::merged(deck.params, json::Object{{std::move(key), std::move(value)}}));
  };
  EXPECT_EQ(refusal_with("grant", "0"), "macro-not-granted: the grant is for another project; this one is " + digest);
  EXPECT_EQ(refusal_with("macro", "M.Other"), "macro-not-found: M.Other: the project has M.Main");

  // Only the lower-case "on" enables macros, so "ON" leaves them off. The deck itself is the same,
  // saved and opened again.
  deck.host = open_with_switch(deck.host.save(), "ON");
  // The types of the parameters are checked before the switch: with macros off, a numeric grant is
  // still reported as a wrong parameter.
  EXPECT_EQ(refusal_with("grant", 1), "invalid-params: macro and grant are required strings");
  EXPECT_EQ(refusal_with("macro", "M.Main"),
            "macro-not-granted: macro execution is off in this core; a person enables it on the host with "
            "DRAVENHOL_MACROS=on");
}

TEST(MacroRun, TheSwitchLastsAsLongAsTheSession) {
  MacroDeck enabled("MsgBox \"ran\"");
  const Bytes saved = enabled.host.save();
  // The variable is no longer set at this point, yet the session keeps its permission when it
  // opens another document.
  ASSERT_EQ(enabled.host.open(saved)["ok"], true);
  EXPECT_EQ(enabled.run()["messages"], R"(["ran"])"_json);

  test::Host disabled = open_with_switch(saved, "off");
  setenv("DRAVENHOL_MACROS", "on", 1);
  // The reverse case: the variable is on while this session opens a document, but the session was
  // made with it off. The answer is checked only after unsetenv, since a failed ASSERT leaves the
  // test and would leave the variable set.
  const json::Value reopened = disabled.open(saved);
  unsetenv("DRAVENHOL_MACROS");
  ASSERT_EQ(reopened["ok"], true);
  EXPECT_THAT(disabled.refusal("macro_run", enabled.params), StartsWith("macro-not-granted: macro execution is off"));
}

TEST(MacroRun, BuildsADeckThatOneUndoTakesBack) {
  // Both new slides go in at position 1, so the order becomes "Slide 2", "Slide 1", the slide with
  // "Hello" and the empty one. Slides(3) then loses its shape and Slides(4) is deleted, which
  // leaves three slides.
  MacroDeck deck(R"(
    For i = 1 To 2
      Set s = ActivePresentation.Slides.Add(1, ppLayoutBlank)
      With s.Shapes.AddShape(msoShapeOval, 10, 20.5, 100, 50)
        .TextFrame.TextRange.Text = "Slide " & i
        .Top = .Top + i
      End With
    Next
    ActivePresentation.Slides(3).Shapes.Item(1).Delete
    ActivePresentation.Slides(4).Delete
    MsgBox ActivePresentation.Slides.Count)");
  const json::Value before = deck.host.deck();
  // A preview reports the steps but must leave deck and revision alone and send no "changed".
  const json::Value previewed = deck.preview();
  EXPECT_EQ(deck.host.deck(), before);
  EXPECT_EQ(previewed["rev"], before["rev"]);
  EXPECT_EQ(previewed.find("changed"), nullptr);

  const json::Value answer = deck.run();
  EXPECT_EQ(answer["outcome"], R"({"kind":"completed"})"_json);
  EXPECT_EQ(answer["messages"], R"(["3"])"_json);
  EXPECT_EQ(answer["steps"], previewed["steps"]);
  // The shape is created before its text and its new top are assigned, so this step has an empty
  // text and y at 20.5 * 12'700 = 260'350.
  EXPECT_EQ(answer["steps"][2]["params"]["element"], R"({"kind":"shape","preset":"ellipse","fill":"accent1","text":"",
      "transform":{"x":127000,"y":260350,"width":1270000,"height":635000,"rotation":0}})"_json);
  // The whole run counts as one revision, however many steps it took.
  EXPECT_EQ(answer["rev"], *before["rev"].as_u64() + 1);
  EXPECT_TRUE(answer.find("changed") && answer.find("history"));

  const json::Value slides = deck.host.deck()["slides"];
  ASSERT_EQ(slides.items().size(), 3U);
  EXPECT_EQ(slides[0]["elements"].items().back()["text"], "Slide 2");
  // The first pass moved its shape down by 1 point: 21.5 * 12'700 = 273'050.
  EXPECT_EQ(slides[1]["elements"].items().back()["transform"]["y"], 273'050);
  EXPECT_TRUE(slides[2]["elements"].items().empty());

  // One undo must bring back everything, and the second finds nothing left.
  EXPECT_EQ(deck.host.ok("history_undo")["deck"]["slides"], before["slides"]);
  EXPECT_THAT(deck.host.refusal("history_undo"), StartsWith("nothing-to-undo"));
}

TEST(MacroRun, ARunThatFailsOrChangesNothingLeavesNoTrace) {
  MacroDeck failing("ActivePresentation.Slides(1).Delete\nErr.Raise 1000");
  // Hiding the slide and undoing that leaves something to redo. The redo at the end proves that
  // neither the failed run nor the preview cleared it.
  failing.host.ok("slide_hide", json::Object{{"slideId", failing.host.deck()["slides"][0]["id"]}, {"hidden", true}});
  failing.host.ok("history_undo");
  // The name is matched without regard to case, and the message repeats it as the caller wrote it.
  EXPECT_EQ(failing.host.refusal("macro_run", test::merged(failing.params, R"({"macro":"m.main"})"_json)),
            R"(macro-failed: m.main did not finish, the document is unchanged: )"
            R"({"description":"Application-defined or object-defined error","kind":"error","number":1000})");
  // The deletion before the error shows up as a step of the preview, although a real run drops it.
  EXPECT_EQ(failing.preview()["steps"].items().size(), 1U);
  failing.host.ok("history_redo");

  // This macro only reads, so even a completed run must not raise the revision or add anything to
  // undo.
  MacroDeck idle("x = ActivePresentation.Slides.Count");
  const json::Value rev = idle.host.deck()["rev"];
  EXPECT_EQ(idle.run()["rev"], rev);
  EXPECT_THAT(idle.host.refusal("history_undo"), StartsWith("nothing-to-undo"));
}

// Its macros cannot be listed, so a run of any name says why.
TEST(MacroRun, AProjectTooLargeToCompileSaysSo) {
  std::string dense = "Sub Main()\n";
  while (dense.size() < 1'000'000) dense += "a: b: c: d: e: f: g: h\n";
  test::ProjectText project;
  project.modules.push_back({"Dense", dense + "End Sub\n"});
  MacroDeck deck("", "", project);
  // The list leaves out the macros of Dense only; M.Main, which MacroDeck adds, is still shown.
  EXPECT_EQ(deck.host.ok("macro_list")["project"]["macros"], R"(["M.Main"])"_json);
  deck.params = test::merged(deck.params, R"({"macro":"Dense.Main"})"_json);
  EXPECT_EQ(deck.transcript(),
            "excel-compile-error: Dense — the project is too large to compile: its modules take more than the 64 MiB "
            "that compiling may use, about a megabyte of source; no macro in it runs");
}

TEST(MacroRun, RunsWholePrograms) {
  const std::string tally = R"(
    Private counts As New Scripting.Dictionary
    Public Sub Add(word)
      counts(LCase(word)) = counts(LCase(word)) + 1
    End Sub
    Public Property Get Of(word) As Long
      If Not counts.Exists(word) Then Err.Raise vbObjectError + 1, "Tally", "no " & word
      Of = counts(word)
    End Property)";
  MacroDeck deck(R"(
    Dim t As New Tally
    Set re = CreateObject("VBScript.RegExp")
    re.Pattern = "[a-zа-я]+": re.Global = True: re.IgnoreCase = True
    For Each m In re.Execute(ActivePresentation.Slides(1).Shapes(1).TextFrame.TextRange.Text & ", Мир; hello мир МИР")
      t.Add m.Value
    Next
    On Error GoTo Failed
    MsgBox t.Of("hello") & "/" & t.Of("мир")
    MsgBox t.Of("bye")
    MsgBox "done"
    Exit Sub
Failed:
    MsgBox Err.Source & ": " & Err.Description
    Resume Next)",
                 "", {.modules = {{"Tally", tally, "Class"}}, .references = {"Scripting"}});
  // The text to search is "Hello, Мир; hello мир МИР", and Add counts in lower case, giving 2 and
  // 3. Of("bye") raises the error, the handler shows source and description, and Resume Next goes
  // on after the failed line, so "done" still appears.
  EXPECT_EQ(deck.transcript(), "2/3|Tally: no bye|done");
}

TEST(SlideHost, AnswersAndAssigns) {
  // TypeName and the four numbers run together: Single, 10, 20, 100, 50. Adding a slide at 1E300
  // succeeds and puts it behind the first, so the count 3 is followed by 1 shape. Without a
  // person, MsgBox returns its default button: 2 for Cancel as the third button, 6 for Yes where a
  // third button does not exist, and 1 for OK.
  const std::pair<std::string_view, std::string_view> cases[] = {
      {"MsgBox TypeName(s.Left) & s.Left & s.Top & s.Width & s.Height", "Single102010050"},
      {"MsgBox s Is ActivePresentation.Slides.Item(1).Shapes(1#)", "True"},
      {"s.Left = -0.5: s.Width = 1.5@: MsgBox s.Left & \" \" & s.Width", "-0.5 1.5"},
      {"For Each v In Array(1.5@, #1/2/2024#, True, Empty)\nr.Text = v: MsgBox r.Text\nNext", "1.5|1/2/2024|True|"},
      {"r.Text = Null", "Invalid use of Null"},
      {"ActivePresentation.Slides.Add 1E300, 12.9: MsgBox ActivePresentation.Slides.Count & "
       "ActivePresentation.Slides(1).Shapes.Count",
       "31"},
      {"MsgBox MsgBox(\"a\", vbYesNoCancel + vbDefaultButton3) & MsgBox(\"b\", 516) & MsgBox(\"c\", 9)", "a|b|c|261"},
      {"x = s + 1", "PowerPoint object model: default property of <object 0> is not measured"},
      {"On Error Resume Next: x = 1 / 0: MsgBox Err.Source: Err.Raise 5: MsgBox Err.Source: Err.Raise 6, \"me\"\n"
       "MsgBox Err.Source",
       "VBAProject|VBAProject|me"},
      {"x = InputBox(\"who\")", "interaction-pending: InputBox asked \"who\" and no host was bound to answer it"},
  };
  for (const auto& [body, expected] : cases) {
    const std::string setup = "Set s = ActivePresentation.Slides(1).Shapes(1): Set r = s.TextFrame.TextRange\n";
    // A new deck for each case keeps the changes of one body out of the next.
    EXPECT_EQ(MacroDeck(concat({setup, body})).transcript(), expected) << body;
  }
}

TEST(SlideHost, WhatItDoesNotModelIsATrappableError) {
  // These paths end in error 438, which the macro can trap, so its MsgBox still runs. The
  // description repeats the path as the macro wrote it, including the arguments, and that lets one
  // pattern serve the whole list.
  for (const std::string_view path :
       {"Slides(0)", "Slides(3)", "Slides(1.5)", "Slides(\"1\")", "Slides.Add(1, 11)", "Slides.Add(0, 12)", "Name",
        "Slides(1).Shapes(1).Left.Foo", "Slides.Count()", "Slides(1).Shapes(1).Left()",
        "Slides(1).Shapes.AddShape(2, 1, 1, 1, 1)", "Slides(1).Shapes.AddShape(1, 1, 1, \"1\", 1)"}) {
    EXPECT_EQ(MacroDeck(concat({"On Error Resume Next\nSet x = ActivePresentation.", path,
                                "\nMsgBox Err.Number & \" \" & Err.Description"}))
                  .transcript(),
              concat({"438 PowerPoint object model: ActivePresentation.", path,
                      " is not measured against live PowerPoint yet"}));
  }
  // A reference to a deleted slide still answers and counts 0 shapes. The second Delete would
  // remove the only slide left and is refused.
  MacroDeck deck(
      "Set s = ActivePresentation.Slides(1): s.Delete: MsgBox s.Shapes.Count\n"
      "ActivePresentation.Slides(1).Delete");
  EXPECT_THAT(deck.transcript(),
              testing::MatchesRegex(R"(0\|ActivePresentation.Slides\(1\).Delete: .* \(last-slide\))"));
  // The refused deletion is not recorded as a step.
  EXPECT_EQ(deck.preview()["steps"].items().size(), 1U);
}

TEST(Sandbox, NoMacroReachesOutside) {
  // The body does not trap errors, so the transcript is the reason why the macro ended. A relative
  // name for Open is not denied as a capability but ends as something the object model does not
  // cover, whereas Kill is denied even for a relative name.
  const std::pair<std::string_view, std::string_view> cases[] = {
      {"Open \"/etc/passwd\" For Output As #1", "capability-denied: file-write of `/etc/passwd`"},
      {"Open \"out.txt\" For Output As #1", "PowerPoint object model"},
      {"Kill \"a.txt\"", "capability-denied: file-delete of `a.txt`"},
      {"ActivePresentation.SaveAs \"../x.pptx\"", "capability-denied: file-write of `../x.pptx`"},
      {"Shell \"sh\"", "capability-denied: process-spawn of `sh`"},
      {"ActivePresentation.FollowHyperlink \"http://x\"", "capability-denied: network of `http://x`"},
      {"Set x = CreateObject(\"WScript.Shell\")", "capability-denied: external-object of `WScript.Shell`"},
      {"x = Environ(\"PATH\")", "environment-source-pending"},
      {"x = Now", "environment-source-pending: Now"},
      {"x = Rnd", "environment-source-pending: Rnd"},
  };
  for (const auto& [body, expected] : cases) EXPECT_THAT(MacroDeck(body).transcript(), StartsWith(expected)) << body;
}

TEST(Sandbox, TimeDepthAndMemoryAreBounded) {
  MacroDeck endless("Do: Loop");
  // A loop without an end is stopped after 1000000 instructions and reported as an outcome, so the
  // operation itself still answers.
  EXPECT_EQ(endless.preview()["outcome"],
            R"({"kind":"stopped","tag":"instruction-budget","reason":"instruction-budget: 1000000"})"_json);

  // Down(60) adds the 2 slides 60 times and gives 120, within the depth of 64; Down 100 goes
  // beyond it.
  MacroDeck deep("MsgBox Down(60): Down 100",
                 "Function Down(n)\nIf n > 0 Then Down = Down(n - 1) + ActivePresentation.Slides.Count\nEnd Function");
  // The depth limit has to take effect before a stack of 1 MiB runs out, because an overflow would
  // end the whole test program.
  test::run_on_small_stack([&] { EXPECT_EQ(deep.transcript(), "120|call-depth: 64"); });

  // Every pass keeps another message of a million characters, so memory is the limit that this
  // loop reaches first. The run is refused, although a slide was deleted before the loop.
  MacroDeck chatty("s = Space(1000000): ActivePresentation.Slides(1).Delete\nDo: MsgBox s: Loop");
  EXPECT_THAT(chatty.host.refusal("macro_run", chatty.params), HasSubstr("Out of memory"));
}

}  // namespace
}  // namespace korvelin::macro
